#include "DialogPlaces.h"

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QStandardPaths>
#include <QUrl>
#include <array>
#include <utility>

namespace {

// The user's folders of the side bar, in its order, with their Japanese names:
// on disk they are often named in English (Windows shows its own names only
// in its own dialogs).
constexpr std::array<std::pair<QStandardPaths::StandardLocation, const char*>, 3> kFolders{{
    {QStandardPaths::DesktopLocation, "デスクトップ"},
    {QStandardPaths::DocumentsLocation, "ドキュメント"},
    {QStandardPaths::DownloadLocation, "ダウンロード"},
}};

// The role under which Qt's side bar keeps each place's address.
constexpr int kUrlRole = Qt::UserRole + 1;

using PlaceNames = QList<std::pair<QUrl, QString>>;

// The side bar's model names its places after the folders and names them so
// again whenever the file system model reports on them: the names go back in.
void NamePlaces(QAbstractItemModel* model, const PlaceNames& names) {
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex place = model->index(row, 0);
    const QUrl url = place.data(kUrlRole).toUrl();
    for (const auto& [folder, name] : names) {
      if (url == folder && place.data().toString() != name) model->setData(place, name);
    }
  }
}

}  // namespace

void ShowPlaces(QFileDialog* dialog) {
  QList<QUrl> urls;
  PlaceNames names;
  for (const auto& [location, name] : kFolders) {
    const QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty() || !QFileInfo(path).isDir()) continue;
    const QUrl url = QUrl::fromLocalFile(path);
    if (urls.contains(url)) continue;  // a desktop that is the documents folder, say
    urls << url;
    names.push_back({url, QString::fromUtf8(name)});
  }
  urls << QUrl(QStringLiteral("file:"));  // the computer, as Qt's side bar names it
  dialog->setSidebarUrls(urls);

  auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
  if (sidebar == nullptr || sidebar->model() == nullptr) return;
  QAbstractItemModel* model = sidebar->model();
  NamePlaces(model, names);
  QObject::connect(model, &QAbstractItemModel::dataChanged, dialog,
                   [model, names] { NamePlaces(model, names); });
}
