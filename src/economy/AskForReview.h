#pragma once

#include "src/foundation/Single.h"

namespace game {

// Whether the store's review request was seen for this application version, and how often it was
// asked for. Values are cached after the first read.
class AskForReview {
 public:
  static constexpr const char* ppKeyVersion = "AFRVersion";
  static constexpr const char* ppKeyCount = "AFRCount";

  // Asking is left to the store's own pacing: nothing is requested from here.
  static void TryAskForReview(int lastUnlockedLevel);
  static bool GetHasSeenAskForReview();
  static void SetHasSeenAskForReview();
  static int GetCountAskForReview();
  static void UpdateCountAskForReview();

 private:
  struct Statics {
    bool hasSeenAskForReview = false;
    int countAskForReview = -1;
  };
  static Statics& S() { return Single<Statics>::State(); }
};

}  // namespace game
