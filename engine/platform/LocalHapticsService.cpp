/*
 * Maps each haptic pattern to a strength and duration and plays it as a controller rumble through
 * SDL, logging whether that worked. Play checks the setting, Rumble starts the subsystem on first
 * use, and FindController supplies an open controller, which is kept for later calls until it is
 * detached.
 */
#include "engine/platform/LocalHapticsService.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct RumbleShape {
  float strength;  // 0..1
  Uint32 milliseconds;
};

RumbleShape ShapeOf(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection:
      return {0.2f, 15};
    case HapticPattern::ImpactLight:
      return {0.35f, 25};
    case HapticPattern::ImpactMedium:
      return {0.6f, 40};
    case HapticPattern::ImpactHeavy:
      return {1.0f, 60};
    case HapticPattern::Success:
      return {0.5f, 80};
    case HapticPattern::Warning:
      return {0.7f, 100};
    case HapticPattern::Failure:
      return {1.0f, 150};
  }
  // A value outside the cases gives no strength and no duration.
  return {0, 0};
}

}  // namespace

LocalHapticsService::LocalHapticsService(ServiceContext& serviceContext)
    : context(serviceContext), log(serviceContext.OpenLog("haptics")) {}

LocalHapticsService::~LocalHapticsService() {
  // The controller is closed while its subsystem is still running, and the subsystem is quit only
  // if the start here succeeded, since SDL counts starts and quits.
  if (controller) SDL_GameControllerClose(controller);
  if (sdlReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

const char* LocalHapticsService::PatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection:
      return "Selection";
    case HapticPattern::ImpactLight:
      return "ImpactLight";
    case HapticPattern::ImpactMedium:
      return "ImpactMedium";
    case HapticPattern::ImpactHeavy:
      return "ImpactHeavy";
    case HapticPattern::Success:
      return "Success";
    case HapticPattern::Warning:
      return "Warning";
    case HapticPattern::Failure:
      return "Failure";
  }
  return "Unknown";
}

void LocalHapticsService::Play(HapticPattern pattern) {
  // The setting is tested first, so with rumble off SDL is never started from here.
  const bool rumbled = context.Settings().haptics.rumble && Rumble(pattern);
  log.Write("Play", {{"pattern", PatternName(pattern)}, {"rumbled", rumbled}});
}

_SDL_GameController* LocalHapticsService::FindController() {
  // An attached controller is reused without a new search; a detached one is closed and the
  // devices are scanned again.
  if (controller && SDL_GameControllerGetAttached(controller)) return controller;
  if (controller) SDL_GameControllerClose(controller);
  controller = nullptr;
  // Device arrivals are only noticed when the joystick state is updated.
  SDL_JoystickUpdate();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* candidate = SDL_GameControllerOpen(i);
    if (!candidate) continue;
    if (SDL_GameControllerHasRumble(candidate)) {
      controller = candidate;
      break;
    }
    // Controllers without rumble are closed at once, as only the chosen one is remembered for
    // closing later.
    SDL_GameControllerClose(candidate);
  }
  return controller;
}

bool LocalHapticsService::Rumble(HapticPattern pattern) {
  if (!sdlTried) {
    // Set before the attempt, so a failed start is warned about once and not retried on later
    // patterns.
    sdlTried = true;
    sdlReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!sdlReady) {
      Log::Warning(std::string("[Services] no game controllers for haptics: ") + SDL_GetError());
    }
  }
  if (!sdlReady || !FindController()) return false;
  const RumbleShape shape = ShapeOf(pattern);
  // Scales 0..1 to SDL's 16-bit range, dropping the fraction: 1.0 gives 65535 and 0.5 gives 32767.
  // Both motors get the same strength.
  const auto strength = static_cast<Uint16>(shape.strength * 0xFFFF);
  return SDL_GameControllerRumble(controller, strength, strength, shape.milliseconds) == 0;
}

}  // namespace engine
