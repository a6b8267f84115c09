#include "page/PageTexts.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "koyomi/BusinessDaysError.h"
#include "page/BusinessMark.h"
#include "page/PageText.h"
#include "page/RulesComment.h"
#include "page/encoding/EncodingError.h"
#include "page/encoding/PageCharacters.h"

namespace page {
namespace {

// A name or note of the rules, held to the page's rule of characters and then
// to `encoding`; `label` names it in the error.
void CheckRulesText(const std::string& label, const std::string& text, PageEncoding encoding) {
  if (const std::optional<UnwritableCharacter> c = FirstUnwritableCharacter(text)) {
    throw RulesTextEncodingError(label, text, text.substr(c->offset, c->length));
  }
  try {
    static_cast<void>(PageText(text, encoding, false));
  } catch (const EncodingError& error) {
    throw RulesTextEncodingError(label, text, error.Character(), encoding);
  }
}

std::string DateLabel(const std::chrono::year_month_day date) {
  return std::to_string(static_cast<int>(date.year())) + "年" +
         std::to_string(static_cast<unsigned>(date.month())) + "月" +
         std::to_string(static_cast<unsigned>(date.day())) + "日";
}

// The business days' texts: every name and note is checked, the month's
// cells only show some of them but the comment holds them all.
void PrepareBusinessTexts(const koyomi::BusinessRules& rules, PageForm form, PageTexts& texts) {
  for (const koyomi::ClosurePeriod& period : rules.periods) {
    CheckRulesText("休業期間" + koyomi::QuotedText(period.name), period.name, texts.encoding);
  }
  for (const auto& [date, single] : rules.singleDays) {
    CheckRulesText(DateLabel(date) + "のメモ" + koyomi::QuotedText(single.note), single.note,
                   texts.encoding);
  }
  // The comment holds every word and the set's name, shown or not.
  for (const auto field : koyomi::kWordFields) {
    CheckRulesText("言葉" + koyomi::QuotedText(rules.words.*field), rules.words.*field,
                   texts.encoding);
  }
  CheckRulesText("色の組" + koyomi::QuotedText(rules.colours.set), rules.colours.set,
                 texts.encoding);
  const std::string comment = WriteRulesComment(rules, form);
  texts.rulesComment = PageText(comment, texts.encoding, false);
  // The legend says the business's own words; the default words are the
  // legend's of old, so a page that uses nothing new keeps its bytes.
  // A half-closed day's cell says its word whole (午後休診): a shorter one
  // would not tell the half.
  for (std::size_t slot = 0; slot < kMarkCount; ++slot) {
    texts.legendWords[slot] = PageText(rules.words.*kMarkWords[slot], texts.encoding, false);
    texts.cellWords[slot] = IsHalfMark(static_cast<BusinessMark>(slot + 1))
                                ? texts.legendWords[slot]
                                : FixedText(kBusinessStyles[slot + 1].cellWord, texts.encoding);
  }
  texts.fills = FillsOfChoice(rules.colours);
  if (const std::string fault = FillsFault(texts.fills, rules.words); !fault.empty()) {
    throw koyomi::BusinessDaysError(0, fault);
  }
}

}  // namespace

PageTexts PrepareTexts(const PageRequest& request) {
  const PageEncoding encoding = request.choices.encoding;
  PageTexts texts;
  texts.encoding = encoding;
  texts.yearMark = FixedText(kYearMark, encoding);
  texts.monthMark = FixedText(kMonthMark, encoding);
  texts.yearText = BoxText(PageBox::kYear, request.yearText, encoding, false);
  texts.monthText = BoxText(PageBox::kMonth, request.monthText, encoding, false);
  texts.borderText = BoxText(PageBox::kBorder, request.borderText, encoding, false);
  texts.fillText = BoxText(PageBox::kFill, request.fillText, encoding, request.fullWidth);
  // The cells' names and numbers in one conversion, the full names in another.
  std::vector<std::string> shown(request.dayNames.begin(), request.dayNames.end());
  for (std::size_t day = 1; day <= texts.dayNumbers.size(); ++day) {
    shown.push_back(std::to_string(day));
  }
  shown = PageTextsOf(shown, encoding, request.fullWidth);
  std::move(shown.begin(), shown.begin() + 7, texts.dayNames.begin());
  std::move(shown.begin() + 7, shown.end(), texts.dayNumbers.begin());
  const std::vector<std::string> full = PageTextsOf(
      std::vector<std::string>(request.fullDayNames.begin(), request.fullDayNames.end()), encoding,
      false);
  std::copy(full.begin(), full.end(), texts.fullDayNames.begin());
  if (request.choices.businessDays) {
    PrepareBusinessTexts(request.choices.businessRules, request.choices.form, texts);
  }
  return texts;
}

}  // namespace page
