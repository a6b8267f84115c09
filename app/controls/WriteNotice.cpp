#include "controls/WriteNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <mutex>

#include "controls/NoticeAnnouncement.h"

namespace {

// The notice as screen readers see it: its whole text as its name, in the
// role its platform's bridge announces.
QAccessibleInterface* NoticeFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("WriteNotice") && object != nullptr && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), NoticeRole());
  }
  return nullptr;
}

}  // namespace

#include "controls/ElidedFileName.h"

WriteNotice::WriteNotice(QWidget* parent, int shownMilliseconds) : QLabel(parent) {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(NoticeFactory); });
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
  Present(text, fontMetrics().elidedText(text, Qt::ElideMiddle, TextRoom()));
}

void WriteNotice::ShowWritten(const QString& fileName) {
  const QString words = QStringLiteral(" を書き出しました");
  const int nameRoom = TextRoom() - fontMetrics().horizontalAdvance(words);
  Present(fileName + words, ElidedFileName(fileName, fontMetrics(), nameRoom) + words);
}

int WriteNotice::RemainingMilliseconds() const {
  return isHidden() ? -1 : hideTimer_.remainingTime();
}

int WriteNotice::TextRoom() const {
  return contentsRect().width() - 2 * margin();
}

void WriteNotice::Present(const QString& text, const QString& shown) {
  setText(shown);
  setToolTip(text);
  setAccessibleName(text);
  // Shown anew, so that a notice still up from the last write is announced again.
  hide();
  show();
  raise();
  hideTimer_.start();
  AnnounceShownNotice(this, text);
  // Qt's Windows bridge sounds the system's chime for an alert.
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}
