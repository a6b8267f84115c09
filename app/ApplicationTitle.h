#ifndef APP_APPLICATIONTITLE_H_
#define APP_APPLICATIONTITLE_H_

// The program's title: the main window's caption and the error box's caption.
inline constexpr char kApplicationTitle[] = "Make Sorvane";

#endif  // APP_APPLICATIONTITLE_H_
