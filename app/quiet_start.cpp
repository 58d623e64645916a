#include "app/quiet_start.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/display.h"
#include "platform/files.h"
#include "platform/temp_file.h"

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Fontconfig reads a relative FONTCONFIG_FILE from its configuration folder.
bool FontConfigFileReadable(const std::string& name) {
  if (name.front() == '/') return platform::CanOpenForReading(name);
  const char* folder = std::getenv("FONTCONFIG_PATH");
  const std::string inFolder = std::string(folder && *folder ? folder : "/etc/fonts") + "/" + name;
  return platform::CanOpenForReading(name) || platform::CanOpenForReading(inFolder);
}

// What Qt accepts as a runtime folder: a folder of this user's, open to no
// one else.
bool IsUsableRuntimeDir(const char* path) {
  struct stat st;
  return path && *path == '/' && ::lstat(path, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 0777) == 0700 && ::access(path, W_OK | X_OK) == 0;
}

// Fontconfig writes its complaints (a configuration it cannot read or parse,
// no writable cache folder) to standard error when it starts, and falls back
// to its built-in configuration. It is started here with standard error on
// /dev/null; Qt then finds it started.
void StartFontconfigSilently() {
  std::fflush(stderr);
  const int savedError = ::dup(STDERR_FILENO);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (savedError >= 0 && null >= 0 && ::dup2(null, STDERR_FILENO) >= 0) {
    FcInit();
    ::dup2(savedError, STDERR_FILENO);
  }
  if (null >= 0) ::close(null);
  if (savedError >= 0) ::close(savedError);
}

}  // namespace

CQuietStart::CQuietStart(bool commandLineRoad) {
  platform::InstallSignalCleanup();
  platform::ExportTempDirectory();
  ChoosePlatform(commandLineRoad);
  if (IsSet("FONTCONFIG_FILE") && !FontConfigFileReadable(std::getenv("FONTCONFIG_FILE"))) unsetenv("FONTCONFIG_FILE");
  if (commandLineRoad) StartFontconfigSilently();
  SetUpRuntimeDir();
}

CQuietStart::~CQuietStart() {
  if (m_runtimeDir.empty()) return;
  // Whatever Qt left in it goes with it; remove_all follows no link.
  std::error_code ignored;
  std::filesystem::remove_all(m_runtimeDir, ignored);
  m_runtimeCleanup.Release();
}

void CQuietStart::ChoosePlatform(bool commandLineRoad) {
  if (!EnvironmentHasDisplay()) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return;
  }
  // A platform the user chose stays; a hidden run whose display cannot be
  // opened goes on as one without a display.
  if (!commandLineRoad || IsSet("QT_QPA_PLATFORM")) return;
  setenv("QT_QPA_PLATFORM", IsSet("WAYLAND_DISPLAY") ? "wayland;xcb;offscreen" : "xcb;offscreen", 1);
}

void CQuietStart::SetUpRuntimeDir() {
  if (IsUsableRuntimeDir(std::getenv("XDG_RUNTIME_DIR"))) return;
  std::string dir = platform::TempDirectory();
  if (dir.back() != '/') dir += '/';
  std::string name = dir + "printmod-runtime-XXXXXX";
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  platform::CHeldSignals held;
  if (!::mkdtemp(buffer.data())) {
    unsetenv("XDG_RUNTIME_DIR");  // Qt then makes do without one
    return;
  }
  m_runtimeDir = buffer.data();
  m_runtimeCleanup.Register(m_runtimeDir, platform::CCleanupEntry::Kind::kDirectory);
  m_runtimeCleanup.Claim();
  setenv("XDG_RUNTIME_DIR", m_runtimeDir.c_str(), 1);
}
