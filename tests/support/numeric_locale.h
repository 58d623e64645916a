#pragma once
// Test locales: copies of the C locale with other numeric conventions,
// compiled with localedef into a directory of the test's own.
#include <string>
#include <string_view>

// Compiles "<dir><name>.UTF-8" with the decimal point and thousands separator
// written as locale sources write characters ("<U002C>"). False when
// localedef cannot build it.
bool CompileNumericLocale(const std::string& dir, std::string_view name, std::string_view decimal,
                          std::string_view thousands);

// Sets an environment variable for as long as it lives, then restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string m_name;
  std::string m_saved;
  bool m_wasSet;
};
