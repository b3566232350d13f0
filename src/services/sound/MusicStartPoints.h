#pragma once

namespace game {

// The index of the music start point to use among count (> 0) points. A random pick never takes
// the last point; stepping takes the one after lastIndex and wraps to 0 past the end.
int ChooseMusicStartPoint(int count, int lastIndex, bool random);

// seconds × frequency truncated to whole samples; a product beyond int (infinite included)
// saturates at its end, and one that is not a number gives 0.
int StartPointSamples(float seconds, int frequency);

}  // namespace game
