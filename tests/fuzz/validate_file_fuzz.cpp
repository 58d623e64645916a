// The whole validation of a data file on arbitrary bytes. The bytes become
// the data file, which two engines validate against the shipped support
// files: checkmod's, with its own host, and the print program's on its
// interactive road, the only road on which presenter records are validated.
// Besides crashes, leaks and undefined behaviour, a finding whose key has no
// line in the message file stops the run.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console_validator.h"
#include "engine/filing_engine.h"
#include "platform/files.h"

namespace {

// The print program's interactive road: presenter records are validated and
// recipient fields 33 to 37 take digits only.
class InteractiveHost : public CEngineHost {
 public:
  bool IsBatch() const override { return false; }
  bool IsLenient() const override { return false; }
  std::string GetModuleDir() const override { return FORM847_SUPPORT_DIR; }
  std::string_view Series() const override { return "735"; }
  std::string_view FilingYear() const override { return "2005"; }
};

// The data file and the listing, in a directory of their own.
struct WorkFiles {
  WorkFiles() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/form847-fuzz-XXXXXX";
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

void Validate(CFilingEngine& engine, const WorkFiles& files) {
  if (!platform::CreateEmptyFile(files.listing)) std::abort();
  engine.m_strDataFile = files.data;
  engine.m_strErrorFile = files.listing;
  engine.ValidateFile();
  engine.CloseListing();
  std::FILE* f = std::fopen(files.listing.c_str(), "rb");
  if (!f) std::abort();
  std::string listing;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) listing.append(buf, n);
  std::fclose(f);
  if (HasUndefinedKey(listing)) {
    std::fwrite(listing.data(), 1, listing.size(), stderr);
    std::abort();
  }
  if (engine.m_bErrors == listing.empty()) std::abort();  // the flag and the listing disagree
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static WorkFiles files;
  static CConsoleValidator console({});
  static InteractiveHost interactive;
  console.m_strProgramDir = FORM847_SUPPORT_DIR;
  if (!platform::WriteWholeFile(files.data, std::string_view(reinterpret_cast<const char*>(bytes), size)))
    std::abort();
  {
    CValidationEngine engine(console);
    Validate(engine, files);
  }
  {
    CFilingEngine engine(interactive);
    Validate(engine, files);
  }
  return 0;
}
