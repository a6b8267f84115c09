// The fuzz targets' one way to report a broken property: say which, and abort
// so that libFuzzer keeps the input.

#ifndef FUZZ_FUZZPROPERTY_H_
#define FUZZ_FUZZPROPERTY_H_

#include <cstdlib>

inline void Check(bool condition, const char* property) {
  if (!condition) {
    __builtin_printf("property broken: %s\n", property);
    std::abort();
  }
}

#endif  // FUZZ_FUZZPROPERTY_H_
