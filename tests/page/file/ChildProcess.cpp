/*
 * Forks, runs the body in the child and carries its text to the parent through a pipe; the parent
 * reads to the end, reaps the child and throws if it did not exit normally.
 */
#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "Unprivileged.h"

std::string ChildProcess::RunUnprivileged(const std::function<std::string()>& body) {
  return RunChild(body, ::geteuid() == 0);
}

std::string ChildProcess::Run(const std::function<std::string()>& body) {
  return RunChild(body, false);
}

std::string ChildProcess::RunChild(const std::function<std::string()>& body, bool dropRoot) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(fds[0]);
    std::string result;
    if (dropRoot && !BecomeNobody()) result = "cannot become nobody";
    if (result.empty()) {
      try {
        result = body();
      } catch (const std::exception& e) {
        // Turned into text, because an exception cannot cross to the parent process.
        result = std::string("uncaught: ") + e.what();
      }
    }
    const char* p = result.data();
    std::size_t left = result.size();
    while (left > 0) {
      const ssize_t n = ::write(fds[1], p, left);
      if (n <= 0) break;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string result;
  char buffer[4096];
  ssize_t n;
  // Drains the pipe before waitpid: a child with more text than the pipe holds would otherwise
  // block in write while the parent waits for it.
  while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
    result.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) throw std::runtime_error("child process died");
  return result;
}
