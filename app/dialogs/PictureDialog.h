// -----------------------------------------------------------------------------
// File: PictureDialog.h
// -----------------------------------------------------------------------------
//
// 画像として書き出し's and 画像をコピー's question: the picture's size, from
// the services' sizes or a width of the user's own, and an optional title
// line above the month (the page does not hold it).

#ifndef APP_DIALOGS_PICTUREDIALOG_H_
#define APP_DIALOGS_PICTUREDIALOG_H_

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// What the dialog asks: a size of `sizeNames` (its index), or the last entry,
// 幅を指定, with a width from `smallestWidth` to `largestWidth`.
struct PictureChoice {
  int sizeIndex = 0;  // into the sizes; -1 for a width of the user's own
  int width = 1080;
  QString title;
};

class PictureDialog : public QDialog {
  Q_OBJECT

 public:
  PictureDialog(QWidget* parent, const QString& caption, const QStringList& sizeNames,
                int smallestWidth, int largestWidth, const PictureChoice& start);

  QComboBox* sizeBox;   // 大きさ(&S)
  QSpinBox* widthBox;   // 幅(&H), taken only with 幅を指定
  QLineEdit* titleBox;  // 表題(&T)
  QPushButton* okButton;
  QPushButton* cancelButton;

  [[nodiscard]] PictureChoice Choice() const;

 private:
  int sizeCount_;
};

#endif  // APP_DIALOGS_PICTUREDIALOG_H_
