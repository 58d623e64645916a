/*
 * Turns an argument list into one string and finds switches in it again, ignoring the case of
 * ASCII letters. BuildCommandLine puts quotes around switch values that need them, and FindSwitch
 * skips quoted spans, so a path inside a value is not taken for a switch.
 */
#include "platform/command_line.h"

#include "platform/ascii.h"

namespace platform {

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool IsProgramSwitch(std::string_view arg, std::string_view switchLetters) {
  if (arg.size() < 3 || arg[0] != '/' || arg[2] != ':') return false;
  char letter = AsciiUpper(arg[1]);
  for (char l : switchLetters)
    if (AsciiUpper(l) == letter) return true;
  return false;
}

bool IsWhollyQuoted(std::string_view v) { return v.size() >= 2 && v.front() == '"' && v.back() == '"'; }

}  // namespace

std::string BuildCommandLine(std::string_view programToken, const std::vector<std::string>& args,
                             std::string_view switchLetters) {
  std::string line(programToken);
  for (const std::string& arg : args) {
    line += ' ';
    if (!IsProgramSwitch(arg, switchLetters)) {
      line += arg;
      continue;
    }
    std::string_view value = std::string_view(arg).substr(3);
    // With E among the letters, /E:/tmp/a becomes /E:"/tmp/a", while a value already in quotes
    // gets no second pair.
    bool needsQuotes = value.find_first_of(" /") != std::string_view::npos && !IsWhollyQuoted(value);
    line.append(arg, 0, 3);
    if (needsQuotes) line += '"';
    line += value;
    if (needsQuotes) line += '"';
  }
  return line;
}

// Looking for /E: in p /N:"/E:x" /E:y gives 12, since the match at 6 lies inside quotes.
int FindSwitch(std::string_view commandLine, std::string_view switchText) {
  bool quoted = false;
  for (std::size_t i = 0; i < commandLine.size(); ++i) {
    if (commandLine[i] == '"') {
      // A quote that no later quote closes opens no span: it is a character
      // of its value (a value of one quote, a quote inside a value).
      if (quoted || commandLine.find('"', i + 1) != std::string_view::npos) quoted = !quoted;
      continue;
    }
    // Adding to i, rather than subtracting from the unsigned size, avoids wrapping when the line
    // is shorter than the switch.
    if (quoted || i + switchText.size() > commandLine.size()) continue;
    bool match = true;
    for (std::size_t k = 0; k < switchText.size() && match; ++k)
      match = AsciiUpper(commandLine[i + k]) == AsciiUpper(switchText[k]);
    if (match) return static_cast<int>(i);
  }
  return -1;
}

std::string TrimWhite(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsWhite(s[b])) ++b;
  while (e > b && IsWhite(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace platform
