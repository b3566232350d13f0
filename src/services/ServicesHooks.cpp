/*
 * Hands out the one shared ServicesHooks that Single keeps.
 */
#include "src/services/ServicesHooks.h"

#include "src/foundation/Single.h"

namespace game {

ServicesHooks& ServicesHooks::Get() { return Single<ServicesHooks>::State(); }

}  // namespace game
