#pragma once
// The files of the form backgrounds, in the program directory: "QF", the form
// number, the sheet ("01" summary, "02" interior) and ".WMF".
#include <array>
#include <string>
#include <string_view>

inline std::string FormBackgroundFile(const std::string& programDir, std::string_view model, std::string_view sheet) {
  return programDir + "QF" + std::string(model) + std::string(sheet) + ".WMF";
}

// The backgrounds of form 847 that ship beside printmod.
inline constexpr std::array<std::string_view, 2> kFormBackgroundFiles = {"QF84701.WMF", "QF84702.WMF"};
