#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// One service's calls and callbacks as JSON lines ("<data>/services/ads.jsonl"), so a tester can
// read what the game reported. Each line: {"utc": ..., "time": <unscaled s>, "event": ..., fields}.
// The file is appended across runs; a write failure is logged once and the game goes on.
class ServiceEventLog {
 public:
  ServiceEventLog(std::filesystem::path file, std::function<double()> clock);

  void Write(std::string_view event, const nlohmann::ordered_json& fields = {});
  const std::filesystem::path& Path() const { return file; }

 private:
  std::filesystem::path file;
  std::function<double()> clock;
  bool failureReported = false;
};

}  // namespace engine
