#include "src/ui/UiComponents.h"

#include "engine/resources/Resources.h"
#include "src/ui/CurrencyParticles.h"
#include "src/ui/SphereSprites.h"

namespace game {

void UiComponents::Register() {
  engine::Resources::RegisterComponent<SphereSprites>();
  engine::Resources::RegisterComponent<CurrencyParticles>();
}

}  // namespace game
