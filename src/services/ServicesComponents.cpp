#include "src/services/ServicesComponents.h"

#include "engine/resources/Resources.h"
#include "src/services/HalvaneController.h"

namespace game {

void ServicesComponents::Register() { engine::Resources::RegisterComponent<HalvaneController>(); }

}  // namespace game
