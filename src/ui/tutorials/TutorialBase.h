#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/level/Level.h"
#include "src/level/TutorialZone.h"
#include "src/ui/tutorials/BezierCurveMover.h"

namespace game {

class CollectableContainer;
class Gameplay;
class UITutorial;

// What every in-level tutorial shares: the zone it watches, the overlay it draws on, the hand's
// looped gesture, swipe counting and the facing test. A tutorial hears its zone while enabled.
class TutorialBase : public CustomBehaviour, public TutorialBehaviour {
 public:
  // Hand positions are fractions of the screen from the lower left.
  struct HandPath {
    engine::Vector2 from{0, 0};
    engine::Vector2 to{0, 0};
    float duration = 1.2f;
    engine::EaseType ease = engine::EaseType::InQuad;
    engine::LoopType loop = engine::LoopType::Restart;
    // Held after each stroke (yoyo paths hold at both ends).
    float pause = 0;
  };
  static constexpr float HAND_START_DELAY = 0.2f;
  static constexpr float DEFAULT_BG_ALPHA = 0.333f;
  // A touch must last more than this many frames to count as a swipe.
  static constexpr int MIN_SWIPE_FRAMES = 3;

  engine::Ref<Level> level;
  engine::Ref<TutorialZoneTrigger> tutorialZoneTrigger;
  // Guided tutorials slide the ball here; the left-right hand follows these paths.
  engine::Ref<engine::Transform> ballSnapLocation;
  std::vector<engine::Ref<BezierCurveMover>> curveMovers;
  bool isInsideTutorialZone = false;
  bool tutorialActive = false;
  int gestureStartFrame = -1;
  int gesturesCount = 0;
  engine::Sequence ani;

  TutorialBase() = default;
  // A copy starts outside its zone, hidden and unsubscribed.
  TutorialBase(const TutorialBase& other);

  // The scene's hub and overlay (none when missing; the overlay's loader logged why).
  Gameplay* gameplay() const;
  UITutorial* uiTutorial() const;

  void PrepareForGame(Level& owner) override { level = &owner; }
  void OnLevelStart() override {}
  void OnLevelReset() override {}

  void OnEnable() override;
  // A tutorial that no longer hears its zone ends what it shows (the hub's autopilot and input
  // included), or it would stay up with nothing to take it down.
  void OnDisable() override;
  void OnDestroy() override;

  // Only while showing; a finished tutorial ignores it.
  virtual void FinishTutorial() = 0;

  // What the report shows: the class's name and the hint as it is now.
  virtual std::string_view TutorialName() const = 0;
  std::string ShownLabel() const;

  // The hand's visibility over one stroke, v from 0 to 1: in at the start, out from 0.35.
  static float HandAlpha(float v);
  // The first finger's phase this frame; without fingers, the left mouse button stands in.
  static std::optional<engine::TouchPhase> PointerPhase();
  // The game camera's forward on the ground plane, unit length (zero when looking straight
  // down or without a camera).
  engine::Vector3 CameraForwardFlat() const;
  // c . f above the threshold, f the given forward flattened (and normalised) when asked.
  bool IsFacing(const engine::Vector3& forward, bool flatten, float threshold) const;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("level", &TutorialBase::level),
                           engine::Field("tutorialZoneTrigger", &TutorialBase::tutorialZoneTrigger),
                           engine::Field("ballSnapLocation", &TutorialBase::ballSnapLocation),
                           engine::Field("curveMovers", &TutorialBase::curveMovers));
  }

 protected:
  virtual void OnZoneEnter() = 0;
  virtual void OnZoneExit() = 0;

  // Loops the hand along the path from HAND_START_DELAY on.
  void StartHandAni(const HandPath& path);
  void StopHandAni();
  void PlaceHand(const HandPath& path, float v);
  // Counts a swipe at the end of a touch whose start this tutorial saw more than
  // MIN_SWIPE_FRAMES frames ago.
  void CountSwipes();
  // The bottom hint, skipped when it shows that text already (its background would not fade
  // again anyway, and the label keeps its layout).
  void ShowLabel(const std::string& text, float bgAlpha);
  // On the overlay that exists; hiding never makes one.
  void HideLabel();
  void HideHand();
  // The level's pickup placeholders inside the zone: those where the zone's trigger is among the
  // first three colliders found within `radius` of the placeholder.
  std::vector<CollectableContainer*> ZoneCollectables(float radius) const;

 private:
  engine::EventToken enterToken{};
  engine::EventToken exitToken{};
  engine::Ref<TutorialZoneTrigger> subscribed;
};

}  // namespace game
