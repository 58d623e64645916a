/*
 * Forms and compares paths, and finds the directories of the process and its executable. Failures
 * come back as empty values, not exceptions from the filesystem calls.
 */
#include "platform/paths.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/ascii.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> FullPath(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  fs::path abs = fs::absolute(fs::path(path), ec);
  if (ec) return std::nullopt;
  // Normalising is purely textual: from /tmp, "a/../b" becomes "/tmp/b" even where a is a link to
  // elsewhere.
  return abs.lexically_normal().string();
}

bool IsSameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  auto fa = FullPath(a);
  auto fb = FullPath(b);
  // Equal full paths are enough, so two spellings of a file that does not exist yet still match;
  // stat needs both to exist.
  if (fa && fb && *fa == *fb) return true;
  struct stat sa {
  }, sb{};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string ProgramDirectoryOf(const std::string& exePath, std::string_view programName) {
  fs::path p(exePath);
  std::string name = AsciiUpper(p.filename().string());
  std::string want = AsciiUpper(std::string(programName));
  // With the name "printmod", "/opt/x/PrintMod.exe" gives "/opt/x/", while "/opt/x/other" gives an
  // empty string.
  if (name != want && name != want + ".EXE") return {};
  std::string dir = p.parent_path().string();
  // The root directory already ends in a slash and must not get a second one.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string ProgramPath() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string ProgramDirectory(std::string_view programName) {
  const std::string exe = ProgramPath();
  return exe.empty() ? std::string() : ProgramDirectoryOf(exe, programName);
}

std::optional<std::string> CurrentDirectory() {
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  if (ec) return std::nullopt;
  std::string dir = cwd.string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace platform
