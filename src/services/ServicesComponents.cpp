#include "src/services/ServicesComponents.h"

#include "engine/platform/CrossPromotionView.h"
#include "engine/resources/Resources.h"
#include "src/services/HalvaneController.h"
#include "src/services/HwCrossPromoInstance.h"

namespace game {

void ServicesComponents::Register() {
  engine::Resources::RegisterComponent<HalvaneController>();
  engine::Resources::RegisterComponent<engine::CrossPromotionView>();
  engine::Resources::RegisterComponent<HwCrossPromoInstance>();
}

}  // namespace game
