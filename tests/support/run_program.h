#pragma once
// Runs a built program as a child process, in a given working directory,
// with no standard input and a time limit.
#include <string>
#include <vector>

struct ProgramResult {
  int exitCode = -1;  // -1 when it did not end by itself
  bool timedOut = false;
  std::string standardError;
};

// `extraEnv` holds "NAME=value" entries to set and bare names to unset.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workingDir, int timeoutSeconds = 30,
                         const std::vector<std::string>& extraEnv = {});

// Directory of the built programs and support files (set by the test runner).
std::string BuiltProgramDir();
// False for printmod when the build leaves it out; tests of both programs
// then run checkmod's cases only.
bool IsProgramBuilt(const std::string& programName);
// The project's source directory.
std::string SourceDir();

// What a shell command writes to its standard output (empty when it cannot run).
std::string CommandOutput(const std::string& command);
