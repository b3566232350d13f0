#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class LoadingState { Unknown, FirstRun, ColdStart, InterLevel };
enum class LoadingSource { Unknown, DeviceStorage, Network };

struct LoadingMetadata {
  LoadingState state = LoadingState::Unknown;
  LoadingSource source = LoadingSource::Unknown;
  int compressionLevel = 0;
  int networkConnectivity = 0;
  int64_t networkTransferSpeedBps = 0;
  int64_t networkLatencyMs = 0;
};

// The performance-tuning service: loading-time groups and events, each event tagged with an
// annotation (the game's own message, as text), and a notice per telemetry upload. Handles are
// never 0.
class PerformanceTuningService {
 public:
  static constexpr int RESULT_OK = 0;
  static constexpr int RESULT_INVALID_HANDLE = 1;

  virtual ~PerformanceTuningService() = default;

  // Returns the result code (RESULT_OK on success).
  virtual int Start() = 0;
  virtual uint64_t StartLoadingGroup(const LoadingMetadata& metadata) = 0;
  virtual int StopLoadingGroup(uint64_t handle) = 0;
  virtual uint64_t StartLoadingEvent(const LoadingMetadata& metadata,
                                     const std::string& annotation) = 0;
  virtual int StopLoadingEvent(uint64_t handle) = 0;
  virtual int SetCurrentAnnotation(const std::string& annotation) = 0;

  // The request name of the upload.
  Event<const std::string&> OnTelemetryUploaded;
};

}  // namespace engine
