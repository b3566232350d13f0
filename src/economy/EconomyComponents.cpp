#include "src/economy/EconomyComponents.h"

#include "engine/resources/Resources.h"
#include "src/economy/DeepLinkingHandler.h"

namespace game {

void EconomyComponents::Register() { engine::Resources::RegisterComponent<DeepLinkingHandler>(); }

}  // namespace game
