#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What a run reports to whoever drives it (tests, tools, a tester's script): one JSON object,
// one key per fact, written when the program exits. A subsystem adds the keys of the facts it
// owns where it registers its other parts:
//
//   RunReport::Add("camera", [] { return nlohmann::ordered_json(CameraOperator::ModeName()); });
//
// A writer is called when the report is collected and should say null for a fact that does not
// exist yet rather than leave its key out.
class RunReport {
 public:
  using Value = nlohmann::ordered_json;
  using Writer = std::function<Value()>;

  RunReport() = delete;

  // A key added again keeps its place and takes the new writer.
  static void Add(std::string key, Writer writer);
  static void Remove(std::string_view key);
  // In the order added.
  static std::vector<std::string> Keys();
  // Every key with its writer's value now.
  static Value Collect();
  // Collects and writes the object (indented); false, logged, when the file cannot be written.
  static bool Write(const std::filesystem::path& file);
  // Drops every key (tests).
  static void Clear();
};

}  // namespace game
