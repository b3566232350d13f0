#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/math/MathTypes.h"
#include "src/ui/UIWindow.h"

namespace game {

// The road trip's three windows as the road-trip flows drive them. Each shows and hides its prize
// sticker with itself. A window without its layout does nothing with these calls, which is what
// these bases do; the laid-out windows derive from them above the interface library.

class UIRoadTripScreenDetails : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "UIRoadTripScreenDetails";

  // Claim is the doubler offer; both exit buttons call onExit.
  virtual void SetActions(std::function<void()> onClaim, std::function<void()> onExit) {
    (void)onClaim, (void)onExit;
  }
  // The prize sticker and the bar's sticker show trip roadTrip's.
  virtual void SetRewardsDetails(int roadTrip) { (void)roadTrip; }
  // Lights the wall's stickers of these trips and dims the rest.
  virtual void SetActiveStickers(const std::vector<int>& trips) { (void)trips; }
  virtual void SetProgress(int amount) { (void)amount; }
  virtual void SetProgress(int from, int to, float duration, float delay) {
    (void)from, (void)to, (void)duration, (void)delay;
  }
  // Time left: the countdown and the big exit; none: the claim and the small exit.
  virtual void SetDoubler(engine::TimeSpan remaining) { (void)remaining; }
  // Where the previews stand, as screen points (z 0).
  virtual engine::Vector3 GetScreenPointForSpherePrize() { return {}; }
  virtual engine::Vector3 GetScreenPointForGlassesPrize() { return {}; }
};

class UIRoadTripScreenRewards : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "UIRoadTripScreenRewards";

  virtual void SetActions(std::function<void()> onCollect) { (void)onCollect; }
  virtual void SetRewardsDetails(int roadTrip) { (void)roadTrip; }
  virtual void SetProgress(int amount) { (void)amount; }
  virtual void SetProgress(int from, int to, float duration, float delay) {
    (void)from, (void)to, (void)duration, (void)delay;
  }
  virtual void ShowButton(bool state, bool instant) { (void)state, (void)instant; }
  virtual engine::Vector3 GetScreenPointForSpherePrize() { return {}; }
  virtual engine::Vector3 GetScreenPointForGlassesPrize() { return {}; }
};

class UIRoadTripScreenEnd : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "UIRoadTripScreenEnd";

  virtual void SetActions(std::function<void()> onExit) { (void)onExit; }
  virtual void SetRewardsDetails(int roadTrip) { (void)roadTrip; }
  virtual void SetProgress(int amount) { (void)amount; }
  virtual void SetProgress(int from, int to, float duration, float delay) {
    (void)from, (void)to, (void)duration, (void)delay;
  }
  virtual void ShowProgressBar(bool state) { (void)state; }
  virtual engine::Vector3 GetScreenPointForSpherePrize() { return {}; }
  virtual engine::Vector3 GetScreenPointForGlassesPrize() { return {}; }
};

}  // namespace game
