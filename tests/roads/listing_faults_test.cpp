// checkmod on a filing with a finding in every recipient, broken off or
// starved on the way: killed, its listing's disk filling up, its data file
// deleted, its memory running out. Whatever happens, the listing on disk is
// the front of the one an undisturbed run writes; no status file claims a
// success that was not had.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/filing_records.h"
#include "tests/support/key_messages.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

// More findings than are held back at once, and a declarant whose count is
// off, listed before them.
constexpr int kRecipients = 30000;

std::string FindingsFiling() {
  std::vector<std::string> records = CleanFiling(kRecipients);
  records[0] = DeclarantRecord(kRecipients + 1, 100000LL * kRecipients, 15000LL * kRecipients);
  for (std::size_t i = 1; i < records.size(); ++i) Put(records[i], 250, "A");  // a count that is no number
  return FilingBytes(records);
}

struct Outcome {
  ProgramResult result;
  std::string listing;
  bool statusFile = false;
  bool flagFile = false;
  bool dataFile = false;
};

// One checkmod run on the filing in a sandbox of its own, with the fault the
// environment asks of the preloaded shim, or under a limit of address space.
class ListingRun {
 public:
  ListingRun() : m_box("checkmod") {
    WriteFile(m_box.prog / "ERROR847.TXT", EchoMessages(ShippedMessageKeys()));
    WriteFile(m_box.cwd / "filing.txt", Filing());
  }

  std::string Path(const std::string& name) const { return m_box.cwd / name; }
  std::string Mark() const { return m_marks / "fault-injected"; }

  Outcome Run(const std::vector<std::string>& faults, std::size_t addressSpaceKb = 0) const {
    std::string program = m_box.Program();
    std::vector<std::string> args = {"/E:filing.txt", "/R:list.txt", "/F:flag.txt"};
    if (addressSpaceKb != 0) {
      args.insert(args.begin(),
                  {"-c", "ulimit -v " + std::to_string(addressSpaceKb) + " && exec \"$0\" \"$@\"", program});
      program = "/bin/sh";
    }
    std::vector<std::string> env = {"LC_ALL=C.UTF-8", "FORM847_FAIL_MARK=" + Mark()};
    if (!faults.empty()) {
      env.push_back("LD_PRELOAD=" FORM847_FAULT_SHIM);
      const char* asan = std::getenv("ASAN_OPTIONS");
      env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0");
    }
    env.insert(env.end(), faults.begin(), faults.end());
    Outcome o;
    o.result = RunProgram(program, args, m_box.cwd.path(), 120, env);
    o.listing = FileExists(Path("list.txt")) ? ReadFile(Path("list.txt")) : std::string();
    o.statusFile = FileExists(Path("list.RST"));
    o.flagFile = FileExists(Path("flag.txt"));
    o.dataFile = FileExists(Path("filing.txt"));
    return o;
  }

  // The listing of an undisturbed run.
  static const std::string& WholeListing() {
    static const std::string whole = [] {
      const Outcome o = ListingRun().Run({});
      EXPECT_EQ(o.result.exitCode, 1);
      EXPECT_FALSE(o.statusFile);
      return o.listing;
    }();
    return whole;
  }

 private:
  static const std::string& Filing() {
    static const std::string filing = FindingsFiling();
    return filing;
  }

  ProgramSandbox m_box;
  TempDir m_marks;  // outside the directories the run writes
};

// The listing is the front of the whole one (all of it when `whole` is set);
// a failure names where they part, not their megabytes.
testing::AssertionResult IsFrontOf(const std::string& part, const std::string& whole, bool all = false) {
  std::size_t at = 0;
  while (at < part.size() && at < whole.size() && part[at] == whole[at]) ++at;
  if (at == part.size() && (!all || at == whole.size())) return testing::AssertionSuccess();
  return testing::AssertionFailure() << part.size() << " bytes of " << whole.size() << " part at " << at << ": \""
                                     << part.substr(at, 80) << "\" instead of \"" << whole.substr(at, 80) << "\"";
}

TEST(ListingFaults, TheWholeListingHasTheTotalsBeforeEveryRecordsFindings) {
  const std::string& whole = ListingRun::WholeListing();
  ASSERT_EQ(whole.rfind("TOTPER ", 0), 0u) << whole.substr(0, 200);
  EXPECT_NE(whole.find(std::to_string(kRecipients + 1) + " 12345678Z"), std::string::npos);  // the last record
}

// A process that may start no thread of its own lists every finding.
TEST(ListingFaults, NoThreadIsNeeded) {
  const Outcome o = ListingRun().Run({"FORM847_NO_THREADS=1"});
  EXPECT_EQ(o.result.exitCode, 1);
  EXPECT_EQ(o.result.standardError, "");
  EXPECT_TRUE(IsFrontOf(o.listing, ListingRun::WholeListing(), true));
  EXPECT_FALSE(o.statusFile);
  EXPECT_FALSE(o.flagFile);
}

