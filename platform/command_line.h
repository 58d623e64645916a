#pragma once
// The one command-line string a Windows program is handed, rebuilt from argv.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Joins `programToken` and the arguments with one blank each. An argument that
// is one of the program's switches ("/X:" for a letter of `switchLetters`, any
// case) has its value wrapped in double quotes when the value holds a blank or
// a "/" and is not already wholly quoted, so that the option-value rules (a
// value ends at the next "/" outside quotes) keep a Linux path whole.
std::string BuildCommandLine(std::string_view programToken, const std::vector<std::string>& args,
                             std::string_view switchLetters);

// Position of the first occurrence of the switch text (such as "/E:"),
// compared case-insensitively and only outside double-quoted spans (a quote
// that no later quote closes opens none); -1 when absent.
int FindSwitch(std::string_view commandLine, std::string_view switchText);

// Removes leading and trailing blanks, tabs, CR, LF, VT and FF.
std::string TrimWhite(std::string_view s);

}  // namespace platform
