/*
 * Builds the tree a screen reader walks: the document, its headings, tables and note lists, and
 * below those the cells and notes. Item() makes each PageItem on first request and keeps its id in
 * items_, so that a key yields the same interface every time. An item holds no words, just its
 * kind, month and index, and looks into the preview's current outline when asked; it can outlast
 * the outline it was made for, so isValid() comes before the lookup. Qt reaches all this through
 * Factory(), once Install() has run.
 */
#include "drawing/PreviewAccessible.h"

#include <array>
#include <mutex>

#include "controls/DayReading.h"
#include "drawing/PageView.h"
#include "drawing/PreviewWindow.h"

namespace {

constexpr int kColumns = 7;
// With the weekday row on top a table has 7 * 7 = 49 children: 0 to 6 are the headers, 7 to 48 the
// days.
constexpr int kWeeks = 6;
using Kind = PreviewAccessible::Kind;

// A part of the preview's page without a widget of its own: a heading, a
// month's table, one of its cells, the list of the month's notes, one of its
// notes, or the message shown instead of a page.
class PageItem : public QAccessibleInterface,
                 public QAccessibleTableInterface,
                 public QAccessibleTableCellInterface {
 public:
  PageItem(const PreviewAccessible* page, Kind kind, int month, int index)
      : page_(page), kind_(kind), month_(month), index_(index) {}

  // Worked out anew on each call, as items stay registered when the outline changes: once a year
  // gives way to a single month, an item with month_ 11 is invalid, since 11 >= 1. The month is
  // checked before NoteCount(), which indexes Months() without a check.
  bool isValid() const override {
    if (!page_->isValid()) return false;
    if (kind_ == Kind::kProblem) return page_->Months().empty();
    if (month_ >= static_cast<int>(page_->Months().size())) return false;
    if (kind_ == Kind::kNotes) return NoteCount() > 0;
    return kind_ != Kind::kNote || index_ < NoteCount();
  }
  // No QObject stands behind an item, which is why Item() registers it and finds it again by id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return page_->window(); }
  QAccessibleInterface* parent() const override {
    if (kind_ == Kind::kCell) return page_->Item(Kind::kTable, month_, 0);
    if (kind_ == Kind::kNote) return page_->Item(Kind::kNotes, month_, 0);
    return const_cast<PreviewAccessible*>(page_);
  }
  int childCount() const override {
    if (!isValid()) return 0;
    if (kind_ == Kind::kTable) return kColumns * (kWeeks + 1);
    return kind_ == Kind::kNotes ? NoteCount() : 0;
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Tables and note lists are the two kinds with children, so what is not a table here is a list
    // of notes.
    return page_->Item(kind_ == Kind::kTable ? Kind::kCell : Kind::kNote, month_, index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }  // the drawing is the browser's, not the outline's

  // The casts matter: with three base classes each interface sits at its own address in the
  // object, and a void pointer to the wrong one would call the wrong functions. Headers are
  // refused the cell interface, as WeekOf() has no row for them.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface && kind_ == Kind::kTable) {
      return static_cast<QAccessibleTableInterface*>(this);
    }
    if (type == QAccessible::TableCellInterface && kind_ == Kind::kCell && index_ >= kColumns) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  QAccessible::Role role() const override {
    switch (kind_) {
      case Kind::kHeading:
        return QAccessible::Heading;
      case Kind::kTable:
        return QAccessible::Table;
      case Kind::kCell:
        return index_ < kColumns ? QAccessible::ColumnHeader : QAccessible::Cell;
      case Kind::kNotes:
        return QAccessible::List;
      case Kind::kNote:
        return QAccessible::ListItem;
      case Kind::kProblem:
        return QAccessible::StaticText;
    }
    return QAccessible::NoRole;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }

  QString text(QAccessible::Text t) const override {
    // Must stay ahead of the lookups below, which index the outline directly and would run past
    // its end for an item left from a longer one.
    if (t != QAccessible::Name || !isValid()) return {};
    if (kind_ == Kind::kProblem) return page_->ProblemText();
    const page::MonthOutline& month = page_->Months()[static_cast<std::size_t>(month_)];
    // The list has no name of its own, as the page's has none; each note is
    // read once, as the page lists it.
    if (kind_ == Kind::kNotes) return {};
    if (kind_ == Kind::kNote) return QString::fromStdString(month.notes[Index()]);
    // A heading and its table share the same name, the month's heading.
    if (kind_ != Kind::kCell) return QString::fromStdString(month.heading);
    // Headers leave before the week lookup: for index_ 0 to 6 WeekOf() would wrap round to a huge
    // row.
    if (index_ < kColumns) return QString::fromStdString(month.columns[ColumnOf()]);
    const page::OutlineCell& cell = month.weeks[WeekOf()][ColumnOf()];
    if (cell.day == 0) return {};  // the fill text, which the HTML5 page hides from readers too
    return DayReading(cell.day, QString::fromStdString(cell.weekday),
                      QString::fromStdString(cell.holidayName),
                      QString::fromStdString(cell.reason));
  }

  // The month's table: six week rows, the weekday row its column headers.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Rows count the weeks alone, so the header row is skipped: row 0, column 0 is child 7, and row
  // 5, column 6 is child 48.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= kWeeks || column < 0 || column >= kColumns) return nullptr;
    return child((row + 1) * kColumns + column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  // The headers are the table's first seven children, so a column's number is also its header's
  // index.
  QString columnDescription(int column) const override {
    QAccessibleInterface* header = child(column);
    return header != nullptr ? header->text(QAccessible::Name) : QString();
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return kColumns; }
  int rowCount() const override { return kWeeks; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // A day cell: its week row and column, its column's header.
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    return {page_->Item(Kind::kCell, month_, static_cast<int>(ColumnOf()))};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return static_cast<int>(ColumnOf()); }
  int rowIndex() const override { return static_cast<int>(WeekOf()); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  std::size_t ColumnOf() const { return static_cast<std::size_t>(index_ % kColumns); }
  std::size_t Index() const { return static_cast<std::size_t>(index_); }
  int NoteCount() const {
    return static_cast<int>(page_->Months()[static_cast<std::size_t>(month_)].notes.size());
  }
  // Holds for day cells only, index_ 7 and up: index_ 17 is week 17 / 7 - 1 = 1, and its column is
  // 17 % 7 = 3.
  std::size_t WeekOf() const { return static_cast<std::size_t>(index_ / kColumns - 1); }

  const PreviewAccessible* page_;
  Kind kind_;
  int month_;
  int index_;
};

// The preview whose page view `object` is: the PageView inside it. Known by
// its place, since Qt may ask for its interface while it is being made.
PreviewWindow* PreviewOf(QObject* object) {
  // A null object ends here too, so a preview returned tells Factory() that `object` can be used.
  if (qobject_cast<PageView*>(object) == nullptr) return nullptr;
  for (QObject* above = object->parent(); above != nullptr; above = above->parent()) {
    if (auto* preview = qobject_cast<PreviewWindow*>(above)) return preview;
  }
  return nullptr;
}

// Qt asks with the object's own class name and then with those of its base classes; null leaves
// the object to the other factories and to Qt's own interfaces.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("PreviewWindow") && object != nullptr && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  // The page's view, whatever class draws it (asked for its own class first).
  if (PreviewWindow* preview = PreviewOf(object);
      preview != nullptr && className == QLatin1String(object->metaObject()->className())) {
    return new PreviewAccessible(static_cast<QWidget*>(object), preview);
  }
  return nullptr;
}

}  // namespace

PreviewAccessible::PreviewAccessible(QWidget* view, PreviewWindow* preview)
    : QAccessibleWidget(view, QAccessible::Document), preview_(preview) {}

// The items point back here through page_, so they must not outlast this object. Deleting by id
// takes them out of Qt's registry and frees them.
PreviewAccessible::~PreviewAccessible() {
  for (const auto& [key, id] : items_) QAccessible::deleteAccessibleInterface(id);
}

void PreviewAccessible::Install() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

const std::vector<page::MonthOutline>& PreviewAccessible::Months() const {
  return preview_->Outline();
}

QString PreviewAccessible::ProblemText() const {
  return preview_->ProblemText();
}

// Each month is its heading, its table and, when it has notes, their list.
int PreviewAccessible::childCount() const {
  // The message shown in place of a page is the document's single child.
  if (Months().empty()) return 1;
  int count = 0;
  for (const page::MonthOutline& month : Months()) count += month.notes.empty() ? 2 : 3;
  return count;
}

// Takes each month's parts off the index until it falls within one: if the first month has notes,
// index 4 becomes 4 - 3 = 1 in the second, its table. A month without notes has 2 parts, so its
// index never reaches kNotes.
QAccessibleInterface* PreviewAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  if (Months().empty()) return Item(Kind::kProblem, 0, 0);
  for (int month = 0; month < static_cast<int>(Months().size()); ++month) {
    const int parts = Months()[static_cast<std::size_t>(month)].notes.empty() ? 2 : 3;
    if (index < parts) {
      constexpr std::array<Kind, 3> kParts{Kind::kHeading, Kind::kTable, Kind::kNotes};
      return Item(kParts[static_cast<std::size_t>(index)], month, 0);
    }
    index -= parts;
  }
  return nullptr;
}

// Comparing pointers works because Item() returns the same interface for the same key. An item
// deeper in the tree, such as a cell, gives -1.
int PreviewAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i) {
    if (this->child(i) == child) return i;
  }
  return -1;
}

QAccessibleInterface* PreviewAccessible::Item(Kind kind, int month, int index) const {
  // A new key starts with id 0, which marks an item not yet registered. Registering hands the
  // PageItem to Qt, which keeps it until the destructor deletes its id.
  QAccessible::Id& id = items_[{kind, month, index}];
  if (id == 0)
    id = QAccessible::registerAccessibleInterface(new PageItem(this, kind, month, index));
  return QAccessible::accessibleInterface(id);
}
