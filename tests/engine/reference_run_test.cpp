// The engine's whole-file run against the plain reference run, byte for
// byte, on a table of filings and on seeded mutations of a varied clean
// filing, on checkmod's host (also through checkmod itself: listing, status
// file and exit code) and on the print program's interactive and batch
// settings. Both use the shipped message file and code tables. The engine's
// run with every file served from memory must be its run on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/console_validator.h"
#include "tests/engine/memory_files.h"
#include "tests/engine/reference_run.h"
#include "tests/support/filing_records.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"
#include "tests/support/varied_filing.h"

namespace {

enum class Road { kConsole, kInteractive, kBatch };

const char* RoadName(Road road) {
  switch (road) {
    case Road::kConsole:
      return "checkmod";
    case Road::kInteractive:
      return "interactive";
    case Road::kBatch:
      return "batch";
  }
  return "";
}

struct Outcome {
  std::string listing;
  bool errors = false;
};

class Differential : public ::testing::Test {
 protected:
  Differential() {
    console.m_strProgramDir = BuiltProgramDir();
    EXPECT_TRUE(memory.AddSupportFiles(BuiltProgramDir()));
  }

  // The engine's run on the bytes with every file in memory.
  Outcome RunInMemory(Road road, const std::string& bytes) {
    host.batch = road == Road::kBatch;
    const CMemoryHost consoleHost(console, memory), printHost(host, memory);
    std::unique_ptr<CFilingEngine> engine;
    if (road == Road::kConsole)
      engine = std::make_unique<CValidationEngine>(consoleHost);
    else
      engine = std::make_unique<CFilingEngine>(printHost);
    memory.SetInput("data.txt", bytes);
    memory.CreateListing("list.txt");
    engine->m_strDataFile = "data.txt";
    engine->m_strErrorFile = "list.txt";
    engine->ValidateFile();
    EXPECT_TRUE(engine->CloseListing());
    return {std::string(memory.Listing("list.txt")), engine->m_bErrors};
  }

  // The run of the engine, or of the reference, on the data file's bytes.
  Outcome Run(Road road, const std::string& bytes, bool reference) {
    WriteFile(data, bytes);
    WriteFile(listing, "");
    Outcome out;
    auto validate = [&](CFilingEngine& engine) {
      engine.m_strDataFile = data;
      engine.m_strErrorFile = listing;
      if (reference)
        ReferenceValidateFile(engine, road == Road::kConsole ? OrderRules::kConsole : OrderRules::kPrint);
      else
        engine.ValidateFile();
      EXPECT_TRUE(engine.CloseListing());
      out.errors = engine.m_bErrors;
    };
    if (road == Road::kConsole) {
      CValidationEngine engine(console);
      validate(engine);
    } else {
      host.batch = road == Road::kBatch;
      CFilingEngine engine(host);
      validate(engine);
    }
    out.listing = ReadFile(listing);
    return out;
  }

  // Both runs on the bytes: the reference run's outcome, after checking
  // that the engine's is the same.
  Outcome Same(Road road, const std::string& bytes, const std::string& label) {
    const Outcome engine = Run(road, bytes, false);
    const Outcome reference = Run(road, bytes, true);
    EXPECT_EQ(engine.listing, reference.listing) << label << " on the " << RoadName(road) << " road";
    EXPECT_EQ(engine.errors, reference.errors) << label << " on the " << RoadName(road) << " road";
    const Outcome inMemory = RunInMemory(road, bytes);
    EXPECT_EQ(inMemory.listing, engine.listing) << label << " in memory on the " << RoadName(road) << " road";
    EXPECT_EQ(inMemory.errors, engine.errors) << label << " in memory on the " << RoadName(road) << " road";
    return reference;
  }

  // checkmod itself on the bytes against what the reference run leaves:
  // its listing (none when it is empty), the status file with the success
  // text after a clean run, exit code 1.
  void SameAsCheckmod(const std::string& bytes, const std::string& label) {
    const Outcome reference = Run(Road::kConsole, bytes, true);
    WriteFile(data, bytes);
    std::filesystem::remove(listing);
    const ProgramResult r =
        RunProgram(BuiltProgramDir() + "checkmod", {"/E:" + data, "/R:" + listing, "/F:" + flag}, dir.path(), 30);
    EXPECT_EQ(r.exitCode, 1) << label;
    EXPECT_EQ(FileExists(listing) ? ReadFile(listing) : "", reference.listing) << label;
    EXPECT_EQ(FileExists(listing), !reference.listing.empty()) << label;
    EXPECT_EQ(FileExists(status) ? ReadFile(status) : "<none>",
              reference.errors ? "<none>" : "Validaci\xF3n realizada satisfactoriamente")
        << label;
    EXPECT_FALSE(FileExists(flag)) << label;
  }

