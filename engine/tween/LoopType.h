#pragma once

namespace engine {

// How a looping tween goes round.
enum class LoopType {
  Restart,      // every loop plays from the start values again
  Yoyo,         // odd loops play backwards
  Incremental,  // every loop continues from where the previous one ended
};

}  // namespace engine
