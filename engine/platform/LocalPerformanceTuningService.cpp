/*
 * Times loading groups and events between a start call and a stop call and logs both ends. The two
 * kinds share one table of running recordings and one handle counter, so the public start and stop
 * calls just pick the kind and go through Begin and End. Each successful stop raises a count,
 * which a repeating callback armed by the first Start reports and clears.
 */
#include "engine/platform/LocalPerformanceTuningService.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

// The enum value serves as a plain index, so the names must stand in the order of the enum's
// values, and a new state needs an entry here.
const char* StateName(LoadingState state) {
  static const char* const NAMES[] = {"Unknown", "FirstRun", "ColdStart", "InterLevel"};
  return NAMES[static_cast<int>(state)];
}

const char* SourceName(LoadingSource source) {
  static const char* const NAMES[] = {"Unknown", "DeviceStorage", "Network"};
  return NAMES[static_cast<int>(source)];
}

}  // namespace

LocalPerformanceTuningService::LocalPerformanceTuningService(ServiceContext& serviceContext)
    : context(serviceContext), log(serviceContext.OpenLog("performance")) {}

LocalPerformanceTuningService::~LocalPerformanceTuningService() { context.Forget(this); }

int LocalPerformanceTuningService::Start() {
  const int result = context.Settings().performance.startResult;
  log.Write("Start", {{"result", result}});
  // A repeated Start returns the result again but must not arm a second upload chain beside the
  // first. The result is only passed on: uploads are armed whatever it is.
  if (started) return result;
  started = true;
  ScheduleUpload();
  return result;
}

void LocalPerformanceTuningService::ScheduleUpload() {
  const float interval = context.Settings().performance.uploadIntervalSeconds;
  // An interval of zero or less turns uploads off. It is read again for every round, since each
  // callback arms the next one.
  if (interval <= 0) return;
  context.Post(this, interval, [this] {
    const std::string request = "local-upload-" + std::to_string(++uploads);
    log.Write("OnTelemetryUploaded",
              {{"requestName", request}, {"recordings", recordedSinceUpload}});
    // Cleared before the listeners run, so a recording stopped inside a listener counts towards
    // the next upload.
    recordedSinceUpload = 0;
    OnTelemetryUploaded.Raise(request);
    ScheduleUpload();
  });
}

uint64_t LocalPerformanceTuningService::Begin(bool group, const LoadingMetadata& metadata,
                                              const std::string& annotation) {
  // Handles count up from 1 across both kinds, so 0 is never the first one given and a group and
  // an event don't share a number.
  const uint64_t handle = nextHandle++;
  running[handle] = Recording{group, context.Now()};
  nlohmann::ordered_json fields{{"handle", handle},
                                {"state", StateName(metadata.state)},
                                {"source", SourceName(metadata.source)}};
  if (!group) {
    fields["compressionLevel"] = metadata.compressionLevel;
    fields["networkConnectivity"] = metadata.networkConnectivity;
    fields["networkTransferSpeedBps"] = metadata.networkTransferSpeedBps;
    fields["networkLatencyMs"] = metadata.networkLatencyMs;
    fields["annotation"] = annotation;
  }
  log.Write(group ? "StartLoadingGroup" : "StartLoadingEvent", fields);
  return handle;
}

int LocalPerformanceTuningService::End(bool group, uint64_t handle) {
  const char* name = group ? "StopLoadingGroup" : "StopLoadingEvent";
  auto found = running.find(handle);
  // A handle of the other kind is refused like an unknown one, and its recording keeps running: if
  // 5 is a group, StopLoadingEvent(5) returns RESULT_INVALID_HANDLE and StopLoadingGroup(5) still
  // works afterwards. Stopping it twice fails too, as the first stop erases the entry.
  if (found == running.end() || found->second.group != group) {
    log.Write(name, {{"handle", handle}, {"result", RESULT_INVALID_HANDLE}});
    Log::Warning(std::string("[Services] ") + name + " with unknown handle " +
                 std::to_string(handle));
    return RESULT_INVALID_HANDLE;
  }
  // Must be worked out before the erase, which invalidates the iterator.
  const double seconds = context.Now() - found->second.startedAt;
  running.erase(found);
  ++recordedSinceUpload;
  log.Write(name, {{"handle", handle}, {"seconds", seconds}, {"result", RESULT_OK}});
  return RESULT_OK;
}

uint64_t LocalPerformanceTuningService::StartLoadingGroup(const LoadingMetadata& metadata) {
  return Begin(true, metadata, {});
}

int LocalPerformanceTuningService::StopLoadingGroup(uint64_t handle) { return End(true, handle); }

uint64_t LocalPerformanceTuningService::StartLoadingEvent(const LoadingMetadata& metadata,
                                                          const std::string& annotation) {
  return Begin(false, metadata, annotation);
}

int LocalPerformanceTuningService::StopLoadingEvent(uint64_t handle) { return End(false, handle); }

int LocalPerformanceTuningService::SetCurrentAnnotation(const std::string& annotation) {
  log.Write("SetCurrentAnnotation", {{"annotation", annotation}});
  return RESULT_OK;
}

}  // namespace engine
