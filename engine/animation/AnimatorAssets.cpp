#include "engine/animation/AnimatorController.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "engine/resources/Resources.h"

namespace engine {

bool JsonTraits<std::shared_ptr<AnimationClip>>::Read(const nlohmann::ordered_json& value,
                                                      std::shared_ptr<AnimationClip>& out,
                                                      JsonReadContext& context) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  std::string path;
  if (!detail::ResourcePathOf(value, path, context)) return false;
  std::shared_ptr<AnimationClip> clip = Resources::LoadAsset<AnimationClip>(path);
  if (!clip) return context.Fail("animation clip '" + path + "' is missing or did not load");
  out = std::move(clip);
  return true;
}

bool JsonTraits<std::shared_ptr<AnimatorController>>::Read(const nlohmann::ordered_json& value,
                                                           std::shared_ptr<AnimatorController>& out,
                                                           JsonReadContext& context) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  std::string path;
  if (!detail::ResourcePathOf(value, path, context)) return false;
  std::shared_ptr<AnimatorControllerRecord> record =
      Resources::LoadAsset<AnimatorControllerRecord>(path);
  if (!record) return context.Fail("animator controller '" + path + "' is missing or did not load");
  auto controller = std::make_shared<AnimatorController>();
  controller->AddFrom(*record);
  out = std::move(controller);
  return true;
}

}  // namespace engine
