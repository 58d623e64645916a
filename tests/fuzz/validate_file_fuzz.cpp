// The whole validation of a data file on arbitrary bytes. The bytes become
// the data file, which the engine validates against the shipped support
// files on three roads: checkmod's, with its own host, and the print
// program's batch road and interactive road, the only road on which presenter
// records are validated. On each road the plain reference run validates the
// same file; its listing and outcome must be the engine's byte for byte.
// Besides a difference, crashes, leaks and undefined behaviour, a finding
// whose key has no line in the message file stops the run. Every file lives
// in memory: the support files are read from disk once, and each run reads
// them afresh from there, as it would from disk.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console_validator.h"
#include "engine/filing_engine.h"
#include "tests/engine/memory_files.h"
#include "tests/engine/reference_run.h"

namespace {

// The print program's roads: recipient fields 33 to 37 take digits only; on
// the interactive road presenter records are validated.
class PrintHost : public CEngineHost {
 public:
  explicit PrintHost(bool batch) : m_bBatch(batch) {}
  bool IsBatch() const override { return m_bBatch; }
  bool IsLenient() const override { return false; }
  std::string GetModuleDir() const override { return FORM847_SUPPORT_DIR; }
  std::string_view Series() const override { return "735"; }
  std::string_view FilingYear() const override { return "2005"; }

 private:
  bool m_bBatch;
};

constexpr const char* kDataFile = "data.txt";
constexpr const char* kListingFile = "list.txt";

// True when an entry of the listing reports a key that the message file does
// not hold: eight blanks, the key, a blank and the text of an undefined key.
// Record headers begin with the record number, so a name cannot pass for one.
bool HasUndefinedKey(std::string_view listing) {
  constexpr std::string_view kIndent = "        ";
  constexpr std::string_view kUndefined = " Error Indefinido\r";
  while (!listing.empty()) {
    const std::size_t end = listing.find('\n');
    const std::string_view line = listing.substr(0, end);
    if (line.starts_with(kIndent) && line.ends_with(kUndefined) &&
        line.find(' ', kIndent.size()) == line.size() - kUndefined.size())
      return true;
    if (end == std::string_view::npos) break;
    listing.remove_prefix(end + 1);
  }
  return false;
}

// The listing of the engine's run, or of the reference run.
std::string Validate(CFilingEngine& engine, CMemoryFiles& files, bool reference, OrderRules order) {
  files.CreateListing(kListingFile);
  engine.m_strDataFile = kDataFile;
  engine.m_strErrorFile = kListingFile;
  if (reference)
    ReferenceValidateFile(engine, order);
  else
    engine.ValidateFile();
  if (!engine.CloseListing()) std::abort();
  const std::string listing(files.Listing(kListingFile));
  if (HasUndefinedKey(listing)) {
    std::fwrite(listing.data(), 1, listing.size(), stderr);
    std::abort();
  }
  if (engine.m_bErrors == listing.empty()) std::abort();  // the flag and the listing disagree
  return listing;
}

// The engine and the reference run on one road; a difference ends the run
// with both listings on standard error.
template <class Engine>
void Compare(const CEngineHost& host, CMemoryFiles& files, OrderRules order, const char* road) {
  Engine engine(host);
  const std::string listing = Validate(engine, files, false, order);
  Engine reference(host);
  const std::string expected = Validate(reference, files, true, order);
  if (listing == expected) return;
  std::fprintf(stderr, "the engine and the reference run differ on the %s road\n--- engine:\n", road);
  std::fwrite(listing.data(), 1, listing.size(), stderr);
  std::fprintf(stderr, "--- reference:\n");
  std::fwrite(expected.data(), 1, expected.size(), stderr);
  std::abort();
}

// The support files, read from disk once for the whole process.
CMemoryFiles& Files() {
  static CMemoryFiles files;
  static const bool loaded = files.AddSupportFiles(FORM847_SUPPORT_DIR);
  if (!loaded) std::abort();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static CConsoleValidator console({});
  static PrintHost batch(true), interactive(false);
  CMemoryFiles& files = Files();
  static const CMemoryHost consoleHost(console, files), batchHost(batch, files), interactiveHost(interactive, files);
  console.m_strProgramDir = FORM847_SUPPORT_DIR;
  files.SetInput(kDataFile, std::string_view(reinterpret_cast<const char*>(bytes), size));
  Compare<CValidationEngine>(consoleHost, files, OrderRules::kConsole, "checkmod");
  Compare<CFilingEngine>(batchHost, files, OrderRules::kPrint, "batch");
  Compare<CFilingEngine>(interactiveHost, files, OrderRules::kPrint, "interactive");
  return 0;
}
