#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace engine::testing {

// The lines of one service stand-in's event file, "<data>/services/<service>.jsonl", oldest first;
// none when the service never wrote one. A line that is not JSON fails the running test.
std::vector<nlohmann::json> ServiceEvents(const std::filesystem::path& dataFolder,
                                          std::string_view service);
// Only the lines of that "event".
std::vector<nlohmann::json> ServiceEvents(const std::filesystem::path& dataFolder,
                                          std::string_view service, std::string_view event);

}  // namespace engine::testing
