/*
 * Turns a wheel during play and lights its slots by swapping materials. The wheel owns one list of
 * material copies; each slot collider takes its unlit material from that list in Awake, makes a
 * lit clone, and puts one or the other back through SetMaterial. A highlight is a tween sequence
 * that calls SetOn and SetLabelScale over time.
 */
#include "src/level/Roullete.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

const engine::Vector3 WHEEL_AXIS{0, 1, 0};

}  // namespace

std::vector<std::shared_ptr<engine::Material>>& Roullete::sharedMaterials() {
  engine::Renderer* renderer = wheelRenderer.Get();
  // The flag is set only once there is a renderer, so an early call without one is tried again
  // later.
  if (!materialsCopied && renderer) {
    materialsCopied = true;
    _sharedMaterials.clear();
    for (const auto& material : renderer->GetSharedMaterials()) {
      // Empty slots stay in the list as null, so indices keep matching the renderer's.
      _sharedMaterials.push_back(material ? material->Clone() : nullptr);
    }
    renderer->SetSharedMaterials(_sharedMaterials);
  }
  return _sharedMaterials;
}

void Roullete::SetMaterial(int materialIndex, std::shared_ptr<engine::Material> material) {
  std::vector<std::shared_ptr<engine::Material>>& materials = sharedMaterials();
  if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size())) {
    engine::Log::Error("[Roullete] " + GetGameObject()->GetName() + " has no material slot " +
                       std::to_string(materialIndex));
    return;
  }
  materials[static_cast<size_t>(materialIndex)] = std::move(material);
  if (engine::Renderer* renderer = wheelRenderer.Get()) renderer->SetSharedMaterials(materials);
}

void Roullete::FixedUpdate() {
  if (!isActive) return;
  if (engine::Transform* disc = wheel.Get()) {
    // At 45 degrees per second and a step of 0.02 s this is 0.9 degrees, a full turn in 8 s.
    disc->Rotate(WHEEL_AXIS, rotateSpeed * engine::Time::FixedDeltaTime(), engine::Space::Self);
  }
}

void Roullete::OnLevelReset() {
  isActive = false;
  // The upper end is exclusive, so the + 1 lets 269 come up.
  const int turn = engine::Random::Range(RESET_TURN_MIN, RESET_TURN_MAX + 1);
  if (engine::Transform* disc = wheel.Get()) {
    disc->Rotate(WHEEL_AXIS, static_cast<float>(turn), engine::Space::Self);
  }
}

void Roullete::OnLevelStart() { isActive = true; }

engine::Color RoulleteCollider::LitColor(const engine::Color& color) {
  float h = 0;
  float s = 0;
  float v = 0;
  engine::Color::RGBToHSV(color, h, s, v);
  // A colour of (0.8, 0.4, 0.4) has saturation 0.5 and value 0.8; with 0.25 and 1.6 it becomes
  // (1.6, 1.2, 1.2).
  engine::Color lit = engine::Color::HSVToRGB(h, s / 2, v * 2);
  // HSV carries no alpha, so it is copied over from the source colour.
  lit.a = color.a;
  return lit;
}

void RoulleteCollider::Awake() {
  engine::Transform* slot = transform();
  if (!roullete) {
    // The search starts at the grandparent and goes up, so an unset wheel is found only for a slot
    // at least two levels deep.
    engine::Transform* parent = slot->GetParent();
    engine::Transform* grandparent = parent ? parent->GetParent() : nullptr;
    if (grandparent) roullete = grandparent->GetGameObject()->GetComponentInParent<Roullete>();
  }
  if (!snapPoint && slot->GetChildCount() > 0) snapPoint = slot->GetChild(0);
  if (engine::Transform* number = label.Get()) labelScale = number->GetLocalScale();

  Roullete* wheel = roullete.Get();
  if (!wheel) {
    engine::Log::Error("[RoulleteCollider] " + GetGameObject()->GetName() + " is on no wheel");
    return;
  }
  // A wheel placed by the level tools keeps its content materials, so the level they write names
  // them; the lit copies are made when the level comes to life.
  if (engine::Application::IsAuthoringMode()) return;
  // The first slot to get here makes the wheel's copies, so the order in which slots wake does not
  // matter.
  std::vector<std::shared_ptr<engine::Material>>& materials = wheel->sharedMaterials();
  if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size()) ||
      !materials[static_cast<size_t>(materialIndex)]) {
    engine::Log::Error("[RoulleteCollider] " + GetGameObject()->GetName() +
                       " names no material of its wheel: " + std::to_string(materialIndex));
    return;
  }
  materialOff = materials[static_cast<size_t>(materialIndex)];
  materialOn = materialOff->Clone();
  // Taken by value before the renaming: "red" gives "off - red" and "on - red", not "on - off -
  // red".
  const std::string name = materialOff->name;
  materialOff->name = "off - " + name;
  materialOn->name = "on - " + name;
  colorOff = materialOff->GetColor("_Color");
  colorOn = LitColor(colorOff);
  materialOn->SetColor("_Color", colorOn);
  SetOn(false);
}

void RoulleteCollider::SetOn(bool state) {
  Roullete* wheel = roullete.Get();
  const std::shared_ptr<engine::Material>& material = state ? materialOn : materialOff;
  // Both materials are still null when Awake returned early, so such a slot ignores lighting.
  if (!wheel || !material) return;
  wheel->SetMaterial(materialIndex, material);
}

void RoulleteCollider::ShowHighlight() {
  StopHighlight();
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  // Lit at 0, 0.3 and 0.6 s, unlit at 0.15, 0.45 and 0.75 s; the last interval brings the length
  // to 0.9 s.
  for (int blink = 0; blink < BLINKS; ++blink) {
    sequence.AppendCallback([this] { SetOn(true); })
        .AppendInterval(BLINK_SECONDS)
        .AppendCallback([this] { SetOn(false); })
        .AppendInterval(BLINK_SECONDS);
  }
  // Inserted at 0 to run alongside the blinking. It starts from 1 even if an earlier highlight
  // left growth at 1.5.
  engine::Tween grow = engine::Tweens::To([this] { return growth; },
                                          [this](float scale) {
                                            growth = scale;
                                            SetLabelScale(scale);
                                          },
                                          LABEL_GROWN_SCALE, LABEL_GROW_SECONDS)
                           .From(1.0f)
                           .SetEase(engine::EaseType::OutBounce);
  sequence.Insert(0, grow);
  // Game time: as the play state eases the game to a stop the blinking slows with it, and the
  // slot is left lit.
  sequence.SetTimeScale(1);
  sequence.SetTarget(this);
  highlightSeq = sequence;
  highlightSeq.Play();
}

// Resets neither the light nor the label; a caller that wants the rest look also calls
// SetOn(false) and SetLabelScale(1).
void RoulleteCollider::StopHighlight() {
  if (highlightSeq.IsActive()) highlightSeq.Kill();
  highlightSeq = engine::Sequence();
}

void RoulleteCollider::SetLabelScale(float scale) {
  // Scales from the rest size, so repeated calls do not compound.
  if (engine::Transform* number = label.Get()) number->SetLocalScale(labelScale * scale);
}

// The sequence's callbacks hold this object's pointer, so it must not outlive the slot.
void RoulleteCollider::OnDestroy() { StopHighlight(); }

}  // namespace game
