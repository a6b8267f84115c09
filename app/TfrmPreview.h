#ifndef APP_TFRMPREVIEW_H_
#define APP_TFRMPREVIEW_H_

#include <QString>
#include <QWidget>

class QTextBrowser;

// A window beside the main one that shows the page as a browser draws it.
// The main window keeps it up to date while it is open.
class TfrmPreview : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmPreview(QWidget* parent);

  // Shows the page's markup (Unicode) drawn.
  void ShowPage(const QString& markup);
  // Shows why no page can be made from the settings as they stand.
  void ShowProblem(const QString& message);

  QTextBrowser* txtPage;
};

#endif  // APP_TFRMPREVIEW_H_
