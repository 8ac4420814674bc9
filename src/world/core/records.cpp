/*
 * Turns positions and rotations into bracketed text, and packs the local date and time into the
 * tick count that a saved game keeps.
 */
#include "world/core/records.h"

#include <fmt/core.h>

#include <chrono>

#include "platform/scene/clock.h"

namespace pipkin::Thornmere {

std::string Vector3Data::ToString() const { return fmt::format("[{}, {}, {}]", x, y, z); }

std::string QuaternionData::ToString() const { return fmt::format("[{}, {}, {}, {}]", x, y, z, w); }

DateTime DateTime::Now() {
  using namespace std::chrono;
  using Ticks = duration<uint64_t, std::ratio<1, 10'000'000>>;
  constexpr uint64_t kLocalTime = uint64_t{2} << 62;

  const Clock::Date now = Clock::LocalDate();
  // Both dates are midnights, so 2 January of the year 1 gives one day, or 864,000,000,000 ticks.
  const days whole_days = sys_days(year(now.year) / now.month / now.day) - sys_days(year(1) / 1 / 1);
  const Ticks ticks = whole_days + hours(now.hour) + minutes(now.minute) + seconds(now.second);
  return {kLocalTime | ticks.count()};
}

}  // namespace pipkin::Thornmere
