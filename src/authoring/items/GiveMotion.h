#pragma once

#include "src/level/MovingObject.h"

namespace game {

// The authoring items that bake a MovingObject part keep its timing under the part's own names;
// only the direction is authored as a flag, so a new timing field is handed over here once.
template <class Item>
void GiveMotion(const Item& item, MovingObject& part) {
  part.startDelay = item.startDelay;
  part.startT = item.startT;
  part.startDirection = item.startBackwards ? -1 : 1;
  part.loopType = item.loopType;
  part.forwardDuration = item.forwardDuration;
  part.forwardCurve = item.forwardCurve;
  part.forwardPause = item.forwardPause;
  part.backwardsDuration = item.backwardsDuration;
  part.backwardsCurve = item.backwardsCurve;
  part.backwardsPause = item.backwardsPause;
}

}  // namespace game
