// -----------------------------------------------------------------------------
// File: AccessKeyText.h
// -----------------------------------------------------------------------------
//
// Captions as screen readers should say them. A Japanese caption shows its
// access key as a suffix ("書き出し(&W)"), which Qt reads as part of the name
// ("書き出し(W)"); the key itself is reported apart, as the control's key
// binding, so the name leaves the suffix out.
//
// Example:
//
//   WithoutAccessKey(u"書き出し(&W)"_s);  // "書き出し"
//   WithoutAccessKey(u"R&&D(&R)"_s);      // "R&D"

#ifndef APP_CONTROLS_ACCESSKEYTEXT_H_
#define APP_CONTROLS_ACCESSKEYTEXT_H_

#include <QString>

class QWidget;

// `caption` without its "(&X)" suffix (also in full-width brackets) and with
// any other access-key mark taken out ("&&" stays one "&").
[[nodiscard]] QString WithoutAccessKey(const QString& caption);

// Names every button and group box under `root` that has no accessible name
// of its own by its caption without the access key.
void NameWithoutAccessKeys(QWidget* root);

#endif  // APP_CONTROLS_ACCESSKEYTEXT_H_
