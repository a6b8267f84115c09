#include "TSaveDialog.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QMimeDatabase>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <iterator>

#include "DialogPlaces.h"
#include "ErrorBox.h"
#include "FileDialogNameBox.h"
#include "page/file/PageFile.h"
#include "runtime/SavePlace.h"
#include "runtime/WindowPlacement.h"

namespace {

// The file list's columns after the name, as Qt's file model fills them.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;
// The name column shows this many average characters; the rest fit their texts.
constexpr int kNameCharacters = 24;
// A few lines of the file list below the side bar's places.
constexpr int kListLines = 16;

}  // namespace

TSaveDialog::TSaveDialog(QWidget* parent) : QFileDialog(parent) {
  setObjectName(QStringLiteral("dlgSave"));
  // Qt names only its own dialog ("Save As" in its catalogue): the system's would show
  // no title, and screen readers announce a dialog by its title.
  setWindowTitle(QStringLiteral("名前を付けて保存"));
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
  setViewMode(QFileDialog::Detail);
  setDefaultSuffix(QLatin1String(kPageSuffix));
  // The description keeps its pattern list; the trailing group is what Qt matches on.
  setNameFilter(QStringLiteral("HTMLファイル (*.htm,*.html) (*.htm *.html)"));
  ShowPlaces(this);
  PlaceOnScreen(*this);  // after FitSize has grown it: no larger than the screen's free area
}

void TSaveDialog::accept() {
  ChooseTheNameShown(*this);
  const QString name = selectedFiles().value(0);
  if (NameBox(*this) != nullptr && !name.isEmpty()) {  // Qt's own dialog, which can stay open
    const std::optional<std::string> tooLong =
        page::NameTooLongMessage(std::filesystem::path(name.toStdU16String()));
    if (tooLong) {
      ErrorBox::Show(this, QString::fromStdString(*tooLong));
      return;
    }
  }
  QFileDialog::accept();
}

void TSaveDialog::done(int result) {
  CloseCompletion(*this);
  QFileDialog::done(result);
}

void TSaveDialog::showEvent(QShowEvent* event) {
  FitSize();  // after Qt has put back the columns' widths of the last run
  QFileDialog::showEvent(event);
}

// Opens, and grows to, a size where the side bar's places and the list's
// columns (the dates above all) show whole.
void TSaveDialog::FitSize() {
  auto* sidebar = findChild<QListView*>(QStringLiteral("sidebar"));
  auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
  auto* list = findChild<QTreeView*>(QStringLiteral("treeView"));
  // None of them in the system's dialog.
  if (sidebar == nullptr || splitter == nullptr || list == nullptr || layout() == nullptr) return;

  const int sidebarWidth = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                           sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent);

  // The widest texts the columns after the name show for pages and folders.
  const QLocale locale = QLocale::system();
  const QMimeDatabase types;
  const QStringList samples[] = {
      {},
      {locale.formattedDataSize(1023 * 1024)},
      {types.mimeTypeForName(QStringLiteral("text/html")).comment(),
       types.mimeTypeForName(QStringLiteral("inode/directory")).comment()},
      {locale.toString(QDateTime(QDate(2024, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat)}};
  static_assert(std::size(samples) == kDateColumn + 1 && kSizeColumn < kTypeColumn);

  QHeaderView* header = list->header();
  const QFontMetrics listMetrics = list->fontMetrics();
  header->resizeSection(
      0, std::max(header->sectionSize(0), listMetrics.averageCharWidth() * kNameCharacters));
  const int padding = 4 * list->style()->pixelMetric(QStyle::PM_HeaderMargin);
  int listWidth = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int column = 0; column < header->count(); ++column) {
    if (column > 0 && column <= kDateColumn) {
      int widest = header->fontMetrics().horizontalAdvance(
          header->model()->headerData(column, Qt::Horizontal).toString());
      for (const QString& sample : samples[column]) {
        widest = std::max(widest, listMetrics.horizontalAdvance(sample));
      }
      header->resizeSection(column, std::max(header->sectionSize(column), widest + padding));
    }
    listWidth += header->sectionSize(column);
  }
  splitter->setSizes({sidebarWidth, listWidth});
  const QMargins margins = layout()->contentsMargins();
  const int width =
      sidebarWidth + splitter->handleWidth() + listWidth + margins.left() + margins.right();
  resize(std::max({width, sizeHint().width(), this->width()}),
         std::max({sizeHint().height(), listMetrics.height() * kListLines, height()}));
}

void TSaveDialog::Propose(const QString& folder, const QString& name) {
  setDirectory(folder);
  SetName(*this, name);
}
