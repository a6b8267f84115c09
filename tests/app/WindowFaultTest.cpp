// Bad input and failing writes through the real window: the program never
// crashes, never leaves a half-written page and always says what went wrong.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <thread>

#include "CaseName.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "OpenCommand.h"
#include "SampleRequest.h"
#include "controls/TCalendar.h"
#include "files/OpenedPage.h"
#include "page/BoxCharacters.h"
#include "page/MakePage.h"
#include "page/PageReader.h"
#include "page/PageRequest.h"
#include "page/file/InOutError.h"

namespace {

using MessageRecord = ModalDriver::MessageRecord;

// Plain ASCII, so the UTF-8 bytes put on disk and the string read back compare equal.
const QString kOldPage = QStringLiteral("the old page");

class WindowFaultTest : public MainWindowFixture {
 protected:
  // Names in `folder` that look like left-over temporary files.
  static QStringList Leftovers(const QString& folder) {
    // The pattern wants a leading dot and the ending .tmp. QDir::Hidden is needed because names
    // with a leading dot are hidden on Unix: without it the list would stay empty and the checks
    // built on it would pass for nothing. Subfolders are not searched.
    return QDir(folder).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
  }
};

// One way for a write to fail. The test runs `prepare` first, starts the write on the path it
// returns, and hands `beforeYes` over as a callback, so a case can still change the disk after the
// name has been chosen.
struct WriteFault : NamedCase {
  // Makes the target; returns its path. May make an old page at it.
  std::function<QString(const QString& folder)> prepare;
  // Called without a check, and an empty std::function throws std::bad_function_call, so a case
  // with nothing to change passes Nothing.
  std::function<void(const QString& folder)> beforeYes;
  // Compared with the whole text of the box, closing full stop included.
  QString message;
};

// The window fixture is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class WriteFaultTest : public WindowFaultTest, public testing::WithParamInterface<WriteFault> {};

TEST_P(WriteFaultTest, ShowsTheErrorAndLeavesNoHalfWrittenFile) {
  const QString folder = PathFor(QString());
  const QString target = GetParam().prepare(folder);
  const bool hadOldPage = QFileInfo(target).isFile();
  const MessageRecord error =
      WriteTo(target, QMessageBox::Yes, [&] { GetParam().beforeYes(folder); }).error;

  ASSERT_TRUE(error.shown);
  EXPECT_EQ(error.title, "Make Sorvane");
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  // The page is named first: the save dialog that showed it is gone.
  EXPECT_EQ(error.text, "「" + QDir::toNativeSeparators(target) + "」を書き出せませんでした。" +
                            GetParam().message);
  if (hadOldPage && QFileInfo(target).isFile()) {
    EXPECT_EQ(QString::fromStdString(ReadFile(target)), kOldPage) << "the old page is intact";
  }
  EXPECT_TRUE(Leftovers(folder).isEmpty()) << Leftovers(folder).join(' ').toStdString();

  // The program goes on: the next write works.
  const std::string page = WriteThroughWindow();
  EXPECT_EQ(page.substr(0, 16), "<P align=\"left\">");
}

void Nothing(const QString&) {}

// The inner braces of each case fill its NamedCase base, from which CaseName() takes the test's
// name; the two callbacks and the expected message follow in the order of the fields.
INSTANTIATE_TEST_SUITE_P(
    Faults, WriteFaultTest,
    testing::Values(WriteFault{{"ReadOnlyFolder"},
                               [](const QString& folder) {
                                 // The folder has to exist before its mode can be changed.
                                 QDir(folder).mkdir("closed");
                                 // With read and execute alone the owner can enter and list the
                                 // folder but can create nothing in it. Root is not bound by these
                                 // bits, so the case needs an ordinary user.
                                 QFile::setPermissions(folder + "/closed",
                                                       QFile::ReadOwner | QFile::ExeOwner);
                                 return folder + "/closed/page.htm";
                               },
                               Nothing,
                               "ﾌｧｲﾙへのｱｸｾｽが拒否されました."},
                    WriteFault{{"DirectoryInPlaceOfTheFile"},
                               [](const QString& folder) {
                                 // Opening for writing creates an empty file, and the temporary
                                 // QFile closes it at the end of the statement. An existing file
                                 // is what brings up the question, and with it the moment at which
                                 // the next callback runs.
                                 QFile(folder + "/page.htm").open(QIODevice::WriteOnly);
                                 return folder + "/page.htm";
                               },
                               [](const QString& folder) {
                                 // The file must go first: mkdir fails while something else has
                                 // that name. Afterwards the path names a folder, which a file
                                 // cannot replace.
                                 QFile::remove(folder + "/page.htm");
                                 QDir(folder).mkdir("page.htm");
                               },
                               "ﾌｧｲﾙへのｱｸｾｽが拒否されました."},
#ifdef __linux__
                    // The dialog would add .htm to /dev/full itself, so a link leads there.
                    WriteFault{{"FullDisk"},
                               [](const QString& folder) {
                                 // Every write to /dev/full fails with "no space left on device",
                                 // so the case meets a full disk without filling one.
                                 QFile::link(QStringLiteral("/dev/full"), folder + "/full.htm");
                                 return folder + "/full.htm";
                               },
                               Nothing,
                               "ﾃﾞｨｽｸがいっぱいです."},
#endif
                    WriteFault{
                        {"FolderVanishedAfterTheDialog"},
                        [](const QString& folder) {
                          // The subfolder must be there before the page can be made in it. The
                          // page makes the program ask, and while it asks the next callback
                          // removes the folder with everything in it.
                          QDir(folder).mkdir("sub");
                          QFile(folder + "/sub/page.htm").open(QIODevice::WriteOnly);
                          return folder + "/sub/page.htm";
                        },
                        [](const QString& folder) { QDir(folder + "/sub").removeRecursively(); },
                        "ﾊﾟｽが見つかりません."}),
    CaseName());

TEST_F(WindowFaultTest, FailedReplacementKeepsTheOldPage) {
  const QString target = PathFor("page.htm");
  MakeFile(target, kOldPage.toUtf8());
  // A file-size limit smaller than a page makes the write fail part-way.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  const MessageRecord error = WriteTo(target, QMessageBox::Yes, [&saved] {
                                const rlimit small{1024, saved.rlim_max};
                                ::setrlimit(RLIMIT_FSIZE, &small);
                              }).error;
  ::setrlimit(RLIMIT_FSIZE, &saved);

  ASSERT_TRUE(error.shown);
  EXPECT_EQ(error.text.toStdString(), "「" + QDir::toNativeSeparators(target).toStdString() +
                                          "」を書き出せませんでした。" +
                                          page::InOutError::MessageFor(EFBIG));
  EXPECT_EQ(QString::fromStdString(ReadFile(target)), kOldPage);
  EXPECT_TRUE(Leftovers(PathFor(QString())).isEmpty());
}