  TempDir dir;
  const std::string data = dir / "data.txt";
  const std::string listing = dir / "list.txt";
  const std::string status = dir / "list.RST";
  const std::string flag = dir / "flag.txt";
  CConsoleValidator console{{}};
  TestHost host{BuiltProgramDir()};
  CMemoryFiles memory;
};

// A presenter, `declarants` declarants of varied recipients, the presenter's
// counts matching.
std::vector<std::string> PresentedFiling(int declarants, int recipientsEach, std::uint64_t seed) {
  SeededNumbers numbers(seed);
  std::vector<std::string> records = {PresenterRecord()};
  for (int d = 0; d < declarants; ++d) {
    const std::vector<std::string> recipients = VariedRecipients(recipientsEach, numbers);
    records.push_back(DeclarantFor(recipients));
    records.insert(records.end(), recipients.begin(), recipients.end());
  }
  char counts[16];
  std::snprintf(counts, sizeof counts, "%05d", declarants);
  Put(records[0], 110, counts);
  std::snprintf(counts, sizeof counts, "%09d", declarants * recipientsEach);
  Put(records[0], 115, counts);
  return records;
}

TEST_F(Differential, VariedFilingsAreCleanOnEveryRoad) {
  for (Road road : {Road::kConsole, Road::kInteractive, Road::kBatch}) {
    const Outcome engine = Run(road, FilingBytes(VariedFiling(road == Road::kBatch ? 25 : 400, 1)), false);
    EXPECT_EQ(engine.listing, "") << RoadName(road);
  }
  EXPECT_EQ(Run(Road::kInteractive, FilingBytes(PresentedFiling(3, 20, 2)), false).listing, "");
}

TEST_F(Differential, TableOfFilings) {
  const std::vector<std::string> clean = VariedFiling(6, 3);
  const std::string cleanBytes = FilingBytes(clean);
  auto with = [&](auto change) {
    std::vector<std::string> records = clean;
    change(records);
    return FilingBytes(records);
  };
  std::vector<std::string> twoDeclarants = clean;
  twoDeclarants.insert(twoDeclarants.end(), clean.begin(), clean.end());
  std::vector<std::string> presented = PresentedFiling(2, 3, 4);
  const struct {
    const char* name;
    const char* key;  // what the interactive road lists; "" for nothing
    std::string bytes;
  } cases[] = {
      {"clean", "", cleanBytes},
      {"empty", "90027", ""},
      {"one short line", "ERRTAM", cleanBytes.substr(0, 252 + 100) + "\r\n" + cleanBytes.substr(252 + 252)},
      {"LF only", "ERRTAM", clean[0] + "\n" + clean[1] + "\n"},
      {"one long line", "ERRTAM", cleanBytes.substr(0, 252 + 100) + "x" + cleanBytes.substr(252 + 100)},
      {"a tab", "90022", with([](auto& r) { r[2][40] = '\t'; })},
      {"an end-of-file byte after the last record", "", cleanBytes + "\x1A"},
      {"a byte after the end-of-file byte", "90022", cleanBytes + "\x1A" + "x"},
      {"no last line end", "90023", cleanBytes.substr(0, cleanBytes.size() - 2)},
      {"one record without line end", "T1ST2", clean[0]},
      {"recipient first", "T2ST1", with([](auto& r) { std::swap(r[0], r[1]); })},
      {"ends with the declarant", "INDCM1", with([&](auto& r) { r.push_back(clean[0]); })},
      {"declarant after declarant", "WIN120", with([&](auto& r) { r.insert(r.begin(), clean[0]); })},
      {"type 3", "TIPERR", with([](auto& r) { r[3][0] = '3'; })},
      {"series 000", "10901C", with([](auto& r) { Put(r[0], 108, "000"); })},
      {"presenter", "T0ST1A", with([](auto& r) { r.insert(r.begin(), PresenterRecord()); })},
      {"two declarants", "INDCM1", FilingBytes(twoDeclarants)},
      {"presenter and two declarants", "", FilingBytes(presented)},
      {"presenter, second declarant's totals off", "IMPPER",
       [&] {
         std::vector<std::string> r = presented;
         Put(r[5], 146, "999999999999999");
         r[6][249] = 'X';
         return FilingBytes(r);
       }()},
      {"presenter counts one declarant", "01501C",
       [&] {
         std::vector<std::string> r = presented;
         Put(r[0], 110, "00001");
         return FilingBytes(r);
       }()},
      {"recipient of another declarant", "20010I", with([](auto& r) { Put(r[3], 5, "2004"); })},
      {"findings in every record", "24801", with([](auto& r) {
         for (std::string& record : r) record[249] = 'X';
       })},
      {"totals off and findings", "TOTPER", with([](auto& r) {
         Put(r[0], 136, "000000009");
         r[2][249] = 'X';
       })},
  };
  for (const auto& c : cases) {
    Same(Road::kConsole, c.bytes, c.name);
    Same(Road::kBatch, c.bytes, c.name);
    const std::string interactive = Same(Road::kInteractive, c.bytes, c.name).listing;
    if (*c.key)
      EXPECT_NE(interactive.find(c.key), std::string::npos) << c.name << ":\n" << interactive;
    else
      EXPECT_EQ(interactive, "") << c.name;
    SameAsCheckmod(c.bytes, c.name);
  }
}

// Changes a filing the way real faults do, from a seed: bytes flipped in
// random columns, records duplicated, swapped and cut, totals changed, the
// presenter's counts changed; one to three of them. `label` says which.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : g(seed) {}

