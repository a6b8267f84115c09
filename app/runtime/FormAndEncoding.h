// -----------------------------------------------------------------------------
// File: FormAndEncoding.h
// -----------------------------------------------------------------------------
//
// The page's 形式 and 文字コード as the window holds them for the run, and the
// encoding a write to a name takes.
//
//   FormAndEncoding held;                          // 従来の HTML in Shift_JIS
//   held.form = page::PageForm::kHtml5;            // 書式 → 形式
//   page::PageEncoding written = EncodingForName(held, "/site/5月.htm", "htm");

#ifndef APP_RUNTIME_FORMANDENCODING_H_
#define APP_RUNTIME_FORMANDENCODING_H_

#include <QString>

#include "page/PageRequest.h"

// One value for the 書式 menu's 形式 and 文字コード: the menu changes and shows
// it, 開く sets it from the page opened.
struct FormAndEncoding {
  page::PageForm form = page::PageForm::kClassic;
  // The user's own choice, or the opened page's: what a new file is written in.
  page::PageEncoding encoding = page::PageEncoding::kShiftJis;
  // The user picked `encoding` in 書式 → 文字コード (even the entry checked)
  // since the last 開く or write: the next write takes it, over an existing
  // page's own.
  bool encodingPicked = false;

  friend bool operator==(const FormAndEncoding&, const FormAndEncoding&) = default;
};

// The encoding a page written to `path` takes: `held.encoding` when the user
// picked it, else an existing page's own, so that replacing it keeps it, else
// `held.encoding`. A `path` without a suffix is also looked for with `suffix`,
// which the save dialog adds to it.
[[nodiscard]] page::PageEncoding EncodingForName(const FormAndEncoding& held, const QString& path,
                                                 const QString& suffix);

#endif  // APP_RUNTIME_FORMANDENCODING_H_
