// The main frame's commands: which are enabled in which state, the record
// moves over the work file, and the keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <filesystem>

#include "app/commands.h"
#include "app/dlg_abrir.h"
#include "app/qel_view.h"
#include "tests/shell/shell_fixture.h"

// fontconfig keeps a cache allocation to the end of the program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// For tests that need no work file: they set the fields of the document and the view by hand or
// press keys, where RecordMoves starts from three records on disk.
class ShellCommands : public ShellFixture {};

// The moves need an open file without findings and a record left on their side: at 2 of 3 both
// directions are on, at 3 of 3 only previous is. Cover sheets need the same file state but no
// particular record.
TEST_F(ShellCommands, EnablingRulesByState) {
  const struct {
    const char* name;
    bool fileOpen;
    bool errors;
    int current;
    int count;
    bool next, prev, support;  // next and last; previous and first; cover sheets
    // clang-format off
  } cases[] = {
      {"nothing open", false, false, 0, 0, false, false, false},
      {"open, first of three", true, false, 1, 3, true, false, true},
      {"open, second of three", true, false, 2, 3, true, true, true},
      {"open, last of three", true, false, 3, 3, false, true, true},
      {"open, single record", true, false, 1, 1, false, false, true},
      {"open with findings", true, true, 2, 3, false, false, false},
      {"records but no file", false, false, 2, 3, false, false, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doc.m_strFilePath = c.fileOpen ? start / "data.txt" : "";
    view.m_bErrors = c.errors;
    view.m_nCurRecord = c.current;
    view.m_nRecordCount = c.count;
    // The fields were assigned directly, so the actions have to be brought in line with them
    // before they are asked.
    frame->UpdateCommandUI();
    EXPECT_EQ(Enabled(kCmdRecordNext), c.next);
    EXPECT_EQ(Enabled(kCmdRecordLast), c.next);
    EXPECT_EQ(Enabled(kCmdRecordPrev), c.prev);
    EXPECT_EQ(Enabled(kCmdRecordFirst), c.prev);
    EXPECT_EQ(Enabled(kCmdSupport), c.support);
    for (int always : {kCmdFileOpen, kCmdPrintSetup, kCmdHelpTopics, kCmdAppAbout, kCmdAppExit, kCmdFilePrint,
                       kCmdViewToolBar, kCmdViewStatusBar})
      EXPECT_TRUE(Enabled(always)) << always;
  }
}

// Three lines of a sealed filing's work file, each 171 characters.
std::string WorkLine(char tag) {
  // The 16 characters put in at index 1 replace as many, so the length stays 171. The tag still
  // fills index 0 and everything from 17 on, which tells the lines apart.
  std::string line(171, tag);
  line.replace(1, 16, "8472005B12345674");
  return line;
}

// Sets up by hand a sealed filing of three records with the first one current. ReadCurrentRecord
// comes after the work file and m_nCurRecord, because it reads that record from that file.
class RecordMoves : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    WriteFile(start / "FICAUX.TMP", kWork);
    WriteFile(start / "ERRORES.TXT", "");
    view.m_strErrorFile = "ERRORES.TXT";
    doc.m_strFilePath = start / "data.txt";
    view.m_nRecordCount = 3;
    view.m_nCurRecord = 1;
    doc.ReadCurrentRecord();
    frame->UpdateCommandUI();
  }
  const std::string kWork = WorkLine('A') + "\r\n" + WorkLine('B') + "\r\n" + WorkLine('C') + "\r\n";
};

