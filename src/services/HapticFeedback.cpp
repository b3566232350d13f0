/*
 * Plays haptic cues through the platform service, subject to one saved on/off switch. Init copies
 * the saved setting into memory, Trigger reads only that copy, and the IsEnabled setter updates
 * both.
 */
#include "src/services/HapticFeedback.h"

#include <string>

#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

struct HapticSwitch {
  bool isEnabled = false;
};

bool& Switch() { return Single<HapticSwitch>::State().isEnabled; }

engine::HapticPattern PatternOf(HapticFeedback::HapticFeedbackType type) {
  using Type = HapticFeedback::HapticFeedbackType;
  switch (type) {
    case Type::SelectionChange:
      return engine::HapticPattern::Selection;
    case Type::ImpactLight:
      return engine::HapticPattern::ImpactLight;
    case Type::ImpactMedium:
      return engine::HapticPattern::ImpactMedium;
    case Type::ImpactHeavy:
      return engine::HapticPattern::ImpactHeavy;
    case Type::Success:
      return engine::HapticPattern::Success;
    case Type::Warning:
      return engine::HapticPattern::Warning;
    case Type::Failure:
      return engine::HapticPattern::Failure;
    case Type::None:
      break;
  }
  return engine::HapticPattern::Failure;  // not reached: Trigger plays nothing for None
}

}  // namespace

void HapticFeedback::Init() {
  const std::string key(ppKey);
  // A missing key reads as 1, and any stored number other than 0 counts as on.
  Switch() = engine::Prefs::GetInt(key, 1) != 0;
}

bool HapticFeedback::IsEnabled() { return Switch(); }

void HapticFeedback::IsEnabled(bool value) {
  Switch() = value;
  const std::string key(ppKey);
  engine::Prefs::SetInt(key, value ? 1 : 0);
  engine::Prefs::Flush();
}

void HapticFeedback::Trigger(HapticFeedbackType type) {
  const auto value = static_cast<int32_t>(type);
  // The range test must precede PatternOf, whose fallback is the Failure pattern: without it, None
  // (7) or a stray 42 would play a failure cue. Only 0 to 6 pass.
  if (!IsEnabled() || value < 0 || value > static_cast<int32_t>(HapticFeedbackType::Failure)) {
    return;
  }
  engine::HapticsService& haptics = engine::PlatformServices::Get().Haptics();
  try {
    // Called once per Trigger; whatever it throws ends in the handler below, and the cue is
    // skipped without a retry.
    haptics.Play(PatternOf(type));
  } catch (...) {
    // A cue is a nicety: a failing device must never fail the tap or hit that asked for it.
  }
}

}  // namespace game
