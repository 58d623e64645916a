// The shell's road through a filing: the open dialog (its choice put in by
// the test), validation, seal, record moves and cover sheets, and what the
// user sees when any of them finds something.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <filesystem>

#include "app/commands.h"
#include "app/dlg_abrir.h"
#include "app/listing_preview.h"
#include "app/qel_view.h"
#include "engine/passes/work_file.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/filing_records.h"

namespace {

namespace fs = std::filesystem;

// A presenter with two declarants: three records to move through.
std::vector<std::string> PresentedFiling() {
  // Index 0 is the presenter, 1 and 4 are the declarants, and the tests rely on these places.
  // Those three give the lines of the work file; records that start with 2 give none.
  std::vector<std::string> records = {PresenterRecord()};
  for (const std::string& r : CleanFiling(2)) records.push_back(r);
  const std::vector<std::string> second = CleanFiling(1);
  records.insert(records.end(), second.begin(), second.end());
  return records;
}

class ShellOpen : public ShellFixture {
 protected:
  // The open command with the dialog's answer: the file (none: cancelled)
  // and the currency.
  void Open(const std::string& path, bool euros = false) {
    // The document keeps this callback after Open returns, hence the copies of path and euros.
    // accept is protected in QFileDialog, so it is called by name, and the direct connection
    // completes it before result() is read.
    doc.m_runOpenDialog = [path, euros](CDlgAbrir& dialog) {
      if (path.empty()) {
        dialog.reject();
        return false;
      }
      dialog.selectFile(QString::fromStdString(path));
      (euros ? dialog.m_btnEuros : dialog.m_btnPesetas)->setChecked(true);
      QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
      return dialog.result() == QDialog::Accepted;
    };
    Run(kCmdFileOpen);
  }

  bool PreviewShown() const {
    // There may be no preview yet, or one that was closed and is now hidden; neither counts as
    // shown.
    CListingPreview* preview = frame->GetActiveView()->Preview();
    return preview && preview->isVisible();
  }

