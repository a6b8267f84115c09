#ifndef APP_TODAY_H_
#define APP_TODAY_H_

#include <chrono>
#include <functional>

// Where the window takes today's date from; tests pass a fixed day.
using TodayFunction = std::function<std::chrono::year_month_day()>;

// Today's date on the local clock.
std::chrono::year_month_day LocalToday();

#endif  // APP_TODAY_H_
