// The code pages and locale Wine gives the Windows tests: run-under-wine.sh starts each
// one in the Unix locale SORVANE_WINE_LOCALE names (a Japanese Windows' unless a test
// asks for another), and Wine takes them from it, silently falling back to 1252 when
// the locale is missing.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "CaseName.h"

namespace {

struct SystemLocale : NamedCase {
  const char* unixLocale;
  UINT ansiCodePage, oemCodePage;
  LCID locale;
};

constexpr SystemLocale kLocales[] = {
    {{"JapaneseWindows"}, "ja_JP.UTF-8", 932, 932, 0x0411},
    {{"RestOfTheWorld"}, "C.UTF-8", 1252, 437, 0x0409},
};

const SystemLocale* WantedLocale() {
  const char* unixLocale = std::getenv("SORVANE_WINE_LOCALE");
  if (unixLocale == nullptr) return nullptr;
  for (const SystemLocale& wanted : kLocales) {
    if (std::string(unixLocale) == wanted.unixLocale) return &wanted;
  }
  return nullptr;
}

TEST(SystemLocaleTest, IsTheOneTheTestsAskedFor) {
  const SystemLocale* wanted = WantedLocale();
  ASSERT_NE(wanted, nullptr) << "no known SORVANE_WINE_LOCALE: run it through run-under-wine.sh";
  EXPECT_EQ(GetACP(), wanted->ansiCodePage) << wanted->name;
  EXPECT_EQ(GetOEMCP(), wanted->oemCodePage) << wanted->name;
  EXPECT_EQ(GetSystemDefaultLCID(), wanted->locale) << wanted->name;
  EXPECT_EQ(GetUserDefaultLCID(), wanted->locale) << wanted->name;
}

// The system's own narrow conversions follow: ソ's Shift_JIS bytes end in a backslash.
TEST(SystemLocaleTest, NarrowNamesFollowTheCodePage) {
  const SystemLocale* wanted = WantedLocale();
  ASSERT_NE(wanted, nullptr);
  wchar_t wide[4] = {};
  const int units = MultiByteToWideChar(CP_ACP, 0, "\x83\x5C", 2, wide, 4);
  if (wanted->ansiCodePage == 932) {
    EXPECT_EQ(std::wstring(wide, units), L"\u30BD");
  } else {
    EXPECT_EQ(std::wstring(wide, units), L"\u0192\\");
  }
}

}  // namespace
