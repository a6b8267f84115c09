#include "look/LazyIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <optional>

namespace {

// The icons read only when first drawn: those of buttons that rarely show.
constexpr std::array kDeferredIcons{QStyle::SP_ToolBarHorizontalExtensionButton,
                                    QStyle::SP_ToolBarVerticalExtensionButton};

// An icon that asks the style for its pictures the first time it is drawn or measured.
class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option)
      : style_(style),
        which_(which),
        direction_(option ? option->direction : Qt::LayoutDirectionAuto) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("LazyIconStyle"); }
  // QIcon owns the engine it is given and deletes it.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  const QIcon& Icon() {
    if (!icon_) {
      // Without an option the style takes the direction from the application,
      // which is what it would have done when asked.
      std::optional<QStyleOption> option;
      if (direction_ != Qt::LayoutDirectionAuto) {
        option.emplace();
        option->direction = direction_;
      }
      icon_ = style_.isNull() ? QIcon() : style_->standardIcon(which_, option ? &*option : nullptr);
    }
    return *icon_;
  }

  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  Qt::LayoutDirection direction_;
  std::optional<QIcon> icon_;
};

}  // namespace

LazyIconStyle::LazyIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon LazyIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (std::find(kDeferredIcons.cbegin(), kDeferredIcons.cend(), standardIcon) ==
      kDeferredIcons.cend()) {
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  }
  return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, option));
}
