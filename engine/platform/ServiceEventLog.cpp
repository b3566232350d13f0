#include "engine/platform/ServiceEventLog.h"

#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"

namespace engine {

ServiceEventLog::ServiceEventLog(std::filesystem::path eventFile, std::function<double()> now)
    : file(std::move(eventFile)), clock(std::move(now)) {}

void ServiceEventLog::Write(std::string_view event, const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json line;
  line["utc"] = DateTime(WallClock::UtcNowTicks(), DateTimeKind::Utc).ToIsoString();
  line["time"] = clock ? clock() : 0.0;
  line["event"] = event;
  if (fields.is_object()) {
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  }
  // Texts come from game code and settings; a bad byte must not cost the line.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << text << '\n';
  out.flush();
  if (!out && !failureReported) {
    failureReported = true;
    Log::Error("[Services] cannot write the event file " + file.string() +
               (error ? ": " + error.message() : std::string()));
  }
}

}  // namespace engine
