/*
 * Lets the user pick a listed picture size or type a width, with an optional title, and returns
 * the answer as a PictureChoice. The size list holds the caller's names and then one extra entry
 * at index sizeCount_, by which the constructor, the signal handler and Choice() recognise a width
 * of the user's own.
 */
#include "PictureDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "controls/AccessKeyText.h"
#include "dialogs/ExportDialogs.h"
#include "look/Appearance.h"
#include "runtime/WindowPlacement.h"

PictureDialog::PictureDialog(QWidget* parent, const QString& caption, const QStringList& sizeNames,
                             int smallestWidth, int largestWidth, const PictureChoice& start)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      sizeCount_(static_cast<int>(sizeNames.size())) {
  setObjectName(QStringLiteral("pictureDialog"));
  setWindowTitle(caption);
  setFont(JapaneseFont(12));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* form = new QFormLayout;
  sizeBox = new QComboBox(this);
  sizeBox->setObjectName(QStringLiteral("sizeBox"));
  sizeBox->addItems(sizeNames);
  sizeBox->addItem(QStringLiteral("幅を指定"));
  widthBox = new QSpinBox(this);
  widthBox->setObjectName(QStringLiteral("widthBox"));
  // The range comes before the value: a new spin box stops at 99, so a start width of 1080 would
  // be cut to 99.
  widthBox->setRange(smallestWidth, largestWidth);
  widthBox->setSuffix(QStringLiteral(" px"));
  widthBox->setValue(start.width);
  // With three sizes, a start index of -1 or 3 selects entry 3 and opens the width box; 1 selects
  // entry 1 and leaves it disabled.
  const bool own = start.sizeIndex < 0 || start.sizeIndex >= sizeCount_;
  sizeBox->setCurrentIndex(own ? sizeCount_ : start.sizeIndex);
  // Set by hand, as the handler is connected only below and misses the selection just made.
  widthBox->setEnabled(own);
  connect(sizeBox, &QComboBox::currentIndexChanged, this,
          [this](int index) { widthBox->setEnabled(index == sizeCount_); });
  titleBox = new QLineEdit(start.title, this);
  titleBox->setObjectName(QStringLiteral("titleBox"));
  titleBox->setPlaceholderText(QStringLiteral("例: ○○クリニック 休診日のお知らせ"));
  titleBox->setToolTip(QStringLiteral("画像の上に入れる表題です（ページには書き出しません）"));
  const auto row = [this, form](const QString& text, QWidget* field) {
    auto* label = new QLabel(text, this);
    label->setBuddy(field);
    form->addRow(label, field);
  };
  row(QStringLiteral("大きさ(&S):"), sizeBox);
  row(QStringLiteral("幅(&H):"), widthBox);
  row(QStringLiteral("表題(&T):"), titleBox);
  layout->addLayout(form);

  const DialogButtons buttons = AddDialogButtons(*this, *layout);
  okButton = buttons.ok;
  cancelButton = buttons.cancel;

  NameWithoutAccessKeys(this);
  PlaceOnScreen(*this);
}

PictureChoice PictureDialog::Choice() const {
  // The extra entry goes back to -1; the width is filled in even when a listed size is chosen.
  const int index = sizeBox->currentIndex();
  return {index == sizeCount_ ? -1 : index, widthBox->value(), titleBox->text()};
}
