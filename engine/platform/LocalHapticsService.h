#pragma once

#include "engine/platform/HapticsService.h"
#include "engine/platform/ServiceContext.h"

struct _SDL_GameController;

namespace engine {

// Writes each pattern to "haptics.jsonl" and, when the settings allow it, plays a short rumble on
// the first attached game controller that has one.
class LocalHapticsService : public HapticsService {
 public:
  explicit LocalHapticsService(ServiceContext& context);
  ~LocalHapticsService() override;
  LocalHapticsService(const LocalHapticsService&) = delete;
  LocalHapticsService& operator=(const LocalHapticsService&) = delete;

  void Play(HapticPattern pattern) override;

  static const char* PatternName(HapticPattern pattern);

 private:
  bool Rumble(HapticPattern pattern);
  _SDL_GameController* FindController();

  ServiceContext& context;
  ServiceEventLog log;
  // The controller subsystem starts on the first rumble, so runs that never vibrate never touch
  // the devices.
  bool sdlTried = false;
  bool sdlReady = false;
  _SDL_GameController* controller = nullptr;
};

}  // namespace engine
