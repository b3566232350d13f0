#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

// The engine destroys its objects before its systems, so the system outlives the listener.
AudioListener::AudioListener() : system(&Audio::System()) { system->Register(this); }

AudioListener::AudioListener(const AudioListener& other)
    : Component(other), system(&Audio::System()) {
  system->Register(this);
}

AudioListener::~AudioListener() { system->Unregister(this); }

}  // namespace engine
