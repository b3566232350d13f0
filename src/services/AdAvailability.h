#pragma once

namespace game {

// The ad manager's answer to "may this ad be shown now"; neither stored nor sent.
enum class AdAvailability {
  Unknown,
  NoConnection,
  NoFill,
  SessionStausUnacceptable,
  PlacementCapped,
  Available,
};

}  // namespace game
