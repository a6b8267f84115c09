#ifndef TESTS_JAPANESENAMES_H_
#define TESTS_JAPANESENAMES_H_

#include "CaseName.h"

// Folders and pages as Japanese users name them. ソ, 表, 能 and 十 end in 0x5C in
// Shift_JIS, the byte of the backslash that separates a path's folders, so a name
// that went through code page 932 as bytes would split there; 𠮷 (beyond 16 bits)
// and the emoji are in no code page, so only a name kept in UTF-16 holds them.
struct JapaneseName : NamedCase {
  const char8_t* folder;  // one or more folders, separated by /
  const char8_t* page;
};

inline constexpr JapaneseName kJapaneseNames[] = {
    {{"TrailBytesThatAreBackslashes"}, u8"ソフト表示", u8"能力十分.htm"},
    {{"CharactersNoCodePageHolds"}, u8"𠮷野家", u8"予定📅.htm"},
    {{"BothInEveryFolderAndThePage"}, u8"デスクトップ/カレンダー表/𠮷ソ", u8"十月😀能.htm"},
};

#endif  // TESTS_JAPANESENAMES_H_
