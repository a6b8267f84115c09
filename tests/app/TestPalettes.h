#ifndef TESTS_APP_TESTPALETTES_H_
#define TESTS_APP_TESTPALETTES_H_

#include <QApplication>
#include <QPalette>

// The desktop's palettes the window's looks are checked under.

// The light palette Qt gives the window by default.
inline QPalette LightPalette() {
  return QApplication::palette();
}

// A dark desktop's palette, as GTK's Adwaita:dark gives it, with the grid
// line colour that used to vanish on the cells (#262626 on #242424).
inline QPalette DarkPalette() {
  QPalette dark;
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, QColor("#353535"));
    dark.setColor(group, QPalette::WindowText, QColor("#eeeeec"));
    dark.setColor(group, QPalette::Base, QColor("#242424"));
    dark.setColor(group, QPalette::AlternateBase, QColor("#2a2a2a"));
    dark.setColor(group, QPalette::Text, QColor("#eeeeec"));
    dark.setColor(group, QPalette::Button, QColor("#2d2d2d"));
    dark.setColor(group, QPalette::ButtonText, QColor("#eeeeec"));
    dark.setColor(group, QPalette::Light, QColor("#3a3a3a"));
    dark.setColor(group, QPalette::Midlight, QColor("#303030"));
    dark.setColor(group, QPalette::Mid, QColor("#262626"));
    dark.setColor(group, QPalette::Dark, QColor("#1b1b1b"));
    dark.setColor(group, QPalette::Shadow, QColor("#000000"));
    dark.setColor(group, QPalette::Highlight, QColor("#15539e"));
    dark.setColor(group, QPalette::HighlightedText, QColor("#ffffff"));
  }
  return dark;
}

#endif  // TESTS_APP_TESTPALETTES_H_
