/*
 * Makes a test locale by replacing the numeric section in the system's C locale source and running
 * localedef on the result. ScopedEnv can then point a run at it and undo the change.
 */
#include "tests/support/numeric_locale.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.h"

bool CompileNumericLocale(const std::string& dir, std::string_view name, std::string_view decimal,
                          std::string_view thousands) {
  std::ifstream in("/usr/share/i18n/locales/C");
  std::stringstream source;
  source << in.rdbuf();
  const std::string c = source.str();
  // The leading newline keeps the first search from matching "END LC_NUMERIC". A source file that
  // could not be read leaves the text empty, so both searches fail and the result is false.
  const std::size_t from = c.find("\nLC_NUMERIC"), to = c.find("END LC_NUMERIC");
  if (from == std::string::npos || to == std::string::npos) return false;
  const std::string numeric = "\nLC_NUMERIC\ndecimal_point \"" + std::string(decimal) + "\"\nthousands_sep \"" +
                              std::string(thousands) + "\"\ngrouping 3;3\n";
  const std::string base = dir + std::string(name);
  WriteFile(base + ".src", c.substr(0, from) + numeric + c.substr(to));
  const std::string cmd = "localedef -c -i '" + base + ".src' -f UTF-8 '" + base + ".UTF-8' >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0 && FileExists(base + ".UTF-8/LC_NUMERIC");
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : m_name(name) {
  const char* saved = std::getenv(name);
  // Kept apart from the value, so that a variable set to an empty string is not unset afterwards.
  m_wasSet = saved != nullptr;
  if (saved) m_saved = saved;
  setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (m_wasSet)
    setenv(m_name.c_str(), m_saved.c_str(), 1);
  else
    unsetenv(m_name.c_str());
}
