// Pictures of the shell's windows for a person to look at: with
// FORM847_SHOT_DIR set (tools/shell_screenshots.sh sets it and runs on a
// real display), the main window, the open dialog, the about box and the
// help box and the listing preview are saved there as PNG files. Skipped otherwise.
#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "app/about_dlg.h"
#include "app/commands.h"
#include "app/dlg_abrir.h"
#include "app/listing_preview.h"
#include "app/message_box.h"
#include "app/qt_spanish.h"
#include "app/qel_view.h"
#include "resources/shell_strings.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/filing_records.h"

namespace {

class Screenshots : public ShellFixture {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("FORM847_SHOT_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "FORM847_SHOT_DIR names no directory";
    shots = std::string(dir) + "/";
    ShellFixture::SetUp();
    InstallSpanishQtTexts();
  }

  // Lets the window draw itself, then saves it as the window system shows it.
  void Save(QWidget* window, const std::string& name) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(300);
    const QPixmap picture = window->grab();
    ASSERT_TRUE(picture.save(QString::fromStdString(shots + name)));
  }

  std::string shots;
};

TEST_F(Screenshots, ShellWindows) {
  // A filing with one finding, under an accented UTF-8 name: the open
  // validates it and previews the listing.
  std::vector<std::string> records = CleanFiling(2);
  Put(records[2], 78, "Z");
  const std::string filing = start / "declaraci\xC3\xB3n a\xC3\xB1o 2005.txt";
  WriteFile(filing, FilingBytes(records));

  frame->GetActiveView()->OnInitialUpdate();
  frame->move(340, 260);  // in the screen's middle, where the preview centres on it
  frame->show();
  Save(frame.get(), "main_window.png");
  QMenu* file = frame->menuBar()->actions().front()->menu();
  file->popup(frame->mapToGlobal(QPoint(0, frame->menuBar()->height())));
  Save(file, "file_menu.png");
  file->close();

  CDlgAbrir dialog(&view, frame.get());
  dialog.setDirectory(QString::fromStdString(start.path()));
  dialog.show();
  Save(&dialog, "open_dialog.png");
  dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(filing)));
  QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);

  CAboutDlg about(frame.get());
  about.show();
  Save(&about, "about_box.png");
  about.close();

  std::unique_ptr<QMessageBox> help = MessageBoxOnScreen(shell_strings::kNoHelp);
  help->show();
  Save(help.get(), "help_box.png");
  help->close();

  doc.m_runOpenDialog = [filing](CDlgAbrir& open) {
    open.selectFile(QFile::decodeName(QByteArray::fromStdString(filing)));
    QMetaObject::invokeMethod(&open, "accept", Qt::DirectConnection);
    return open.result() == QDialog::Accepted;
  };
  Run(kCmdFileOpen);
  CListingPreview* preview = frame->GetActiveView()->Preview();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->isVisible());
  Save(preview, "listing_preview.png");
  // The whole screen: the preview over the main window.
  ASSERT_TRUE(frame->screen()->grabWindow(0).save(QString::fromStdString(shots + "screen_with_preview.png")));
  Save(frame.get(), "main_window_after_findings.png");
}

}  // namespace
