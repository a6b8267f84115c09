#ifndef TESTS_CASENAME_H_
#define TESTS_CASENAME_H_

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

// The base of every parameterised test row: its name, shown in test output.
struct NamedCase {
  const char* name;
};

// Lets gtest print a row by its name instead of its bytes (found through the
// base class, whose namespace this is).
template <std::derived_from<NamedCase> Case>
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// Names parameterised test rows after their `name`.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

#endif  // TESTS_CASENAME_H_
