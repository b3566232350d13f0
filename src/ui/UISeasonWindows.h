#pragma once

#include <functional>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "src/ui/UIWindow.h"

namespace engine {
class RectTransform;
}

namespace game {

// The season's three window slots. A slot relays the season flows' calls to the themed view it
// holds; until it holds one (no season asset at its first show) every call does nothing, which is
// what these bases do. The themed slots derive from them above the interface library.

class UISeasonScreenDetailsContainer : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "UISeasonScreenDetailsContainer";

  // Claim is the doubler offer; both exit buttons call onExit.
  virtual void SetActions(std::function<void()> onClaim, std::function<void()> onExit) {
    (void)onClaim;
    (void)onExit;
  }
  virtual void SetCompletedMilestones(int completed) { (void)completed; }
  virtual void SetProgress(int amount) { (void)amount; }
  virtual void SetProgress(int from, int to, float duration, float delay) {
    (void)from, (void)to, (void)duration, (void)delay;
  }
  virtual void SetSeasonsBadge(const engine::DateTime& endTime) { (void)endTime; }
  // Time left: the countdown and the big exit; none: the claim and the small exit.
  virtual void SetDoubler(engine::TimeSpan remaining) { (void)remaining; }
};

class UISeasonScreenRewardsContainer : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "UISeasonScreenRewardsContainer";

  virtual void SetActions(std::function<void()> onCollect) { (void)onCollect; }
  virtual void SetProgressCompletedMilestones(int completed) { (void)completed; }
  virtual void SetProgress(int amount) { (void)amount; }
  virtual void SetProgress(int from, int to, float duration, float delay) {
    (void)from, (void)to, (void)duration, (void)delay;
  }
  virtual void SetSeasonsBadge(const engine::DateTime& endTime) { (void)endTime; }
  // Shows only the reward object of that milestone (1-based).
  virtual void SetMilestoneReward(int milestone) { (void)milestone; }
  virtual void SetRewardsDetails(int coins, int rvTickets) { (void)coins, (void)rvTickets; }
  virtual void ShowButton(bool state, bool instant) { (void)state, (void)instant; }
  // Where a milestone's particles start: its reward object, or the window itself without a view.
  virtual engine::RectTransform* GetParticleSource(int milestone) {
    (void)milestone;
    return rectTransform();
  }
};

class UISeasonScreenEndContainer : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "UISeasonScreenEndContainer";

  virtual void SetActions(std::function<void()> onCollect) { (void)onCollect; }
  virtual void SetProgress(int amount) { (void)amount; }
  virtual void SetProgress(int from, int to, float duration, float delay) {
    (void)from, (void)to, (void)duration, (void)delay;
  }
  virtual void SetSeasonsBadge(const engine::DateTime& endTime) { (void)endTime; }
  virtual void ShowButton(bool state, bool instant) { (void)state, (void)instant; }
  // The coin label counts the coins; the bar jumps to the items.
  virtual void SetRewardsDetails(int coins, int items) { (void)coins, (void)items; }
  virtual void ShowProgressBar(bool state) { (void)state; }
  // The coin label, or the window itself without a view.
  virtual engine::RectTransform* GetParticleSource() { return rectTransform(); }
};

}  // namespace game
