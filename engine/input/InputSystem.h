#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerCapture.h"

union SDL_Event;

namespace engine {

class Engine;

// Owns the platform event pump and the input state of one engine. Each frame's poll drains the
// SDL events (when SDL video is up), then replays that frame's scripted events, then applies the
// events fed since the last poll, so tests, headless runs and developer input sources drive the
// game exactly as a player would.
//
// Window events: closing quits; losing focus or minimising pauses the application (held keys,
// buttons and fingers are let go, fingers as cancelled); regaining focus or restoring resumes;
// a resize updates the Screen. A scripted applicationPause event does the same as the window
// events, and pauses are recorded like any other input.
class InputSystem final : public EngineSystem {
 public:
  explicit InputSystem(Engine& engine);
  SystemOrder FrameOrder() const override { return SystemOrder::Input; }

  void OnPollInput() override;

  const InputState& State() const { return state; }
  InputState& State() { return state; }
  // What the game (the Input facade) sees of the pointer. An overlay owning the pointer in this
  // frame captures it from a poll that runs after this one and reads the raw State itself.
  const PointerCapture& Pointer() const { return pointer; }
  void CapturePointer() { pointer.Capture(); }

  // Frame 0 of the script is replayed in the next poll. Replaces a script still playing.
  void PlayScript(InputScript script);
  void StopScript();
  bool IsPlayingScript() const { return script.has_value(); }

  // A developer input source's events, applied in the next poll after the script's, as if the
  // platform had sent them; recorded like any other, so a recording of such a run replays it.
  void Feed(const InputEvent& event) { fed.push_back(event); }

  // Records every event the polls apply, live or scripted.
  void StartRecording() { recorder.Start(); }
  InputScript StopRecording() { return recorder.Stop(); }
  bool IsRecording() const { return recorder.IsRecording(); }

 private:
  void Apply(const InputEvent& event);
  void ApplyApplicationPause(const InputEvent& event);
  void PumpPlatformEvents();
  void Translate(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void ReplayScript();
  // SDL names a finger by its device and the device's finger number.
  using SdlFinger = std::pair<int64_t, int64_t>;
  int FingerIdFor(SdlFinger sdlFinger, bool allocate);
  Vector2 WindowToScreen(uint32_t windowId, float x, float y) const;

  Engine& engine;
  InputState state;
  PointerCapture pointer{state};
  InputRecorder recorder;
  std::optional<InputScript> script;
  std::vector<InputEvent> fed;
  size_t scriptIndex = 0;
  int scriptFrame = 0;
  bool platformChecked = false;
  // SDL finger ids are large and device-made; the game sees small ids, lowest free first.
  std::map<SdlFinger, int> fingerIds;
};

}  // namespace engine
