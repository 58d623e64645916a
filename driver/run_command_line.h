#pragma once
// The command line of a run as both programs read it: the one Windows-style
// command-line string rebuilt from argv, the positions of the switches
// in it, the start directory and the program directory.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CRunCommandLine {
 public:
  // `switchLetters` are the letters of the program's switches, in the order
  // of m_nOptionPos ("ERF": "/E:", "/R:", "/F:"); every position starts at
  // `initialPos`.
  CRunCommandLine(std::string_view programName, std::string_view switchLetters, int initialPos);

  // Fills the members from the arguments (argv without the program path).
  // When the current directory cannot be read nothing is set.
  void ReadCommandLine(const std::vector<std::string>& args);

  bool IsPresent(int option) const { return m_nOptionPos[static_cast<std::size_t>(option)] >= 0; }
  // The value of the switch, cut by the option-value rules (not unquoted).
  std::string OptionValue(int option) const;

  // The program's name and the arguments as one string, trimmed; values keep
  // the case they were typed in.
  std::string m_strCommandLine;
  // The current directory at start, with its trailing "/".
  std::string m_strStartDir;
  // The directory of the support files, with its trailing "/", or empty for
  // the current directory.
  std::string m_strProgramDir;
  // Position of each switch in m_strCommandLine, -1 when absent.
  std::vector<int> m_nOptionPos;

 private:
  std::string m_programName;
  std::string m_switchLetters;
};
