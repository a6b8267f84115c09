// -----------------------------------------------------------------------------
// File: PreviewAccessible.h
// -----------------------------------------------------------------------------
//
// The preview as screen readers read it.
#ifndef APP_DRAWING_PREVIEWACCESSIBLE_H_
#define APP_DRAWING_PREVIEWACCESSIBLE_H_

#include <QAccessibleWidget>
#include <map>
#include <tuple>
#include <vector>

#include "page/PageOutline.h"

class PreviewWindow;

// What a screen reader sees of the preview: a window (not a bare pane) whose
// page is a document of the page's months, each a heading ("2024年 5月") and
// a table with the full weekday names as column headers and the days as
// cells named as the calendar's ("1日 水曜日", with the holiday where the page
// names it, and 営業日's kind of day), then, with 営業日, the month's notes as a
// list read once, as the page's list is: the cells leave their words to it.
// It is read from the page's outline, not from the drawing, so
// that the page reads the same however the preview draws it. Without an
// outline (the settings make no page) the document holds the message shown.
class PreviewAccessible : public QAccessibleWidget {
 public:
  PreviewAccessible(QWidget* view, PreviewWindow* preview);
  ~PreviewAccessible() override;

  // Makes Qt use this interface for the preview's page and gives the preview
  // window its role; more calls do no harm. The program's main() calls it
  // before any window is made (the preview itself does not know this face).
  static void Install();

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  const std::vector<page::MonthOutline>& Months() const;
  QString ProblemText() const;
  // The item `index` of a kind within month `month`, made when first asked for.
  enum class Kind { kHeading, kTable, kCell, kNotes, kNote, kProblem };
  QAccessibleInterface* Item(Kind kind, int month, int index) const;

 private:
  PreviewWindow* preview_;
  mutable std::map<std::tuple<Kind, int, int>, QAccessible::Id> items_;
};

#endif  // APP_DRAWING_PREVIEWACCESSIBLE_H_
