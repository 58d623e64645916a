#pragma once
// Makes declaration ids for a fixed time: while an object lives, the id
// generator reads `now` (seconds since 1970 UTC), the time zone is UTC and
// the run's last seconds value starts at 0; all three come back afterwards.
#include <cstdint>
#include <string>

#include "print/barcode/declaration_id.h"

class FixedIdClock {
 public:
  explicit FixedIdClock(std::int64_t now);
  ~FixedIdClock();
  FixedIdClock(const FixedIdClock&) = delete;
  FixedIdClock& operator=(const FixedIdClock&) = delete;

  void Set(std::int64_t now);
  static void SetTimeZone(const char* tz);

 private:
  declaration_id::Clock m_savedClock;
  std::string m_savedTz;
  bool m_hadTz;
};
