/*
 * Holds one shared clock that moves only through Init and AdvanceTime; the active flag is stored
 * beside it and does not affect the time.
 */
#include "src/devtools/menu/TimeHack.h"

#include <cstdint>

#include "src/foundation/Single.h"

namespace game {
namespace {

struct Clock {
  bool active = false;
  engine::DateTime simulatedNow;
};

Clock& S() { return Single<Clock>::State(); }

}  // namespace

void TimeHack::Init(engine::DateTime moment) { S().simulatedNow = moment; }

void TimeHack::AdvanceTime(double seconds) {
  // 1.2345 seconds becomes 1234 milliseconds; a negative value moves the clock back.
  const auto milliseconds = static_cast<int64_t>(seconds * 1000.0);
  S().simulatedNow =
      S().simulatedNow + engine::TimeSpan{milliseconds * engine::TimeSpan::TICKS_PER_MILLISECOND};
}

engine::DateTime TimeHack::SimulatedNow() { return S().simulatedNow; }

bool TimeHack::Active() { return S().active; }

void TimeHack::SetActive(bool value) { S().active = value; }

}  // namespace game
