// The media seal in a temporary start directory with a fixed clock: the ids
// in the data file, the two work files byte for byte, the navigation counts,
// and what every failure reports and leaves behind.
#include "print/media_seal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/declaration_id_scheme.h"
#include "engine/filing_engine.h"
#include "engine/passes/work_file.h"
#include "platform/file_calls.h"
#include "print/barcode/declaration_id.h"
#include "tests/support/failing_calls.h"
#include "tests/support/filing_records.h"
#include "tests/support/key_messages.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"

namespace {

constexpr std::int64_t kNow = 1134000000;  // 2005-12-08 00:00:00 UTC
std::int64_t FixedClock() { return kNow; }

std::string WithNif(std::string record, std::string_view nif) {
  Put(record, 9, nif);
  return record;
}

// Presenter, declarant, recipient, declarant, recipient: two id writes.
std::vector<std::string> PresenterAndTwoDeclarants() {
  return {PresenterRecord(), DeclarantRecord(1, 100000, 15000), RecipientRecord(100000, 15000),
          WithNif(DeclarantRecord(1, 100000, 15000), "A58818501"), RecipientRecord(100000, 15000)};
}

struct SealOutcome {
  std::string listing;
  std::string presenterId = "before";
  int recordCount = -1;
  int curRecord = -1;
};

class MediaSeal : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(prog / "ERROR847.TXT",
              EchoMessages({"90006", "90008", "90016", "90023", "90024", "90025", "90026", "90029", "DAT001"}));
    char* cwd = getcwd(nullptr, 0);
    m_oldDir = cwd;
    free(cwd);
    ASSERT_EQ(chdir(start.path().c_str()), 0);
    m_oldClock = declaration_id::SetClock(FixedClock);
    g_nLastIdSeconds = 0;
  }
  void TearDown() override {
    declaration_id::SetClock(m_oldClock);
    EXPECT_EQ(chdir(m_oldDir.c_str()), 0);
  }

  SealOutcome Seal(const std::string& dataFile, platform::CFileCalls& calls) {
    WriteFile(prog / "list.txt", "");
    CFilingEngine engine(host);
    engine.m_strErrorFile = prog / "list.txt";
    engine.m_strDataFile = dataFile;
    SealOutcome out;
    g_nLastIdSeconds = 0;
    SealDataMedia(engine, calls, {out.presenterId, out.recordCount, out.curRecord});
    engine.CloseListing();
    out.listing = ReadFile(prog / "list.txt");
    return out;
  }
  SealOutcome Seal(const std::vector<std::string>& records) {
    WriteFile(data, FilingBytes(records));
    FailingCalls none;
    return Seal(data, none);
  }

  std::optional<std::string> Work(const char* name) {
    if (!FileExists(start / name)) return std::nullopt;
    return ReadFile(start / name);
  }

  TempDir prog;
  TempDir start;
  TestHost host{prog.path()};
  const std::string data = start / "filing.txt";
  std::string m_oldDir;
  declaration_id::Clock m_oldClock = nullptr;
};

std::string MakeId(std::string_view record, std::int32_t offset) {
  declaration_id::IdBuffer id{};
  MakeDeclarationId("735", DeclarationYearDigit(record), record.substr(8, 9), id, offset);
  return std::string(declaration_id::IdText(id));
}

// The ids the seal must make, in the order it makes them, for the offsets of
// the records' positions: (record number, offset) pairs.
std::vector<std::string> IdsFor(const std::vector<std::string>& records,
                                const std::vector<std::pair<int, std::int32_t>>& made) {
  g_nLastIdSeconds = 0;
  std::vector<std::string> ids;
  for (const auto& [n, offset] : made) ids.push_back(MakeId(records[n - 1], offset));
  g_nLastIdSeconds = 0;
  return ids;
}

