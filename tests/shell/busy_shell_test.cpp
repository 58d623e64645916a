// What the user sees while the shell works: the wait cursor over every long
// step and the ordinary pointer again when it ends, however it ends; and the
// listing preview, which keeps the main window from running a command that
// would change the listing under it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <filesystem>

#include "app/commands.h"
#include "app/dlg_abrir.h"
#include "app/listing_preview.h"
#include "app/qel_view.h"
#include "app/wait_cursor.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/filing_records.h"

namespace {

namespace fs = std::filesystem;

// The cursor over the whole application; ArrowCursor stands for none set.
Qt::CursorShape CursorOverAll() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor ? cursor->shape() : Qt::ArrowCursor;
}

bool PointerIsOrdinary() { return QGuiApplication::overrideCursor() == nullptr; }

class BusyShell : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    host.probe = [this] { seen.push_back(CursorOverAll()); };
    listing = frame->GetActiveView();
    listing->m_clock = [this] {
      seen.push_back(CursorOverAll());
      return std::tm{};
    };
    doc.m_runOpenDialog = [this](CDlgAbrir& dialog) {
      ++opens;
      if (fileToOpen.empty()) return false;
      dialog.selectFile(QString::fromStdString(fileToOpen));
      QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
      return dialog.result() == QDialog::Accepted;
    };
  }

  void TearDown() override {
    if (CListingPreview* preview = listing ? listing->Preview() : nullptr) preview->close();
    ShellFixture::TearDown();
  }

  void Open(const std::string& name, const std::string& bytes) {
    WriteFile(start / name, bytes);
    fileToOpen = start / name;
    Run(kCmdFileOpen);
  }

  static std::string WithFieldFinding() {
    std::vector<std::string> records = CleanFiling(1);
    Put(records[1], 78, "Z");  // a key letter no table holds
    return FilingBytes(records);
  }

  CListingPreview* Preview() const { return listing->Preview(); }
  bool PreviewShown() const { return Preview() && Preview()->isVisible(); }

  CQelView* listing = nullptr;
  std::vector<Qt::CursorShape> seen;  // the cursor at each look from inside a step
  std::string fileToOpen;
  int opens = 0;
};

TEST_F(BusyShell, WaitCursorOverEveryLongStepAndGoneAfterIt) {
  std::vector<std::string> badByte = CleanFiling(1);
  Put(badByte[1], 40, "\x01");
  const struct {
    const char* step;
    std::function<void()> run;
  } cases[] = {
      {"validation and seal of a clean filing", [&] { Open("clean.txt", FilingBytes(CleanFiling(2))); }},
      {"cover sheets with no printer to choose",
       [&] {
         ASSERT_TRUE(Enabled(kCmdSupport));
         Run(kCmdSupport);
       }},
      {"byte scan that fails", [&] { Open("bytes.txt", FilingBytes(badByte)); }},
      {"validation with findings, then their preview", [&] { Open("fields.txt", WithFieldFinding()); }},
      {"preview laid out again", [&] { listing->PreviewErrorList(); }},
      {"listing printed to a file",
       [&] {
         listing->m_runPrintDialog = [this](CPrintInfo& info) {
           frame->Printer().setOutputFileName(QString::fromStdString(start / "listing.pdf"));
           info.m_nFromPage = 1;
           info.m_nToPage = 1;
           return true;
         };
         listing->OnFilePrint();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    if (PreviewShown()) Preview()->close();
    seen.clear();
    c.run();
    ASSERT_FALSE(seen.empty()) << "the step never looked";
    for (Qt::CursorShape shape : seen) EXPECT_EQ(shape, Qt::WaitCursor);
    EXPECT_TRUE(PointerIsOrdinary());
  }
  EXPECT_TRUE(fs::exists(start / "listing.pdf"));
}

TEST_F(BusyShell, ModalWindowDuringAStepShowsTheOrdinaryPointer) {
  {
    CWaitCursor outer;
    CWaitCursor inner;  // guards nest
    EXPECT_EQ(CursorOverAll(), Qt::WaitCursor);
    QDialog question;
    question.setModal(true);
    question.show();
    EXPECT_EQ(CursorOverAll(), Qt::ArrowCursor);
    EXPECT_FALSE(PointerIsOrdinary());
    question.hide();
    EXPECT_EQ(CursorOverAll(), Qt::WaitCursor);
    question.show();  // still open when the step ends
  }
  EXPECT_TRUE(PointerIsOrdinary());
}

TEST_F(BusyShell, PreviewKeepsTheMainWindowFromOpeningAnotherFiling) {
  frame->setGeometry(80, 150, 600, 500);
  frame->show();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  Open("fields.txt", WithFieldFinding());
  ASSERT_TRUE(PreviewShown());
  EXPECT_EQ(QApplication::activeModalWidget(), Preview());
  // Centred on the main window (to the pixel or two of rounding and frame).
  EXPECT_LE((Preview()->frameGeometry().center() - frame->frameGeometry().center()).manhattanLength(), 3);
  EXPECT_TRUE(frame->screen()->availableGeometry().contains(Preview()->frameGeometry()));

  // A click on the open button of the main window's toolbar, as the window
  // system delivers it: nothing while the preview is open, the open command
  // once it is closed.
  WriteFile(start / "clean.txt", FilingBytes(CleanFiling(1)));
  fileToOpen = start / "clean.txt";
  const auto clickOpen = [this] {
    auto* bar = frame->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    QWidget* button = bar->widgetForAction(frame->Command(kCmdFileOpen));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, button->mapTo(frame.get(), button->rect().center()));
  };
  opens = 0;
  clickOpen();
  EXPECT_EQ(opens, 0);
  EXPECT_TRUE(view.m_bErrors);
  Preview()->close();
  clickOpen();
  EXPECT_EQ(opens, 1);
  EXPECT_FALSE(view.m_bErrors);
}

}  // namespace
