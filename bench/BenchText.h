#ifndef BENCH_BENCHTEXT_H_
#define BENCH_BENCHTEXT_H_

#include <cstddef>
#include <string>

// Mixed Japanese Shift_JIS text of `size` bytes: half-width kana with sound
// marks, digits, letters, symbols and double-byte characters.
std::string MixedShiftJisText(std::size_t size);

#endif  // BENCH_BENCHTEXT_H_
