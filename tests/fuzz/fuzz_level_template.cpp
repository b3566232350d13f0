// Baked level templates (content/LevelPrefabs/...) with the game's components, as a bundle or a
// content folder delivers them: any document builds a tree or fails with a reason, a failed build
// leaves nothing behind, and a tree that built writes as a document that builds the same tree
// (the same text again). An absurd collider mesh is refused as it is read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/TemplateReader.h"
#include "engine/resources/TemplateWriter.h"
#include "src/foundation/Layers.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

engine::Engine* engineInstance = nullptr;

// The text a built tree writes (compact), or empty when the writer refuses it.
std::string Written(const engine::GameObject& root) {
  engine::TemplateWriter::Options options;
  options.pretty = false;
  const engine::TemplateWriter::Result written = engine::TemplateWriter::Write(root, options);
  return written.ok && written.meshes.empty() ? written.text : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::fuzz::Quiet();
  vantu::RegisterGame();
  game::Layers::RegisterNames();
  engineInstance = new engine::Engine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using engine::fuzz::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::ordered_json document;
  if (!engine::JsonRecord::Parse(text, document).ok) return 0;
  engine::Scene& dormant = engineInstance->GetDormantScene();
  const size_t before = dormant.ObjectCount();
  const std::filesystem::path file = engine::fuzz::Scratch() / "Fuzzed.object.json";
  std::string error;
  engine::TemplateReader reader(file, dormant);
  engine::GameObject* root = reader.Read(document, error);
  if (!root) {
    Require(!error.empty(), "a failed build says why");
    Require(dormant.ObjectCount() == before, "a failed build leaves nothing");
    return 0;
  }
  // Meshes the writer would put in side files are left out of the round trip.
  if (const std::string first = Written(*root); !first.empty()) {
    nlohmann::ordered_json again;
    Require(engine::JsonRecord::Parse(first, again).ok, "a written template parses");
    std::string againError;
    engine::TemplateReader second(file, dormant);
    engine::GameObject* copy = second.Read(again, againError);
    Require(copy != nullptr, "a written template builds");
    Require(Written(*copy) == first, "a template builds as it was written");
    engine::DestroyImmediate(copy);
  }
  engine::DestroyImmediate(root);
  Require(dormant.ObjectCount() == before, "the built trees are gone");
  return 0;
}
