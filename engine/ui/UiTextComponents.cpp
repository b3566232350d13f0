#include "engine/ui/UiTextComponents.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

void UiTextComponents::Register() {
  Resources::RegisterComponent<Label>();
  // Layouts name the generated icons as "Atlas/coin", "Atlas/panel" ...
  Resources::RegisterSpriteSource(
      "Atlas/", [](std::string_view name) { return SpriteAtlas::Default().Get(name); });
}

}  // namespace engine
