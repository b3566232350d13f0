#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

// One row of a tournament leaderboard: the place (a medal for the podium places, the number
// otherwise), the occupant's ball and name, and the background that tells the player's row
// from the others. `numberBgImage` and `starIcon` are layout only (the star stream lands on the
// player's star).
class UILeaderboardItem : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "UILeaderboardItem";

  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Label> numberLabel;
  engine::Ref<engine::Image> numberBgImage;
  engine::Ref<engine::Image> ballIcon;
  engine::Ref<engine::Label> nameLabel;
  engine::Ref<engine::Image> starIcon;
  engine::Ref<engine::Image> number1;
  engine::Ref<engine::Image> number2;
  engine::Ref<engine::Image> number3;

  // Names come from players: never read as markup.
  void Awake() override;

  engine::RectTransform* Rect() const;
  // 1, 2 and 3 show their medal and no number; any other value shows the number.
  void SetNumber(int value);
  // The value last given to SetNumber; INT_MIN before the first.
  int GetNumber() const { return shownNumber; }
  // Name and ball of the occupant; a null sprite leaves the icon empty.
  void SetOccupant(const std::string& name, std::shared_ptr<engine::Sprite> sprite);
  void SetBackground(const engine::Color& colour);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("bgImage", &UILeaderboardItem::bgImage),
                           engine::Field("numberLabel", &UILeaderboardItem::numberLabel),
                           engine::Field("numberBgImage", &UILeaderboardItem::numberBgImage),
                           engine::Field("ballIcon", &UILeaderboardItem::ballIcon),
                           engine::Field("nameLabel", &UILeaderboardItem::nameLabel),
                           engine::Field("starIcon", &UILeaderboardItem::starIcon),
                           engine::Field("number1", &UILeaderboardItem::number1),
                           engine::Field("number2", &UILeaderboardItem::number2),
                           engine::Field("number3", &UILeaderboardItem::number3));
  }

 private:
  int shownNumber = -2147483647 - 1;
};

}  // namespace game
