/*
 * Swaps the id generator's clock for a function returning a file-wide value, and restores clock
 * and time zone on destruction. That value is shared, so objects alive together would see one
 * time.
 */
#include "tests/support/fixed_id_clock.h"

#include <cstdlib>
#include <ctime>

namespace {
std::int64_t g_now = 0;
std::int64_t FixedNow() { return g_now; }
}  // namespace

FixedIdClock::FixedIdClock(std::int64_t now) : m_savedClock(declaration_id::SetClock(FixedNow)) {
  const char* tz = std::getenv("TZ");
  m_hadTz = tz != nullptr;
  // Copied, because setenv may invalidate the pointer getenv gave.
  if (tz) m_savedTz = tz;
  SetTimeZone("UTC");
  g_now = now;
  g_nLastIdSeconds = 0;
}

FixedIdClock::~FixedIdClock() {
  declaration_id::SetClock(m_savedClock);
  if (m_hadTz)
    setenv("TZ", m_savedTz.c_str(), 1);
  else
    unsetenv("TZ");
  // Makes the C library take up the restored zone.
  tzset();
  g_nLastIdSeconds = 0;
}

void FixedIdClock::Set(std::int64_t now) { g_now = now; }

void FixedIdClock::SetTimeZone(const char* tz) {
  setenv("TZ", tz, 1);
  tzset();
}
