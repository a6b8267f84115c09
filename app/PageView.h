// -----------------------------------------------------------------------------
// File: PageView.h
// -----------------------------------------------------------------------------
//
// The page drawn as a browser draws it (app/PageLayout.h), on white whatever
// the desktop's colours, as wide as its viewport.

#ifndef APP_PAGEVIEW_H_
#define APP_PAGEVIEW_H_

#include <QWidget>

#include "PageLayout.h"
#include "page/PageModel.h"

class PageView : public QWidget {
  Q_OBJECT

 public:
  explicit PageView(QWidget* parent);

  // Shows `model`, laid out afresh for the view's width.
  void SetModel(page::PageModel model);
  // The page shown: its table structure for whoever needs it, screen readers among them.
  [[nodiscard]] const page::PageModel& Model() const { return model_; }
  // Where each part stands, in the widget's coordinates.
  [[nodiscard]] const PageLayout& Layout() const { return layout_; }
  // The page's size when laid out `width` px wide (at least that wide).
  [[nodiscard]] QSize PageSize(int width) const;

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;

 signals:
  void ModelChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  page::PageModel model_;
  PageLayout layout_;
};

#endif  // APP_PAGEVIEW_H_
