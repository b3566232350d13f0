#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/json/JsonTraits.h"

namespace engine {

// Clips in records and templates: null or {"resource": "Sounds/Emitters/thud"} (the content's
// .wav, else .ogg). A clip that does not load fails the read, naming it.
template <>
struct JsonTraits<std::shared_ptr<const AudioClip>> {
  static bool Read(const nlohmann::ordered_json& value, std::shared_ptr<const AudioClip>& out,
                   JsonReadContext& context);
};

}  // namespace engine
