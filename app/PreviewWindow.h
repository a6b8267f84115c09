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

#include "page/PageModel.h"

class QLabel;
class QScrollArea;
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

  QScrollArea* scrollPage;
  PageView* pageView;
  QLabel* lblProblem;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FitPageToViewport();
  void PlaceOnScreen();

  bool placed_ = false;  // placed on its screen once, when first shown
};

#endif  // APP_PREVIEWWINDOW_H_
