#pragma once
// Cutting and unquoting the value that follows a switch on the command line.
// Both programs read their options with these rules.
#include <string>
#include <string_view>

// The value of the switch that stands at `pos` in `commandLine`: the text after
// the three-character switch up to the next "/" (for a value that begins with a
// double quote, the first "/" after its closing quote), trimmed of white space.
std::string GetOptionValue(std::string_view commandLine, int pos);

// TRUE when the value's quoting is acceptable; the enclosing double quotes are
// then removed. A value holding a blank must be wholly quoted. On FALSE the
// value is left as it was.
bool CheckQuotes(std::string& value);
