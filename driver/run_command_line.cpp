/*
 * Joins the arguments into one string and records where each switch starts; a value is cut out
 * only when OptionValue is asked for it.
 */
#include "driver/run_command_line.h"

#include "driver/option_values.h"
#include "platform/command_line.h"
#include "platform/paths.h"

CRunCommandLine::CRunCommandLine(std::string_view programName, std::string_view switchLetters, int initialPos)
    : m_nOptionPos(switchLetters.size(), initialPos), m_programName(programName), m_switchLetters(switchLetters) {}

void CRunCommandLine::ReadCommandLine(const std::vector<std::string>& args) {
  auto cwd = platform::CurrentDirectory();
  // Positions keep their initial value here, so with -1 every switch reads as absent.
  if (!cwd) return;
  m_strStartDir = *cwd;
  m_strCommandLine = platform::TrimWhite(platform::BuildCommandLine(m_programName, args, m_switchLetters));
  m_strProgramDir = platform::ProgramDirectory(m_programName);
  for (std::size_t i = 0; i < m_switchLetters.size(); ++i) {
    const std::string switchText = {'/', m_switchLetters[i], ':'};
    m_nOptionPos[i] = platform::FindSwitch(m_strCommandLine, switchText);
  }
}

// A switch at -1 gives an empty value, since GetOptionValue tests for a negative position.
std::string CRunCommandLine::OptionValue(int option) const {
  return GetOptionValue(m_strCommandLine, m_nOptionPos[static_cast<std::size_t>(option)]);
}
