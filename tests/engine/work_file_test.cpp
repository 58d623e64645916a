// The work file: the line of a presenter or declarant record, and the reads
// and rewrites of one line, which must never touch another line or
// the line ends.
#include "engine/passes/work_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/filing_engine.h"
#include "tests/support/filing_records.h"
#include "tests/support/key_messages.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"

namespace {

std::string Padded(std::string_view text, std::size_t width) {
  std::string s(text);
  s.resize(width, ' ');
  return s;
}

// The work-file lines of the shared test records, written out column by column.
const std::string kPresenterLine = "08472005B12345674" + std::string(5, ' ') + "CL" + Padded("MAYOR", 20) + "00001" +
                                   Padded("MADRID", 12) + "28" + "28001" + std::string(63, ' ') +
                                   Padded("GESTORIA DE PRUEBAS SL", 40);
const std::string kDeclarantLine = "18472005B12345674" + std::string(114, ' ') + Padded("EMPRESA DE PRUEBAS SA", 40);

class WorkFile : public ::testing::Test {
 protected:
  void SetUp() override { WriteFile(dir / "ERROR847.TXT", EchoMessages({"90008"})); }

  // The listing after the calls that `run` makes on a fresh engine.
  template <typename Run>
  std::string Listing(Run run) {
    WriteFile(dir / "list.txt", "");
    CFilingEngine engine(host);
    engine.m_strErrorFile = dir / "list.txt";
    run(engine);
    engine.CloseListing();
    return ReadFile(dir / "list.txt");
  }

  TempDir dir;
  TestHost host{dir.path()};
  const std::string work = dir / "FICAUX.TMP";
};

TEST(AuxRecordOf, PresenterBlockAndName) {
  EXPECT_EQ(AuxRecordOf(PresenterRecord()), kPresenterLine);
  EXPECT_EQ(AuxRecordOf(DeclarantRecord(1, 0, 0)), kDeclarantLine);
  // Columns a short record lacks read as blanks.
  EXPECT_EQ(AuxRecordOf("1847"), "1847" + std::string(167, ' '));
}

// A work file of two lines whose bytes all differ, so that any byte written
// in the wrong place shows.
std::string TwoLines() {
  std::string bytes;
  for (int n = 0; n < 2; ++n) {
    for (std::size_t i = 0; i < kAuxRecordLength; ++i) bytes += static_cast<char>('A' + (i + 7 * n) % 26);
    bytes += "\r\n";
  }
  return bytes;
}

TEST_F(WorkFile, ReadsLineN) {
  WriteFile(work, TwoLines());
  for (int n : {1, 2}) {
    std::string line;
    EXPECT_EQ(Listing([&](CFilingEngine& e) { EXPECT_TRUE(ReadAuxRecord(e, work, n, line)); }), "");
    EXPECT_EQ(line, TwoLines().substr(static_cast<std::size_t>(n - 1) * 173, 171));
  }
}

TEST_F(WorkFile, WritesOnlyColumns18To171OfLineN) {
  const std::string text(154, '#');
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    WriteFile(work, TwoLines());
    EXPECT_EQ(Listing([&](CFilingEngine& e) { EXPECT_TRUE(WriteAuxRecord(e, work, n, text)); }), "");
    std::string expected = TwoLines();
    expected.replace(static_cast<std::size_t>(n - 1) * 173 + 17, text.size(), text);
    EXPECT_EQ(ReadFile(work), expected);
  }
  // A shorter text leaves the rest of the line as it was.
  WriteFile(work, TwoLines());
  EXPECT_EQ(Listing([&](CFilingEngine& e) { EXPECT_TRUE(WriteAuxRecord(e, work, 2, "new")); }), "");
  EXPECT_EQ(ReadFile(work), std::string(TwoLines()).replace(173 + 17, 3, "new"));
}

TEST_F(WorkFile, RefusedLinesAreNeitherReadNorWritten) {
  std::string shortSecond = TwoLines();
  shortSecond.erase(200, 1);  // line 2 of 170 characters
  std::string lfOnly = TwoLines();
  lfOnly.erase(171, 1);  // line 1 ends in LF alone
  const struct {
    const char* name;
    std::string bytes;  // empty: no work file
    int n;
    std::size_t textLength;
  } cases[] = {
      {"text longer than columns 18-171", TwoLines(), 1, 155},
      {"line 0", TwoLines(), 0, 10},
      {"negative line", TwoLines(), -1, 10},
      {"line past the end", TwoLines(), 3, 10},
      {"short line", shortSecond, 2, 10},
      {"line without CR", lfOnly, 1, 10},
      {"no work file", "", 1, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unlink(work.c_str());
    if (!c.bytes.empty()) WriteFile(work, c.bytes);
    EXPECT_EQ(
        Listing([&](CFilingEngine& e) { EXPECT_FALSE(WriteAuxRecord(e, work, c.n, std::string(c.textLength, '#'))); }),
        EchoLine("90008"));
    EXPECT_EQ(FileExists(work), !c.bytes.empty());
    if (!c.bytes.empty()) {
      EXPECT_EQ(ReadFile(work), c.bytes);
    }
    if (c.textLength > 154) continue;  // the length only matters for a write
    std::string line = "left over";
    EXPECT_EQ(Listing([&](CFilingEngine& e) { EXPECT_FALSE(ReadAuxRecord(e, work, c.n, line)); }), EchoLine("90008"));
    EXPECT_EQ(line, "");
  }
}

TEST_F(WorkFile, RewriteRefusesAWorkFileThatIsALink) {
  WriteFile(dir / "kept.txt", TwoLines());
  ASSERT_EQ(symlink((dir / "kept.txt").c_str(), work.c_str()), 0);
  EXPECT_EQ(Listing([&](CFilingEngine& e) { EXPECT_FALSE(WriteAuxRecord(e, work, 1, "x")); }), EchoLine("90008"));
  EXPECT_EQ(ReadFile(dir / "kept.txt"), TwoLines());
}

}  // namespace
