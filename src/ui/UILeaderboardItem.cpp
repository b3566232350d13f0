/*
 * Fills one leaderboard row, with place, occupant and background set independently of each other
 * and unassigned parts skipped.
 */
#include "src/ui/UILeaderboardItem.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace game {
namespace {

// Accepts null, so callers can pass optional parts unchecked.
void SetActive(const engine::Component* part, bool state) {
  if (part) part->GetGameObject()->SetActive(state);
}

}  // namespace

void UILeaderboardItem::Awake() {
  if (nameLabel) nameLabel->SetSupportRichText(false);
}

engine::RectTransform* UILeaderboardItem::Rect() const {
  return GetComponent<engine::RectTransform>();
}

void UILeaderboardItem::SetNumber(int value) {
  shownNumber = value;
  SetActive(number1.Get(), value == 1);
  SetActive(number2.Get(), value == 2);
  SetActive(number3.Get(), value == 3);
  // Place 2 shows number2 alone and hides the label; place 4 hides the medals and the label reads
  // 4. Zero and negative values are written out as numbers too.
  const bool medal = value >= 1 && value <= 3;
  SetActive(numberLabel.Get(), !medal);
  if (!medal && numberLabel) numberLabel->SetText(std::to_string(value));
}

void UILeaderboardItem::SetOccupant(const std::string& name,
                                    std::shared_ptr<engine::Sprite> sprite) {
  if (nameLabel) {
    // A copy made before Awake ran would read markup otherwise.
    nameLabel->SetSupportRichText(false);
    nameLabel->SetText(name);
  }
  // The sprite was taken by value, so it can be moved on without another reference count change.
  if (ballIcon) ballIcon->SetSprite(std::move(sprite));
}

void UILeaderboardItem::SetBackground(const engine::Color& colour) {
  if (bgImage) bgImage->SetColor(colour);
}

}  // namespace game
