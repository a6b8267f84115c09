// -----------------------------------------------------------------------------
// File: PreviewWindow.h
// -----------------------------------------------------------------------------
//
// The preview window, which shows the page as a browser draws it and follows
// every change of the settings while it is open.

#ifndef APP_DRAWING_PREVIEWWINDOW_H_
#define APP_DRAWING_PREVIEWWINDOW_H_

#include <QString>
#include <QWidget>
#include <vector>

#include "page/PageModel.h"
#include "page/PageOutline.h"

class PageView;

// A window beside the main one that shows the page as Chromium draws it
// (PageView). The main window keeps it up to date while it is open and lends
// it its write, copy and print commands with their keys; Esc and Ctrl+W close it.
class PreviewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewWindow(QWidget* parent);

  // Shows the page.
  void ShowPage(page::PageModel model);
  // Shows why no page can be made from the settings as they stand.
  void ShowProblem(const QString& message);
  [[nodiscard]] QString ProblemText() const;
  // What screen readers read of the page shown (see PreviewAccessible); a
  // problem shown clears it.
  void ShowOutline(std::vector<page::MonthOutline> months);
  const std::vector<page::MonthOutline>& Outline() const { return outline_; }

  PageView* pageView;  // the page drawn; screen readers read it as PreviewAccessible

 private:
  std::vector<page::MonthOutline> outline_;
};

#endif  // APP_DRAWING_PREVIEWWINDOW_H_
