// Files a test makes on one platform and checks on another. The Windows tests
// under Wine keep what they print and write; the same tests on Linux then read
// those in place of their own, with the tools only Linux has (pdftotext) and
// against the bytes Linux writes. Two variables say which run this is:
//
//   SORVANE_KEEP_FILES=FOLDER  each file made is also kept there
//   SORVANE_FILES_FROM=FOLDER  each check reads the file kept there instead
//
// A kept file's name is the test's full name and the file's own, in ASCII, so
// that tests running at once never share one; NAME.test beside it holds the
// test's name as --gtest_filter takes it.
#ifndef TESTS_APP_OTHERPLATFORMFILES_H_
#define TESTS_APP_OTHERPLATFORMFILES_H_

#include <QString>

// The file to check in place of `madeHere`, which the test has just made:
// `madeHere` itself (a copy kept where SORVANE_KEEP_FILES asks), or the file
// of the same test kept in SORVANE_FILES_FROM, which must be there.
[[nodiscard]] QString FileToCheck(const QString& madeHere);

#endif  // TESTS_APP_OTHERPLATFORMFILES_H_
