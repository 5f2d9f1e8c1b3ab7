#pragma once
// A local clock for tests: each reading returns the next date-time of a
// script, and the last one again once the script is used up.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "rtl/DateUtils.h"

namespace scripted_clock {

inline std::vector<rtl::TDateTime> script;
inline std::size_t readings = 0;

inline rtl::TDateTime Reading() {
  const std::size_t index = readings < script.size() ? readings : script.size() - 1;
  ++readings;
  return script[index];
}

// Puts the script in place of the system clock.
inline void Play(std::initializer_list<rtl::TDateTime> dateTimes) {
  script = dateTimes;
  readings = 0;
  rtl::SetLocalClock(Reading);
}

inline void Stop() { rtl::SetLocalClock(rtl::SystemClock); }

}  // namespace scripted_clock
