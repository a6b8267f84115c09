// -----------------------------------------------------------------------------
// File: AccessKeyCaption.h
// -----------------------------------------------------------------------------
//
// A box's caption with its access key shown as Japanese captions show theirs,
// "月(&M)", where the caption has the room for it in the window's fixed layout.

#ifndef APP_CONTROLS_ACCESSKEYCAPTION_H_
#define APP_CONTROLS_ACCESSKEYCAPTION_H_

#include <QChar>
#include <QFontMetrics>
#include <QString>

// `caption` followed by "(&K)" for `key` when the shown text ("月(M)") is at
// most `room` pixels wide in `metrics`; else `caption` alone, whose key is then
// told elsewhere (a window shortcut and the box's tooltip).
[[nodiscard]] QString AccessKeyCaption(const QString& caption, QChar key,
                                       const QFontMetrics& metrics, int room);

#endif  // APP_CONTROLS_ACCESSKEYCAPTION_H_
