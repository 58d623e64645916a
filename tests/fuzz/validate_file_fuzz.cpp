// The whole validation of a data file on arbitrary bytes. The bytes become
// the data file, which the engine validates against the shipped support
// files on three roads: checkmod's, with its own host, and the print
// program's batch road and interactive road, the only road on which presenter
// records are validated. On each road the plain reference run validates the
// same file; its listing and outcome must be the engine's byte for byte.
// Besides a difference, crashes, leaks and undefined behaviour, a finding
// whose key has no line in the message file stops the run. The files live in
// memory (/dev/shm) unless TMPDIR names another directory.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console_validator.h"
#include "engine/filing_engine.h"
#include "platform/files.h"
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

// The data file and the listing, in a directory of their own.
struct WorkFiles {
  WorkFiles() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                          "/form847-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    dir = pattern;
    data = dir + "/data.txt";
    listing = dir + "/list.txt";
  }
  ~WorkFiles() {
    unlink(data.c_str());
    unlink(listing.c_str());
    rmdir(dir.c_str());
  }
  std::string dir, data, listing;
};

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

std::string ReadListing(const WorkFiles& files) {
  std::FILE* f = std::fopen(files.listing.c_str(), "rb");
  if (!f) std::abort();
  std::string listing;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) listing.append(buf, n);
  std::fclose(f);
  return listing;
}

// The listing of the engine's run, or of the reference run.
std::string Validate(CFilingEngine& engine, const WorkFiles& files, bool reference, OrderRules order) {
  if (!platform::CreateEmptyFile(files.listing)) std::abort();
  engine.m_strDataFile = files.data;
  engine.m_strErrorFile = files.listing;
  if (reference)
    ReferenceValidateFile(engine, order);
  else
    engine.ValidateFile();
  if (!engine.CloseListing()) std::abort();
  std::string listing = ReadListing(files);
  if (HasUndefinedKey(listing)) {
    std::fwrite(listing.data(), 1, listing.size(), stderr);
    std::abort();
  }
  if (engine.m_bErrors == listing.empty()) std::abort();  // the flag and the listing disagree
  return listing;
}

// The engine and the reference run on one road; a difference ends the run
// with both listings on standard error.
template <class Engine, class Host>
void Compare(Host& host, const WorkFiles& files, OrderRules order, const char* road) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static WorkFiles files;
  static CConsoleValidator console({});
  static PrintHost batch(true), interactive(false);
  console.m_strProgramDir = FORM847_SUPPORT_DIR;
  if (!platform::WriteWholeFile(files.data, std::string_view(reinterpret_cast<const char*>(bytes), size)))
    std::abort();
  Compare<CValidationEngine>(console, files, OrderRules::kConsole, "checkmod");
  Compare<CFilingEngine>(batch, files, OrderRules::kPrint, "batch");
  Compare<CFilingEngine>(interactive, files, OrderRules::kPrint, "interactive");
  return 0;
}
