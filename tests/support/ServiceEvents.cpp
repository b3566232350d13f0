#include "tests/support/ServiceEvents.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace engine::testing {

std::vector<nlohmann::json> ServiceEvents(const std::filesystem::path& dataFolder,
                                          std::string_view service) {
  std::vector<nlohmann::json> events;
  std::ifstream file(dataFolder / "services" / (std::string(service) + ".jsonl"));
  for (std::string line; std::getline(file, line);) {
    if (line.empty()) continue;
    // With exceptions off, a bad line comes back as a discarded value; it fails the test but is
    // still appended to the list.
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(event.is_discarded()) << "not JSON: " << line;
    events.push_back(std::move(event));
  }
  return events;
}

std::vector<nlohmann::json> ServiceEvents(const std::filesystem::path& dataFolder,
                                          std::string_view service, std::string_view event) {
  std::vector<nlohmann::json> matching;
  for (nlohmann::json& line : ServiceEvents(dataFolder, service)) {
    if (line.value("event", std::string()) == event) matching.push_back(std::move(line));
  }
  return matching;
}

}  // namespace engine::testing
