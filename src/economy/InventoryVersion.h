#pragma once

namespace game {

// The older inventory formats one to three, and everything from four on.
enum class InventoryVersion { v1 = 0, v2 = 1, v3 = 2, v4orHigher = 3 };

}  // namespace game
