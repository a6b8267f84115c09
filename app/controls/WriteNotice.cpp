#include "controls/WriteNotice.h"

#include <QAccessible>

WriteNotice::WriteNotice(QWidget* parent, int shownMilliseconds) : QLabel(parent) {
  setObjectName(QStringLiteral("writeNotice"));
  setFocusPolicy(Qt::NoFocus);
  // The tooltip's colours set it apart from the controls and follow the palette.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(2);
  setTextFormat(Qt::PlainText);  // a file name is never markup
  hide();
  hideTimer_.setSingleShot(true);
  hideTimer_.setInterval(shownMilliseconds);
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void WriteNotice::Show(const QString& text) {
  const int room = contentsRect().width() - 2 * margin();
  setText(fontMetrics().elidedText(text, Qt::ElideMiddle, room));
  setToolTip(text);
  setAccessibleName(text);
  show();
  raise();
  hideTimer_.start();
  // Screen readers speak an alert without the focus moving to it.
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}
