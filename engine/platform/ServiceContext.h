#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/ServiceEventLog.h"
#include "engine/platform/ServiceSettings.h"

namespace engine {

// What the local stand-ins share: their settings, the data folder, a clock of unscaled game
// seconds and the queue through which every callback reaches the game. Queued callbacks run only
// from Pump(), once per frame on the main thread, so a callback never runs inside the call that
// caused it, even with no delay.
class ServiceContext {
 public:
  ServiceContext(ServiceSettings settings, std::filesystem::path dataFolder,
                 std::function<double()> clock);

  const ServiceSettings& Settings() const { return settings; }
  const std::filesystem::path& DataFolder() const { return dataFolder; }
  // "<data>/services/<name>.jsonl".
  ServiceEventLog OpenLog(std::string_view name) const;
  double Now() const { return clock(); }
  // A seed for one service's own random sequence, so draws of one service do not shift another's.
  // Wraps (unsigned arithmetic) rather than overflowing for any seed a settings file gives; seeds
  // that never overflowed keep their sequences.
  int SeedFor(int salt) const {
    return static_cast<int>(static_cast<uint32_t>(settings.seed) * 7919u +
                            static_cast<uint32_t>(salt));
  }

  // Runs callback in the first pump at or after now + delaySeconds; callbacks due together run in
  // the order they were posted. The owner is the service whose callback it is: a service that
  // goes away (or is swapped for another) calls Forget so none of its callbacks outlive it.
  // Returns an id for Cancel.
  uint64_t Post(const void* owner, double delaySeconds, std::function<void()> callback);
  // False when it already ran or was cancelled.
  bool Cancel(uint64_t id);
  // Called at every pump, before the due callbacks (time-based checks of the stand-ins).
  void AddPoller(const void* owner, std::function<void()> poller);
  void Forget(const void* owner);
  // Runs the pollers and the callbacks that are due and were posted before this pump began; ones
  // posted during the pump wait for the next.
  void Pump();
  size_t PendingCount() const { return queue.size(); }

 private:
  struct Entry {
    const void* owner = nullptr;
    uint64_t id = 0;
    double dueAt = 0;
    std::function<void()> callback;
  };

  ServiceSettings settings;
  std::filesystem::path dataFolder;
  std::function<double()> clock;
  std::vector<Entry> queue;
  struct Poller {
    const void* owner = nullptr;
    std::function<void()> poll;
  };
  std::vector<Poller> pollers;
  uint64_t nextId = 1;
};

}  // namespace engine
