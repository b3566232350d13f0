/*
 * Runs a timing game in which the swing position alone picks the box. Show starts a looping tween
 * that feeds SetHorizontalMoveValue, which places the ball, finds a box through GetCurrBoxIndex
 * and BoxAt, and copies its factor into multiplier_. Stop ends the swing, so the factor stays as
 * last written, and plays a drop into the box found from currValue_. Swing and drop share the one
 * sequence ani, so both starts go through StopAni first. Show, Hide, Stop and SetSphere call
 * Initialize themselves and do not depend on Awake having run.
 */
#include "src/ui/MiniGameBonusBoxes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/ball/views/VisualSphereBaseController.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/foundation/Utils.h"

namespace game {
namespace {

constexpr std::string_view TAG = "[MiniGameBonusBoxes] ";
constexpr std::string_view COLOR = "_Color";

// Gives null for a missing transform, an index past the last child or a child without a renderer;
// UpdateColors tests for that and skips the part.
engine::Material* OwnMaterialOfChild(engine::Transform* transform, int child) {
  if (!transform || child >= transform->GetChildCount()) return nullptr;
  auto* renderer = transform->GetChild(child)->GetGameObject()->GetComponent<engine::Renderer>();
  return renderer ? renderer->GetMaterial(0) : nullptr;
}

engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
  t = engine::Mathf::Clamp01(t);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Both lambdas share ownership of the value because they outlive this call. The step receives the
// eased value, not the elapsed fraction: with InSine, half the duration gives about 0.29.
engine::Tween Progress(float duration, engine::EaseType ease, std::function<void(float)> step) {
  auto value = std::make_shared<float>(0.f);
  return engine::Tweens::To([value] { return *value; },
                            [value, step = std::move(step)](const float& v) {
                              *value = v;
                              step(v);
                            },
                            1.f, duration)
      .SetEase(ease);
}

}  // namespace

void MiniGameBonusBoxesBox::Awake() {
  TakeMaterials();
  UpdateColors();
}

void MiniGameBonusBoxesBox::TakeMaterials() {
  if (materialsTaken_) return;
  // Set before the lookups, so one that finds nothing is not tried again.
  materialsTaken_ = true;
  // Each box paints its own copies: the boxes share one material in the layout.
  theTextMaterial = OwnMaterialOfChild(GetTransform(), 0);
  theBoxMaterial = OwnMaterialOfChild(GetTransform(), 1);
}

void MiniGameBonusBoxesBox::UpdateColors() {
  // Colours may be asked for before Awake, so the materials are fetched on demand.
  TakeMaterials();
  ++colorWrites_;
  if (theTextMaterial) {
    theTextMaterial->SetColor(COLOR, isHighlighted ? colorTextHighLight : colorTextNormal);
  }
  if (theBoxMaterial) theBoxMaterial->SetColor(COLOR, isHighlighted ? colorHighLight : colorNormal);
}

void MiniGameBonusBoxesBox::SetHighlighted(bool state) {
  if (state == isHighlighted) return;
  isHighlighted = state;
  UpdateColors();
}

// Reports the first fault found. The reasons are string literals, so the returned view stays
// valid. The upper limit also serves the wheel, which divides 360 by the box count in whole
// numbers: 361 boxes would give a step of 0.
std::string_view BonusBoxesLayoutFault(
    const std::vector<engine::Ref<MiniGameBonusBoxesBox>>& boxes) {
  if (boxes.empty()) return "no boxes";
  if (boxes.size() > static_cast<size_t>(MiniGameBonusBoxes::MAX_BOXES)) {
    return "more than 360 boxes";
  }
  for (const engine::Ref<MiniGameBonusBoxesBox>& box : boxes) {
    if (!box) return "a box is missing";
    if (box->multiplier < 1) return "a box has no multiplier";
  }
  return {};
}

// Leaves out the run-time state; with `initialized` false, the copy checks its boxes and reads its
// ball's scale itself.
MiniGameBonusBoxes::MiniGameBonusBoxes(const MiniGameBonusBoxes& other)
    : engine::Component(other),
      theCamera(other.theCamera),
      particles(other.particles),
      boxes(other.boxes),
      theBall(other.theBall),
      sphereController(other.sphereController),
      angle(other.angle),
      circRadius(other.circRadius),
      circCenterZ(other.circCenterZ),
      ballH(other.ballH),
      ballDrop(other.ballDrop) {}

void MiniGameBonusBoxes::Awake() { Initialize(); }

// The tween callbacks hold a plain `this`, so they must not outlive the component.
void MiniGameBonusBoxes::OnDestroy() { ani.Kill(); }

void MiniGameBonusBoxes::Initialize() {
  if (initialized) return;
  initialized = true;
  // Read once, before a drop can shrink the ball; Show restores the ball from it.
  if (theBall) initScale = theBall->GetLocalScale();
  const std::string_view fault = BonusBoxesLayoutFault(boxes);
  layoutValid_ = fault.empty();
  if (!layoutValid_) {
    engine::Log::Error(std::string(TAG) + "bad layout on \"" + GetName() +
                       "\": " + std::string(fault) + "; the claim keeps x" +
                       std::to_string(FALLBACK_MULTIPLIER));
  }
}

// Maps the swing to five places: v = -1 gives 4, 0 gives 2 and 1 gives 0. Ties go to the even box:
// v = 0.25 makes 2.5, which rounds to 2 and gives box 2, while v = 0.75 makes 3.5, which rounds to
// 4 and gives box 0.
int MiniGameBonusBoxes::GetCurrBoxIndex(float v) {
  return 4 - static_cast<int>(engine::Mathf::RoundToEven((v + 1) * 2));
}

MiniGameBonusBoxesBox* MiniGameBonusBoxes::BoxAt(int index) const {
  if (!layoutValid_) return nullptr;
  // A row shorter than five reuses its last box: with three boxes, indexes 3 and 4 both give box
  // 2. The valid layout guarantees at least one box, so the upper bound is not negative.
  index = std::clamp(index, 0, static_cast<int>(boxes.size()) - 1);
  return boxes[static_cast<size_t>(index)].Get();
}

void MiniGameBonusBoxes::Show() {
  Initialize();
  GetGameObject()->SetActive(true);
  StopAni();
  // Lets Stop choose a box again; until this is cleared, further calls to Stop return early.
  enterBox = nullptr;
  if (theBall) theBall->SetLocalScale(initScale);
  SetHorizontalMoveValue(-1);
  auto sweep = [this](float from, float to) {
    return engine::Tweens::To([from] { return from; },
                              [this](const float& v) { SetHorizontalMoveValue(v); }, to,
                              SWING_SECONDS)
        .SetEase(engine::EaseType::InOutSine);
  };
  ani = engine::Tweens::CreateSequence();
  ani.SetLink(GetGameObject());
  ani.Append(sweep(-1, 1));
  ani.Append(sweep(1, -1));
  // The second sweep ends where the first begins, so restarting the loop makes no jump.
  ani.SetLoops(-1, engine::LoopType::Restart);
  ani.Play();
}

void MiniGameBonusBoxes::Hide() {
  Initialize();
  ani.Kill();
  ani = engine::Sequence();
  entering_ = false;
  GetGameObject()->SetActive(false);
}

void MiniGameBonusBoxes::SetHorizontalMoveValue(float v) {
  currValue_ = v;
  const float theta = angle * v * engine::Mathf::DEG2RAD;
  // Lowest over a box centre (every half of the swing's half), highest between two boxes.
  const float t = 2 * std::fabs(v);
  // For v = 0.25, t and f are 0.5 and the height is ballH; for v = 0.5, t is 1, f is 0 and the
  // height is ballH - ballDrop.
  const float f = t - std::floor(t);
  if (theBall) {
    theBall->SetLocalPosition({circRadius * std::sin(theta),
                               ballH - 2 * ballDrop * std::fabs(f - 0.5f),
                               circCenterZ + circRadius * std::cos(theta)});
  }
  MiniGameBonusBoxesBox* current = BoxAt(GetCurrBoxIndex(v));
  // With a bad layout the ball still moves, but nothing lights up and multiplier_ keeps its value.
  if (!current) return;
  for (const engine::Ref<MiniGameBonusBoxesBox>& box : boxes) {
    if (box) box->SetHighlighted(box.Get() == current);
  }
  multiplier_ = current->multiplier;
}

void MiniGameBonusBoxes::StopAni() {
  if (particles) {
    particles->Stop(true);
    particles->Clear();
    particles->GetGameObject()->SetActive(false);
  }
  ani.Kill();
  ani = engine::Sequence();
  entering_ = false;
  // A pulse leaves its box raised and enlarged, or halfway if cut short, so the boxes return to
  // height 0 and scale 1 here.
  for (const engine::Ref<MiniGameBonusBoxesBox>& box : boxes) {
    if (!box) continue;
    engine::Transform* transform = box->GetTransform();
    transform->SetLocalScale({1, 1, 1});
    engine::Vector3 position = transform->GetLocalPosition();
    position.y = 0;
    transform->SetLocalPosition(position);
  }
}

void MiniGameBonusBoxes::Stop() {
  Initialize();
  // A claim asked again after one that did not pay keeps the box the ball went into.
  if (enterBox) return;
  StopAni();
  MiniGameBonusBoxesBox* box = BoxAt(GetCurrBoxIndex(currValue_));
  enterBox = box;
  // The swing has already ended at this point; without a box or ball no drop follows.
  if (!box || !theBall) return;
  // Read after StopAni, so this is the resting position and not one left by a pulse.
  const engine::Vector3 at = box->GetTransform()->GetLocalPosition();
  enterFrom = theBall->GetLocalPosition();
  enterToAbove = {at.x, at.y + 2, at.z};
  enterToInside = {at.x, at.y - 0.3f, at.z};
  if (particles) particles->GetTransform()->SetLocalPosition(at);

  entering_ = true;
  burstDone_ = false;
  const engine::Ref<MiniGameBonusBoxesBox> target = box;
  ani = engine::Tweens::CreateSequence();
  ani.SetLink(GetGameObject());
  // The drop's timeline in seconds: rise 0 to 0.3, fall 0.3 to 0.6, box pulse 0.4 to 0.8. The
  // pulse reaches its lowest point, y = -0.3, at 0.6, just as the ball arrives at that depth.
  ani.Insert(0, Progress(0.3f, engine::EaseType::OutSine, [this](float p) {
               if (theBall) theBall->SetLocalPosition(Lerp(enterFrom, enterToAbove, p));
             }));
  ani.Insert(0.3f, Progress(0.3f, engine::EaseType::InSine, [this](float p) {
               if (!theBall) return;
               theBall->SetLocalPosition(Lerp(enterToAbove, enterToInside, p));
               // Several steps pass this threshold, so the flag keeps the burst and the finish
               // event to one per drop. As p is eased, it is crossed about halfway through the
               // fall.
               if (p > 0.3f && !burstDone_) {
                 burstDone_ = true;
                 if (particles) {
                   particles->GetGameObject()->SetActive(true);
                   particles->Play();
                 }
                 UIPublicEvents::FireOnMiniGameFinish();
               }
               if (p > 0.7f) {
                 // Shrinks the ball over the last part of the fall: p = 0.85 gives half size, p =
                 // 1 gives zero. The max keeps rounding from turning the scale negative.
                 const float s = std::max(0.f, 1 - (p - 0.7f) / 0.3f);
                 theBall->SetLocalScale({initScale.x * s, initScale.y * s, initScale.z * s});
               }
             }));
  ani.Insert(0.4f, Progress(0.4f, engine::EaseType::Linear,
                            [this, target](float v) { SetSelectBox(target.Get(), v); }));
  ani.AppendCallback([this] { entering_ = false; });
  ani.Play();
}

// At v = 0.25, p is 0.5 and OutQuad gives 0.75, so y is -0.225 and the scale 1.075. Both halves
// meet at y = -0.3 and scale 1.1, so there is no jump at v = 0.5. The wheel game uses this pulse
// too.
void MiniGameBonusBoxes::SetSelectBox(MiniGameBonusBoxesBox* box, float v) {
  if (!box) return;
  auto eased = [](float from, float to, float p) {
    return from + (to - from) * engine::Ease::Evaluate(engine::EaseType::OutQuad, p);
  };
  float y = 0;
  float scale = 1;
  if (v <= 0.5f) {
    const float p = engine::Mathf::Clamp01(2 * v);
    y = eased(0, -0.3f, p);
    scale = eased(1, 1.1f, p);
  } else {
    const float p = engine::Mathf::Clamp01(2 * (v - 0.5f));
    y = eased(-0.3f, 0.3f, p);
    scale = eased(1.1f, 1.15f, p);
  }
  engine::Transform* transform = box->GetTransform();
  engine::Vector3 position = transform->GetLocalPosition();
  position.y = y;
  transform->SetLocalPosition(position);
  transform->SetLocalScale({scale, scale, scale});
}

void MiniGameBonusBoxes::SetSphere(VisualSphereBaseController* controller) {
  Initialize();
  sphereController = controller;
  if (!theBall || !controller) return;
  engine::Transform* view = controller->GetTransform();
  // Counting down keeps the remaining indexes right even if a child leaves the list at once. The
  // new view is spared, since it may already hang here from an earlier call.
  for (int i = theBall->GetChildCount() - 1; i >= 0; --i) {
    engine::Transform* child = theBall->GetChild(i);
    if (child != view) engine::Destroy(child->GetGameObject());
  }
  view->SetParent(theBall.Get(), false);
  view->SetLocalPosition({0, 0, 0});
  view->SetLocalEulerAngles({0, 180, 0});
  view->SetLocalScale({1, 1, 1});
  controller->Show();
  // Runs after the view is attached, so that the view takes the ball's layer too.
  Utils::SetLayerWithChildren(theBall.Get(), theBall->GetGameObject()->GetLayer());
  if (auto* placeholder = theBall->GetGameObject()->GetComponent<engine::Renderer>()) {
    placeholder->SetEnabled(false);
  }
}

}  // namespace game
