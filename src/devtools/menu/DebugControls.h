#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "src/devtools/menu/SecretGesture.h"

namespace game {

class Economy;
class SharedData;
class StateMachine;

// The hidden developer menu every build carries: an overlay opened by the tap gesture in the
// top strip, with the progress reset, interface hiding (the automatic play mode), level unlock,
// coins, fake ads, a test interstitial, season and A/B switches and the power-up switch; the
// respawn panel shows beside it while it is open. The flags the rest of the game reads live in
// DeveloperFlags and AdController::debugYESADS; this component is their one writer.
class DebugControls : public engine::GuiBehaviour {
 public:
  static constexpr const char* OBJECT_NAME = "DEBUG Controls";
  static constexpr int TAPS_NEEDED = 20;
  static constexpr int COINS_STEP = 1000;
  // The overlay may run several passes in one frame (a screenshot draws again): one press acts
  // once.
  static constexpr uint64_t NO_FRAME = ~uint64_t{0};

  enum class Entry {
    OpenClose,
    Reset,
    Interface,
    Level,
    CoinsLabel,
    CoinsDown,
    CoinsUp,
    FakeAds,
    Interstitial,
    Season,
    SeasonUser,
    SeasonItems,
    SeasonMilestones,
    PhysicsMode,
    WeekendEvent,
    MissionsAB,
    LevelGeneratorAB,
    Version,
  };
  // One entry as this pass draws it: top-left pixel rectangle, colour, and whether it is a
  // button (else a label).
  struct Drawn {
    Entry entry;
    std::string label;
    engine::Color color;
    engine::Rect rect;
    bool button = true;
  };

  std::string ppKeyCheater = "useddebugmenu";
  StateMachine* stateMachine = nullptr;
  SharedData* shared = nullptr;
  Economy* economy = nullptr;
  engine::Ref<engine::GameObject> debugRespawner;
  bool showDebugRespawner = true;
  bool showMenu = false;
  bool useSecretGestureForMenu = true;
  bool hide_All_UI = false;
  bool hide_GUI = false;
  SecretGesture gesture;
  float standardButtonHeight = 0;
  float standardButtonWidth = 0;

  void Start() override;
  void Update() override;
  void OnGUI() override;

  // The entries this pass draws on a screen of that size, in drawing order; empty while the
  // overlay draws nothing.
  std::vector<Drawn> Entries(int screenWidth, int screenHeight) const;
  // A press of the entry: what the button does.
  void Press(Entry entry);

  void ResetProgressAndReload();
  void SwitchCurrentPowerUp();

 private:
  void ApplyInterfaceHiding();
  void OnGestureOpened();
  void StepSeasonStatus();
  void StepAB(const char* key, int defaultValue, int last);
  uint64_t lastPressFrame = NO_FRAME;
};

}  // namespace game
