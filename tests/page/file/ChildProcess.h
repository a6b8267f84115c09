#ifndef TESTS_PAGE_FILE_CHILDPROCESS_H_
#define TESTS_PAGE_FILE_CHILDPROCESS_H_

#include <functional>
#include <string>

// Runs a piece of a test in a forked child, so that it can drop root rights or
// lower resource limits without touching the test process. The child's result
// text comes back through a pipe.
class ChildProcess {
 public:
  // Runs `body` in a child and returns what it returned. When the tests run as
  // root, the child first becomes the unprivileged user "nobody", so that
  // permission bits apply to it as they do to a user.
  static std::string RunUnprivileged(const std::function<std::string()>& body);

  // Runs `body` in a child as the current user.
  static std::string Run(const std::function<std::string()>& body);

 private:
  static std::string RunChild(const std::function<std::string()>& body, bool dropRoot);
};

#endif  // TESTS_PAGE_FILE_CHILDPROCESS_H_
