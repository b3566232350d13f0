// The shared context's operations that reach the analytics controller; the app-activated report,
// which also reads the sound controller's volumes, is defined with the sound controller.

#include "src/foundation/SharedData.h"
#include "src/services/upper/GameAnalyticsController.h"

namespace game {

void SharedData::SetGameAnalyticsController(GameAnalyticsController* controller) {
  gameAnalyticsController = controller;
}

}  // namespace game
