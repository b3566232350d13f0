/*
 * Colours a glasses model and moves it between an off pose and an on pose. LUTGlasses owns the
 * material copies and the rim visibility, while LUTGlassesFX handles placing, palette and
 * animation. SetDetails comes first, because it captures the off pose that the transition setters
 * blend from. StartAni then drives those setters with a value between 0 (off) and 1 (on).
 */
#include "src/ui/LUTGlassesFX.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Ray.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/ColorUtils.h"

namespace game {

// The materials and the initialized flag are left out on purpose, so a copy clones its own on
// first use. With shared materials, colouring one pair of glasses would recolour the other.
LUTGlasses::LUTGlasses(const LUTGlasses& other)
    : engine::Component(other), main(other.main), rimL(other.rimL), rimR(other.rimR) {}

// Runs once. ShowRims and SetColors both call it first, so the two materials exist before anything
// colours them.
void LUTGlasses::Init() {
  if (initialized) return;
  initialized = true;
  const std::vector<std::shared_ptr<engine::Material>> source =
      main ? main->GetSharedMaterials() : std::vector<std::shared_ptr<engine::Material>>{};
  // A model short of its materials still colours something: plain ones stand in.
  materialRims =
      source.size() > 0 && source[0] ? source[0]->Clone() : std::make_shared<engine::Material>();
  materialLens =
      source.size() > 1 && source[1] ? source[1]->Clone() : std::make_shared<engine::Material>();
  if (source.size() < 2) {
    engine::Log::Warning("[LUTGlasses] " + GetGameObject()->GetName() +
                         ": the frame needs a frame and a lens material");
  }
  // Slot 0 is the frame and slot 1 the lens. The rim pieces get the same frame material object, so
  // one SetColor call tints them together with the frame.
  if (main) main->SetSharedMaterials({materialRims, materialLens});
  if (rimL) rimL->SetSharedMaterials({materialRims});
  if (rimR) rimR->SetSharedMaterials({materialRims});
}

void LUTGlasses::ShowRims(bool state) {
  Init();
  showingRims = state;
  if (rimL) rimL->GetGameObject()->SetActive(state);
  if (rimR) rimR->GetGameObject()->SetActive(state);
}

void LUTGlasses::SetColors(const engine::Color& rims, const engine::Color& lens) {
  Init();
  materialRims->SetColor(COLOR, rims);
  materialLens->SetColor(COLOR, lens);
}

// Takes over only the references and the palette. The callbacks in ani hold the original's this,
// so a copied sequence would still move the original's glasses.
LUTGlassesFX::LUTGlassesFX(const LUTGlassesFX& other)
    : engine::Component(other),
      glasses(other.glasses),
      theCamera(other.theCamera),
      glassesColors(other.glassesColors) {}

void LUTGlassesFX::SetDetails(const engine::Vector3& screenPosition,
                              const engine::Vector3& eulerAngles, const engine::Vector3& scale,
                              int roadTrip) {
  if (!glasses) {
    engine::Log::Error("[LUTGlassesFX] " + GetGameObject()->GetName() + ": no glasses to place");
    return;
  }
  engine::Transform* model = glasses->GetTransform();
  // Without a camera only the placing is skipped. Angles, scale and colours still apply, and the
  // current position becomes the off position.
  if (theCamera) {
    const engine::Ray ray = theCamera->ScreenPointToRay(screenPosition);
    model->SetPosition(ray.GetOrigin() + ray.GetDirection() * DISTANCE);
  } else {
    engine::Log::Error("[LUTGlassesFX] " + GetGameObject()->GetName() +
                       ": no camera; the glasses stay where they are");
  }
  model->SetEulerAngles(eulerAngles);
  model->SetLocalScale(scale);
  // Position and angles were set in world space but are read back as local values, because the
  // transition setters write local ones.
  glassesPositionOff = model->GetLocalPosition();
  glassesAnglesOff = model->GetLocalEulerAngles();
  glassesScaleOff = model->GetLocalScale();
  SetColor(roadTrip);
}

void LUTGlassesFX::SetColor(int roadTrip) {
  if (!glasses) return;
  // Road trips count from 1: with three entries, 1 to 3 read indices 0 to 2, while 0 and 4 get the
  // fallback pair.
  if (roadTrip >= 1 && roadTrip <= static_cast<int>(glassesColors.size())) {
    const GlassesColors& colors = glassesColors[static_cast<size_t>(roadTrip - 1)];
    glasses->SetColors(colors.rims, colors.lens);
    return;
  }
  // Fully transparent black stands in if a fallback string cannot be parsed.
  const engine::Color none(0, 0, 0, 0);
  glasses->SetColors(ColorUtils::FromHex(FALLBACK_RIMS).value_or(none),
                     ColorUtils::FromHex(FALLBACK_LENS).value_or(none));
}

void LUTGlassesFX::Show(bool showRims) {
  // Stopping a running animation leaves the glasses at the pose they had reached.
  StopAni();
  GetGameObject()->SetActive(true);
  if (glasses) glasses->ShowRims(showRims);
}

void LUTGlassesFX::Hide() { GetGameObject()->SetActive(false); }

void LUTGlassesFX::StopAni() {
  ani.Kill();
  ani = engine::Sequence();
}

// Both directions share this code and differ in the end values, the easing and what happens to the
// rims. The rims are on during the whole move, so taking the glasses off can hide them only on
// completion.
void LUTGlassesFX::StartAni(float duration, bool on) {
  StopAni();
  if (glasses) glasses->ShowRims(true);
  // Loaded from the constants at every start, so values written to these members from outside last
  // only until the next animation.
  glassesPositionOn = POSITION_ON;
  glassesAnglesOn = ANGLES_ON;
  glassesScaleOn = SCALE_ON;
  const float from = on ? 0.0f : 1.0f;
  const float to = on ? 1.0f : 0.0f;
  // Builds one tween that feeds its value to the given setter. The callbacks hold a bare this,
  // which is why the sequence is linked to this game object below.
  auto pose = [this, from, to, duration](void (LUTGlassesFX::*set)(float), engine::EaseType ease) {
    return engine::Tweens::To([from] { return from; },
                              [this, set](const float& v) { (this->*set)(v); }, to, duration)
        .SetEase(ease);
  };
  using engine::EaseType;
  ani = engine::Tweens::CreateSequence();
  ani.SetLink(GetGameObject());
  // Join runs the three tweens side by side over the same duration. An Out curve going on and the
  // matching In curve going off make the second move retrace the first backwards.
  ani.Join(pose(&LUTGlassesFX::SetTransitionPosition, on ? EaseType::OutSine : EaseType::InSine));
  ani.Join(pose(&LUTGlassesFX::SetTransitionRotation, on ? EaseType::OutQuad : EaseType::InQuad));
  ani.Join(pose(&LUTGlassesFX::SetTransitionScale, EaseType::Linear));
  if (!on) {
    ani.OnComplete([this] {
      if (glasses) glasses->ShowRims(false);
    });
  }
}

void LUTGlassesFX::ShowAniPutOn(float duration) { StartAni(duration, true); }

void LUTGlassesFX::ShowAniPutOff(float duration) { StartAni(duration, false); }

// At 0 the glasses are at the off position and at 1 at the on position. From x = 2 to x = -0.155,
// a value of 0.5 gives 0.9225.
void LUTGlassesFX::SetTransitionPosition(float value) {
  if (!glasses) return;
  const float t = std::clamp(value, 0.0f, 1.0f);
  glasses->GetTransform()->SetLocalPosition(glassesPositionOff +
                                            (glassesPositionOn - glassesPositionOff) * t);
}

void LUTGlassesFX::SetTransitionRotation(float value) {
  if (!glasses) return;
  // Both sets of angles become quaternions first, so the turn is blended as a whole and not axis
  // by axis.
  glasses->GetTransform()->SetLocalRotation(
      engine::Quat::Lerp(engine::Quat::Euler(glassesAnglesOff),
                         engine::Quat::Euler(glassesAnglesOn), std::clamp(value, 0.0f, 1.0f)));
}

void LUTGlassesFX::SetTransitionScale(float value) {
  if (!glasses) return;
  // The clamp keeps the scale between its two end poses for values outside 0 to 1.
  const float t = std::clamp(value, 0.0f, 1.0f);
  glasses->GetTransform()->SetLocalScale(glassesScaleOff + (glassesScaleOn - glassesScaleOff) * t);
}

}  // namespace game
