// The start-up baselines: an empty Qt Widgets window of the main window's
// size, or with --label the same window showing one Japanese label, which adds
// what loading the font database and a Japanese face costs.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const bool label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
  QWidget window;
  window.setWindowTitle(label ? QStringLiteral("Label Window") : QStringLiteral("Bare Window"));
  window.resize(457, 271);
  if (label) {
    auto* text = new QLabel(QStringLiteral("充填文字"), &window);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(16);
    text->setFont(font);
    text->move(10, 10);
  }
  window.show();
  return QApplication::exec();
}
