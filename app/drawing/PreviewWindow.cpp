/*
 * Holds the page view and, apart from it, the outline that screen readers are given. ShowPage()
 * changes the drawing and leaves outline_ alone, ShowOutline() replaces the outline, and
 * ShowProblem() shows a message and empties both.
 */
#include "drawing/PreviewWindow.h"

#include <QAccessible>
#include <QShortcut>
#include <QVBoxLayout>
#include <utility>

#include "drawing/PageView.h"
#include "look/Appearance.h"
#include "runtime/WindowPlacement.h"

namespace {

constexpr QSize kInitialSize{520, 420};

}  // namespace

PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("previewWindow"));
  setWindowTitle(QStringLiteral("プレビュー - ") + QString::fromUtf8(kApplicationTitle));
  // PreviewOf() climbs from the view through its parents to find this window.
  pageView = new PageView(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pageView);
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
  }
  resize(kInitialSize);
  PlaceOnScreen(*this);
}

void PreviewWindow::ShowPage(page::PageModel model) {
  pageView->SetModel(std::move(model));
}

void PreviewWindow::ShowProblem(const QString& message) {
  // The message goes first: ShowOutline() sends readers back to the page, where they then ask for
  // ProblemText().
  pageView->SetMessage(message);
  ShowOutline({});
}

QString PreviewWindow::ProblemText() const {
  return pageView->Message();
}

void PreviewWindow::ShowOutline(std::vector<page::MonthOutline> months) {
  // Stored even while no reader is active, so that one started later finds the current outline.
  outline_ = std::move(months);
  // A screen reader reads the page's document afresh, whoever gives its face.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent reorder(pageView, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&reorder);
}
