// Object templates as documents from outside (a content folder or a bundle): any document builds
// a tree or fails with a reason, and a failed build leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/effects/EffectComponents.h"
#include "engine/json/JsonRecord.h"
#include "engine/render/Light.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateReader.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using engine::Field;
using engine::Ref;

// A component with a field of every kind a template fills, references included.
struct Gadget : engine::Component {
  // The initial values are what a gadget holds when a document leaves the field out.
  float speed = 1;
  int turns = 0;
  std::string label;
  engine::Vector3 axis{0, 1, 0};
  Ref<engine::GameObject> target;
  // A reference to the gadget's own type, so a document can try to link gadgets to each other or
  // to themselves.
  Ref<Gadget> partner;
  Ref<engine::Transform> pivot;
  Ref<engine::GameObject> spawn;
  std::vector<Ref<engine::GameObject>> marks;
  // Pairs the name used in a document with the member it fills. A new member has to be added here
  // as well, or templates cannot set it.
  static constexpr auto Fields() {
    return std::make_tuple(Field("speed", &Gadget::speed), Field("turns", &Gadget::turns),
                           Field("label", &Gadget::label), Field("axis", &Gadget::axis),
                           Field("target", &Gadget::target), Field("partner", &Gadget::partner),
                           Field("pivot", &Gadget::pivot), Field("spawn", &Gadget::spawn),
                           Field("marks", &Gadget::marks));
  }
};

// Made once at start-up and shared by all inputs, so each input has to remove the objects it
// built.
engine::Engine* engineInstance = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::fuzz::Quiet();
  engineInstance = new engine::Engine();
  engine::Resources::RegisterBuiltInComponents();
  // Registered beside the engine's own components, so that documents can name a type whose fields
  // cover all the kinds above.
  engine::Resources::RegisterComponent<Gadget>();
  engine::Resources::RegisterComponent<engine::Light>();
  engine::EffectComponents::Register();
  engine::LayerMask::SetLayerName(5, "Obstacle");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::ordered_json document;
  // Text that does not parse never reaches the reader; this target is about documents that are
  // well formed but may make no sense as a template.
  if (!engine::JsonRecord::Parse(text, document).ok) return 0;
  engine::Scene& dormant = engineInstance->GetDormantScene();
  // Taken before the build, so the check after a failure compares against this input's own
  // starting point and not against an assumed empty scene.
  const size_t before = dormant.ObjectCount();
  std::string error;
  // The document is passed in memory; this function writes no file at the path given here.
  engine::TemplateReader reader(engine::fuzz::Scratch() / "Fuzzed.object.json", dormant);
  engine::GameObject* root = reader.Read(document, error);
  if (!root) {
    engine::fuzz::Require(!error.empty(), "a failed build says why");
    engine::fuzz::Require(dormant.ObjectCount() == before, "a failed build leaves nothing");
    return 0;
  }
  // Copying the tree also runs the handling of references inside it, which reading alone would
  // not.
  engine::GameObject* copy = engine::Instantiate(root);
  engine::DestroyImmediate(copy);
  // The tree has to go before the next input, or the dormant scene would grow with each document
  // that builds.
  engine::DestroyImmediate(root);
  return 0;
}
