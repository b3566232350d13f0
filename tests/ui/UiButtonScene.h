#pragma once

// The button tests' world: the interface harness, a preference store so the haptics switch reads
// as on (a fresh install after start-up), and one log that the click sound's event, the haptics
// device and the owners' callbacks all write to, so their order shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/HapticsService.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/services/HapticFeedback.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiHarness.h"

namespace game::testing {

using Log = std::shared_ptr<std::vector<std::string>>;

// Writes "haptic" for the selection pattern, "haptic <n>" for any other.
class LoggingHaptics : public engine::HapticsService {
 public:
  explicit LoggingHaptics(Log log) : log(std::move(log)) {}
  void Play(engine::HapticPattern pattern) override {
    log->push_back(pattern == engine::HapticPattern::Selection
                       ? std::string("haptic")
                       : "haptic " + std::to_string(static_cast<int>(pattern)));
  }
  Log log;
};

class UiButtonScene : public UiHarnessTest {
 protected:
  UiButtonScene() {
    engine::Prefs::Open(folder.Path() / "prefs.db");
    HapticFeedback::Init();
    // The device outlives the test (the platform services keep it), so it shares the log.
    engine::PlatformServices::Get().SetHaptics(std::make_unique<LoggingHaptics>(log));
    clicked = UIPublicEvents::OnUIButtonClicked().Add([l = log] { l->push_back("clicked"); });
  }
  ~UiButtonScene() override {
    UIPublicEvents::OnUIButtonClicked().Remove(clicked);
    engine::Prefs::Close();
  }

  // A tappable button object of the given kind: rectangle, image, toolkit button, then the
  // element, which wires itself as it wakes.
  template <class T>
  T* MakeButton(const std::string& name, engine::Vector2 size = {300, 120},
                engine::Vector2 at = {0, 0}, engine::Component* parent = nullptr) {
    engine::RectTransform* rect = ui.Rect(name, parent, size, at);
    rect->GetGameObject()->AddComponent<engine::Image>();
    rect->GetGameObject()->AddComponent<engine::Button>();
    return rect->GetGameObject()->AddComponent<T>();
  }

  // The log since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> taken = *log;
    log->clear();
    return taken;
  }

  void Press(const engine::RectTransform* rect) { Pointer(rect, "mouseDown"); }
  void Release(const engine::RectTransform* rect) { Pointer(rect, "mouseUp"); }

  engine::testing::TempFolder folder;
  Log log = std::make_shared<std::vector<std::string>>();
  engine::EventToken clicked;

 private:
  void Pointer(const engine::RectTransform* rect, const char* type) {
    const engine::Vector2 at = UiHarness::ScreenCentre(rect);
    ui.Play(std::string("[{\"frame\": 0, \"type\": \"") + type + "\", \"button\": 0, \"x\": " +
            std::to_string(at.x) + ", \"y\": " + std::to_string(at.y) + "}]");
  }
};

}  // namespace game::testing
