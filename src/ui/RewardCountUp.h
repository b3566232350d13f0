#pragma once

#include "engine/ui/Label.h"

namespace game::reward_count_up {

// One step of a reward window's count-up from `from` to `to` at progress v: the label shows the
// amount taken to the nearest integer (halves to even); a change in its number of digits lays
// the label's row out at once (`digits` keeps the count shown); a coin sound is raised whenever
// the progress has grown by more than a tenth since the last one (`soundValue`). Returns the
// amount shown.
int Step(engine::Label* label, int from, int to, float v, int& digits, float& soundValue);

}  // namespace game::reward_count_up
