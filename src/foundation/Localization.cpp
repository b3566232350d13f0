/*
 * Registers the text table through Single when it wakes, and fetches it from there for callers.
 */
#include "src/foundation/Localization.h"

#include "engine/base/Log.h"
#include "src/foundation/Single.h"

namespace game {

Localization* Localization::instance() { return Single<Localization>::Get(); }

void Localization::Awake() {
  if (!Single<Localization>::Claim(this)) engine::Log::Error("Duplicate Localization");
}

}  // namespace game
