#include "src/services/HapticFeedback.h"

#include "engine/platform/PlatformServices.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

struct HapticSwitch {
  bool enabled = true;
};

}  // namespace

void HapticFeedback::Trigger(engine::HapticPattern pattern) {
  if (!IsEnabled()) return;
  engine::PlatformServices::Get().Haptics().Play(pattern);
}

bool HapticFeedback::IsEnabled() { return Single<HapticSwitch>::State().enabled; }

void HapticFeedback::SetEnabled(bool enabled) { Single<HapticSwitch>::State().enabled = enabled; }

}  // namespace game