struct PasteCase : NamedCase {
  QString text;
  QString refused;  // the character that writing it in Shift_JIS refuses; empty: it is written
  bool inNoPage = false;  // refused as no page may hold it, in any encoding
};

class PasteFaultTest : public WindowFaultTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(PasteFaultTest, NumberBoxesRefuseOrFallBack) {
  for (QLineEdit* box : {window_->edYear, window_->edMonth}) {
    // The window opens on today's year and month, 2024 and 5. Refusing the text and falling back
    // to today's value therefore leave the same text, and one comparison covers both.
    const QString before = box->text();
    box->selectAll();
    // Replaces the selection in one change and sends no key events.
    box->insert(GetParam().text);
    // Either refused by the length limit, or unreadable and replaced by today's value.
    EXPECT_EQ(box->text(), before) << box->objectName().toStdString();
  }
  EXPECT_EQ(window_->calMain->Year(), 2024);
  EXPECT_EQ(window_->calMain->Month(), 5);
}

TEST_P(PasteFaultTest, BorderAndFillAreWrittenOrRefusedWithAMessage) {
  const std::pair<QLineEdit*, page::PageBox> boxes[] = {
      {window_->edBorder, page::PageBox::kBorder},
      {window_->cbFilling->lineEdit(), page::PageBox::kFill}};
  for (const auto& [box, named] : boxes) {
    box->selectAll();
    box->insert(GetParam().text);
    const QString path = PathFor(box->objectName() + QStringLiteral("x.htm"));
    const MessageRecord error = WriteTo(path).error;
    if (GetParam().refused.isEmpty()) {
      EXPECT_FALSE(error.shown) << error.text.toStdString();
      // What the box took (the fill box keeps what a cell can show) is in the page.
      EXPECT_GT(ReadFile(path).size(), std::size_t(box->text().size()));
    } else {
      // The message names the box, the character and the remedy; it ends in "。",
      // so no period is added.
      const std::string character = GetParam().refused.toStdString();
      const page::BoxEncodingError expected =
          GetParam().inNoPage
              ? page::BoxEncodingError(named, character)
              : page::BoxEncodingError(named, character, page::PageEncoding::kShiftJis);
      EXPECT_EQ(error.text, QString::fromUtf8(expected.what()));
      const QString boxNamed = QStringLiteral("「") + QString::fromUtf8(page::BoxCaption(named)) +
                               QStringLiteral("」の");
      if (GetParam().inNoPage) {
        // Named by its code point, which shows whatever the character does.
        const QString name = QString::fromStdString(
            page::CodePointName(static_cast<char32_t>(GetParam().refused.toUcs4().front())));
        EXPECT_TRUE(error.text.startsWith(boxNamed + QStringLiteral("制御文字 ") + name));
      } else {
        EXPECT_TRUE(error.text.startsWith(boxNamed + QStringLiteral("「") + GetParam().refused));
      }
      EXPECT_FALSE(QFile::exists(path)) << "nothing is written";
    }
    box->setText(QStringLiteral("1"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PasteFaultTest,
    testing::Values(
        PasteCase{{"OneMegabyte"}, QString(1 << 20, QLatin1Char('7')), {}},
        PasteCase{
            {"ControlCharacters"}, QStringLiteral("\x01\x02\t\x7F"), QStringLiteral("\x01"), true},
        PasteCase{{"Emoji"}, QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600")},
        PasteCase{{"LoneSurrogate"}, QString(QChar(0xD800)), QStringLiteral("\uFFFD")}),
    CaseName());

struct LongPasteCase : NamedCase {
  QString unit;  // pasted over and over, to 100 KB
};

class LongFillPasteTest : public WindowFaultTest,
                          public testing::WithParamInterface<LongPasteCase> {};

// 充填文字 goes into every cell without a day, in the page and the preview: a
// long paste keeps what a cell can show, and the tooltip says why.
TEST_P(LongFillPasteTest, KeepsWhatACellCanShowAndSaysWhy) {
  QLineEdit* box = window_->cbFilling->lineEdit();
  QString pasted;
  while (pasted.size() < 100 * 1024) pasted += GetParam().unit;
  box->selectAll();
  QGuiApplication::clipboard()->setText(pasted);
  box->paste();
  EXPECT_EQ(box->text().toUcs4().size(), 64) << "64 characters, whatever their UTF-16 length";
  EXPECT_TRUE(box->text().isValidUtf16()) << "no character cut in half";
  EXPECT_TRUE(pasted.startsWith(box->text()));
  EXPECT_TRUE(window_->cbFilling->toolTip().contains(QStringLiteral("64 文字まで")))
      << window_->cbFilling->toolTip().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, LongFillPasteTest,
                         testing::Values(LongPasteCase{{"Ascii"}, QStringLiteral("*")},
                                         LongPasteCase{{"Emoji"}, QStringLiteral("\U0001F600")},
                                         LongPasteCase{{"EmojiAndLetter"},
                                                       QStringLiteral("\U0001F600a")}),
                         CaseName());

// One paste with a line break in it. `box` is a function because the window does not exist yet
// when the table of cases is built.
struct LineBreakCase : NamedCase {
  QLineEdit* (*box)(const TfrmMain& window);
  QString before;
  int cursor;  // where the paste goes; -1 over the whole text
  QString pasted, after;
};

class LineBreakPasteTest : public WindowFaultTest,
                           public testing::WithParamInterface<LineBreakCase> {};

TEST_P(LineBreakPasteTest, BoxKeepsTheTextBeforeTheLineBreakAndThePageItsLines) {
  QLineEdit* box = GetParam().box(*window_);
  // Sets the start text first, since both the selection and the cursor position refer to it.
  box->setText(GetParam().before);
  if (GetParam().cursor < 0) {
    box->selectAll();
  } else {
    box->setCursorPosition(GetParam().cursor);
  }
  // Goes through the clipboard and paste(), the way a user's text arrives.
  QGuiApplication::clipboard()->setText(GetParam().pasted);
  box->paste();
  EXPECT_EQ(box->text(), GetParam().after);

  const std::string page = WriteThroughWindow();
  std::size_t lines = 0, bareBreaks = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] == '\n') ++lines;
    // A break is bare if a \n has no \r before it or a \r has no \n after it: "a\rb\r\n" counts
    // one, for the first \r. The tests for the first and last index keep the look at the neighbour
    // inside the string.
    if ((page[i] == '\n' && (i == 0 || page[i - 1] != '\r')) ||
        (page[i] == '\r' && (i + 1 == page.size() || page[i + 1] != '\n'))) {
      ++bareBreaks;
    }
  }
  // The same number for each case: a line break that got from a box into the page would add a line
  // or show up as a bare break.
  EXPECT_EQ(lines, 68u);
  EXPECT_EQ(bareBreaks, 0u);
}

// In the middle case "12" with the cursor at 1 takes "3\n4": the 3 goes in, the 4 is dropped and
// the 2 behind the cursor stays, giving "132". The Fill case shows that a lone \r ends the text
// just as \n does.
INSTANTIATE_TEST_SUITE_P(
    Boxes, LineBreakPasteTest,
    testing::Values(
        LineBreakCase{
            {"Year"}, [](const TfrmMain& w) { return w.edYear; }, "2024", -1, "1999\r\n2", "1999"},
        LineBreakCase{
            {"Month"}, [](const TfrmMain& w) { return w.edMonth; }, "5", -1, "1\r\n2", "1"},
        LineBreakCase{
            {"Border"}, [](const TfrmMain& w) { return w.edBorder; }, "1", -1, "1\r\n2", "1"},
        LineBreakCase{{"BorderInTheMiddle"},
                      [](const TfrmMain& w) { return w.edBorder; },
                      "12",
                      1,
                      "3\n4",
                      "132"},
        LineBreakCase{{"Fill"},
                      [](const TfrmMain& w) { return w.cbFilling->lineEdit(); },
                      "*",
                      -1,
                      "a\rb\nc",
                      "a"}),
    CaseName());

TEST_F(WindowFaultTest, RapidSpinnerClicksStayInRangeAndInStep) {
  // From 2024 the first 76 clicks reach 2100; the other 224 must change nothing.
  for (int i = 0; i < 300; ++i) QTest::mouseClick(window_->udYear->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(window_->edYear->text(), "2100");
  EXPECT_EQ(window_->calMain->Year(), 2100);
  // 200 clicks lead from 2100 to 1900, and 100 more push against the lower end.
  for (int i = 0; i < 300; ++i) QTest::mouseClick(window_->udYear->DownArrow(), Qt::LeftButton);
  EXPECT_EQ(window_->edYear->text(), "1900");
  EXPECT_EQ(window_->calMain->Year(), 1900);

  // 300 steps up from May go round the year 25 times; 299 down end in June.
  for (int i = 0; i < 300; ++i) QTest::mouseClick(window_->udMonth->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(window_->edMonth->text(), "5");
  EXPECT_EQ(window_->calMain->Month(), 5);
  // 299 is 24 × 12 + 11, and 11 months down from May comes to the same as one month up.
  for (int i = 0; i < 299; ++i) QTest::mouseClick(window_->udMonth->DownArrow(), Qt::LeftButton);
  EXPECT_EQ(window_->edMonth->text(), "6");
  EXPECT_EQ(window_->calMain->Month(), 6);
  ExpectPageShowsWindow();
}

// 開く on a page that may not be read: the message says so and names it.
TEST_F(WindowFaultTest, PageThatMayNotBeReadIsRefusedByName) {
  const QString path = PathFor(QStringLiteral("closed.htm"));
  MakeFile(path, QByteArray::fromStdString(page::MakePage(sample::May2024())));
  ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
  try {
    (void)ReadPageFile(path, sample::kDayNames, sample::kFullDayNames);
    ADD_FAILURE() << "read";
  } catch (const page::PageReadError& error) {
    EXPECT_EQ(QString::fromUtf8(error.what()),
              "「" + QDir::toNativeSeparators(path) + "」を読む権限がありません。");
  }
}

// 開く on what is no page file, or stands where the user may not look.
struct UnreadableCase : NamedCase {
  // Makes the thing to open in `folder`; returns its path.
  std::function<QString(const QString& folder)> make;
  std::string why;  // the message after the quoted name
};

class UnreadableFileTest : public WindowFaultTest,
                           public testing::WithParamInterface<UnreadableCase> {};

// The FIFO is opened for writing a while later, so that a reader that waits on
// it is let go (and reads nothing) rather than holding the test for ever.
TEST_P(UnreadableFileTest, IsRefusedByNameAtOnceAndChangesNothing) {
  const QString path = GetParam().make(PathFor(QString()));
  window_->cbFilling->setEditText(QStringLiteral("＊"));
  const QByteArray fifo = QFile::encodeName(path);
  std::jthread release([fifo](const std::stop_token& stop) {
    for (int waited = 0; waited < 50 && !stop.stop_requested(); ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    struct stat status {};
    if (::stat(fifo.constData(), &status) != 0 || !S_ISFIFO(status.st_mode)) return;
    const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  });
  const auto started = std::chrono::steady_clock::now();
  ModalDriver::MessageRecord error;
  ModalDriver::OnNext<QFileDialog>([path](QFileDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  });
  ModalDriver::Answer(QMessageBox::Ok, &error);
  window_->openCommand->openAction->trigger();
  ModalDriver::CancelPending();
  release.request_stop();

  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4))
      << "the window waited on the file";
  ASSERT_TRUE(error.shown);
  EXPECT_EQ(error.text.toStdString(),
            "「" + QDir::toNativeSeparators(path).toStdString() + "」" + GetParam().why);
  EXPECT_EQ(window_->cbFilling->currentText(), QStringLiteral("＊"));
}

std::string NotAFile(const char* kind) {
  return std::string("は") + kind +
         "で、ファイルではありません。ページのファイルを選んでください。";
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    testing::Values(UnreadableCase{{"NamedPipe"},
                                   [](const QString& folder) {
                                     const QString path = folder + QStringLiteral("/pipe.htm");
                                     EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600),
                                               0);
                                     return path;
                                   },
                                   NotAFile("名前付きパイプ")},
                    UnreadableCase{
                        {"Socket"},
                        [](const QString& folder) {
                          const QString path = folder + QStringLiteral("/socket.htm");
                          const QByteArray name = QFile::encodeName(path);
                          sockaddr_un address{};
                          address.sun_family = AF_UNIX;
                          EXPECT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
                          std::memcpy(address.sun_path, name.constData(),
                                      static_cast<std::size_t>(name.size()));
                          const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
                          EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address),
                                           sizeof address),
                                    0);
                          ::close(socket);  // the name stays
                          return path;
                        },
                        NotAFile("ソケット")},
                    UnreadableCase{{"Device"},
                                   [](const QString&) { return QStringLiteral("/dev/null"); },
                                   NotAFile("デバイス")}),
    CaseName());

// The file dialog itself refuses a name it cannot look at, but a name may come
// another way (a native dialog); the page is then not called missing.
TEST_F(WindowFaultTest, PageInAFolderThatMayNotBeEnteredIsRefusedSo) {
  const QString closed = PathFor(QStringLiteral("closed"));
  ASSERT_TRUE(QDir().mkdir(closed));
  const QString path = closed + QStringLiteral("/5月.htm");
  MakeFile(path, QByteArray::fromStdString(page::MakePage(sample::May2024())));
  ASSERT_TRUE(QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner));
  try {
    (void)ReadPageFile(path, sample::kDayNames, sample::kFullDayNames);
    ADD_FAILURE() << "read";
  } catch (const page::PageReadError& error) {
    EXPECT_EQ(QString::fromUtf8(error.what()),
              "「" + QDir::toNativeSeparators(path) + "」のあるフォルダー「" +
                  QDir::toNativeSeparators(closed) + "」に入る権限がありません。");
  }
  // Opened again, so that the test's folder can be removed.
  QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
