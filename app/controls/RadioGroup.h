// -----------------------------------------------------------------------------
// File: RadioGroup.h
// -----------------------------------------------------------------------------
//
// A captioned group of radio buttons chosen by item index.

#ifndef APP_CONTROLS_RADIOGROUP_H_
#define APP_CONTROLS_RADIOGROUP_H_

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

class QRadioButton;

// A captioned group of radio buttons whose choice is an item index.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

  int ItemIndex() const { return buttons_->checkedId(); }
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const;

 private:
  QButtonGroup* buttons_;
};

#endif  // APP_CONTROLS_RADIOGROUP_H_
