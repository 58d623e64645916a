/*
 * Sets up two temporary directories, one with the program and the files it needs beside it, the
 * other as an empty current directory. Path and Expand translate the short names used in tests
 * into places in them.
 */
#include "tests/support/program_sandbox.h"

#include <filesystem>

#include "tests/support/run_program.h"

ProgramSandbox::ProgramSandbox(const std::string& programName) : m_program(programName) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(BuiltProgramDir())) {
    std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    // The program, its code tables, printmod's form backgrounds and the
    // compression plug-in it loads from beside itself.
    const bool plugin = programName == "printmod" && name == "libkompra.so";
    if (name == programName || ext == ".TAB" || ext == ".WMF" || plugin) fs::copy_file(entry.path(), prog / name);
  }
}

std::string ProgramSandbox::Path(const std::string& name) const {
  // rfind from position 0 matches only at the start, so it tests for a prefix.
  return name.rfind("P/", 0) == 0 ? prog / name.substr(2) : cwd / name;
}

std::string ProgramSandbox::Expand(std::string arg) const {
  for (auto [mark, dir] : {std::pair{"{P}", &prog}, std::pair{"{C}", &cwd}})
    for (std::size_t at; (at = arg.find(mark)) != std::string::npos;) arg.replace(at, 3, dir->path());
  return arg;
}
