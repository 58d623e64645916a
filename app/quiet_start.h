#pragma once
// The environment printmod sets up for itself before Qt starts, so that a
// hidden run writes nothing to standard error but its own message lines and
// leaves nothing behind in the temporary directory:
// - the command-line road falls back to the offscreen platform when the
//   display named in the environment cannot be opened, as it runs without one;
// - a FONTCONFIG_FILE that names no readable file is dropped, so that
//   fontconfig reads its default configuration instead of complaining, and
//   on the command-line road fontconfig starts with standard error muted;
// - an unset or unusable XDG_RUNTIME_DIR becomes a private folder of the
//   run's own, removed at its end (also when a signal ends it);
// - TMPDIR names the temporary directory of our rule ($TMPDIR, else $TMP,
//   else /tmp), so that Qt and libcups use the same one.
#include <string>

#include "platform/signal_cleanup.h"

class CQuietStart {
 public:
  // `commandLineRoad`: the arguments hold a switch, so the run is hidden.
  explicit CQuietStart(bool commandLineRoad);
  ~CQuietStart();
  CQuietStart(const CQuietStart&) = delete;
  CQuietStart& operator=(const CQuietStart&) = delete;

 private:
  void ChoosePlatform(bool commandLineRoad);
  void SetUpRuntimeDir();

  std::string m_runtimeDir;  // the private folder, when the run made one
  platform::CCleanupEntry m_runtimeCleanup;
};