// Each row goes on from the record the row before reached, so their order matters. A move past
// either end stays there: next at 3 gives 3, previous at 1 gives 1.
TEST_F(RecordMoves, MovesLeaveAnUneditedWorkFileAsItIs) {
  const struct {
    int command;
    int record;
  } moves[] = {
      {kCmdRecordNext, 2},  {kCmdRecordNext, 3}, {kCmdRecordNext, 3},  {kCmdRecordLast, 3}, {kCmdRecordPrev, 2},
      {kCmdRecordFirst, 1}, {kCmdRecordPrev, 1}, {kCmdRecordFirst, 1}, {kCmdRecordLast, 3},
  };
  ASSERT_EQ(doc.m_strCurRecord, WorkLine('A'));
  for (const auto& m : moves) {
    Run(m.command);
    EXPECT_EQ(view.m_nCurRecord, m.record);
    EXPECT_EQ(doc.m_strCurRecord, WorkLine(static_cast<char>('A' + m.record - 1)));
    EXPECT_EQ(ReadFile(start / "FICAUX.TMP"), kWork);
  }
  EXPECT_EQ(view.m_strCoverFile, "FICAUX.TMP");
  EXPECT_EQ(ReadFile(start / "ERRORES.TXT"), "");
}

TEST_F(RecordMoves, RecordIsWrittenBackFromColumn18) {
  // The first-record command writes the record back even on the first
  // record, where the menu offers it no more.
  doc.m_strCurRecord[0] = 'X';
  // Index 19 is column 20, inside the part that is written, while index 0 is column 1, before it.
  // So Y reaches the file and X does not; the record is then read again, which brings the A back.
  doc.m_strCurRecord[19] = 'Y';
  frame->OnRecordFirst();
  std::string expected = kWork;
  expected[19] = 'Y';
  EXPECT_EQ(ReadFile(start / "FICAUX.TMP"), expected);
  std::string edited = WorkLine('A');
  edited[19] = 'Y';
  EXPECT_EQ(doc.m_strCurRecord, edited);
}

TEST_F(RecordMoves, RecordThatCannotBeReadIsNotWrittenElsewhere) {
  std::filesystem::remove(start / "FICAUX.TMP");
  Run(kCmdRecordNext);
  EXPECT_EQ(view.m_nCurRecord, 2);
  EXPECT_EQ(doc.m_strCurRecord, "");
  EXPECT_TRUE(view.m_bErrors);
  // A work file of another filing appears: the empty record writes nothing.
  const std::string other = WorkLine('P') + "\r\n" + WorkLine('Q') + "\r\n" + WorkLine('R') + "\r\n";
  WriteFile(start / "FICAUX.TMP", other);
  // Findings switch the moves off, so the flag set by the failed read has to go before previous
  // can run. If the empty record were written on leaving position 2, the comparison of the whole
  // file would show it.
  view.m_bErrors = false;
  frame->UpdateCommandUI();
  Run(kCmdRecordPrev);
  EXPECT_EQ(ReadFile(start / "FICAUX.TMP"), other);
  EXPECT_EQ(doc.m_strCurRecord, WorkLine('P'));
}

TEST_F(ShellCommands, Keys) {
  int opens = 0;
  int printDialogs = 0;
  // Returning false stands for a cancelled dialog: the key is counted and no file is opened.
  doc.m_runOpenDialog = [&](CDlgAbrir&) {
    ++opens;
    return false;
  };
  frame->GetActiveView()->m_runPrintDialog = [&](CPrintInfo&) {
    ++printDialogs;
    return false;
  };
  frame->show();
  frame->activateWindow();
  // Qt runs a window's shortcuts only while that window is active, so keys sent earlier could go
  // uncounted.
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  const struct {
    Qt::Key key;
    int opens, printDialogs;
  } cases[] = {
      {Qt::Key_O, 1, 0}, {Qt::Key_A, 0, 0}, {Qt::Key_P, 0, 1}, {Qt::Key_S, 0, 0}, {Qt::Key_N, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    opens = printDialogs = 0;
    QTest::keyClick(frame.get(), c.key, Qt::ControlModifier);
    EXPECT_EQ(opens, c.opens);
    EXPECT_EQ(printDialogs, c.printDialogs);
  }
  // Nothing was saved anywhere.
  EXPECT_TRUE(std::filesystem::is_empty(start.path()));
}

}  // namespace
