#include "src/foundation/Localization.h"

#include "engine/base/Log.h"

namespace game {

engine::Ref<Localization> Localization::registered;

Localization* Localization::instance() { return registered.Get(); }

void Localization::Awake() {
  if (registered) {
    engine::Log::Error("Duplicate Localization");
    return;
  }
  registered = this;
}

}  // namespace game