  std::string Work() const { return ReadFile(start / "FICAUX.TMP"); }
};

TEST_F(ShellOpen, CleanFilingIsSealedBrowsedAndPrinted) {
  const std::vector<std::string> records = PresentedFiling();
  const std::string data = FilingBytes(records);
  WriteFile(start / "data.txt", data);
  std::string work;
  for (const std::string& r : records)
    if (r[0] != '2') work += AuxRecordOf(r) + "\r\n";

  Open(start / "data.txt", true);
  EXPECT_TRUE(boxes.empty());
  ASSERT_FALSE(view.m_bErrors) << ReadFile(start / "ERRORES.TXT");
  EXPECT_TRUE(view.m_bEuros);
  EXPECT_EQ(view.m_nRecordCount, 3);
  EXPECT_EQ(view.m_nCurRecord, 1);
  EXPECT_EQ(Work(), work);
  EXPECT_EQ(doc.m_strCurRecord, AuxRecordOf(records[0]));
  EXPECT_EQ(ReadFile(start / "ERRORES.TXT"), "");
  EXPECT_FALSE(PreviewShown());
  // The seal gave the declarants fresh ids and marked the file.
  const std::string sealed = ReadFile(start / "data.txt");
  ASSERT_EQ(sealed.size(), data.size());
  // The expected changes are undone one by one in this copy, so comparing it with the original at
  // the end proves that the seal touched nothing else. Records take 252 bytes each: the id of
  // record 4 starts at 4 * 252 + 107 = 1115.
  std::string unsealed = sealed;
  unsealed[237] = data[237];
  EXPECT_EQ(sealed[237], 'U');
  for (std::size_t r = 0; r < records.size(); ++r) {
    if (records[r][0] != '1') continue;
    const std::size_t id = r * 252 + 107;
    EXPECT_EQ(sealed.substr(id, 3), "735");
    EXPECT_NE(sealed.substr(id, 13), data.substr(id, 13));
    unsealed.replace(id, 13, data.substr(id, 13));
  }
  EXPECT_EQ(unsealed, data);
  EXPECT_TRUE(Enabled(kCmdRecordNext));
  EXPECT_FALSE(Enabled(kCmdRecordPrev));

  Run(kCmdRecordNext);
  EXPECT_EQ(doc.m_strCurRecord, AuxRecordOf(records[1]));
  Run(kCmdRecordLast);
  EXPECT_EQ(doc.m_strCurRecord, AuxRecordOf(records[4]));
  EXPECT_FALSE(Enabled(kCmdRecordNext));

  Run(kCmdSupport);
  EXPECT_FALSE(view.m_bErrors);
  EXPECT_FALSE(view.m_bOpenedFromGui);
  EXPECT_FALSE(fs::exists(start / "ERRORES.TXT"));  // nothing found: no listing
  EXPECT_EQ(view.m_strCoverFile, "FICAUX.TMP");
  EXPECT_EQ(view.m_strCloneFile, "CLONICO.TMP");
  EXPECT_EQ(Work(), work);
  // Printing the cover sheets does not seal again: the ids stay those of the open.
  EXPECT_EQ(ReadFile(start / "data.txt"), sealed);

  // The next open validates its file without the work file as cover line.
  WriteFile(start / "other.txt", FilingBytes(CleanFiling(1)));
  Open(start / "other.txt");
  EXPECT_FALSE(view.m_bErrors) << ReadFile(start / "ERRORES.TXT");
  EXPECT_FALSE(view.m_bEuros);
  EXPECT_EQ(view.m_nRecordCount, 1);
  EXPECT_FALSE(Enabled(kCmdRecordNext));
  EXPECT_TRUE(Enabled(kCmdSupport));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ShellOpen, CoverSheetsPrintInTheCurrencyChosenAtTheOpen) {
  EXPECT_TRUE(view.m_bEuros);  // before any open: the command-line road's euros
  int n = 0;
  // The view starts with euros, so pesetas in the first round show that the open overrides this,
  // and pesetas in the last show that the euros of the round before do not stay.
  for (const bool euros : {false, true, false}) {
    SCOPED_TRACE(euros ? "Euros" : "Pesetas");
    // A new name each round keeps the open from meeting a file that an earlier round has sealed.
    const fs::path data = start / ("data" + std::to_string(++n) + ".txt");
    WriteFile(data, FilingBytes(CleanFiling(1)));
    Open(data, euros);
    ASSERT_FALSE(view.m_bErrors) << ReadFile(start / "ERRORES.TXT");
    Run(kCmdSupport);
    EXPECT_EQ(view.Job().m_state.m_bEuros, euros);
  }
}

// Either finding stops the open before the seal: the listing is filled, but there is no work file
// and the filing keeps its bytes. Only the field check brings up the preview.
TEST_F(ShellOpen, FindingsShowTheListingUnlessTheBytesAreWrong) {
  std::vector<std::string> badField = CleanFiling(1);
  Put(badField[1], 78, "Z");  // a key letter no table holds
  std::vector<std::string> badByte = CleanFiling(1);
  Put(badByte[1], 40, "\x01");
  const struct {
    const char* name;
    std::string bytes;
    bool preview;
  } cases[] = {
      {"field check", FilingBytes(badField), true},
      {"byte check", FilingBytes(badByte), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A preview left open by the row before would look as if the byte check had shown it.
    if (CListingPreview* preview = frame->GetActiveView()->Preview()) preview->close();
    WriteFile(start / "data.txt", c.bytes);
    Open(start / "data.txt");
    EXPECT_TRUE(view.m_bErrors);
    EXPECT_NE(ReadFile(start / "ERRORES.TXT"), "");
    EXPECT_FALSE(fs::exists(start / "FICAUX.TMP"));
    EXPECT_EQ(PreviewShown(), c.preview);
    EXPECT_FALSE(Enabled(kCmdSupport));
    EXPECT_FALSE(Enabled(kCmdRecordNext));
    EXPECT_EQ(ReadFile(start / "data.txt"), c.bytes);
  }
}

TEST_F(ShellOpen, FailedSealShowsTheListing) {
  WriteFile(start / "data.txt", FilingBytes(CleanFiling(1)));
  // A directory under the work file's name makes writing that file fail. The filing itself has no
  // findings, so the listing can be filled only by the failed seal.
  fs::create_directory(start / "FICAUX.TMP");
  Open(start / "data.txt");
  EXPECT_TRUE(view.m_bErrors);
  EXPECT_NE(ReadFile(start / "ERRORES.TXT").find("90008"), std::string::npos);
  EXPECT_TRUE(PreviewShown());
  EXPECT_FALSE(Enabled(kCmdSupport));
}

TEST_F(ShellOpen, OwnWorkFilesAreNotOpened) {
  for (const char* name : {"ERRORES.TXT", "FICAUX.TMP", "CLONICO.TMP", "F_PDF.Txt"}) {
    SCOPED_TRACE(name);
    // The content is a valid filing, so only the name can be the reason for the refusal.
    const std::string bytes = FilingBytes(CleanFiling(1));
    WriteFile(start / name, bytes);
    // Boxes add up over the rows, and exactly one is expected for each name.
    boxes.clear();
    Open(start / name);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(name), std::string::npos);
    EXPECT_EQ(doc.m_strFilePath, "");
    EXPECT_FALSE(view.m_bOpenedFromGui);
    EXPECT_EQ(ReadFile(start / name), bytes);
    fs::remove(start / name);
  }
}

TEST_F(ShellOpen, CancelledDialogChangesNothing) {
  // A name set beforehand shows whether a cancelled open resets the listing's file; an empty one
  // could not tell.
  view.m_strErrorFile = "/somewhere/list.txt";
  Open("");
  EXPECT_EQ(doc.m_strFilePath, "");
  EXPECT_EQ(view.m_strErrorFile, "/somewhere/list.txt");
  EXPECT_TRUE(fs::is_empty(start.path()));
}

TEST_F(ShellOpen, ListingThatCannotBeMadeIsShownAndTheOpenGoesOn) {
  // The directory occupies the listing's name, so the file cannot be opened for writing. This
  // costs one message box, and the open still goes on to count the single record.
  fs::create_directory(start / "ERRORES.TXT");
  WriteFile(start / "data.txt", FilingBytes(CleanFiling(1)));
  Open(start / "data.txt");
  EXPECT_EQ(boxes, std::vector<std::string>{"Error, No se puede abrir el fichero de errores"});
  EXPECT_FALSE(view.m_bErrors);
  EXPECT_EQ(view.m_nRecordCount, 1);
}

}  // namespace
