#include "src/foundation/SharedData.h"

#include "engine/base/Log.h"

namespace game {

void SharedData::SetGameAnalyticsController(GameAnalyticsController* controller) {
  gameAnalyticsController = controller;
}

void SharedData::AppActivated() {
  engine::Log::Info("[SharedData] AppActivated: no app-activated report to schedule yet");
}

void SharedData::SetCurrentSphereView(VisualSphereView* view) { currentSphereView = view; }

}  // namespace game
