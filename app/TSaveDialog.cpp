#include "TSaveDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

#include "ExistingPageEncoding.h"

namespace {

// The rows' items, in the order of their enums.
const QStringList kEncodings{QStringLiteral("Shift_JIS"), QStringLiteral("UTF-8")};
const QStringList kForms{QStringLiteral("従来の HTML"), QStringLiteral("HTML5")};

// The file list's date column, as Qt's file model writes a date.
constexpr int kDateColumn = 3;
// The name column shows this many average characters; the rest fit their texts.
constexpr int kNameCharacters = 24;
// A few lines of the file list below the side bar's places.
constexpr int kListLines = 16;

}  // namespace

TSaveDialog::TSaveDialog(QWidget* parent) : QFileDialog(parent) {
  setObjectName(QStringLiteral("dlgSave"));
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
             QFileDialog::HideNameFilterDetails);
  setViewMode(QFileDialog::Detail);
  setDefaultSuffix(QStringLiteral("htm"));
  // The description keeps its pattern list; the trailing group is what Qt matches on.
  setNameFilter(QStringLiteral("HTMLファイル (*.htm,*.html) (*.htm *.html)"));

  // The rows below the file type, as Japanese editors' save dialogs have them.
  auto* fileType = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  cbEncoding = AddChoiceRow(QStringLiteral("文字コード(&E):"), "cbEncoding", kEncodings);
  cbEncoding->setAccessibleName(QStringLiteral("文字コード"));
  cbForm = AddChoiceRow(QStringLiteral("形式(&K):"), "cbForm", kForms);
  cbForm->setAccessibleName(QStringLiteral("形式"));
  if (fileType != nullptr) QWidget::setTabOrder(fileType, cbEncoding);
  QWidget::setTabOrder(cbEncoding, cbForm);

  // A pick in the list, even of the entry shown, or a change made from outside.
  const auto chosen = [this](int index) {
    if (following_) return;
    chosenEncoding_ = index;
    encodingChosenHere_ = true;
  };
  connect(cbEncoding, &QComboBox::activated, this, chosen);
  connect(cbEncoding, &QComboBox::currentIndexChanged, this, chosen);
  connect(cbForm, &QComboBox::currentIndexChanged, this, &TSaveDialog::FormChanged);
  // The name box as typed, and a file picked in the list.
  if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    connect(name, &QLineEdit::textChanged, this, &TSaveDialog::FollowName);
  }
  connect(this, &QFileDialog::currentChanged, this, &TSaveDialog::FollowName);
  FitSize();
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

page::PageEncoding TSaveDialog::Encoding() const {
  return cbEncoding->currentIndex() == 1 ? page::PageEncoding::kUtf8
                                         : page::PageEncoding::kShiftJis;
}

page::PageForm TSaveDialog::Form() const {
  return cbForm->currentIndex() == 1 ? page::PageForm::kHtml5 : page::PageForm::kClassic;
}

void TSaveDialog::showEvent(QShowEvent* event) {
  encodingChosenHere_ = false;
  ShowEncoding(chosenEncoding_);
  QFileDialog::showEvent(event);
}

// An existing page sets 文字コード to its own encoding; any other name gives
// back the user's choice. Once the user picks one here, the pick stands.
void TSaveDialog::FollowName(const QString& name) {
  if (encodingChosenHere_ || name.isEmpty()) return;
  const QString path = QDir(directory()).absoluteFilePath(name);
  std::optional<page::PageEncoding> existing = EncodingOfFile(path);
  if (!existing && QFileInfo(path).suffix().isEmpty()) {
    existing = EncodingOfFile(path + QLatin1Char('.') + defaultSuffix());
  }
  ShowEncoding(!existing ? chosenEncoding_ : *existing == page::PageEncoding::kUtf8 ? 1 : 0);
}

void TSaveDialog::ShowEncoding(int index) {
  following_ = true;
  cbEncoding->setCurrentIndex(index);
  following_ = false;
}

// Opens at a size where the side bar's places and the list's dates show whole.
void TSaveDialog::FitSize() {
  const QFontMetrics metrics(font());
  auto* sidebar = findChild<QListView*>(QStringLiteral("sidebar"));
  auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
  auto* list = findChild<QTreeView*>(QStringLiteral("treeView"));
  if (sidebar == nullptr || splitter == nullptr || list == nullptr) return;

  const int sidebarWidth = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                           sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  QHeaderView* header = list->header();
  const QString latestDate = QLocale::system().toString(
      QDateTime(QDate(2024, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat);
  header->resizeSection(0, metrics.averageCharWidth() * kNameCharacters);
  int listWidth = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int column = 0; column < header->count(); ++column) {
    if (column > 0) {
      const QString widest = column == kDateColumn
                                 ? latestDate
                                 : header->model()->headerData(column, Qt::Horizontal).toString() +
                                       QStringLiteral("MMMM");
      const int padding = 4 * list->style()->pixelMetric(QStyle::PM_HeaderMargin);
      header->resizeSection(column, std::max(header->sectionSize(column),
                                             metrics.horizontalAdvance(widest) + padding));
    }
    listWidth += header->sectionSize(column);
  }
  splitter->setSizes({sidebarWidth, listWidth});
  const int width = sidebarWidth + splitter->handleWidth() + listWidth +
                    layout()->contentsMargins().left() + layout()->contentsMargins().right();
  resize(std::max(width, sizeHint().width()),
         std::max(sizeHint().height(), metrics.height() * kListLines));
}
