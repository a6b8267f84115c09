#ifndef APP_CONVERTERROR_H_
#define APP_CONVERTERROR_H_

#include <stdexcept>
#include <string>

// A text that is not a number, or a date that does not exist. The message is
// the UTF-8 text the error box shows.
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

#endif  // APP_CONVERTERROR_H_
