#include "src/services/ServicesComponents.h"

#include "engine/platform/CrossPromotionView.h"
#include "engine/resources/Resources.h"
#include "src/foundation/RunReport.h"
#include "src/services/HalvaneController.h"
#include "src/services/HapticFeedback.h"
#include "src/services/HapticTester.h"
#include "src/services/HwCrossPromoInstance.h"

namespace game {

void ServicesComponents::Register() {
  engine::Resources::RegisterComponent<HalvaneController>();
  engine::Resources::RegisterComponent<engine::CrossPromotionView>();
  engine::Resources::RegisterComponent<HwCrossPromoInstance>();
  engine::Resources::RegisterComponent<HapticTester>();
  RunReport::Add("haptics", [] {
    return RunReport::Value{{"enabled", HapticFeedback::IsEnabled()}};
  });
}

}  // namespace game
