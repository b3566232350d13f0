#pragma once

#include <array>
#include <optional>

namespace game {

// The player's row climbing a leaderboard excerpt from rank `start` to rank `target` (1 is the
// leader): how the shown rank moves over time and, for any fractional rank on the way, where each
// of the eight rows sits, which number it shows and whose name and ball (the occupant's rank in
// `LeaderboardData`). Pure: the leaderboard windows run the tweens and apply a step to their rows.
//
// The occupants at `target` and below were moved one rank down before the climb starts, so a
// rival the player has not passed yet still shows its old number with the entry of the rank
// after it, and one already passed shows its new number.
class LeaderboardClimb {
 public:
  static constexpr int ROW_COUNT = 8;
  // Ranks visited around the shown one, on each side.
  static constexpr int RANKS_AROUND = 3;
  static constexpr float DEFAULT_PLAYER_SCALE = 1.125f;
  static constexpr int DEFAULT_END_POSITIONS = 4;
  static constexpr float DEFAULT_END_DURATION = 2;
  static constexpr float SECONDS_PER_SHORT_RANK = 0.5f;
  // The last stretch before the target, in ranks, over which the passed rows slide down.
  static constexpr float LAST_STRETCH = 0.1f;

  struct Place {
    int row = 0;  // index in the row list, never the player's
    float y = 0;  // anchored vertical position
    int number = 0;
    int occupant = 0;
  };
  struct Step {
    int current = 0;  // the rank the player's row shows
    float playerY = 0;
    // Set only over the last stretch, where it overrides the scale-up tween.
    std::optional<float> playerScale;
    std::array<Place, 2 * RANKS_AROUND + 1> places{};
    int placeCount = 0;
  };

  int start = 0;
  int target = 0;
  int playerRow = 0;  // the player's row index in the list
  float pitch = 0;    // row height plus the gap between rows
  float playerScale = DEFAULT_PLAYER_SCALE;
  int endPositions = DEFAULT_END_POSITIONS;
  float endDuration = DEFAULT_END_DURATION;
  float moveDuration = DEFAULT_END_DURATION;

  // endDuration, plus 0.1 s per two ranks (whole pairs) beyond endPositions and 0.2 s once there
  // are any, capped at twice endDuration.
  static float CalculateMoveDuration(int start, int target, int endPositions, float endDuration);
  float CalculateMoveDuration() const;
  // Anchored y of a (fractional) list slot: slot 0 sits half a pitch above the anchor.
  static float SlotY(float pitch, float slot);

  // A climb shorter than endPositions ranks runs on the rank itself; a longer one on a 0..1
  // progress read through PositionAt01.
  bool IsShort() const { return start - target < endPositions; }
  float ShortDuration() const;
  // The long climb accelerates through the far ranks and slows down over the last endPositions,
  // which take endDuration of moveDuration.
  float PositionAt01(float progress) const;
  // Where the rows are with the player at the fractional rank `position`.
  Step At(float position) const;
};

}  // namespace game
