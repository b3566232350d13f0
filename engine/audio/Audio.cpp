/*
 * Reaches the running engine's audio; each call goes through System, which adds the AudioSystem
 * when there is none yet.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem& Audio::System() { return Engine::Require().GetOrAddSystem<AudioSystem>(); }
AudioMixer& Audio::Mixer() { return System().Mixer(); }
double Audio::DspTime() { return Mixer().DspTime(); }
int Audio::OutputSampleRate() { return Mixer().SampleRate(); }

}  // namespace engine
