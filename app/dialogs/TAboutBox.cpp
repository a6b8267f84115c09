/*
 * Shows a fixed-size box of labels and an OK button placed by pixel coordinates, without a layout.
 * The icon and text labels are children of the sunken panel, so their positions count from its
 * corner, while the panel and the button count from the dialog's. The box is centred anew when it
 * is shown.
 */
#include "TAboutBox.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "SorvaneVersion.h"
#include "look/Appearance.h"
#include "runtime/WindowPlacement.h"

namespace {

QLabel* MakeLabel(const QString& text, const QRect& geometry, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  setFixedSize(298, 213);
  setFont(JapaneseFont(12));

  Panel1 = new QFrame(this);
  Panel1->setGeometry(8, 8, 281, 161);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Panel1->setMidLineWidth(1);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setGeometry(8, 8, 65, 57);
  ProgramIcon->setScaledContents(true);
  // The :: reaches the global function, which the member of the same name hides here; the label
  // then scales the picture to its own 65 by 57.
  ProgramIcon->setPixmap(::ProgramIcon().pixmap(QSize(128, 128)));
  ProgramIcon->setAccessibleName(QStringLiteral("プログラムのアイコン"));

  ProductName = MakeLabel(QStringLiteral("Sorvane"), {88, 16, 79, 12}, Panel1);
  Version = MakeLabel(QStringLiteral("Version ") + QStringLiteral(SORVANE_VERSION_SHORT),
                      {88, 40, 57, 12}, Panel1);
  Copyright = MakeLabel(QStringLiteral("Copyright © 2026 Make Sorvane developers"),
                        {8, 80, 219, 12}, Panel1);
  Comments =
      MakeLabel(QStringLiteral("カレンダーを HTML で書き出します"), {8, 104, 221, 13}, Panel1);
  Comments->setWordWrap(true);
  for (QLabel* label : {ProductName, Version, Copyright, Comments}) AutoSize(label);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  // Centred by hand: (298 - 75) / 2 gives 111, so a change of the dialog's width must move the
  // button too.
  OKButton->setGeometry(111, 180, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
  PlaceOnScreen(*this);  // centred, then kept whole on the screen with its frame
}

void TAboutBox::OKButtonClick() {
  done(QDialog::Accepted);
}

// Centres the whole frame, as move() takes the frame's corner: in a free area of 1920 by 1040 at
// the origin, a 300 by 240 frame lands at (810, 400).
void TAboutBox::showEvent(QShowEvent* event) {
  if (const QScreen* screen = this->screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}
