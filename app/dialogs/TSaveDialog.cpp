#include "TSaveDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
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

// The rows' items, in the order of their enums.
const QStringList kEncodings{QStringLiteral("Shift_JIS"), QStringLiteral("UTF-8")};
const QStringList kForms{QStringLiteral("従来の HTML"), QStringLiteral("HTML5")};

// The file list's columns after the name, as Qt's file model fills them.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;
// The name column shows this many average characters; the rest fit their texts.
constexpr int kNameCharacters = 24;
// A few lines of the file list below the side bar's places.
constexpr int kListLines = 16;

// Between the rows' items and the choices they stand for.
int RowOf(page::PageEncoding encoding) {
  return encoding == page::PageEncoding::kUtf8 ? 1 : 0;
}
int RowOf(page::PageForm form) {
  return form == page::PageForm::kHtml5 ? 1 : 0;
}
page::PageEncoding EncodingAt(int row) {
  return row == 1 ? page::PageEncoding::kUtf8 : page::PageEncoding::kShiftJis;
}
page::PageForm FormAt(int row) {
  return row == 1 ? page::PageForm::kHtml5 : page::PageForm::kClassic;
}

}  // namespace

TSaveDialog::TSaveDialog(QWidget* parent) : QFileDialog(parent) {
  setObjectName(QStringLiteral("dlgSave"));
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
             QFileDialog::HideNameFilterDetails);
  setViewMode(QFileDialog::Detail);
  setDefaultSuffix(QLatin1String(kPageSuffix));
  // The description keeps its pattern list; the trailing group is what Qt matches on.
  setNameFilter(QStringLiteral("HTMLファイル (*.htm,*.html) (*.htm *.html)"));

  // The rows below the file type, as Japanese editors' save dialogs have them.
  auto* fileType = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  encodingCombo = AddChoiceRow(QStringLiteral("文字コード(&E):"), "encodingCombo", kEncodings);
  encodingCombo->setAccessibleName(QStringLiteral("文字コード"));
  formCombo = AddChoiceRow(QStringLiteral("形式(&K):"), "formCombo", kForms);
  formCombo->setAccessibleName(QStringLiteral("形式"));
  if (fileType != nullptr) QWidget::setTabOrder(fileType, encodingCombo);
  QWidget::setTabOrder(encodingCombo, formCombo);

  // A pick in the list, even of the entry shown, or a change made from outside.
  const auto encodingChosen = [this](int index) {
    if (following_) return;
    held_.encoding = EncodingAt(index);
    encodingChosenHere_ = true;
    emit ChoicesChanged(held_);
  };
  connect(encodingCombo, &QComboBox::activated, this, encodingChosen);
  connect(encodingCombo, &QComboBox::currentIndexChanged, this, encodingChosen);
  connect(formCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (following_) return;
    held_.form = FormAt(index);
    emit ChoicesChanged(held_);
  });
  // The name box as typed, and a file picked in the list.
  if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    connect(name, &QLineEdit::textChanged, this, &TSaveDialog::FollowName);
  }
  connect(this, &QFileDialog::currentChanged, this, &TSaveDialog::FollowName);
  ShowPlaces(this);
  PlaceOnScreen(*this);  // after FitSize has grown it: no larger than the screen's free area
}

QComboBox* TSaveDialog::AddChoiceRow(const QString& caption, const char* name,
                                     const QStringList& items) {
  auto* grid = qobject_cast<QGridLayout*>(layout());
  auto* label = new QLabel(caption, this);
  auto* combo = new QComboBox(this);
  combo->setObjectName(QString::fromLatin1(name));
  combo->addItems(items);
  label->setBuddy(combo);
  const int row = grid->rowCount();
  grid->addWidget(label, row, 0);
  grid->addWidget(combo, row, 1);
  return combo;
}

void TSaveDialog::accept() {
  ChooseTheNameShown(*this);
  const QString name = selectedFiles().value(0);
  if (!name.isEmpty()) {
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

page::PageEncoding TSaveDialog::Encoding() const {
  return EncodingAt(encodingCombo->currentIndex());
}

void TSaveDialog::showEvent(QShowEvent* event) {
  encodingChosenHere_ = false;
  ShowEncoding(held_.encoding);
  if (const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    FollowName(name->text());  // a name proposed (Propose) that is an existing page
  }
  FitSize();  // after Qt has put back the columns' widths of the last run
  QFileDialog::showEvent(event);
}

// An existing page sets 文字コード to its own encoding; any other name gives
// back the user's choice. Once the user picks one here, the pick stands.
void TSaveDialog::FollowName(const QString& name) {
  if (encodingChosenHere_ || name.isEmpty()) return;
  ShowEncoding(EncodingForName(held_, QDir(directory()).absoluteFilePath(name), defaultSuffix()));
}

void TSaveDialog::ShowEncoding(page::PageEncoding encoding) {
  following_ = true;
  encodingCombo->setCurrentIndex(RowOf(encoding));
  following_ = false;
}

// Opens, and grows to, a size where the side bar's places and the list's
// columns (the dates above all) show whole.
void TSaveDialog::FitSize() {
  auto* sidebar = findChild<QListView*>(QStringLiteral("sidebar"));
  auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
  auto* list = findChild<QTreeView*>(QStringLiteral("treeView"));
  if (sidebar == nullptr || splitter == nullptr || list == nullptr) return;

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

void TSaveDialog::ShowChoices(const FormAndEncoding& held) {
  held_ = held;
  following_ = true;
  formCombo->setCurrentIndex(RowOf(held.form));
  following_ = false;
  ShowEncoding(held.encoding);
}
