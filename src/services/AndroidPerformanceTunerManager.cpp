/*
 * Forwards loading groups, loading events and annotations to the platform's performance-tuning
 * service. Instance creates the kept component and starts the service before handing the manager
 * out. Each Start call returns the service's handle, which the caller keeps and gives to the
 * matching Stop call; the manager itself holds no record of open recordings.
 */
#include "src/services/AndroidPerformanceTunerManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

constexpr const char* TAG = "[AndroidPerformanceTunerManager] ";

// Looked up on each use rather than stored, so no reference to the service is held between calls.
engine::PerformanceTuningService& Tuning() {
  return engine::PlatformServices::Get().PerformanceTuning();
}

// Fills in state and source only; the remaining metadata fields keep the defaults of
// engine::LoadingMetadata.
engine::LoadingMetadata Metadata(engine::LoadingState state, engine::LoadingSource source) {
  engine::LoadingMetadata metadata;
  metadata.state = state;
  metadata.source = source;
  return metadata;
}

}  // namespace

std::string AndroidPerformanceTunerManager::Annotation::ToText() const {
  // ordered_json keeps insertion order, so gameType comes before loadingType in the text, and the
  // casts write both enums as numbers rather than names.
  return nlohmann::ordered_json{{"gameType", static_cast<int32_t>(gameType)},
                                {"loadingType", static_cast<int32_t>(loadingType)}}
      .dump();
}

AndroidPerformanceTunerManager* AndroidPerformanceTunerManager::Instance() {
  return Single<AndroidPerformanceTunerManager>::GetOrCreate([] {
    auto* manager = ObjectExtensions::CreateKept_<AndroidPerformanceTunerManager>(OBJECT_NAME);
    // Runs inside the creation callback, which ties the start to creating the manager, not to each
    // Instance call.
    manager->StartService();
    return manager;
  });
}

void AndroidPerformanceTunerManager::StartService() {
  engine::PerformanceTuningService& tuning = Tuning();
  const int result = tuning.Start();
  if (result == engine::PerformanceTuningService::RESULT_OK) {
    engine::Log::Info(std::string(TAG) + "started, result code " + std::to_string(result));
  } else {
    engine::Log::Warning(std::string(TAG) + "the service did not start, result code " +
                         std::to_string(result));
  }
  // Subscribes whether or not the start succeeded. The handler captures nothing, so this serves
  // only as the subscription's owner.
  tuning.OnTelemetryUploaded.Add(this, [](const std::string& requestName) {
    engine::Log::Info(std::string(TAG) + "Telemetry uploaded with request name: " + requestName);
  });
}

uint64_t AndroidPerformanceTunerManager::StartRecordingLoadingGroup(engine::LoadingState state,
                                                                    engine::LoadingSource source) {
  return Tuning().StartLoadingGroup(Metadata(state, source));
}

void AndroidPerformanceTunerManager::StopRecordingLoadingGroup(uint64_t handle) {
  Tuning().StopLoadingGroup(handle);
}

uint64_t AndroidPerformanceTunerManager::StartRecordingLoadingEvent(engine::LoadingState state,
                                                                    engine::LoadingSource source,
                                                                    const Annotation& annotation) {
  return Tuning().StartLoadingEvent(Metadata(state, source), annotation.ToText());
}

void AndroidPerformanceTunerManager::StopRecordingLoadingEvent(uint64_t handle) {
  Tuning().StopLoadingEvent(handle);
}

void AndroidPerformanceTunerManager::SetCurrentAnnotation(const Annotation& annotation) {
  Tuning().SetCurrentAnnotation(annotation.ToText());
}

}  // namespace game
