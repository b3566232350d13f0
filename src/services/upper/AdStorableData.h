#pragma once

#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/economy/IStorable.h"

namespace game {

// The ad manager's pacing clocks, kept between runs under STORAGE_KEY as indented JSON. Times are
// seconds. Only the two intervals, LastInterstitialShowTotalPlayTime and InterstitialNotBefore
// decide whether an interstitial may show; the rest is kept and stored as the manager goes.
class AdStorableData : public IStorable {
 public:
  static constexpr const char* STORAGE_KEY = "STORED_ADMANAGER_DATA";
  static constexpr float DEFAULT_INTERVAL = 20;
  // Reward times kept, newest last.
  static constexpr size_t KEPT_REWARD_TIMES = 2;

  // Play time between the end of one interstitial and the next; 20 after every load.
  float InterstitialFinishTimeInterval = DEFAULT_INTERVAL;
  // Play time between a rewarded ad's reward and the next interstitial; 20 after every load.
  float InterstitialDelayForRewarded = DEFAULT_INTERVAL;
  // The session's total play time when the last interstitial opened or finished.
  float LastInterstitialShowTotalPlayTime = 0;
  // Stored and loaded; nothing writes it.
  float InterstitialDelayForAppBackground = 0;
  // The session's total play time before which no interstitial shows.
  float InterstitialNotBefore = 0;
  // The same bound on the manager's own play clock.
  float NewInterstitialNotBefore = 0;
  // The manager's own play clock at the last reward.
  float InterstitialNotBeforeCumulative = 0;
  // The manager's own play clock: unscaled frames of at most 1 s while the manager exists.
  float TotalPlayTime = 0;
  // The manager's own play clock when the last interstitial opened or finished.
  float NewLastInterstitialTotalPlaytime = 0;
  // The manager's own play clock at the last rewards, oldest first.
  std::vector<float> LastRewardedVideosTotalPlaytime;
  // Stored and loaded; nothing writes them.
  bool didInitLastRVsTotalPlaytimeForVariant4 = false;
  bool didInitLastRVsTotalPlaytimeForDynamicWindow = false;

  static auto Fields() {
    using D = AdStorableData;
    return std::tuple{
        engine::Field("InterstitialFinishTimeInterval", &D::InterstitialFinishTimeInterval),
        engine::Field("InterstitialDelayForRewarded", &D::InterstitialDelayForRewarded),
        engine::Field("LastInterstitialShowTotalPlayTime", &D::LastInterstitialShowTotalPlayTime),
        engine::Field("InterstitialDelayForAppBackground", &D::InterstitialDelayForAppBackground),
        engine::Field("InterstitialNotBefore", &D::InterstitialNotBefore),
        engine::Field("NewInterstitialNotBefore", &D::NewInterstitialNotBefore),
        engine::Field("InterstitialNotBeforeCumulative", &D::InterstitialNotBeforeCumulative),
        engine::Field("TotalPlayTime", &D::TotalPlayTime),
        engine::Field("NewLastInterstitialTotalPlaytime", &D::NewLastInterstitialTotalPlaytime),
        engine::Field("LastRewardedVideosTotalPlaytime", &D::LastRewardedVideosTotalPlaytime),
        engine::Field("didInitLastRVsTotalPlaytimeForVariant4",
                      &D::didInitLastRVsTotalPlaytimeForVariant4),
        engine::Field("didInitLastRVsTotalPlaytimeForDynamicWindow",
                      &D::didInitLastRVsTotalPlaytimeForDynamicWindow)};
  }

  // Reads the stored text over the current values (keys it lacks keep theirs), then resets both
  // intervals and clears the changed mark. A text that does not read as this record is logged
  // once and changes nothing: it holds only pacing clocks, and the next save replaces it.
  void Load() override;
  // Writes only when marked, then clears the mark; the store reaches disk at its next flush.
  void Save() override;
  // With forceSave the record is written at once.
  void markForSaving(bool forceSave = false);
  bool IsMarked() const { return someValueChanged; }

  // The own play clock now joins the reward times, of which the last two are kept.
  void AddRewardTime();

 private:
  bool someValueChanged = false;
};

}  // namespace game
