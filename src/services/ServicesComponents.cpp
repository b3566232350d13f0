/*
 * Registers component types with the resource system, gives GameCommon a query for the signed-in
 * player's name and adds a haptics section to the run report.
 */
#include "src/services/ServicesComponents.h"

#include <optional>
#include <string>

#include "engine/platform/CrossPromotionView.h"
#include "engine/resources/Resources.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/RunReport.h"
#include "src/services/DebugSocialData.h"
#include "src/services/HalvaneController.h"
#include "src/services/HapticFeedback.h"
#include "src/services/HapticTester.h"
#include "src/services/HwCrossPromoInstance.h"
#include "src/services/SocialManager.h"
#include "src/services/backend/Backend.h"

namespace game {

void ServicesComponents::Register() {
  engine::Resources::RegisterComponent<HalvaneController>();
  engine::Resources::RegisterComponent<engine::CrossPromotionView>();
  engine::Resources::RegisterComponent<HwCrossPromoInstance>();
  engine::Resources::RegisterComponent<HapticTester>();
  engine::Resources::RegisterComponent<DebugSocialData>();
  engine::Resources::RegisterComponent<Backend>();
  // A default name takes the signed-in account's, when there is one with a name.
  GameCommon::SetSignedInPlayerQuery([]() -> std::optional<std::string> {
    std::string name = SocialManager::GetUserName();
    // GetUserName gives an empty string when nobody is signed in; nullopt reports that as no name
    // instead of a blank one.
    if (name.empty()) return std::nullopt;
    return name;
  });
  // Like the name query, this lambda captures nothing and reads the state when called, so a switch
  // changed after registration still shows.
  RunReport::Add("haptics", [] {
    return RunReport::Value{{"enabled", HapticFeedback::IsEnabled()}};
  });
}

}  // namespace game