  std::string Mutate(std::vector<std::string> records, std::string& label) {
    const int changes = static_cast<int>(g.Below(1, 4));
    for (int i = 0; i < changes && !records.empty(); ++i) Change(records, label);
    std::string bytes = FilingBytes(records);
    if (g.Below(0, 20) == 0) {  // a control byte, or the file cut short
      const std::size_t at = Index(bytes.size());
      if (g.Below(0, 2) == 0) {
        bytes[at] = g.OneOf("\t\x1A\r\n\x01");
        label += " control byte at " + std::to_string(at) + ";";
      } else {
        bytes.resize(at);
        label += " cut at byte " + std::to_string(at) + ";";
      }
    }
    return bytes;
  }

 private:
  std::size_t Index(std::size_t size) { return static_cast<std::size_t>(g.Below(0, static_cast<std::int64_t>(size))); }

  char AnyByte() {
    switch (g.Below(0, 5)) {
      case 0:
        return static_cast<char>(g.Below('0', '9' + 1));
      case 1:
        return static_cast<char>(g.Below('A', 'Z' + 1));
      case 2:
        return ' ';
      case 3:
        return 'N';
      default:
        return static_cast<char>(g.Below(0x20, 0x100));
    }
  }

  void Change(std::vector<std::string>& records, std::string& label) {
    const std::size_t r = Index(records.size());
    const std::size_t other = Index(records.size());
    switch (g.Below(0, 10)) {
      case 0:
        records.insert(records.begin() + static_cast<std::ptrdiff_t>(r), records[r]);
        label += " record " + std::to_string(r + 1) + " twice;";
        break;
      case 1:
        std::swap(records[r], records[other]);
        label += " records " + std::to_string(r + 1) + " and " + std::to_string(other + 1) + " swapped;";
        break;
      case 2:
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(r));
        label += " record " + std::to_string(r + 1) + " cut;";
        break;
      case 3:
        ChangeCount(records, label);
        break;
      default: {
        const std::size_t column = Index(250);
        records[r][column] = AnyByte();
        label += " record " + std::to_string(r + 1) + " column " + std::to_string(column + 1) + ";";
      }
    }
  }

  // A declarant's totals or the presenter's counts off by a little or a lot.
  void ChangeCount(std::vector<std::string>& records, std::string& label) {
    std::vector<std::size_t> counted;
    for (std::size_t i = 0; i < records.size(); ++i)
      if (records[i][0] == '0' || records[i][0] == '1') counted.push_back(i);
    if (counted.empty()) return;
    std::string& record = records[counted[Index(counted.size())]];
    // Columns and width of the numbers: the declarant's count, amount and
    // withholding; the presenter's declarants and recipients.
    const bool presenter = record[0] == '0';
    const std::size_t fields[3][2] = {{136, 9}, {146, 15}, {161, 15}};
    const std::size_t presenterFields[2][2] = {{110, 5}, {115, 9}};
    const std::size_t* field = presenter ? presenterFields[Index(2)] : fields[Index(3)];
    const std::int64_t deltas[] = {1, -1, 100, -100, 101, -101, 1000000};
    const std::int64_t delta = deltas[Index(std::size(deltas))];
    // A field that an earlier change left without its digits counts as 0.
    const std::string text = record.substr(field[0] - 1, field[1]);
    const bool digits = text.find_first_not_of("0123456789") == std::string::npos;
    std::int64_t value = (digits ? std::stoll(text) : 0) + delta;
    if (value < 0) value = -value;
    const std::string number = std::to_string(value);
    if (number.size() <= field[1]) Put(record, field[0], std::string(field[1] - number.size(), '0') + number);
    if (g.Below(0, 8) == 0) Put(record, field[0], std::string(field[1], g.OneOf(" A")));
    label += " count at column " + std::to_string(field[0]) + ";";
  }

  SeededNumbers g;
};

TEST_F(Differential, SeededMutations) {
  constexpr int kMutations = 300;
  for (Road road : {Road::kConsole, Road::kInteractive, Road::kBatch}) {
    for (int seed = 1; seed <= kMutations && !HasFailure(); ++seed) {
      const std::vector<std::string> clean =
          road == Road::kInteractive ? PresentedFiling(2 + seed % 2, 4, seed) : VariedFiling(12, seed);
      std::string label = "seed " + std::to_string(seed) + ":";
      const std::string bytes = Mutator(seed).Mutate(clean, label);
      Same(road, bytes, label);
      if (road == Road::kConsole && seed % 10 == 0) SameAsCheckmod(bytes, label);
    }
  }
}

}  // namespace
