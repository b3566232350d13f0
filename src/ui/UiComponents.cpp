#include "src/ui/UiComponents.h"

#include "engine/resources/Resources.h"
#include "src/ui/CurrencyParticles.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/UIAngledImage.h"
#include "src/ui/UIAngledProgress.h"
#include "src/ui/UIAngledWindow.h"
#include "src/ui/WidthAndHeightAsUV1.h"

namespace game {

void UiComponents::Register() {
  engine::Resources::RegisterComponent<SphereSprites>();
  engine::Resources::RegisterComponent<CurrencyParticles>();
  engine::Resources::RegisterComponent<UIAngledImage>();
  engine::Resources::RegisterComponent<UIAngledProgress>();
  engine::Resources::RegisterComponent<UIAngledWindow>();
  engine::Resources::RegisterComponent<WidthAndHeightAsUV1>();
}

}  // namespace game
