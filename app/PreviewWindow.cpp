#include "PreviewWindow.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <utility>

#include "PreviewAccessible.h"
#include "look/Appearance.h"
#include "runtime/WindowPlacement.h"

namespace {
constexpr QSize kInitialSize{520, 420};
}  // namespace

QString DrawableMarkup(const QString& pageMarkup) {
  // The page escapes every text, so a hidden span holds no markup of its own.
  static const QRegularExpression hidden(
      QStringLiteral("<span class=\"sorvane-hidden\"[^>]*>[^<]*</span>"));
  QString markup = pageMarkup;
  return markup.remove(hidden);
}

PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  PreviewAccessible::Install();
  setObjectName(QStringLiteral("previewWindow"));
  setWindowTitle(QStringLiteral("プレビュー - ") + QString::fromUtf8(kApplicationTitle));
  txtPage = new QTextBrowser(this);
  txtPage->setObjectName(QStringLiteral("txtPage"));
  txtPage->setAccessibleName(QStringLiteral("ページのプレビュー"));
  txtPage->setOpenLinks(false);  // the page has no links; nothing may be fetched
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(txtPage);
  resize(kInitialSize);
  PlaceOnScreen(*this);
}

void PreviewWindow::ShowPage(const QString& markup) {
  // Keep the reader's place while the page follows an edit.
  const int scrolled = txtPage->verticalScrollBar()->value();
  txtPage->setHtml(DrawableMarkup(markup));
  txtPage->verticalScrollBar()->setValue(scrolled);
}

void PreviewWindow::ShowProblem(const QString& message) {
  txtPage->setPlainText(message);
  ShowOutline({});
}

void PreviewWindow::ShowOutline(std::vector<page::MonthOutline> months) {
  outline_ = std::move(months);
  PreviewAccessible::TellPageChanged(this);
}
