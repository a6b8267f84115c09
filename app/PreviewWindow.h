// -----------------------------------------------------------------------------
// File: PreviewWindow.h
// -----------------------------------------------------------------------------
//
// The preview window, which shows the page as a browser draws it and follows
// every change of the settings while it is open.

#ifndef APP_PREVIEWWINDOW_H_
#define APP_PREVIEWWINDOW_H_

#include <QString>
#include <QWidget>
#include <vector>

#include "page/PageOutline.h"

class QTextBrowser;

// The page's markup as Qt's rich text can draw it the way a browser does: the
// text that only screen readers read (class sorvane-hidden, which a browser clips
// away through CSS that rich text lacks) is left out.
[[nodiscard]] QString DrawableMarkup(const QString& pageMarkup);

// A window beside the main one that shows the page as a browser draws it.
// The main window keeps it up to date while it is open.
class PreviewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewWindow(QWidget* parent);

  // Shows the page's markup (Unicode) drawn.
  void ShowPage(const QString& markup);
  // Shows why no page can be made from the settings as they stand.
  void ShowProblem(const QString& message);
  // What screen readers read of the page shown (see PreviewAccessible); a
  // problem shown clears it.
  void ShowOutline(std::vector<page::MonthOutline> months);
  const std::vector<page::MonthOutline>& Outline() const { return outline_; }

  QTextBrowser* txtPage;

 private:
  std::vector<page::MonthOutline> outline_;
};

#endif  // APP_PREVIEWWINDOW_H_
