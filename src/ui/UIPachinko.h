#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "src/foundation/VantuSphereModels.h"
#include "src/ui/UIWindow.h"

namespace game {

// What a pachinko prize stands for; the numbers are the stored ones.
enum class PachinkoPrize : int32_t { Ball = 0, Coins = 1, Tickets = 2, RVTickets = 3 };

// What the pachinko flow needs of its window: the drop and claim buttons around the board, the
// five target values, the two prize displays, the piggy bank's content and its break screen. The
// window itself derives from this; the board stands in front of its interface camera.
class UIPachinko : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "UIPachinko";

  struct Actions {
    std::function<void()> drop, claim, claimBreak, breakPiggy, exit;
  };
  virtual void SetActions(Actions actions) = 0;
  virtual void SetTargetsCoins(const std::vector<int>& coins) = 0;
  // A prize still to win on the board, or won into the piggy bank this game.
  virtual void SetIsPrizeAlive(int index, bool alive) = 0;
  virtual void SetPrizeDetails(int index, float progress, PachinkoPrize type,
                               VantuSphereModels ball, bool animated, bool bothInPiggy) = 0;
  virtual void SetPiggyCoins(int coins, int prizes, bool animated, float delay) = 0;
  // The game's progress, 0 to 1.
  virtual void SetProgress(float value) = 0;
  virtual void ShowButtons(bool showDrop, bool showClaim) = 0;
  // The claim reads "DROP x" and the number.
  virtual void SetClaimAmount(int balls) = 0;
  // Coins fly from target `index` into the piggy bank.
  virtual void PlayTargetCoins(int index) = 0;
  virtual void SetPiggyBreakRewards(int coins, int tickets, int rvTickets,
                                    VantuSphereModels ball) = 0;
  // The piggy-bank screen with its claim-break and exit-break buttons.
  virtual void ShowBreakPiggy(bool state) = 0;
  // After the piggy claim: only the break button.
  virtual void ShowBreakButton(bool state) = 0;
  // The hammer strikes and the piggy bank shatters.
  virtual void PlayBreak() = 0;
};

}  // namespace game
