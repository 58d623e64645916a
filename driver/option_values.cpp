/*
 * Cuts the raw value first and unquotes it afterwards, because the quotes help decide which slash
 * ends it.
 */
#include "driver/option_values.h"

#include "platform/command_line.h"

std::string GetOptionValue(std::string_view commandLine, int pos) {
  std::size_t from = static_cast<std::size_t>(pos) + 3;
  if (pos < 0 || from >= commandLine.size()) return {};
  std::string_view rest = commandLine.substr(from);
  std::size_t searchFrom = 0;
  // For `"a/b" /F:x` the search starts after the closing quote, giving `"a/b"`; without a closing
  // quote the first slash ends the value.
  if (rest.front() == '"') {
    std::size_t closing = rest.find('"', 1);
    searchFrom = closing == std::string_view::npos ? 1 : closing + 1;
  }
  std::size_t slash = rest.find('/', searchFrom);
  return platform::TrimWhite(rest.substr(0, slash));
}

bool CheckQuotes(std::string& value) {
  if (value.empty()) return true;
  bool opens = value.front() == '"';
  bool closes = value.back() == '"';
  if (opens != closes) return false;
  if (value.find(' ') != std::string::npos && !opens) return false;
  // A lone quote counts as both opening and closing and becomes the empty text.
  if (opens) value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string();
  return true;
}
