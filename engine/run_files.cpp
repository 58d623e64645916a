/*
 * Counts the support files that cannot be opened, derives the status file's name from the
 * listing's, and writes the flag file with one fallback name.
 */
#include "engine/run_files.h"

#include "platform/files.h"

std::size_t CountMissingSupportFiles(const std::string& programDir) {
  std::size_t missing = 0;
  for (std::string_view name : kSupportFiles)
    if (!platform::CanOpenForReading(programDir + std::string(name))) ++missing;
  return missing;
}

std::string StatusFileName(std::string_view listing) {
  std::size_t nameStart = listing.rfind('/');
  nameStart = nameStart == std::string_view::npos ? 0 : nameStart + 1;
  std::size_t dot = listing.rfind('.');
  std::string_view base = listing;
  // "out/list.txt" gives "out/list.RST"; the dots in "out/a.b/list" and "out/.lst" cut nothing.
  if (dot != std::string_view::npos && dot > nameStart) base = listing.substr(0, dot);
  std::string status(base);
  status += ".RST";
  return status;
}

const char* WriteFlagFile(std::string& name, const std::function<bool(const std::string&)>& fallbackClashes) {
  if (platform::WriteWholeFile(name, kFlagText)) return nullptr;
  // The caller's string keeps the fallback name even when an error key is returned.
  name = std::string(kDefaultFlagFile);
  if (fallbackClashes(name)) return "WIN200";
  return platform::WriteWholeFile(name, kFlagText) ? nullptr : "ERRBAND";
}
