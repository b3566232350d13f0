/*
 * Fills a window background's material with everything its shader needs: rectangle size, picture,
 * tiled pattern and mask. Start creates the material if the layout gave none and then runs
 * SetValues, which Refresh repeats in full. The values are a snapshot taken during that call.
 */
#include "src/ui/UIAngledWindow.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIAngledWindow::Start() {
  Init();
  SetValues();
}

void UIAngledWindow::Init() {
  if (theMaterial) return;
  theMaterial = std::make_shared<engine::Material>(std::string(SHADER));
  theMaterial->name = "UIAngledWindow";
}

void UIAngledWindow::SetValues() {
  // Comes before ActiveSprite is read below, so that the texture and its dimensions are taken from
  // the new background.
  SetOverrideSprite(backgroundTexture);
  // Refresh can be called before Start has run, so the material is made on demand.
  if (!theMaterial) Init();
  const engine::RectTransform* rect = GetRectTransform();
  const engine::Rect r = rect ? rect->GetRect() : engine::Rect();
  theMaterial->SetFloat("_ImageWidth", r.width);
  theMaterial->SetFloat("_ImageHeight", r.height);
  const std::shared_ptr<engine::Sprite>& active = ActiveSprite();
  if (active && active->texture) {
    theMaterial->SetFloat("_MainTexWidth", static_cast<float>(active->texture->Width()));
    theMaterial->SetFloat("_MainTexHeight", static_cast<float>(active->texture->Height()));
    theMaterial->SetTexture("_MainTex", active->texture);
  }
  if (patternTexture) {
    const int patternPixels = patternTexture->Width();
    // The width divides both axes below, so zero must not get through. A 64 pixel wide pattern on
    // a 400 by 100 rectangle gets a scale of 12.5 by 3.125.
    if (patternPixels > 0) {
      theMaterial->SetTexture("_TileTex", patternTexture);
      // Square pattern cells: as many rows per unit of height as columns per unit of width.
      theMaterial->SetTextureScale(
          "_TileTex",
          engine::Vector2(patternTilling * r.width / static_cast<float>(patternPixels),
                          patternTilling * r.height / static_cast<float>(patternPixels)));
      theMaterial->SetColor("_IgnoreColor", patternIgnoreColor);
    } else {
      engine::Log::Warning("[UIAngledWindow] " + GetGameObject()->GetName() +
                           ": the pattern has no pixels; drawn without it");
    }
  }
  theMaterial->SetTexture("_MaskTex", maskTexture);
  SetMaterial(theMaterial);
}

void UIAngledWindow::Refresh() { SetValues(); }

}  // namespace game