// Killed while the listing is written, at its start, inside an entry, past
// the buffers written so far and just before its end: what stands is the
// front of the whole listing.
TEST(ListingFaults, AKilledRunLeavesTheFrontOfTheListing) {
  const std::string& whole = ListingRun::WholeListing();
  for (std::size_t at : {std::size_t{0}, std::size_t{100}, whole.size() / 3, whole.size() - 1}) {
    SCOPED_TRACE("killed after " + std::to_string(at) + " bytes");
    const ListingRun run;
    const Outcome o = run.Run({"FORM847_KILL_FILE=/list.txt", "FORM847_KILL_AFTER=" + std::to_string(at)});
    EXPECT_NE(o.result.exitCode, 1);
    EXPECT_EQ(o.listing.size(), at);
    EXPECT_TRUE(IsFrontOf(o.listing, whole));
    EXPECT_FALSE(o.statusFile);
  }
}

// The disk fills while the listing is written: the listing holds what the
// disk took, the front of the whole one; it is named on standard error, and
// no status file is left.
TEST(ListingFaults, ADiskThatFillsLeavesTheFrontOfTheListing) {
  const std::string& whole = ListingRun::WholeListing();
  for (std::size_t room : {std::size_t{10}, whole.size() / 2, whole.size() - 1}) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    const ListingRun run;
    const Outcome o =
        run.Run({"FORM847_FULL_DISK=" + run.Path("list.txt"), "FORM847_FULL_AFTER=" + std::to_string(room)});
    EXPECT_EQ(o.result.exitCode, 1);
    EXPECT_EQ(o.result.standardError, "Error, No se puede escribir el fichero de errores: list.txt\n");
    EXPECT_TRUE(IsFrontOf(o.listing, whole));
    EXPECT_EQ(o.listing.size(), room);
    EXPECT_FALSE(o.statusFile);
    EXPECT_FALSE(o.flagFile);
  }
}

// The data file deleted by its name while the run reads it, in its first
// read and in the record pass's second one past the findings held back: the
// run holds the file open and lists what an undisturbed run lists.
TEST(ListingFaults, ADataFileDeletedDuringTheRunIsReadToItsEnd) {
  const std::string& whole = ListingRun::WholeListing();
  const std::size_t half = std::size_t{kRecipients} * 252 / 2;
  for (int sweep : {1, 2}) {
    SCOPED_TRACE("deleted in read " + std::to_string(sweep));
    const ListingRun run;
    const Outcome o = run.Run({"FORM847_REMOVE_FILE=/filing.txt", "FORM847_REMOVE_SWEEP=" + std::to_string(sweep),
                               "FORM847_REMOVE_AT=" + std::to_string(half)});
    ASSERT_TRUE(FileExists(run.Mark())) << "the run read the file no more";
    EXPECT_FALSE(o.dataFile);
    EXPECT_EQ(o.result.exitCode, 1);
    EXPECT_TRUE(IsFrontOf(o.listing, whole, true));
    EXPECT_FALSE(o.statusFile);
    EXPECT_FALSE(o.flagFile);
  }
}

// Less and less address space: the run lists every finding, or the front of
// the listing and then "90011"; never a status file, never a text in place of
// an entry. Ten megabytes are enough for the whole listing.
TEST(ListingFaults, MemoryThatRunsOutIsReportedAfterTheFrontOfTheListing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a sanitizer build reserves more address space than any limit here allows";
#else
  const std::string& whole = ListingRun::WholeListing();
  const std::string outOfMemory = EchoLine("90011");
  int reported = 0;
  for (std::size_t kb = 5000; kb <= 10240; kb += 250) {
    SCOPED_TRACE(std::to_string(kb) + " KB of address space");
    const Outcome o = ListingRun().Run({}, kb);
    EXPECT_FALSE(o.statusFile);
    if (o.listing == whole) {
      EXPECT_EQ(o.result.exitCode, 1);
      continue;
    }
    // Too little to start with: the program cannot even be loaded, or
    // nothing can be reported.
    if (o.listing.empty()) continue;
    ASSERT_GE(o.listing.size(), outOfMemory.size()) << o.listing;
    const std::size_t front = o.listing.size() - outOfMemory.size();
    EXPECT_EQ(o.listing.substr(front), outOfMemory) << o.listing.substr(0, 300);
    EXPECT_TRUE(IsFrontOf(o.listing.substr(0, front), whole));
    EXPECT_FALSE(o.flagFile);
    ++reported;
  }
  EXPECT_GE(reported, 1);
  EXPECT_TRUE(IsFrontOf(ListingRun().Run({}, 10240).listing, whole, true));
#endif
}

}  // namespace
