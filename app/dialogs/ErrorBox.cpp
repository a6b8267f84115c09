#include "ErrorBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>
#include <string_view>

#include "look/Appearance.h"
#include "runtime/WindowPlacement.h"

namespace {
// The title bar's icon, its close button, the space between them and the
// caption's margins, in title-bar heights.
constexpr int kTitleBarAllowance = 6;

// The lines of a box's height that are not its text: the title bar, the
// margins and the OK button, with room to spare.
constexpr int kLinesBesideTheText = 8;

// QMessageBox's width for a long text: half the screen's, at most this.
constexpr int kLongTextWidth = 500;

// Word wrapping leaves the ends of lines empty: the part of each line a text fills.
constexpr double kFilledPartOfALine = 0.75;

// Marks that end a sentence already, full- and half-width: a message that ends
// in one takes no period ("。." reads as a typing error).
constexpr std::u16string_view kSentenceEnds = u"。！？｡!?";
}  // namespace

QString ErrorBox::Text(const QString& message) {
  if (message.isEmpty() || message.back() <= QLatin1Char('.')) return message;
  if (kSentenceEnds.find(message.back().unicode()) != std::u16string_view::npos) return message;
  return message + QLatin1Char('.');
}

int ErrorBox::CaptionWidth(const QString& caption, const QFont& titleFont, int titleBarHeight) {
  return QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarAllowance * titleBarHeight;
}

QString ErrorBox::Fitted(const QString& text, const QFont& font, const QSize& available) {
  const QFontMetrics metrics(font);
  const int lineWidth = std::min(available.width() / 2, kLongTextWidth);
  const int lines = std::max(available.height() / metrics.lineSpacing() - kLinesBesideTheText, 1);
  const auto room = static_cast<int>(lines * lineWidth * kFilledPartOfALine);
  if (metrics.horizontalAdvance(text) <= room) return text;
  return metrics.elidedText(text, Qt::ElideMiddle, room);
}

void ErrorBox::Show(QWidget* parent, const QString& message) {
  const QString caption = QString::fromUtf8(kApplicationTitle);
  QMessageBox box(QMessageBox::Critical, caption, Text(message), QMessageBox::Ok, parent);
  if (const QScreen* screen = parent != nullptr ? parent->screen() : box.screen()) {
    box.setText(Fitted(box.text(), box.font(), screen->availableGeometry().size()));
  }
  // A short message makes a box too narrow for its caption, which the window
  // system then cuts ("Mak…ane"). Window systems draw captions bold.
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const int width =
      CaptionWidth(caption, titleFont, box.style()->pixelMetric(QStyle::PM_TitleBarHeight));
  // QMessageBox sizes itself from its layout, so the width goes in as a spacer.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  // Screen readers read the icon too: say what the box is.
  if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
    icon->setAccessibleName(QStringLiteral("エラー"));
  }
  PlaceOnScreen(box);
  box.exec();
}
