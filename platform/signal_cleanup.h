#pragma once
// A run that SIGTERM, SIGINT or SIGHUP ends is a failed run: the files it
// made and must not leave behind (the flag file, the barcode source, temp
// files, a status file not yet written whole) are removed, then the signal
// takes its default action. The handler may only make async-signal-safe
// calls, so the names it removes are copied beforehand into a small fixed
// table; the handler reads that table with lstat and unlink/rmdir alone.
#include <signal.h>
#include <sys/types.h>

#include <string_view>

namespace platform {

// Installs the handler for the three signals, once per process. A signal
// that was ignored when the program started (nohup) stays ignored.
void InstallSignalCleanup();

// Removes what the handler would remove now, for an end that is no signal
// but must not leave the run's files either (a framework that cannot start).
void RemoveRegisteredFiles();

// One name in the handler's table, removed by the handler when a signal ends
// the run while it is registered. Registering needs no allocation in the
// handler; the entry leaves the table when released or destroyed.
class CCleanupEntry {
 public:
  enum class Kind { kFile, kDirectory };

  CCleanupEntry() = default;
  ~CCleanupEntry() { Release(); }
  CCleanupEntry(const CCleanupEntry&) = delete;
  CCleanupEntry& operator=(const CCleanupEntry&) = delete;

  // Names the regular file (or empty directory) the handler removes; a
  // relative name is taken from the current directory now. Replaces the
  // name registered before. False when the table is full or the name too
  // long: then nothing is registered.
  bool Register(std::string_view path, Kind kind = Kind::kFile);
  // From now on the handler removes only the file that stands at the name
  // now (same device and inode), not one another run put there later.
  void Claim();
  // The same for a file whose identity the caller knows exactly (it holds
  // the file open), so that no other file can come in between.
  void Claim(dev_t device, ino_t inode);
  // The name leaves the table.
  void Release();
  bool IsRegistered() const { return m_slot >= 0; }

 private:
  int m_slot = -1;
};

// Holds the three signals back while it lives, so that a file made and
// registered in between (a temp file, whose name comes with the file) is
// never made by a run that a signal ends before it is registered.
class CHeldSignals {
 public:
  CHeldSignals();
  ~CHeldSignals();
  CHeldSignals(const CHeldSignals&) = delete;
  CHeldSignals& operator=(const CHeldSignals&) = delete;

 private:
  sigset_t m_saved;  // the mask before
};

}  // namespace platform
