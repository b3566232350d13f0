#pragma once

namespace game {

// The upper services' parts of the program, registered once at start-up from the program's list
// before content loads: the cover overlay's template component; the start targets
// "ad:DefaultInterstitial" and "ad:DefaultRewardedVideo" (the ad test scene: a camera clearing to
// a plain colour, under the splash and the start-up), which ask for that ad once the manager
// can show it (within 10 s of real time, else the refusal is the result; the interstitial
// ignores the play-time pacing) and log every result; and the run-report key "ads": "results"
// (every result raised this run, in order, each {"type", "result", "location", "failReason"} as
// names) and "overlay" (the overlay's open role at exit, null without the manager).
class ServicesUpperComponents {
 public:
  static constexpr float START_TARGET_WAIT_SECONDS = 10;

  static void Register();
};

}  // namespace game
