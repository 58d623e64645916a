#pragma once
// The files a run must keep whatever its command line names: the files it
// only reads (the data file, the cover file) and the files beside the
// programs that every later run needs (the support files, the program
// itself). No output of a run may be one of them.
#include <initializer_list>
#include <string>
#include <vector>

#include "driver/run_command_line.h"

class CKeptFiles {
 public:
  // `inputs` are the switches whose values name files the run only reads;
  // their values count as soon as the command line has been read.
  CKeptFiles(const CRunCommandLine& commandLine, std::initializer_list<int> inputs);

  // Adds a file to the protected ones: the support files and the program are
  // from the start; a program adds the other files it ships beside itself.
  void Protect(std::string path);

  bool IsInput(const std::string& name) const;
  bool IsProtected(const std::string& name) const;
  bool IsKept(const std::string& name) const { return IsInput(name) || IsProtected(name); }

 private:
  std::vector<std::string> m_inputs;
  std::vector<std::string> m_protected;
};
