// HanToZen throughput, and glibc's iconv over the same bytes as a yardstick of
// what a byte-wise table conversion costs on this machine.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "BenchText.h"
#include "henkan/HenkanJ.h"

namespace {

void BM_HanToZen(benchmark::State& state) {
  const std::string text = MixedShiftJisText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::string zen = HenkanJ::HanToZen(text);
    benchmark::DoNotOptimize(zen.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HanToZen)->Arg(64)->Arg(4 << 10)->Arg(1 << 20)->Arg(16 << 20);

// What HanToZen's result costs before a byte is converted: a fresh buffer of
// twice the input, as large inputs get straight from the kernel.
void BM_FreshOutputBuffer(benchmark::State& state) {
  for (auto _ : state) {
    std::string buffer(2 * static_cast<std::size_t>(state.range(0)), '\0');
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FreshOutputBuffer)->Arg(4 << 10)->Arg(16 << 20);

void BM_IconvCp932ToUtf8(benchmark::State& state) {
  const std::string text = MixedShiftJisText(static_cast<std::size_t>(state.range(0)));
  const iconv_t cd = iconv_open("UTF-8", "CP932");
  // Like HanToZen, each run builds its own result.
  for (auto _ : state) {
    std::string out(text.size() * 3 / 2 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv(cd, &in, &inLeft, &dst, &outLeft);
    out.resize(out.size() - outLeft);
    benchmark::DoNotOptimize(out.data());
  }
  iconv_close(cd);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IconvCp932ToUtf8)->Arg(64)->Arg(4 << 10)->Arg(1 << 20)->Arg(16 << 20);

}  // namespace
