#pragma once
// The string table of checkmod.
#include <string_view>

namespace checkmod_strings {
// 1: the series with which declaration ids begin.
inline constexpr std::string_view kSeries = "735";
// 2: the filing year.
inline constexpr std::string_view kFilingYear = "2005";
}  // namespace checkmod_strings
