#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Where 3D sources are heard from: the object's position, its right axis separating left from
// right. One should be active; with several, the first one created is used.
class AudioListener : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "AudioListener";

  AudioListener();
  AudioListener(const AudioListener& other);
  ~AudioListener() override;

 private:
  AudioSystem* system;
};

}  // namespace engine
