#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "src/ui/UIWindow.h"

namespace game {

// What an opened match-three item stands for; the numbers are the stored ones.
enum class MatchThreePrize : int32_t { Coin = 0, Ticket = 1, RVticket = 2, Ball = 3, CoinBig = 4 };

// What the match-three flow needs of its window: the cabinet of twelve lockers, three prize
// displays and the keys. The window itself comes with the level-finish flows, which derive it
// from this. Kinds are 1 to 3; kind k stands for prize k - 1.
class UIMatchThree : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "UIMatchThree";
  static constexpr std::string_view TXT_NEXT_TIME = "NEXT TIME";
  static constexpr std::string_view TXT_FINISH = "FINISH";

  using ItemSelected = std::function<void(int)>;

  virtual void SetActions(ItemSelected onItemSelected, std::function<void()> onClaim,
                          std::function<void()> onExit) = 0;
  // Prepares a visit: the cabinet's intro, every locker closed.
  virtual void SetInitialDetails(bool animated) = 0;
  virtual void SetPrizeDetails(const std::vector<MatchThreePrize>& prizes,
                               const std::vector<int>& amounts) = 0;
  // Restores the lockers opened earlier in the game: opened[n] shows row[n].
  virtual void SetItemsDetails(const std::vector<int>& opened, const std::vector<int>& row) = 0;
  virtual void ShowKeys(bool visible, int count, bool animated) = 0;
  virtual void ShowButtons(bool showClaim, bool showExit, bool animate) = 0;
  // Both exit buttons' caption.
  virtual void SetExitLabels(std::string_view text) = 0;
  virtual void UnlockItem(int index, int kind, bool completesKind) = 0;
  virtual void StartIdleAnimation(float delay) = 0;
  virtual void StopIdleAnimation() = 0;
};

}  // namespace game
