// -----------------------------------------------------------------------------
// File: LazyIconStyle.h
// -----------------------------------------------------------------------------
//
// The application's style with the bars' extension icons read when first drawn.
// A menu bar asks for its extension ("more") button's icon when it is made, and
// reading that picture loads every image format plugin, at start-up, for a button
// that shows only when the bar runs out of room. Every other call goes to the
// style it wraps, so widgets look and behave as under that style.

#ifndef APP_LOOK_LAZYICONSTYLE_H_
#define APP_LOOK_LAZYICONSTYLE_H_

#include <QIcon>
#include <QProxyStyle>

class LazyIconStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Wraps `base`, which it then owns (as QProxyStyle does).
  explicit LazyIconStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

#endif  // APP_LOOK_LAZYICONSTYLE_H_
