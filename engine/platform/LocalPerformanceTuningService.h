#pragma once

#include <map>

#include "engine/platform/PerformanceTuningService.h"
#include "engine/platform/ServiceContext.h"

namespace engine {

// Times groups and events in unscaled game seconds and writes them, with their metadata and
// annotation, to "performance.jsonl"; an "upload" of the recordings so far happens every
// settings' interval after Start.
class LocalPerformanceTuningService : public PerformanceTuningService {
 public:
  explicit LocalPerformanceTuningService(ServiceContext& context);
  ~LocalPerformanceTuningService() override;
  LocalPerformanceTuningService(const LocalPerformanceTuningService&) = delete;
  LocalPerformanceTuningService& operator=(const LocalPerformanceTuningService&) = delete;

  int Start() override;
  uint64_t StartLoadingGroup(const LoadingMetadata& metadata) override;
  int StopLoadingGroup(uint64_t handle) override;
  uint64_t StartLoadingEvent(const LoadingMetadata& metadata,
                             const std::string& annotation) override;
  int StopLoadingEvent(uint64_t handle) override;
  int SetCurrentAnnotation(const std::string& annotation) override;

 private:
  struct Recording {
    bool group = false;
    double startedAt = 0;
  };

  uint64_t Begin(bool group, const LoadingMetadata& metadata, const std::string& annotation);
  int End(bool group, uint64_t handle);
  void ScheduleUpload();

  ServiceContext& context;
  ServiceEventLog log;
  bool started = false;
  uint64_t nextHandle = 1;
  std::map<uint64_t, Recording> running;
  int recordedSinceUpload = 0;
  int uploads = 0;
};

}  // namespace engine
