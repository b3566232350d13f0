/*
 * Reads a clip reference from JSON by giving the shared asset reader AudioClip::Load as its
 * loader, so documents naming one path share a clip still in use.
 */
#include "engine/audio/AudioClipJson.h"

#include <string>

#include "engine/resources/ResourceJsonTraits.h"

namespace engine {

bool JsonTraits<std::shared_ptr<const AudioClip>>::Read(const nlohmann::ordered_json& value,
                                                        std::shared_ptr<const AudioClip>& out,
                                                        JsonReadContext& context) {
  return detail::ReadSharedAsset(value, out, context, "clip",
                                 [](const std::string& path) { return AudioClip::Load(path); });
}

}  // namespace engine
