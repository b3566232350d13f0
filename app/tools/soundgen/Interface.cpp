// The interface and gameplay cues: short, soft tones, chimes and noise flicks that sit under the
// music, and the loops of the slot machine and the map.

#include <random>

#include "app/tools/soundgen/Recipes.h"

namespace soundgen {
namespace {

// Passed to AddPluck and AddVoice as the last of their tone arguments; Click and WOFSpinClick use
// brighter lists of their own instead.
constexpr std::initializer_list<double> SOFT = {1.0, 0.25, 0.06};  // a rounded, flute-like tone

// A one-shot from a length and its voices, levelled and ramped.
template <class Voices>
Samples OneShot(double seconds, Voices voices) {
  Samples samples = Silence(seconds);
  voices(samples);
  // Levelling comes after all voices are mixed, so the level numbers in the recipes set the
  // balance inside one clip and do not make one clip louder than another.
  Normalize(samples);
  // The second ramp time is 0.03 s, capped at a quarter of the clip so that a very short cue is
  // not mostly ramp: the 0.06 s Click gets 0.015 s. The cap stops mattering from 0.12 s upwards.
  Ramp(samples, 0.002, std::min(0.03, seconds / 4));
  return samples;
}

// Notes one after another, each struck and ringing on.
void Arpeggio(Samples& samples, double start, double gap, std::initializer_list<int> notes,
              double level, double decay) {
  // The gap runs from strike to strike and does not wait for a note to fade, so notes overlap when
  // decay is longer than gap. Finish strikes at 0, 0.12, 0.24 and 0.36 s.
  double at = start;
  for (int note : notes) {
    AddPluck(samples, at, Note(note), level, decay, SOFT);
    at += gap;
  }
}

// A tone gliding from one pitch to another (exponentially) under an exponential decay.
void Glide(Samples& samples, double start, double seconds, double fromHz, double toHz, double level,
           double decay) {
  // The pitch moves by equal ratios in equal times: ReSpawn's 300 to 900 Hz passes about 520 Hz at
  // the halfway point, not 600. Both pitches must be above zero because of the division and the
  // power. The 5 ms rise in the level keeps the start from clicking.
  AddVoice(
      samples, start, seconds,
      [=](double t) { return fromHz * std::pow(toHz / fromHz, std::min(1.0, t / seconds)); },
      [=](double t) { return level * std::min(1.0, t / 0.005) * std::exp(-t / decay); }, SOFT);
}

Samples StartCountNo() {
  return OneShot(0.3, [](Samples& s) { AddPluck(s, 0, Note(76), 0.8, 0.08, SOFT); });
}

// Two notes struck together: 88 is an octave above the 76 of StartCountNo, so the go signal is
// heard as the end of the same count, and 83 fills in a fourth below it.
Samples StartCountGo() {
  return OneShot(0.7, [](Samples& s) {
    AddPluck(s, 0, Note(88), 0.6, 0.2, SOFT);
    AddPluck(s, 0, Note(83), 0.4, 0.2, SOFT);
  });
}

Samples Checkpoint() {
  return OneShot(0.6, [](Samples& s) { Arpeggio(s, 0, 0.09, {76, 83}, 0.6, 0.15); });
}

Samples Spawnpoint() {
  return OneShot(0.7, [](Samples& s) { Arpeggio(s, 0, 0.06, {72, 76, 79}, 0.5, 0.15); });
}

Samples ReSpawn() {
  return OneShot(0.5, [](Samples& s) {
    Glide(s, 0, 0.35, 300, 900, 0.6, 0.2);
    AddNoiseSweep(s, 0, 0.4, 800, 3000, 0.25, 3, 11);
  });
}

Samples Finish() {
  return OneShot(1.3, [](Samples& s) {
    Arpeggio(s, 0, 0.12, {72, 76, 79, 84}, 0.5, 0.3);
    // The whole chord is struck at once at 0.5 s, after the arpeggio's last strike at 0.36 s, with
    // a longer decay so that it carries the end of the clip.
    for (int note : {72, 76, 79, 84}) AddPluck(s, 0.5, Note(note), 0.25, 0.45, SOFT);
  });
}

Samples Key() {
  return OneShot(0.8, [](Samples& s) {
    AddBell(s, 0, 1320, 0.5, 0.3);
    AddBell(s, 0.07, 1760, 0.4, 0.3);
  });
}

Samples PickupEnergy() {
  return OneShot(0.35, [](Samples& s) { Glide(s, 0, 0.25, 500, 1500, 0.6, 0.12); });
}

Samples PickupCoin() {
  return OneShot(0.45, [](Samples& s) {
    AddPluck(s, 0, Note(83), 0.5, 0.05, SOFT);
    AddPluck(s, 0.07, Note(88), 0.6, 0.12, SOFT);
  });
}

// A round "bloop" that wobbles as it rises.
Samples PickupBanana() {
  return OneShot(0.4, [](Samples& s) {
    // The centre climbs from 350 Hz to 525 Hz over the 0.35 s, while the sine swings the pitch 60
    // Hz either way, 22 times a second. The envelope has no level factor because this is the
    // clip's only voice and OneShot levels it.
    AddVoice(
        s, 0, 0.35, [](double t) { return 350 + 500 * t + 60 * std::sin(TWO_PI * 22 * t); },
        [](double t) { return std::min(1.0, t / 0.01) * std::exp(-t / 0.12); }, SOFT);
  });
}

Samples EnvironmentPortal() {
  return OneShot(1.0, [](Samples& s) {
    AddNoiseSweep(s, 0, 0.95, 2500, 300, 0.6, 2, 12);
    Glide(s, 0.05, 0.9, 880, 220, 0.3, 0.5);
  });
}

Samples Click() {
  return OneShot(0.06, [](Samples& s) { AddPluck(s, 0, 1800, 0.6, 0.008, {1.0, 0.2}); });
}

Samples WindowOpen() {
  return OneShot(0.3, [](Samples& s) {
    AddNoiseSweep(s, 0, 0.28, 400, 2000, 0.7, 2.5, 13);
    Glide(s, 0, 0.2, 500, 800, 0.12, 0.08);
  });
}

// The mirror of WindowOpen: same lengths, levels and decays with the start and end pitches
// swapped, so a change to one should be carried over to the other.
Samples WindowClose() {
  return OneShot(0.3, [](Samples& s) {
    AddNoiseSweep(s, 0, 0.28, 2000, 400, 0.7, 2.5, 14);
    Glide(s, 0, 0.2, 800, 500, 0.12, 0.08);
  });
}

Samples ButtonHighlight() {
  return OneShot(0.12, [](Samples& s) { AddPluck(s, 0, 1200, 0.5, 0.02, SOFT); });
}

Samples StarReward() {
  return OneShot(1.0, [](Samples& s) {
    AddBell(s, 0, 1046, 0.5, 0.4);
    AddBell(s, 0.08, 1568, 0.35, 0.35);
    AddBell(s, 0.16, 2093, 0.25, 0.3);
  });
}

// A wooden tick of the wheel's pointer.
Samples WOFSpinClick() {
  return OneShot(0.05, [](Samples& s) {
    AddPluck(s, 0, 1400, 0.5, 0.006, {1.0, 0.3});
    AddNoiseSweep(s, 0, 0.02, 3000, 2000, 0.4, 2, 15);
  });
}

Samples UpgradeSphere() {
  return OneShot(1.1, [](Samples& s) {
    Glide(s, 0, 0.5, 300, 1200, 0.25, 0.3);
    Arpeggio(s, 0.1, 0.08, {67, 72, 76, 79, 84}, 0.45, 0.25);
  });
}

// A little cascade of coins.
Samples CoinReward() {
  return OneShot(0.9, [](Samples& s) {
    // The fixed seed and the generator being local make each call scatter the coins the same way,
    // which keeps the written file identical from run to run.
    std::mt19937 generator(16);
    for (int i = 0; i < 6; ++i) {
      // The jitter is a quarter of the 0.08 s spacing for a draw between 0 and 1, so the strikes
      // are uneven but never change order.
      const double at = 0.08 * i + 0.02 * Uniform(generator);
      // Even strikes sound note 88 and odd ones 91.
      AddPluck(s, at, Note(88 + (i % 2) * 3), 0.35, 0.08, SOFT);
    }
  });
}

Samples TicketReward() {
  return OneShot(0.6, [](Samples& s) {
    AddNoiseSweep(s, 0, 0.15, 1500, 3000, 0.5, 1.5, 17);
    AddPluck(s, 0.1, Note(84), 0.5, 0.15, SOFT);
    AddPluck(s, 0.18, Note(91), 0.4, 0.18, SOFT);
  });
}

// The lid popping off: a soft low pop.
void Pop(Samples& s) {
  // The pitch drops from 800 Hz at the start to about 421 Hz after 0.01 s and settles towards 200
  // Hz. The voice is placed at time 0, so the gift recipes start their notes at 0.08 s to follow
  // it.
  AddVoice(
      s, 0, 0.1, [](double t) { return 200 + 600 * std::exp(-t / 0.01); },
      [](double t) { return 0.6 * std::exp(-t / 0.025); });
}

Samples GiftOpenNormal() {
  return OneShot(0.9, [](Samples& s) {
    Pop(s);
    Arpeggio(s, 0.08, 0.07, {79, 84, 88}, 0.4, 0.25);
  });
}

Samples GiftOpenSpecial() {
  return OneShot(1.2, [](Samples& s) {
    Pop(s);
    Arpeggio(s, 0.08, 0.07, {72, 76, 79, 84, 88, 91}, 0.4, 0.3);
    AddBell(s, 0.5, 1046, 0.3, 0.5);
  });
}

// Quick flicks of card edges, one after another.
Samples CardsShuffle() {
  return OneShot(0.8, [](Samples& s) {
    // Nine flicks of 0.06 s start 0.08 s apart, leaving short gaps; the last ends at 0.70 s,
    // inside the 0.8 s clip. Each passes its own last number, 20 to 28, so that the flicks are not
    // copies of one another.
    for (int i = 0; i < 9; ++i)
      AddNoiseSweep(s, 0.08 * i, 0.06, 2500, 1500, 0.5, 1.2, static_cast<uint32_t>(20 + i));
  });
}

Samples CardDeal() {
  return OneShot(0.15, [](Samples& s) { AddNoiseSweep(s, 0, 0.12, 3000, 1200, 0.6, 1.2, 30); });
}

// The ratchet in SlotsSpin is tied to this length: four ticks 0.125 s apart fill exactly 0.5 s.
// Change the tick count or spacing along with it.
constexpr double SPIN_SECONDS = 0.5;

// The reels running: a low whirr with the ratchet ticking eight times a second.
Samples SlotsSpin() {
  // Built without OneShot, whose ramps would leave a dip each time the loop comes round.
  Samples samples = Silence(SPIN_SECONDS);
  // 110 Hz makes 55 whole cycles in 0.5 s, so the wave ends where it began; another pitch or
  // length relies on LoopFrequency for that.
  const double whirr = LoopFrequency(110, SPIN_SECONDS);
  AddVoice(
      samples, 0, SPIN_SECONDS, [=](double) { return whirr; }, [](double) { return 0.15; },
      {1.0, 0.3, 0.1});
  // Ticks fall at 0, 0.125, 0.25 and 0.375 s, and the next one due is the first tick of the
  // following pass, so the beat stays even across the seam.
  for (int i = 0; i < 4; ++i) AddPluck(samples, 0.125 * i, 1500, 0.4, 0.006, {1.0, 0.3}, true);
  Normalize(samples);
  return samples;
}

Samples SlotsSpinFinish() {
  return OneShot(0.8, [](Samples& s) {
    AddVoice(
        s, 0, 0.15, [](double t) { return 90 + 60 * std::exp(-t / 0.02); },
        [](double t) { return 0.6 * std::exp(-t / 0.04); });
    AddBell(s, 0.05, 1318, 0.4, 0.35);
  });
}

constexpr double AMBIENCE_SECONDS = 3;

// A held chord at whole cycles of the loop, so the seam is not heard.
void HeldChord(Samples& samples, std::initializer_list<int> notes, double level) {
  for (int note : notes) {
    // Only multiples of 1/3 Hz complete whole cycles in 3 s, so the note is moved to one of those,
    // too small a shift to hear as out of tune.
    const double f = LoopFrequency(Note(note), AMBIENCE_SECONDS);
    // The swell makes one full sine per loop, between 0.6 and 1.0 of the level, and is at 0.8 at
    // both ends, so the volume meets at the seam as well as the pitch.
    AddVoice(
        samples, 0, AMBIENCE_SECONDS, [=](double) { return f; },
        [=](double t) { return level * (0.8 + 0.2 * std::sin(TWO_PI * t / AMBIENCE_SECONDS)); },
        {0.5, 0.1});
  }
}

// The slot machine's corner of the room: a warm chord with scattered twinkles.
Samples SlotsAmbiance() {
  Samples samples = Silence(AMBIENCE_SECONDS);
  HeldChord(samples, {57, 64, 69}, 0.2);
  std::mt19937 generator(40);
  for (int i = 0; i < 7; ++i) {
    // A twinkle may start close to the end of the loop; the last argument of AddBell carries its
    // tail round to the beginning. Time and pitch are drawn in this order from one generator, so
    // an extra draw would change all the later twinkles.
    const double at = AMBIENCE_SECONDS * Uniform(generator);
    const int note = 84 + static_cast<int>(Uniform(generator) * 8);
    AddBell(samples, at, Note(note), 0.12, 0.3, true);
  }
  Normalize(samples);
  return samples;
}

// The world map: soft wind over an open fifth.
Samples MapSoundLoop() {
  Samples samples = Silence(AMBIENCE_SECONDS);
  HeldChord(samples, {48, 55}, 0.25);
  Samples wind = WhiteNoise(samples.size(), 41);
  BandPass(wind, 500, 0.8, true);
  LowPass(wind, 900, true);
  // The filters change the wind's level, so it is levelled on its own before mixing; the 0.5 below
  // then has a fixed meaning against the chord.
  Normalize(wind);
  for (size_t i = 0; i < samples.size(); ++i) {
    // Ranges from 0.2 to 1.0, peaking at 0.75 s and lowest at 2.25 s, and returns to 0.6 at the
    // seam.
    const double swell = 0.6 + 0.4 * std::sin(TWO_PI * Time(i) / AMBIENCE_SECONDS);
    samples[i] += static_cast<float>(0.5 * swell * wind[i]);
  }
  Normalize(samples);
  return samples;
}

}  // namespace

// The names are output paths to which the tool adds ".wav", so renaming one changes the file that
// is written. Each entry holds a plain function pointer, so a recipe must take no arguments.
std::vector<Recipe> InterfaceRecipes() {
  return {{"Interface/StartCountNo", StartCountNo},
          {"Interface/StartCountGo", StartCountGo},
          {"Interface/Checkpoint", Checkpoint},
          {"Interface/Spawnpoint", Spawnpoint},
          {"Interface/ReSpawn", ReSpawn},
          {"Interface/Finish", Finish},
          {"Interface/Key", Key},
          {"Interface/PickupEnergy", PickupEnergy},
          {"Interface/PickupCoin", PickupCoin},
          {"Interface/PickupBanana", PickupBanana},
          {"Interface/EnvironmentPortal", EnvironmentPortal},
          {"Interface/Click", Click},
          {"Interface/WindowOpen", WindowOpen},
          {"Interface/WindowClose", WindowClose},
          {"Interface/ButtonHighlight", ButtonHighlight},
          {"Interface/StarReward", StarReward},
          {"Interface/WOFSpinClick", WOFSpinClick},
          {"Interface/UpgradeSphere", UpgradeSphere},
          {"Interface/CoinReward", CoinReward},
          {"Interface/TicketReward", TicketReward},
          {"Interface/GiftOpenNormal", GiftOpenNormal},
          {"Interface/GiftOpenSpecial", GiftOpenSpecial},
          {"Interface/CardsShuffle", CardsShuffle},
          {"Interface/CardDeal", CardDeal},
          {"Interface/SlotsSpin", SlotsSpin},
          {"Interface/SlotsSpinFinish", SlotsSpinFinish},
          {"Interface/SlotsAmbiance", SlotsAmbiance},
          {"Interface/MapSoundLoop", MapSoundLoop}};
}

}  // namespace soundgen