TEST_F(MediaSeal, SealsTheDataFileAndWritesBothWorkFiles) {
  using namespace declaration_id;
  // The first id made for this declarant, placed in its previous-declaration
  // id, so that the seal must make another one with the counter as offset.
  std::vector<std::string> repeat = CleanFiling(1);
  Put(repeat[0], 123, IdsFor(repeat, {{1, kCounterBase + 1 - kCounterShift}})[0]);

  const std::vector<std::string> twoDeclarants = PresenterAndTwoDeclarants();
  const struct {
    const char* what;
    std::vector<std::string> records;
    // Record numbers of the declarants and the offsets of the ids they get;
    // then the presenter's, when there is one.
    std::vector<std::pair<int, std::int32_t>> ids;
    bool presenter;
    int count;
  } cases[] = {
      {"one declarant, two recipients", CleanFiling(2), {{1, kCounterBase + 1 - kCounterShift}}, false, 1},
      {"presenter and two declarants",
       twoDeclarants,
       {{2, kCounterBase + 2 - kCounterShift}, {4, kCounterBase + 4 - kCounterShift}, {1, kPresenterOffset}},
       true,
       3},
      {"id equal to the previous declaration's",
       repeat,
       {{1, kCounterBase + 1 - kCounterShift}, {1, kCounterBase + 1}},
       false,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> ids = IdsFor(c.records, c.ids);
    SealOutcome out = Seal(c.records);
    EXPECT_EQ(out.listing, "");
    EXPECT_EQ(out.recordCount, c.count);
    EXPECT_EQ(out.curRecord, 1);
    EXPECT_EQ(out.presenterId, c.presenter ? ids.back() : "before");

    // The expected data file: each declarant's last id in columns 108-120,
    // "U" at byte 237.
    std::vector<std::string> sealed = c.records;
    for (std::size_t i = 0; i < c.ids.size(); ++i) {
      std::string& record = sealed[c.ids[i].first - 1];
      if (record[0] == '1') Put(record, 108, ids[i]);
    }
    std::string expectedData = FilingBytes(sealed);
    expectedData[237] = 'U';
    EXPECT_EQ(ReadFile(data), expectedData);

    std::string clone, aux;
    for (const std::string& r : sealed) {
      if (r[0] != '0' && r[0] != '1') continue;
      clone += r + "\r\n";
      aux += AuxRecordOf(r) + "\r\n";
    }
    clone[237] = 'U';
    EXPECT_EQ(Work("CLONICO.TMP"), clone);
    EXPECT_EQ(Work("FICAUX.TMP"), aux);
    for (const std::string& id : ids) {
      EXPECT_EQ(id.substr(0, 3), "735");
      EXPECT_EQ(id[12], CheckDigit(Remainder(id.substr(0, 12))));
    }
  }
}

TEST_F(MediaSeal, EachFailingCallGivesItsKeyAndLeavesWhatWasWritten) {
  const std::vector<std::string> records = PresenterAndTwoDeclarants();
  const std::string original = FilingBytes(records);
  // What a whole seal leaves, to compare the files of a failed one with.
  ASSERT_EQ(Seal(records).listing, "");
  const std::string sealed = ReadFile(data);
  std::string withIds = sealed;
  withIds[237] = original[237];
  std::string oneId = original;
  oneId.replace(252 + 107, 13, sealed.substr(252 + 107, 13));
  const std::string clone = *Work("CLONICO.TMP");
  std::string cloneUnmarked = clone;
  cloneUnmarked[237] = records[0][237];
  const std::string aux = *Work("FICAUX.TMP");

  using K = FailingCalls;
  const std::optional<std::string> none;
  const struct {
    K::Kind kind;
    int k;
    int error;
    const char* key;
    const std::string& data;
    std::optional<std::string> clone, aux;  // none: the file was not created
  } cases[] = {
      // Writes: the two ids, the copy, the work-file lines, the two markers.
      {K::kWrite, 1, EACCES, "90024", original, none, none},
      {K::kWrite, 2, ENOSPC, "90025", oneId, none, none},
      {K::kWrite, 2, EIO, "90026", oneId, none, none},
      {K::kWrite, 3, EIO, "90016", withIds, "", ""},
      {K::kWrite, 4, ENOSPC, "90008", withIds, cloneUnmarked, ""},
      {K::kWrite, 5, EACCES, "90024", withIds, clone, aux},
      {K::kWrite, 5, ENOSPC, "90025", withIds, clone, aux},
      {K::kWrite, 5, EIO, "90026", withIds, clone, aux},
      {K::kWrite, 6, EIO, "90016", sealed, cloneUnmarked, aux},
      // Flushes: after the ids (the seal stops), after the marker (it goes on).
      {K::kFsync, 1, EIO, "90026", withIds, none, none},
      {K::kFsync, 2, ENOSPC, "90025", sealed, clone, aux},
      // Closes: the data file after the ids, then the data file, the copy
      // and the work file at the end.
      {K::kClose, 1, ENOSPC, "90025", withIds, none, none},
      {K::kClose, 2, EIO, "90026", sealed, clone, aux},
      {K::kClose, 3, EIO, "90016", sealed, clone, aux},
      {K::kClose, 4, EIO, "90008", sealed, clone, aux},
      // Opens: the data file, again after the ids, the copy, the work file.
      {K::kOpen, 1, EACCES, "90024", original, none, none},
      {K::kOpen, 2, EMFILE, "90006", withIds, none, none},
      {K::kOpen, 3, EACCES, "90016", withIds, none, none},
      {K::kOpen, 4, EACCES, "90008", withIds, "", none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "call " << c.kind << " #" << c.k << " errno " << c.error);
    unlink((start / "CLONICO.TMP").c_str());
    unlink((start / "FICAUX.TMP").c_str());
    WriteFile(data, original);
    FailingCalls calls(c.kind, c.k, c.error);
    SealOutcome out = Seal(data, calls);
    EXPECT_EQ(out.listing, EchoLine(c.key));
    EXPECT_EQ(ReadFile(data), c.data);
    EXPECT_EQ(Work("CLONICO.TMP"), c.clone);
    EXPECT_EQ(Work("FICAUX.TMP"), c.aux);
  }
}

TEST_F(MediaSeal, WorkFilesThatCannotBeCreated) {
  const std::vector<std::string> records = CleanFiling(1);
  ASSERT_EQ(mkdir((start / "CLONICO.TMP").c_str(), 0755), 0);
  SealOutcome out = Seal(records);
  EXPECT_EQ(out.listing, EchoLine("90016"));
  EXPECT_NE(ReadFile(data).substr(107, 13), records[0].substr(107, 13));  // the ids stay
  EXPECT_FALSE(FileExists(start / "FICAUX.TMP"));
  rmdir((start / "CLONICO.TMP").c_str());

  WriteFile(start / "kept.txt", "kept");
  ASSERT_EQ(symlink((start / "kept.txt").c_str(), (start / "FICAUX.TMP").c_str()), 0);
  out = Seal(records);
  EXPECT_EQ(out.listing, EchoLine("90008"));
  EXPECT_EQ(ReadFile(start / "kept.txt"), "kept");
  EXPECT_EQ(Work("CLONICO.TMP"), "");
}

TEST_F(MediaSeal, DataFileThatMustNotBeWritten) {
  const std::string bytes = FilingBytes(CleanFiling(1));
  // A data file that is one of the work files, by name or through a link.
  WriteFile(start / "FICAUX.TMP", bytes);
  EXPECT_EQ(Seal("FICAUX.TMP", platform::CFileCalls::System()).listing, EchoLine("90029"));
  EXPECT_EQ(ReadFile(start / "FICAUX.TMP"), bytes);
  EXPECT_FALSE(FileExists(start / "CLONICO.TMP"));
  ASSERT_EQ(link((start / "FICAUX.TMP").c_str(), (start / "CLONICO.TMP").c_str()), 0);
  ASSERT_EQ(rename((start / "FICAUX.TMP").c_str(), data.c_str()), 0);
  EXPECT_EQ(Seal(data, platform::CFileCalls::System()).listing, EchoLine("90029"));
  EXPECT_EQ(ReadFile(data), bytes);
  unlink((start / "CLONICO.TMP").c_str());

  // A record without its line end: the records are not where the seal would write.
  const struct {
    const char* what;
    std::string bytes;
  } misframed[] = {
      {"LF only", bytes.substr(0, 250) + "\n" + bytes.substr(252)},
      {"short last record", bytes + std::string(100, 'x')},
  };
  for (const auto& m : misframed) {
    WriteFile(data, m.bytes);
    FailingCalls none;
    EXPECT_EQ(Seal(data, none).listing, EchoLine("90023")) << m.what;
    EXPECT_EQ(ReadFile(data), m.bytes) << m.what;
    EXPECT_FALSE(FileExists(start / "CLONICO.TMP")) << m.what;
  }
  // A last record without line end, or an end-of-file byte after it, is whole.
  for (const std::string& tail : {std::string(), std::string("\x1A")}) {
    std::string one = bytes.substr(0, 250) + tail;
    WriteFile(data, one);
    FailingCalls none;
    SealOutcome out = Seal(data, none);
    EXPECT_EQ(out.listing, "");
    EXPECT_EQ(ReadFile(data).size(), one.size());
    EXPECT_EQ(Work("CLONICO.TMP")->size(), 252u);
  }
}

TEST_F(MediaSeal, ReadOnlyDataFileStaysAsItIs) {
  const std::string bytes = FilingBytes(CleanFiling(2));
  WriteFile(data, bytes);
  ASSERT_EQ(chmod(data.c_str(), 0444), 0);
  if (geteuid() != 0) {
    EXPECT_EQ(Seal(data, platform::CFileCalls::System()).listing, EchoLine("90024"));
  } else {
    // Permissions do not bind root: the seal runs as an unprivileged user.
    ASSERT_EQ(chmod(prog.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(start.path().c_str(), 0777), 0);
    WriteFile(prog / "list.txt", "");
    ASSERT_EQ(chmod((prog / "list.txt").c_str(), 0666), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
      CFilingEngine engine(host);
      engine.m_strErrorFile = prog / "list.txt";
      engine.m_strDataFile = data;
      std::string id;
      int count = 0, cur = 0;
      SealDataMedia(engine, platform::CFileCalls::System(), {id, count, cur});
      engine.CloseListing();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFile(prog / "list.txt"), EchoLine("90024"));
  }
  EXPECT_EQ(ReadFile(data), bytes);
  EXPECT_FALSE(FileExists(start / "CLONICO.TMP"));
  EXPECT_FALSE(FileExists(start / "FICAUX.TMP"));
}

}  // namespace
