// -----------------------------------------------------------------------------
// File: WriteNotice.h
// -----------------------------------------------------------------------------
//
// The notice that names the page just written.

#ifndef APP_CONTROLS_WRITENOTICE_H_
#define APP_CONTROLS_WRITENOTICE_H_

#include <QLabel>
#include <QTimer>

// A short-lived word in the window ("5月.htm を書き出しました"): shown without
// taking the focus or waiting for an answer, announced to screen readers once
// per Show (see NoticeAnnouncement.h), and gone again after a few seconds, or at
// the next change of a setting.
class WriteNotice : public QLabel {
  Q_OBJECT

 public:
  // Long enough to read a long name twice over.
  static constexpr int kShownMilliseconds = 10000;

  explicit WriteNotice(QWidget* parent, int shownMilliseconds = kShownMilliseconds);

  // Shows `text` (cut with "…" where it is longer than the notice; the whole
  // text is its tooltip and what screen readers read) and starts the clock anew.
  void Show(const QString& text);

  // Shows that `fileName` (without its folder) was written. A name too long
  // for the notice is cut in the middle of its stem and keeps its extension.
  void ShowWritten(const QString& fileName);

  // How long it stays yet, in milliseconds; -1 while it is hidden.
  [[nodiscard]] int RemainingMilliseconds() const;

 private:
  // Shows `shown`, with `text` as what screen readers read, and starts the clock anew.
  void Present(const QString& text, const QString& shown);
  // The width the text has inside the frame and margins.
  [[nodiscard]] int TextRoom() const;

  QTimer hideTimer_;
};

#endif  // APP_CONTROLS_WRITENOTICE_H_
