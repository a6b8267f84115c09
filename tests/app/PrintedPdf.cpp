#include "PrintedPdf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>

namespace {

bool IsA4Portrait(const QString& mediaBox) {
  const QStringList numbers = mediaBox.simplified().split(QLatin1Char(' '));
  if (numbers.size() != 4) return false;
  const double width = numbers[2].toDouble() - numbers[0].toDouble();
  const double height = numbers[3].toDouble() - numbers[1].toDouble();
  return std::abs(width - 595.3) < 1 && std::abs(height - 841.9) < 1;
}

}  // namespace

PdfFacts FactsOf(const QString& path) {
  QFile file(path);
  PdfFacts facts;
  if (!file.open(QIODevice::ReadOnly)) return facts;
  const QString pdf = QString::fromLatin1(file.readAll());
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"));
  facts.pages = static_cast<int>(pdf.count(page));
  for (const auto& match : box.globalMatch(pdf))
    facts.a4Portrait.push_back(IsA4Portrait(match.captured(1)));
  return facts;
}

QString TextOf(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return {};
  QProcess process;
  process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}
