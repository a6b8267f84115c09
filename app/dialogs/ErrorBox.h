// -----------------------------------------------------------------------------
// File: ErrorBox.h
// -----------------------------------------------------------------------------
//
// The error box: how a failure that leaves an event handler reaches the user.

#ifndef APP_DIALOGS_ERRORBOX_H_
#define APP_DIALOGS_ERRORBOX_H_

#include <QFont>
#include <QString>
#include <QWidget>
#include <exception>
#include <utility>

// How a failure that leaves an event handler reaches the user: a critical
// message box captioned with the application title and one OK button.
class ErrorBox {
 public:
  // The text shown for `message`: a full stop is added when its last
  // character sorts after "." and does not end a sentence itself (。 ！ ？ and
  // their half-width forms).
  static QString Text(const QString& message);

  // The least width of a box whose title bar shows `caption` whole in
  // `titleFont`: the caption, and room for the window system's icon and
  // buttons, each about as wide as the title bar (`titleBarHeight`) is high.
  static int CaptionWidth(const QString& caption, const QFont& titleFont, int titleBarHeight);

  // `text` cut in its middle ("…") to what a box shows whole on a screen
  // whose free area is `available`, in `font`: QMessageBox wraps a long text at
  // half the screen's width (500 px at most) and grows as high as it needs, so
  // a text of thousands of characters would reach below any screen.
  static QString Fitted(const QString& text, const QFont& font, const QSize& available);

  static void Show(QWidget* parent, const QString& message);

  // Runs an event handler so that no exception leaves it into Qt's event
  // loop: a failure is shown and the program goes on. Returns false when the
  // handler failed.
  template <typename Handler>
  static bool Guard(QWidget* parent, Handler&& handler) {
    try {
      std::forward<Handler>(handler)();
      return true;
    } catch (const std::exception& e) {
      Show(parent, QString::fromUtf8(e.what()));
    } catch (...) {
      Show(parent, QStringLiteral("予期しないエラーが発生しました"));
    }
    return false;
  }
};

#endif  // APP_DIALOGS_ERRORBOX_H_
