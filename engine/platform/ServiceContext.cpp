#include "engine/platform/ServiceContext.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"

namespace engine {

ServiceContext::ServiceContext(ServiceSettings serviceSettings, std::filesystem::path folder,
                               std::function<double()> now)
    : settings(std::move(serviceSettings)), dataFolder(std::move(folder)), clock(std::move(now)) {}

ServiceEventLog ServiceContext::OpenLog(std::string_view name) const {
  return ServiceEventLog(dataFolder / "services" / (std::string(name) + ".jsonl"), clock);
}

uint64_t ServiceContext::Post(const void* owner, double delaySeconds,
                              std::function<void()> callback) {
  const uint64_t id = nextId++;
  queue.push_back(Entry{owner, id, Now() + std::max(0.0, delaySeconds), std::move(callback)});
  return id;
}

bool ServiceContext::Cancel(uint64_t id) {
  auto found =
      std::find_if(queue.begin(), queue.end(), [id](const Entry& e) { return e.id == id; });
  if (found == queue.end()) return false;
  queue.erase(found);
  return true;
}

void ServiceContext::AddPoller(const void* owner, std::function<void()> poller) {
  pollers.push_back(Poller{owner, std::move(poller)});
}

void ServiceContext::Forget(const void* owner) {
  std::erase_if(queue, [owner](const Entry& e) { return e.owner == owner; });
  std::erase_if(pollers, [owner](const Poller& p) { return p.owner == owner; });
}

void ServiceContext::Pump() {
  // By index: a poller may add another.
  for (size_t i = 0; i < pollers.size(); ++i) pollers[i].poll();
  const uint64_t lastId = nextId - 1;
  while (true) {
    const double now = Now() + TimeState::TOLERANCE;
    auto next = queue.end();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
      if (it->id > lastId || it->dueAt > now) continue;
      if (next == queue.end() || it->dueAt < next->dueAt ||
          (it->dueAt == next->dueAt && it->id < next->id)) {
        next = it;
      }
    }
    if (next == queue.end()) return;
    // Out of the queue before it runs: the callback may post or cancel.
    std::function<void()> callback = std::move(next->callback);
    queue.erase(next);
    callback();
  }
}

}  // namespace engine
