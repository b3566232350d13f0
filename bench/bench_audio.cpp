// Mixer cost per device buffer: a 512-frame buffer at 48 kHz lasts 10.7 ms, and the mix has to
// take a small part of that on one core. TypicalMix renders 10 s of what a level plays, from
// the shipped clips: goal under 100 ms on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSynth.h"

namespace {

void MixVoices(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  engine::AudioMixer mixer(48000);
  const int music = mixer.AddGroup("Music");
  const auto clip = engine::AudioSynth::Noise("noise", 2, 0.1f, 5, 44100);
  for (int i = 0; i < voices; ++i) {
    const int source = mixer.CreateSource();
    engine::VoiceSettings settings;
    settings.loop = true;
    settings.pitch = 0.8f + 0.01f * static_cast<float>(i);  // resampled, as rolling sounds are
    settings.group = i % 2 == 0 ? music : engine::AudioMixer::MASTER;
    mixer.Configure(source, settings);
    mixer.Play(source, clip, i * 100.0);
  }
  std::vector<float> out(512 * 2);
  for (auto _ : state) {
    mixer.Render(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 512 * voices);
}
BENCHMARK(MixVoices)->Arg(1)->Arg(16)->Arg(64);

std::shared_ptr<const engine::AudioClip> Shipped(const std::string& path) {
  return engine::AudioClip::LoadFile(std::filesystem::path(VANTU_SOURCE_DIR) / "content/Sounds" /
                                     (path + ".wav"));
}

// The level music, the ball rolling, eight sound emitters' loops (boxes and balls scraping,
// platforms humming, each at its own pitch) and a cue every 0.1 s, through the game's groups;
// one iteration is 10 s of audio in device buffers.
void TypicalMix(benchmark::State& state) {
  constexpr int RATE = 48000;
  constexpr int BUFFER = 512;
  engine::AudioMixer mixer(RATE);
  const int music = mixer.AddGroup("Music");
  const int effects = mixer.AddGroup("SoundFX");
  const int actors = mixer.AddGroup("Actors", effects);
  const auto loop = [&](const std::shared_ptr<const engine::AudioClip>& clip, int group,
                        float pitch, float gain) {
    const int source = mixer.CreateSource();
    engine::VoiceSettings settings;
    settings.loop = true;
    settings.pitch = pitch;
    settings.group = group;
    settings.gainLeft = gain;
    settings.gainRight = gain * 0.8f;
    mixer.Configure(source, settings);
    mixer.Play(source, clip);
  };
  loop(Shipped("Music/EnvironmentLoop_0"), music, 1, 0.6f);
  loop(Shipped("Ball/RollingLoop"), effects, 1.2f, 0.5f);
  const auto scrape = Shipped("Emitters/scrape_loop");
  const auto hum = Shipped("Emitters/hum");
  for (int i = 0; i < 8; ++i) {
    loop(i % 2 == 0 ? scrape : hum, actors, 0.85f + 0.05f * static_cast<float>(i), 0.3f);
  }
  const std::vector<std::shared_ptr<const engine::AudioClip>> cues = {
      Shipped("Interface/PickupCoin"), Shipped("Ball/GroundCollision"), Shipped("Emitters/thud"),
      Shipped("Interface/Click")};
  for (const auto& clip : cues) {
    if (!clip) state.SkipWithError("a shipped clip did not load");
  }
  const int cueSource = mixer.CreateSource();
  engine::VoiceSettings cueSettings;
  cueSettings.group = effects;
  mixer.Configure(cueSource, cueSettings);

  std::vector<float> out(BUFFER * engine::AudioMixer::CHANNELS);
  const int64_t framesPerCue = RATE / 10;
  for (auto _ : state) {
    int64_t rendered = 0;
    int64_t nextCue = 0;
    size_t cue = 0;
    while (rendered < 10 * RATE) {
      if (rendered >= nextCue) {
        mixer.PlayOneShot(cueSource, cues[cue++ % cues.size()], 0.7f);
        nextCue += framesPerCue;
      }
      mixer.Render(out.data(), BUFFER);
      benchmark::DoNotOptimize(out.data());
      rendered += BUFFER;
    }
  }
  state.counters["audioSeconds"] = 10;
}
BENCHMARK(TypicalMix)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
