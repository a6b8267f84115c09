#include "page/PageRequest.h"

#include "page/CalendarPage.h"
#include "page/EncodingError.h"
#include "page/ShiftJis.h"

namespace page {
namespace {

// Box captions, in PageBox order.
constexpr const char* kBoxCaptions[] = {"年", "月", "ボーダー", "充填文字"};

std::string Remedy(PageEncoding encoding) {
  return encoding == PageEncoding::kShiftJis
             ? "Shift_JIS で書き出せません。文字コードに UTF-8 を選ぶか、別の文字にしてください"
             : "UTF-8 で書き出せません。別の文字にしてください";
}

std::string EncodeBox(PageBox box, const std::string& utf8) {
  try {
    return EncodeShiftJis(utf8);
  } catch (const EncodingError& error) {
    throw BoxEncodingError(box, error.Character(), PageEncoding::kShiftJis);
  }
}

}  // namespace

const char* BoxCaption(PageBox box) {
  return kBoxCaptions[static_cast<int>(box)];
}

BoxEncodingError::BoxEncodingError(PageBox box, const std::string& character, PageEncoding encoding)
    : std::runtime_error(std::string("「") + BoxCaption(box) + "」の「" + character + "」は" +
                         Remedy(encoding)),
      box_(box),
      character_(character) {}

std::string MakePage(const PageRequest& request) {
  // The first cut: the classic one-month page; the 書式 choices follow.
  const PageSettings settings{EncodeBox(PageBox::kYear, request.yearText),
                              EncodeBox(PageBox::kMonth, request.monthText),
                              request.alignIndex,
                              EncodeBox(PageBox::kBorder, request.borderText),
                              EncodeBox(PageBox::kFill, request.fillText),
                              request.fullWidth};
  std::array<std::string, 7> names;
  for (int i = 0; i < 7; ++i) names[i] = EncodeShiftJis(request.dayNames[i]);
  const std::string sjis = FormatPage(settings, MonthCells(request.year, request.month, 0, names));
  return request.choices.encoding == PageEncoding::kUtf8 ? PageInUtf8(sjis) : sjis;
}

}  // namespace page
