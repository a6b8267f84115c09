// -----------------------------------------------------------------------------
// File: Appearance.h
// -----------------------------------------------------------------------------
//
// How the program looks: its title, its pictures, its Japanese face, and the
// labels that size themselves to their texts.

#ifndef APP_LOOK_APPEARANCE_H_
#define APP_LOOK_APPEARANCE_H_

#include <QFont>
#include <QIcon>
#include <QString>

class QApplication;
class QLabel;

// The program's title: the main window's caption and the error box's caption.
inline constexpr char kApplicationTitle[] = "Make Sorvane";

// The program's icon, as PNG sizes rendered from its drawings: cheaper to load at
// start-up than the SVG renderer, and sharp at scale 2.
[[nodiscard]] QIcon ProgramIcon();

// A button glyph: "write" or "end".
[[nodiscard]] QIcon ButtonGlyph(const QString& name);

// The windows' face at `pixelSize`: ＭＳ Ｐゴシック where it is installed, else a
// Japanese proportional gothic of the system (Windows, macOS, then Linux's).
[[nodiscard]] QFont JapaneseFont(int pixelSize);

// Sizes `label` to its text from its designed left and top, as the original
// platform's labels do: a word-wrapped label keeps its width and grows down.
void AutoSize(QLabel* label);

// Gives the whole application the windows' face and icon, so that Qt's own
// dialogs (save, questions, the error box) match the windows.
void ApplyApplicationAppearance(QApplication& application);

#endif  // APP_LOOK_APPEARANCE_H_
