#include "page/RulesMarkup.h"

#include <optional>
#include <string>
#include <vector>

#include "page/BusinessMark.h"
#include "page/ClassicForm.h"
#include "page/Html5Form.h"

namespace page {
namespace {

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.push_back(text);
  return parts;
}

// Whether `name` is one of the business marks' classes.
bool IsBusinessClass(std::string_view name) {
  for (const BusinessStyle& style : kBusinessStyles) {
    if (style.className.empty()) continue;
    for (const std::string_view part : Split(style.className, " ")) {
      if (part == name) return true;
    }
  }
  return false;
}

// Whether `declaration` is what business days add to a cell's style, as
// either form writes it: a mark's fill, the cells' room.
bool IsBusinessDeclaration(std::string_view declaration) {
  for (const std::string_view property : {kFillProperty, kHalfFillProperty}) {
    if (declaration.starts_with(property) && declaration.substr(property.size()).starts_with(':'))
      return true;
  }
  return declaration == kHtml5CellPadding;
}

// `text` without each span from `opening` to `closing`.
std::string WithoutSpans(std::string_view text, std::string_view opening,
                         std::string_view closing) {
  std::string kept;
  for (std::size_t at; (at = text.find(opening)) != std::string_view::npos;) {
    const std::size_t end = text.find(closing, at);
    if (end == std::string_view::npos) break;
    kept.append(text.substr(0, at));
    text.remove_prefix(end + closing.size());
  }
  return kept.append(text);
}

struct Attribute {
  std::string_view name, value;
};

// A cell line cut into its opening, its attributes and what follows them.
// Every value the forms write is free of quotes and of ">": texts in titles
// are escaped, holiday names hold neither.
struct CellLine {
  std::string_view opening;
  std::vector<Attribute> attributes;
  std::string_view rest;  // from the ">" that closes the tag
};

std::optional<CellLine> CutCell(std::string_view line) {
  CellLine cell;
  cell.opening = line.starts_with(kClassicCell)       ? kClassicCell
                 : line.starts_with(kHtml5Cell)       ? kHtml5Cell
                 : line.starts_with(kHtml5HeaderCell) ? kHtml5HeaderCell
                                                      : std::string_view{};
  if (cell.opening.empty()) return std::nullopt;
  std::string_view text = line.substr(cell.opening.size());
  while (text.starts_with(' ')) {
    const std::size_t equals = text.find("=\"");
    if (equals == std::string_view::npos) return std::nullopt;
    const std::size_t close = text.find('"', equals + 2);
    if (close == std::string_view::npos) return std::nullopt;
    cell.attributes.push_back(
        {text.substr(1, equals - 1), text.substr(equals + 2, close - equals - 2)});
    text.remove_prefix(close + 1);
  }
  if (!text.starts_with('>')) return std::nullopt;
  cell.rest = text;
  return cell;
}

std::string Joined(const std::vector<std::string_view>& parts, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text.append(separator);
    text.append(parts[i]);
  }
  return text;
}

bool HasBusinessClass(const CellLine& cell) {
  for (const Attribute& attribute : cell.attributes) {
    if (attribute.name != "class") continue;
    for (const std::string_view name : Split(attribute.value, " ")) {
      if (IsBusinessClass(name)) return true;
    }
  }
  return false;
}

// The cell without a business mark and without any title: the title of a
// marked holiday gives way to the business reason, so neither is compared.
std::string WithoutMark(const CellLine& cell) {
  std::string line(cell.opening);
  for (const Attribute& attribute : cell.attributes) {
    std::vector<std::string_view> kept;
    if (attribute.name == "title") continue;
    if (attribute.name == "class") {
      for (const std::string_view name : Split(attribute.value, " ")) {
        if (!IsBusinessClass(name)) kept.push_back(name);
      }
      if (kept.empty()) continue;
      line.append(" class=\"").append(Joined(kept, " ")).append("\"");
    } else if (attribute.name == "style") {
      for (const std::string_view declaration : Split(attribute.value, "; ")) {
        if (!IsBusinessDeclaration(declaration)) {
          kept.push_back(declaration);
        }
      }
      if (kept.empty()) continue;
      line.append(" style=\"").append(Joined(kept, "; ")).append("\"");
    } else {
      line.append(" ").append(attribute.name).append("=\"").append(attribute.value).append("\"");
    }
  }
  // The marked day's word: the classic form's SPAN, the HTML5 form's span.
  const std::string withoutWords =
      WithoutSpans(WithoutSpans(cell.rest, kClassicMarkWord, kClassicSpanEnd),
                   " " + std::string(kHtml5MarkWord), kSpanEnd);
  std::string_view rest = withoutWords;
  const std::size_t hidden = rest.find(kHtml5HiddenReason);
  if (hidden != std::string_view::npos) {
    const std::size_t end = rest.find(kSpanEnd, hidden);
    if (end != std::string_view::npos) {
      return line.append(rest.substr(0, hidden)).append(rest.substr(end + kSpanEnd.size()));
    }
  }
  return line.append(rest);
}

}  // namespace

bool IsLegendLine(std::string_view line) {
  if (line.starts_with(kHtml5Legend) || line.starts_with(kHtml5Notes)) return true;
  if (!line.starts_with(kClassicParagraph)) return false;
  const std::size_t tagEnd = line.find("\">");
  if (tagEnd == std::string_view::npos) return false;
  const std::string_view text = line.substr(tagEnd + 2);
  return text.starts_with(kClassicLegendSquare) || text.starts_with(kClassicNotes);
}

bool SameButBusinessMark(std::string_view pageLine, std::string_view madeLine) {
  if (pageLine == madeLine) return true;
  const std::optional<CellLine> read = CutCell(pageLine);
  const std::optional<CellLine> made = CutCell(madeLine);
  // Every cell of a page with business days has their room, marked or not.
  return read && made && !HasBusinessClass(*made) && WithoutMark(*read) == WithoutMark(*made);
}

}  // namespace page
