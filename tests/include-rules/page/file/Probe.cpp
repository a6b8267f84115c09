// A forbidden include of a header-only helper: page/file/ may not use the page's forms,
// and nothing would fail to link, so only the include rules see it.
#include "page/PageLines.h"
