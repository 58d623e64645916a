/*
 * Builds two lists of names at construction and answers later questions by comparing a candidate
 * with their entries through IsSameFile, so the command line must already have been read.
 */
#include "driver/kept_files.h"

#include <algorithm>

#include "driver/option_values.h"
#include "driver/run_files.h"
#include "platform/paths.h"

CKeptFiles::CKeptFiles(const CRunCommandLine& commandLine, std::initializer_list<int> inputs) {
  for (int option : inputs) {
    if (!commandLine.IsPresent(option)) continue;
    std::string value = commandLine.OptionValue(option);
    // A badly quoted or empty value is passed over without a report and never becomes an entry to
    // compare with.
    if (CheckQuotes(value) && !value.empty()) m_inputs.push_back(value);
  }
  // With an empty program directory these names are relative to the current directory.
  for (std::string_view name : kSupportFiles) Protect(commandLine.m_strProgramDir + std::string(name));
  Protect(platform::ProgramPath());
}

void CKeptFiles::Protect(std::string path) { m_protected.push_back(std::move(path)); }

namespace {
bool IsOneOf(const std::vector<std::string>& files, const std::string& name) {
  return std::any_of(files.begin(), files.end(), [&](const std::string& f) { return platform::IsSameFile(f, name); });
}
}  // namespace

bool CKeptFiles::IsInput(const std::string& name) const { return IsOneOf(m_inputs, name); }

bool CKeptFiles::IsProtected(const std::string& name) const { return IsOneOf(m_protected, name); }
