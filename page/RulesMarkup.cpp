#include "page/RulesMarkup.h"

#include <optional>
#include <string>
#include <vector>

#include "page/BusinessMark.h"
#include "page/ClassicForm.h"
#include "page/Html5Form.h"

namespace page {
namespace {

// The classes of a business mark.
constexpr std::string_view kClosedClass = StyleOf(BusinessMark::kClosed).className;
constexpr std::string_view kOpenClass = StyleOf(BusinessMark::kOpen).className;

// Whether `declaration` sets a mark's fill, as either form writes it.
bool IsFill(std::string_view declaration) {
  return declaration.starts_with(kFillProperty) &&
         declaration.substr(kFillProperty.size()).starts_with(':');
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
  cell.opening = line.starts_with(kClassicCell) ? kClassicCell
                 : line.starts_with(kHtml5Cell) ? kHtml5Cell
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

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.push_back(text);
  return parts;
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
      if (name == kClosedClass || name == kOpenClass) return true;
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
        if (name != kClosedClass && name != kOpenClass) kept.push_back(name);
      }
      if (kept.empty()) continue;
      line.append(" class=\"").append(Joined(kept, " ")).append("\"");
    } else if (attribute.name == "style") {
      for (const std::string_view declaration : Split(attribute.value, "; ")) {
        if (!IsFill(declaration)) {
          kept.push_back(declaration);
        }
      }
      if (kept.empty()) continue;
      line.append(" style=\"").append(Joined(kept, "; ")).append("\"");
    } else {
      line.append(" ").append(attribute.name).append("=\"").append(attribute.value).append("\"");
    }
  }
  std::string_view rest = cell.rest;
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
  if (line.starts_with(kHtml5Legend)) return true;
  if (!line.starts_with(kClassicParagraph)) return false;
  const std::size_t tagEnd = line.find("\">");
  return tagEnd != std::string_view::npos &&
         line.substr(tagEnd + 2).starts_with(kClassicLegendSquare);
}

bool SameButBusinessMark(std::string_view pageLine, std::string_view madeLine) {
  if (pageLine == madeLine) return true;
  const std::optional<CellLine> read = CutCell(pageLine);
  const std::optional<CellLine> made = CutCell(madeLine);
  return read && made && HasBusinessClass(*read) && !HasBusinessClass(*made) &&
         WithoutMark(*read) == WithoutMark(*made);
}

}  // namespace page
