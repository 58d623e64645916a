#include "platform/signal_cleanup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A slot is free, being filled by the run, or armed: only an armed slot is
// read by the handler, and its name is written before it is armed.
enum SlotState : int { kFree, kFilling, kArmed };

struct Slot {
  std::atomic<int> state{kFree};
  CCleanupEntry::Kind kind = CCleanupEntry::Kind::kFile;
  std::atomic<bool> claimed{false};
  dev_t device = 0;
  ino_t inode = 0;
  char path[PATH_MAX] = {};
};

// A run has a handful of such files at once: the flag and status files, the
// barcode source, a symbol file, the print file and the runtime folder.
Slot g_slots[16];

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the handler reads the table's atomics");

void RemoveArmed(CCleanupEntry::Kind kind) {
  for (Slot& slot : g_slots) {
    if (slot.state.load(std::memory_order_acquire) != kArmed || slot.kind != kind) continue;
    struct stat st;
    if (::lstat(slot.path, &st) != 0) continue;
    if (slot.claimed.load(std::memory_order_acquire) && (st.st_dev != slot.device || st.st_ino != slot.inode))
      continue;  // no longer the file this run made
    if (kind == CCleanupEntry::Kind::kFile && S_ISREG(st.st_mode)) ::unlink(slot.path);
    if (kind == CCleanupEntry::Kind::kDirectory && S_ISDIR(st.st_mode)) ::rmdir(slot.path);
  }
}

// The disposition is back to the default (SA_RESETHAND) and the signal
// blocked while the handler runs: the raised signal ends the process on
// return.
void EndRunOnSignal(int signal) {
  RemoveRegisteredFiles();
  ::raise(signal);
}

}  // namespace

// Files first, so that a folder that holds them can go after them.
void RemoveRegisteredFiles() {
  RemoveArmed(CCleanupEntry::Kind::kFile);
  RemoveArmed(CCleanupEntry::Kind::kDirectory);
}

void InstallSignalCleanup() {
  static const bool installed = [] {
    struct sigaction action = {};
    action.sa_handler = EndRunOnSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
    for (int signal : kSignals) {
      struct sigaction before = {};
      if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
      ::sigaction(signal, &action, nullptr);
    }
    return true;
  }();
  (void)installed;
}

bool CCleanupEntry::Register(std::string_view path, Kind kind) {
  Release();
  if (path.empty()) return false;
  std::error_code error;
  const std::string full = std::filesystem::absolute(std::filesystem::path(path), error).lexically_normal().string();
  if (error || full.size() >= PATH_MAX) return false;
  for (int i = 0; i < static_cast<int>(std::size(g_slots)); ++i) {
    Slot& slot = g_slots[i];
    int expected = kFree;
    if (!slot.state.compare_exchange_strong(expected, kFilling, std::memory_order_acq_rel)) continue;
    slot.kind = kind;
    slot.claimed.store(false, std::memory_order_relaxed);
    std::memcpy(slot.path, full.c_str(), full.size() + 1);
    slot.state.store(kArmed, std::memory_order_release);
    m_slot = i;
    return true;
  }
  return false;
}

void CCleanupEntry::Claim() {
  if (m_slot < 0) return;
  Slot& slot = g_slots[m_slot];
  struct stat st;
  if (::lstat(slot.path, &st) != 0) return;
  Claim(st.st_dev, st.st_ino);
}

void CCleanupEntry::Claim(dev_t device, ino_t inode) {
  if (m_slot < 0) return;
  Slot& slot = g_slots[m_slot];
  slot.claimed.store(false, std::memory_order_release);
  slot.device = device;
  slot.inode = inode;
  slot.claimed.store(true, std::memory_order_release);
}

void CCleanupEntry::Release() {
  if (m_slot < 0) return;
  g_slots[m_slot].state.store(kFree, std::memory_order_release);
  m_slot = -1;
}

CHeldSignals::CHeldSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : kSignals) sigaddset(&held, signal);
  ::pthread_sigmask(SIG_BLOCK, &held, &m_saved);
}

CHeldSignals::~CHeldSignals() { ::pthread_sigmask(SIG_SETMASK, &m_saved, nullptr); }

}  // namespace platform
