#pragma once

#include <cstdint>

namespace game {

// What kind of window opens or closes: the interface picks the underlay by it and passes it with
// the window events. Templates store the values: never renumber.
enum class WindowType : int32_t { Unknown = 0, Dialog = 1, Info = 2, Bubble = 3, Screen = 4 };

}  // namespace game
