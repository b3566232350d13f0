#include "src/services/HalvaneController.h"

#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "src/foundation/Single.h"

namespace game {

namespace {

std::string DebugKey(const std::string& key) { return "debug" + key; }

}  // namespace

HalvaneController* HalvaneController::instance() { return Single<HalvaneController>::Get(); }

void HalvaneController::Awake() { Single<HalvaneController>::Set(this); }

int HalvaneController::GetConfigValue(const std::string& key, int defaultValue) {
  if (!instance()) return defaultValue;
  const std::string debugKey = DebugKey(key);
  if (engine::Prefs::HasKey(debugKey)) return engine::Prefs::GetInt(debugKey);
  return engine::PlatformServices::Get().Publisher().GetConfigValue(key, defaultValue);
}

void HalvaneController::DebugSetConfigValue(const std::string& key, int value) {
  engine::Prefs::SetInt(DebugKey(key), value);
}

int HalvaneController::GetWeekendEvent() {
  return GetConfigValue(keyWeekendEvent, keyDefaultWeekendEvent);
}

int HalvaneController::GetLevelGenerator() {
  return GetConfigValue(abLevelGenerator, abDefaultLevelGenerator);
}

int HalvaneController::GetMissions() { return GetConfigValue(abMissions, abDefaultMissions); }

}  // namespace game
