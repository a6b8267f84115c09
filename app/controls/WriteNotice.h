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
// taking the focus or waiting for an answer, announced to screen readers, and
// gone again after a few seconds.
class WriteNotice : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kShownMilliseconds = 5000;

  explicit WriteNotice(QWidget* parent, int shownMilliseconds = kShownMilliseconds);

  // Shows `text` (cut with "…" where it is longer than the notice; the whole
  // text is its tooltip and what screen readers read) and starts the clock anew.
  void Show(const QString& text);

 private:
  QTimer hideTimer_;
};

#endif  // APP_CONTROLS_WRITENOTICE_H_
