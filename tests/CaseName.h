#ifndef TESTS_CASENAME_H_
#define TESTS_CASENAME_H_

#include <gtest/gtest.h>

#include <string>

// Names parameterised test rows after their `name` member.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

#endif  // TESTS_CASENAME_H_
