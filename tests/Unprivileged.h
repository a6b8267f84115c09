#ifndef TESTS_UNPRIVILEGED_H_
#define TESTS_UNPRIVILEGED_H_

// Makes a process that runs as root the unprivileged user "nobody" (no
// supplementary groups either), so that permission bits apply to it as they do
// to a user. Does nothing for a process that is not root. False on failure.
bool BecomeNobody();

#endif  // TESTS_UNPRIVILEGED_H_
