/*
 * Fills one ball cell from the details it is given and turns touches into scale changes and a
 * selection event. SetDetails stores the model that a later click hands to OnSelect, so a cell
 * must be filled before its click means anything. Image references may be empty, and each is
 * skipped on its own.
 */
#include "src/ui/BallsCollectionItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/foundation/ColorUtils.h"

namespace game {
namespace {

// Text that yields no colour becomes fully transparent black, so the tinted image vanishes instead
// of stopping the caller.
engine::Color Hex(std::string_view text) {
  return ColorUtils::FromHex(text).value_or(engine::Color(0, 0, 0, 0));
}

}  // namespace

void BallsCollectionItem::Awake() {
  if (button) button->onClick.Add(this, [this] { OnButton(); });
}

void BallsCollectionItem::OnPointerDown(engine::PointerEventData&) { SetScale(PRESSED_SCALE); }

void BallsCollectionItem::OnPointerUp(engine::PointerEventData&) { SetScale(1); }

void BallsCollectionItem::SetDetails(VantuSphereModels model,
                                     std::shared_ptr<engine::Sprite> sphereSprite, bool isUnlocked,
                                     bool showNotification) {
  sphereModel = model;
  SetScale(1);
  if (imageBall) {
    imageBall->SetSprite(std::move(sphereSprite));
    imageBall->SetColor(isUnlocked ? engine::Color(1, 1, 1, 1) : Hex("AAAAAADD"));
  }
  // The lock needs both conditions: a locked ball that is flagged shows only its notification.
  if (imageLocked) imageLocked->GetGameObject()->SetActive(!isUnlocked && !showNotification);
  if (imageBackground) imageBackground->SetColor(Hex(isUnlocked ? "FFFFFF88" : "00000088"));
  if (imageNotification) imageNotification->GetGameObject()->SetActive(showNotification);
}

void BallsCollectionItem::OnButton() {
  if (OnSelect.HasListeners()) OnSelect.Raise(sphereModel);
}

engine::RectTransform* BallsCollectionItem::rectTransform() {
  if (!_rectTransform) _rectTransform = GetGameObject()->GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

void BallsCollectionItem::SetScale(float scale) {
  GetTransform()->SetLocalScale({scale, scale, scale});
}

}  // namespace game
