/*
 * Puts the campaign HUD into a fixed, believable state without running a level. Register hands
 * Fill and Shown to the preview list under NAME; Fill first hides the displays of other modes,
 * then shows and fills the campaign's own. Widgets missing from the registry are skipped, so a
 * partial layout still gives a picture.
 */
#include "src/ui/HudPreview.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/economy/Economy.h"
#include "src/foundation/Localization.h"
#include "src/foundation/SharedData.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"
#include "src/ui/UIStyle.h"

namespace game {
namespace {

constexpr const char* LIFE_ICON = "PreviewLife";

template <class Element>
void HideInstantly(const engine::Ref<Element>& element) {
  if (element) element->Hide(true);
}

// The campaign state puts a ball view on each held life's anchor; the preview puts the ball's
// icon there instead.
void PlaceLifeIcons(UI& registry, SharedData& shared) {
  // Without an economy there is no selected ball to ask for, so a fixed one stands in.
  const VantuSphereModels skin =
      shared.economy ? shared.economy->GetSelectedSphere() : VantuSphereModels::Quastel;
  for (size_t i = 0; i < registry.inGameSphereSlots.size(); ++i) {
    engine::RectTransform* slot = registry.inGameSphereSlots[i].Get();
    if (!slot) continue;
    // The icon is looked up by name so that filling the preview again reuses it instead of
    // stacking another on the slot.
    engine::Transform* icon = slot->GetTransform()->Find(LIFE_ICON);
    if (!icon) {
      engine::GameObject* object = engine::GameObject::Create(LIFE_ICON);
      // The icon takes over its slot's layer and size, and joins the slot without keeping its
      // former world placement.
      object->SetLayer(slot->GetGameObject()->GetLayer());
      object->GetTransform()->SetParent(slot->GetTransform(), false);
      auto* rect = object->AddComponent<engine::RectTransform>();
      rect->SetSizeDelta(slot->GetSizeDelta());
      auto* image = object->AddComponent<engine::Image>();
      image->SetSprite(SphereSprites::GetSprite(skin));
      // The icon is only a picture and must not catch taps meant for the controls around it.
      image->raycastTarget = false;
      // Under the cross.
      object->GetTransform()->SetSiblingIndex(0);
      icon = object->GetTransform();
    }
    // With three lives, slots 0 to 2 show their icon and any further slot keeps its own switched
    // off.
    icon->GetGameObject()->SetActive(static_cast<int>(i) < HudPreview::LIVES);
  }
}

}  // namespace

void HudPreview::Register() { UIScreenPreviews::RegisterSet(NAME, Fill, Shown); }

bool HudPreview::Shown(const UI& registry) {
  const LevelProgressDisplay* bar = registry.levelProgressDisplay.Get();
  // The bar's own flag is not enough: an inactive parent would still keep it off screen.
  return bar && bar->isVisible && bar->GetGameObject()->IsActiveInHierarchy();
}

void HudPreview::Fill(UI& registry, SharedData& shared) {
  // Hidden instantly, so no closing animation runs into the still picture.
  HideInstantly(registry.levelProgressDisplayPortals);
  HideInstantly(registry.levelProgressDisplayRaces);
  HideInstantly(registry.inGameNotificationLabel);
  HideInstantly(registry.inGameWarningLabel);
  HideInstantly(registry.coinPotPopup);
  HideInstantly(registry.slotMachinePopup);
  HideInstantly(registry.pickGameCardsPopup);
  HideInstantly(registry.inGameBanana);
  HideInstantly(registry.inGameDisplayCountdown);
  HideInstantly(registry.inGameDisplayAirtime);
  HideInstantly(registry.vignetteNotification);

  if (LevelProgressDisplay* bar = registry.levelProgressDisplay.Get()) {
    bar->Show(true);
    bar->ResetProgress();
    const Localization* texts = Localization::instance();
    // Reads "LEVEL 12" when no localization is loaded; otherwise the translated word precedes the
    // number.
    bar->SetLabel(
        texts ? texts->txtLevel + " " + std::to_string(LEVEL) : "LEVEL " + std::to_string(LEVEL),
        UIStyle::CAPTION);
    // Already there: a still picture of a level under way, not the bar easing up.
    bar->SetProgress(PROGRESS);
    if (bar->slider) bar->slider->SetValueWithoutNotify(PROGRESS);
  }
  if (InGameSpheres* strip = registry.buttonGameSpheres.Get()) {
    strip->Show(true);
    // The same count drives the strip and the icons placed next, so the two agree.
    strip->SetOccupiedSlots(LIVES, 0);
  }
  PlaceLifeIcons(registry, shared);
  if (ButtonSkip* skip = registry.buttonSkip.Get()) {
    skip->Show(true);
    skip->SetFree(false, false);
  }
  if (ButtonRestartLevel* restart = registry.buttonRestartLevel.Get()) {
    restart->Show(true);
    restart->SetFree(true);
  }
}

}  // namespace game
