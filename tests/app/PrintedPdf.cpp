/*
 * Reads a PDF in two independent ways. FactsOf searches the file's own bytes for page objects and
 * media boxes, while TextOf and WordsOf run pdftotext and take its standard output, which WordsOf
 * then parses into words with boxes and page numbers. The functions share no state and may be
 * called in any order. An unreadable file or a missing tool gives an empty result, not an error.
 */
#include "PrintedPdf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>

namespace {

constexpr double kA4Short = 595.3, kA4Long = 841.9;  // points
// An inch is 72 points and 25.4 mm, so 72 points become 25.4 mm.
constexpr double kMillimetresPerPoint = 25.4 / 72;

bool IsA4(const QString& mediaBox, bool portrait) {
  const QStringList numbers = mediaBox.simplified().split(QLatin1Char(' '));
  if (numbers.size() != 4) return false;
  const double width = numbers[2].toDouble() - numbers[0].toDouble();
  const double height = numbers[3].toDouble() - numbers[1].toDouble();
  const double wide = portrait ? kA4Short : kA4Long, tall = portrait ? kA4Long : kA4Short;
  return std::abs(width - wide) < 1 && std::abs(height - tall) < 1;
}

QString Pdftotext(const QStringList& arguments) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return {};
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

PdfFacts FactsOf(const QString& path) {
  QFile file(path);
  PdfFacts facts;
  if (!file.open(QIODevice::ReadOnly)) return facts;
  // Latin-1 turns each byte into one character, so binary streams cannot upset the search.
  const QString pdf = QString::fromLatin1(file.readAll());
  // The lookahead keeps out /Pages, the page tree's node.
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"));
  facts.pages = static_cast<int>(pdf.count(page));
  for (const auto& match : box.globalMatch(pdf)) {
    facts.a4Portrait.push_back(IsA4(match.captured(1), true));
    facts.a4Landscape.push_back(IsA4(match.captured(1), false));
  }
  return facts;
}

QString TextOf(const QString& path) {
  return Pdftotext({QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

std::vector<PdfWord> WordsOf(const QString& path) {
  const QString html = Pdftotext({QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                  QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  // <page ...> starts each page; <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>
  static const QRegularExpression item(QStringLiteral(
      R"re(<page\b|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<PdfWord> words;
  int page = -1;
  for (const auto& match : item.globalMatch(html)) {
    // Group 1 is empty just for a page tag, since a word's xMin has at least one character.
    // Counting from -1 makes the first page 0.
    if (match.captured(1).isEmpty()) {
      ++page;
      continue;
    }
    const auto mm = [&match](int index) {
      return match.captured(index).toDouble() * kMillimetresPerPoint;
    };
    QString text = match.captured(5);
    // The ampersand comes last: "&amp;lt;" must end as the text "&lt;", not as "<".
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    words.push_back({text, QRectF(QPointF(mm(1), mm(2)), QPointF(mm(3), mm(4))), page});
  }
  return words;
}
