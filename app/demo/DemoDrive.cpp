#include "app/demo/DemoDrive.h"

namespace vantu {

engine::InputScript DemoDrive() {
  constexpr int SWIPES = 3;
  constexpr int SWIPE_FRAMES = 90;
  // Pixels per frame: slow drags. Nobody steers while the player is away and the ball coasts on
  // for seconds after the last swipe, so they leave it slow enough to come to rest on the first
  // straight, short of the slope; a fast ball flies the jump and rolls straight off the bend.
  constexpr float STEP = 1.8f;
  // Swipes start this far apart; the stay away comes a little after the last one.
  constexpr int SWIPE_EVERY = SWIPE_FRAMES + 10;
  constexpr int PAUSE_FRAME = DEMO_DRIVE_FIRST_FRAME + SWIPES * SWIPE_EVERY + 20;
  constexpr int PAUSE_FRAMES = 180;
  engine::InputScript script;
  auto touch = [&script](int frame, engine::InputEventType type, float y) {
    script.events.push_back(engine::InputEvent::Touch(frame, type, 0, {640, y}));
  };
  for (int swipe = 0; swipe < SWIPES; ++swipe) {
    const int start = DEMO_DRIVE_FIRST_FRAME + swipe * SWIPE_EVERY;
    touch(start, engine::InputEventType::TouchBegin, 100);
    for (int i = 1; i <= SWIPE_FRAMES; ++i) {
      touch(start + i, engine::InputEventType::TouchMove, 100 + STEP * static_cast<float>(i));
    }
    touch(start + SWIPE_FRAMES + 1, engine::InputEventType::TouchEnd, 100 + STEP * SWIPE_FRAMES);
  }
  script.events.push_back(engine::InputEvent::ApplicationPause(PAUSE_FRAME, true));
  script.events.push_back(engine::InputEvent::ApplicationPause(PAUSE_FRAME + PAUSE_FRAMES, false));
  return script;
}

}  // namespace vantu
