/*
 * Reads and writes clip and controller fields as references to shared assets. A clip is loaded
 * directly, whereas a controller is built from a loaded record and remembers that record as its
 * source. Writing uses the source to refer to the asset again.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "engine/resources/Resources.h"

namespace engine {

bool JsonTraits<std::shared_ptr<AnimationClip>>::Read(const nlohmann::ordered_json& value,
                                                      std::shared_ptr<AnimationClip>& out,
                                                      JsonReadContext& context) {
  return detail::ReadSharedAsset(
      value, out, context, "animation clip",
      [](const std::string& path) { return Resources::LoadAsset<AnimationClip>(path); });
}

void JsonTraits<std::shared_ptr<AnimatorController>>::Write(
    JsonWriter& writer, const std::shared_ptr<AnimatorController>& value) {
  // The source record is passed on because it, not the controller, is the object Resources loaded.
  // A null controller takes the same path with a null source.
  if (!value || value->GetSource()) {
    detail::WriteSharedAsset(writer, value ? value->GetSource() : nullptr, "animator controller");
    return;
  }
  // Made in code: the writer refuses the document, naming what has no resource path.
  ResourceWriter* resources = detail::WriterOf(writer);
  if (resources) {
    resources->WriteAsset(writer, value.get(), "animator controller");
  } else {
    // With no resource writer attached, the field is written as null.
    writer.Null();
  }
}

bool JsonTraits<std::shared_ptr<AnimatorController>>::Read(const nlohmann::ordered_json& value,
                                                           std::shared_ptr<AnimatorController>& out,
                                                           JsonReadContext& context) {
  return detail::ReadSharedAsset(
      value, out, context, "animator controller",
      [](const std::string& path) -> std::shared_ptr<AnimatorController> {
        std::shared_ptr<AnimatorControllerRecord> record =
            Resources::LoadAsset<AnimatorControllerRecord>(path);
        // A failed load yields null rather than an empty controller.
        if (!record) return nullptr;
        auto controller = std::make_shared<AnimatorController>();
        controller->AddFrom(*record);
        // Without the source, Write would treat this controller as one made in code.
        controller->SetSource(record);
        return controller;
      });
}

}  // namespace engine
