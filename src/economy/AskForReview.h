#pragma once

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
  // Forgets the cached values (a new process starts this way).
  static void ResetCache();

 private:
  static inline bool hasSeenAskForReview = false;
  static inline int countAskForReview = -1;
};

}  // namespace game
