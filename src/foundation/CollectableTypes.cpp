/*
 * Turns a pickup type into text for display or logs, falling back to its number.
 */
#include "src/foundation/CollectableTypes.h"

#include "engine/base/Text.h"

namespace game {

std::string CollectableTypesName(CollectableTypes type) {
  switch (type) {
    case CollectableTypes::unknown:
      return "unknown";
    case CollectableTypes::coin:
      return "coin";
    case CollectableTypes::banana:
      return "banana";
    case CollectableTypes::bomb:
      return "bomb";
  }
  // Reached by values cast from outside the enum: 7 gives "7".
  return engine::Text::ToString(static_cast<int64_t>(type));
}

}  // namespace game
