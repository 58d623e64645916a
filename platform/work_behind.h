#pragma once
// Runs a piece of work on each item handed over, on a thread of its own and
// in the order they were handed over, so that the caller fills the next item
// meanwhile. At most one item waits while another is worked on: memory stays
// that of three items, and of those resting. The work leaves each item empty
// for reuse.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// The size of a cache line: data two threads write apart is kept this far
// apart, so that neither's writes take the line from the other.
inline constexpr std::size_t kCacheLine = 64;
// More memory than a processor's own caches keep of what one thread touched:
// items that rest for this many bytes are written again at the speed of
// memory no other processor holds.
inline constexpr std::size_t kBeyondCache = std::size_t{2} << 20;

template <class Item>
class CWorkBehind {
 public:
  // An item the work is done with rests while `resting` later ones are
  // worked on before the caller gets it back to fill. Just worked on, its
  // memory sits in the cache of the thread's processor, from which the
  // caller's every write would first have to take it; once that processor
  // has gone through more memory than its cache holds, it no longer does.
  explicit CWorkBehind(std::function<void(Item&)> work, std::size_t resting = 0)
      : m_work(std::move(work)), m_resting(resting), m_thread([this] { Run(); }) {}
  ~CWorkBehind() { Finish(); }
  CWorkBehind(const CWorkBehind&) = delete;
  CWorkBehind& operator=(const CWorkBehind&) = delete;

  // Hands the item over, to be worked on after every earlier one; `item`
  // comes back empty, as an earlier item the work is done with. Waits while
  // an item is already waiting.
  void Hand(Item& item) {
    {
      std::unique_lock lock(m_mutex);
      m_changed.wait(lock, [this] { return !m_hasWaiting; });
      std::swap(m_waiting, item);
      m_hasWaiting = true;
    }
    m_changed.notify_all();
  }
  // Waits until every item handed over is worked on and ends the thread.
  // What the work did is then seen by the caller.
  void Finish() {
    {
      std::lock_guard lock(m_mutex);
      m_finishing = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
  }

 private:
  void Run() {
    Item working{};
    for (;;) {
      {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_hasWaiting || m_finishing; });
        if (!m_hasWaiting) return;  // finishing, and every item is worked on
        // The waiting item for one the work is done with.
        std::swap(working, m_waiting);
        m_hasWaiting = false;
      }
      m_changed.notify_all();
      m_work(working);
      if (!m_resting.empty()) {
        // The longest resting item (empty at first) for this one.
        std::swap(working, m_resting[m_nextRested]);
        m_nextRested = (m_nextRested + 1) % m_resting.size();
      }
    }
  }

  std::function<void(Item&)> m_work;
  std::vector<Item> m_resting;  // touched by the thread alone
  std::size_t m_nextRested = 0;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  Item m_waiting{};
  bool m_hasWaiting = false;
  bool m_finishing = false;
  std::thread m_thread;  // last: it starts once the rest is set up
};

}  // namespace platform
