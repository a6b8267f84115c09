// -----------------------------------------------------------------------------
// File: PageView.h
// -----------------------------------------------------------------------------
//
// The page drawn as a browser draws it (drawing/PageLayout.h), on white whatever
// the desktop's colours, laid out for the view's width and scrolled where it
// does not fit.

#ifndef APP_DRAWING_PAGEVIEW_H_
#define APP_DRAWING_PAGEVIEW_H_

#include <QScrollArea>

#include "drawing/PageLayout.h"
#include "page/PageModel.h"

class PageView : public QScrollArea {
  Q_OBJECT

 public:
  explicit PageView(QWidget* parent);

  // Shows `model`, laid out afresh for the view's width; the reader's place stays.
  void SetModel(page::PageModel model);
  // Shows `message` in place of a page (no model).
  void SetMessage(const QString& message);
  // The message shown, or none while a page is.
  [[nodiscard]] const QString& Message() const { return message_; }
  // The page shown: its table structure for whoever needs it, screen readers among them.
  [[nodiscard]] const page::PageModel& Model() const { return model_; }
  // Where each part stands, in the page's coordinates (the drawing's).
  [[nodiscard]] const PageLayout& Layout() const { return layout_; }
  // The page's size when laid out `width` px wide (at least that wide).
  [[nodiscard]] QSize PageSize(int width) const;

 signals:
  void ModelChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitPage();

  page::PageModel model_;
  PageLayout layout_;
  QString message_;
  QWidget* page_;  // the drawing, as wide as the viewport and as tall as the page
};

#endif  // APP_DRAWING_PAGEVIEW_H_
