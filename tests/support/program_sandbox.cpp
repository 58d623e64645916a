#include "tests/support/program_sandbox.h"

#include <filesystem>

#include "tests/support/run_program.h"

ProgramSandbox::ProgramSandbox(const std::string& programName) : m_program(programName) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(BuiltProgramDir())) {
    std::string name = entry.path().filename().string();
    if (name == programName || entry.path().extension() == ".TAB") fs::copy_file(entry.path(), prog / name);
  }
}
