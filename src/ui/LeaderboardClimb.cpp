/*
 * Turns a progress value or a fractional rank into row placements for the climb. On a long climb
 * the 0..1 progress goes through PositionAt01 to become a fractional rank; on a short one the rank
 * is given directly. At then lays out the rows around that rank. PositionAt01 relies on
 * moveDuration, which nothing here fills in from CalculateMoveDuration. No method changes the
 * climb's fields, so equal input gives an equal result.
 */
#include "src/ui/LeaderboardClimb.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"

namespace game {

float LeaderboardClimb::CalculateMoveDuration(int start, int target, int endPositions,
                                              float endDuration) {
  const int beyond = (start - target) - endPositions;
  if (beyond <= 0) return endDuration;
  // Whole pairs only: the integer division is what the timing was tuned with.
  const float duration = endDuration + 0.1f * static_cast<float>(beyond / 2) + 0.2f;
  // From 30 to 10 with 4 end positions and 2 s, beyond is 16, giving 2 + 0.8 + 0.2 = 3 s, under
  // the cap of 4 s.
  return std::clamp(duration, endDuration, 2 * endDuration);
}

float LeaderboardClimb::CalculateMoveDuration() const {
  return CalculateMoveDuration(start, target, endPositions, endDuration);
}

float LeaderboardClimb::SlotY(float pitch, float slot) { return pitch / 2 - pitch * slot; }

float LeaderboardClimb::ShortDuration() const {
  // A climb that goes down would have no length to run over.
  return std::max(0, start - target) * SECONDS_PER_SHORT_RANK;
}

float LeaderboardClimb::PositionAt01(float progress) const {
  const float farEnd = static_cast<float>(target + endPositions);
  // With 3 s in all and 2 s for the end, split is 1/3. When both durations are equal it is 0, so
  // progress from 0 up skips the first branch and its division by split.
  const float split = moveDuration > 0 ? 1 - endDuration / moveDuration : 0;
  if (progress < split) {
    const float eased = engine::Ease::Evaluate(engine::EaseType::InSine, progress / split);
    return engine::Mathf::Lerp(static_cast<float>(start), farEnd, engine::Mathf::Clamp01(eased));
  }
  const float rest = split < 1 ? (progress - split) / (1 - split) : 1;
  const float eased = engine::Ease::Evaluate(engine::EaseType::OutCirc, rest);
  return engine::Mathf::Lerp(farEnd, static_cast<float>(target), engine::Mathf::Clamp01(eased));
}

LeaderboardClimb::Step LeaderboardClimb::At(float position) const {
  Step step;
  step.current = engine::Mathf::RoundToInt(position);
  // The player's row stays in its own slot until the rank drops below playerRow, then rises to the
  // top slots.
  step.playerY = SlotY(pitch, std::min(position, static_cast<float>(playerRow)));
  const bool lastStretch = position - static_cast<float>(target) < LAST_STRETCH;

  int row = 0;
  for (int rank = step.current - RANKS_AROUND; rank <= step.current + RANKS_AROUND; ++rank) {
    // The player's old rank is the gap the player leaves behind.
    if (rank == start) continue;
    // Up to seven rivals take rows 0 to 7 in order, stepping over the player's row.
    if (row == playerRow) ++row;
    const float natural = pitch * (position - static_cast<float>(rank));
    float offset = natural;
    if (rank < target) {
      offset = std::max(natural, pitch * static_cast<float>(target - rank));
    } else if (rank < start && lastStretch) {
      // The passed rows make room: each slides one row down as the player lands.
      const float slide = engine::Ease::Evaluate(
          engine::EaseType::InSine, 1 - (position - static_cast<float>(target)) / LAST_STRETCH);
      // At the target slide is 1, so the rival at that rank ends exactly one pitch below the
      // player, whose scale has returned to 1.
      offset = natural - slide * pitch;
      step.playerScale = playerScale + engine::Mathf::Clamp01(slide) * (1 - playerScale);
    }

    Place& place = step.places[static_cast<size_t>(step.placeCount++)];
    place.row = row++;
    place.y = step.playerY + offset;
    // Climbing from 10 to 5 at 7.4, rank 8 lies below the player and shows 9 with occupant 9,
    // while rank 7 lies above and shows 7 with occupant 8. Ranks outside the climb keep their own
    // number.
    if (offset < 0 && rank <= start) {
      place.number = rank + 1;
      place.occupant = rank + 1;
    } else if (offset > 0 && rank >= target) {
      place.number = rank;
      place.occupant = rank + 1;
    } else {
      place.number = rank;
      place.occupant = rank;
    }
  }
  return step;
}

}  // namespace game
