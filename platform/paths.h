#pragma once
// Path rules of the programs on Linux: full paths, "the same file" and the
// program directory.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The longest full path the programs accept where a rule limits it.
constexpr std::size_t kMaxFullPath = 255;

// Absolute, lexically normal form of a path; nullopt when it cannot be formed
// (empty path, no current directory).
std::optional<std::string> FullPath(const std::string& path);

// True when both names are given and denote one file: equal full paths, or
// both exist and share device and inode (links, other spellings).
bool IsSameFile(const std::string& a, const std::string& b);

// The directory of the running executable with a trailing "/", when the
// executable's own file name is `programName` (any case, with or without
// ".exe"); otherwise empty, so that support files are looked up in the
// current directory.
std::string ProgramDirectory(std::string_view programName);
// The full path of the running executable; empty when it cannot be read.
std::string ProgramPath();
// The same rule on a given executable path (for tests).
std::string ProgramDirectoryOf(const std::string& exePath, std::string_view programName);

// The current directory with a trailing "/"; nullopt when it cannot be read.
std::optional<std::string> CurrentDirectory();

}  // namespace platform
