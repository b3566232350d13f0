/*
 * Draws the tutorials' shared overlay and keeps one instance of it through Single. Awake claims
 * that place and hides every part; tutorials then switch the parts on through the setters.
 * Vignette and label background fade by tweens that call back into this object, so OnDestroy kills
 * them before giving up the place.
 */
#include "src/ui/tutorials/UITutorial.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

void SetAlpha(engine::Graphic& graphic, float alpha) {
  engine::Color color = graphic.GetColor();
  color.a = alpha;
  graphic.SetColor(color);
}

void ShowObject(engine::Component* component, bool state) {
  if (component) component->GetGameObject()->SetActive(state);
}

}  // namespace

UITutorial* UITutorial::instance() {
  if (UITutorial* held = Single<UITutorial>::Get()) return held;
  UITutorial* found =
      ResourceHandler::FindOrInstantiateWith<UITutorial>(OBJECT_NAME, TEMPLATE_PATH);
  // Only a found overlay is held, so after a failure the next call searches again.
  if (found) Single<UITutorial>::Set(found);
  return found;
}

UITutorial* UITutorial::Existing() { return Single<UITutorial>::Get(); }

// Copies the wired references only. The tweens stay behind because their callbacks capture the
// source object, and vignetteAlpha starts at 0.
UITutorial::UITutorial(const UITutorial& other)
    : engine::Component(other),
      canvasCamera(other.canvasCamera),
      canvasRT(other.canvasRT),
      hand(other.hand),
      handImage(other.handImage),
      vignette(other.vignette),
      labelTop(other.labelTop),
      labelBottom(other.labelBottom),
      labelBottomBg(other.labelBottomBg) {}

void UITutorial::Awake() {
  Single<UITutorial>::Claim(this);
  SetVignetteAlpha(0);
  SetHandAlpha(0);
  ShowObject(labelTop.Get(), false);
  ShowObject(labelBottom.Get(), false);
  ShowObject(labelBottomBg.Get(), false);
}

void UITutorial::OnDestroy() {
  vignetteAni.Kill();
  labelBottomBgAni.Kill();
  Single<UITutorial>::Release(this);
}

void UITutorial::SetVignetteAlpha(float alpha) {
  // Stored before the image check: the fade reads its current value from here, even with no image
  // wired.
  vignetteAlpha = alpha;
  if (!vignette) return;
  SetAlpha(*vignette, alpha);
  ShowObject(vignette.Get(), alpha > VISIBLE_ALPHA);
}

void UITutorial::SetVignetteActive(bool state) {
  // Two fades at once would both write the alpha. The new one goes on from the present value:
  // switched off at 0.4, it runs from 0.4 to 0 without a jump.
  vignetteAni.Kill();
  vignetteAni = engine::Tweens::To([this] { return vignetteAlpha; },
                                   [this](const float& alpha) { SetVignetteAlpha(alpha); },
                                   state ? VIGNETTE_ON_ALPHA : 0.0f, VIGNETTE_FADE_SECONDS)
                    .SetEase(state ? engine::EaseType::OutSine : engine::EaseType::InSine)
                    .SetLink(GetGameObject());
}

void UITutorial::SetHandAlpha(float alpha) {
  if (!handImage) return;
  SetAlpha(*handImage, alpha);
  // Switches the whole hand object when one is wired, otherwise just the image's own object.
  ShowObject(hand ? static_cast<engine::Component*>(hand.Get()) : handImage.Get(),
             alpha > VISIBLE_ALPHA);
}

float UITutorial::GetHandAlpha() const { return handImage ? handImage->GetColor().a : 0; }

void UITutorial::SetHandAtScreenPoint(const engine::Vector3& screenPoint) {
  if (!hand) return;
  const std::optional<engine::Vector2> local =
      canvasRT ? engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     *canvasRT, {screenPoint.x, screenPoint.y}, canvasCamera.Get())
               : std::nullopt;
  if (!local) {
    hand->GetGameObject()->SetActive(false);
    return;
  }
  // This turns the hand on whatever its alpha, while SetHandAlpha turns it off at 0.01 or less, so
  // the later of the two calls decides.
  hand->GetGameObject()->SetActive(true);
  hand->GetTransform()->SetLocalPosition({local->x, local->y, 0});
}

void UITutorial::SetActiveLabelBottom(bool state, const std::string& text, float bgAlpha) {
  if (labelBottom) {
    labelBottom->SetText(text);
    labelBottom->GetGameObject()->SetActive(state);
  }
  if (!labelBottomBg) return;
  const bool showBg = state && bgAlpha > VISIBLE_BG_ALPHA;
  engine::GameObject* bg = labelBottomBg->GetGameObject();
  // Fades in only from hidden. A background already on screen keeps its alpha or its running fade,
  // so a change of text does not make it flicker.
  if (showBg && !bg->IsActiveInHierarchy()) {
    // Hiding does not stop a fade, so one cut short may still be held here.
    labelBottomBgAni.Kill();
    SetAlpha(*labelBottomBg, 0);
    bg->SetActive(true);
    labelBottomBgAni =
        engine::Tweens::To([this] { return labelBottomBg ? labelBottomBg->GetColor().a : 0.0f; },
                           [this](const float& alpha) {
                             if (labelBottomBg) SetAlpha(*labelBottomBg, alpha);
                           },
                           bgAlpha, LABEL_BG_FADE_SECONDS)
            .SetLink(bg);
    return;
  }
  // Hiding is immediate, with no fade out.
  bg->SetActive(showBg);
}

void UITutorial::SetActiveLabelTop(bool state, const std::string& text) {
  if (!labelTop) return;
  labelTop->SetText(text);
  labelTop->GetGameObject()->SetActive(state);
}

std::string UITutorial::ShownLabelBottom() const {
  if (!labelBottom || !labelBottom->GetGameObject()->IsActiveSelf()) return {};
  return labelBottom->GetText();
}

}  // namespace game
