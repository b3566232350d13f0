// Mixer cost per device buffer: a 512-frame buffer at 48 kHz lasts 10.7 ms, and the mix has to
// take a small part of that on one core.
#include <benchmark/benchmark.h>

#include <vector>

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

}  // namespace

BENCHMARK_MAIN();
