#pragma once
// A temporary program directory holding a copy of a built program and the
// code tables, and a separate current directory, for running the program as
// its callers do.
#include <string>

#include "tests/support/temp_dir.h"

class ProgramSandbox {
 public:
  explicit ProgramSandbox(const std::string& programName);

  std::string Program() const { return prog / m_program; }

  // Names starting with "P/" are in the program directory, all others in the
  // current one.
  std::string Path(const std::string& name) const;
  // "{P}" and "{C}" in an argument stand for the two directories.
  std::string Expand(std::string arg) const;

  TempDir prog;
  TempDir cwd;

 private:
  std::string m_program;
};
