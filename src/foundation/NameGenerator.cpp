/*
 * Serves display names in two independent ways. GetRandomName draws afresh on each call and may
 * repeat itself, while GetNextName walks the handle list with a fixed stride held in static state.
 * The walk picks its start and stride on first use and keeps both for the rest of the run.
 * GetNextNameIndex and GetNextName advance the same walk, so a call to either one moves the other
 * along.
 */
#include "src/foundation/NameGenerator.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/Random.h"

namespace game::NorvexX {

// Two handles carry a leading or trailing blank on purpose: players type them that way.
const std::array<std::string_view, NameGenerator::NAME_COUNT> NameGenerator::names = {
    "FuzzyMango15",   "TurboHedgehog",  "WittyPebble",
    "BreezyWalrus",   "^_^Wobble",      "WildFerret",
    "Tango",          "Quasar",         " Marble Rush",
    "muffin269",      "MellowRocket",   "SpicyLemur",
    "SwiftMuffin",    "Tiny Hedgehog",  "RapidGecko44",
    "waffle321",      "Breezy Muffin",  "RapidToucan",
    "CrimsonGecko73", "gecko122",       "Swift Waffle",
    "x-Pretzel-x",    "ferret410",      "CosmicMarble97",
    "Noble Cobra",    "SwiftFalcon",    "turnip899",
    "Quirky Yeti",    "QuirkyNoodle",   "Roly",
    "ShinyGecko",     "StormyPanda",    "gecko495",
    "CleverOrbit",    "Raven$2",        "raven629",
    "TurboFerret42",  "PeppyPickle14",  "MistyLlama",
    "Wobble3000",     "CosmicNoodle",   "DizzyWaffle64",
    "Zigzag12",       "JollyFalcon",    "gecko829",
    "FrostyTiger",    "Noodle$5",       "TinyPanda53",
    "Flicker9",       "GroovyRaven",    "LuckyBiscuit",
    "WildNoodle57",   "sprout953",      "HappyPhoenix",
    "Wobble",         "Flicker404",     "SneakyRaven",
    "CosmicMoose",    "DizzyPretzel61", "RustyTurnip",
    "Ziggy",          "RapidCobra",     "otter841",
    "SwiftBison50",   "orbit27",        "Flicker21",
    "ShinyNova",      "Zigzag",         "Dizzy$",
    "llama491",       "phoenix160",     "CleverPretzel",
    "Zorbit",         "Bolt",           "CheekyDingo",
    "MellowMoose",    "Nimble-Dingo",   "QuirkyComet",
    "SwiftOrbit",     "Comet Tail ",    "QuirkyMango",
    "Tiny Orbit",     "Zigzag88",       "Breezy Koala",
    "Rumble",         "ShinyFalcon9",   "^_^Quasar",
    "Peppy Noodle",   "FrostyDonut",    "WildLemur",
    "Echo",           "^Tango^",        "Flicker7",
    "Flicker88",      "Wild Pretzel",   "Kaboom",
    "Scoot64",        "PluckyHedgehog", "MellowPretzel10",
    "Waffle$3",       "QuirkyRocket",   "Whirly",
    "ZippyOrbit",     "bison355",       "FrostyRocket",
    "LuckyWaffle",    "hedgehog332",    "BreezyPickle72",
    "RustyLlama95",   "MistyBiscuit",   "Otter^3",
    "Happy Orbit",    "SnappyLlama",    "TurboSquid",
    "SneakyCobra",    "QuirkyFalcon",   "JollyOtter12",
    "Bouncy$",        "ferret685",      "Muffin-73",
    "PixelMuffin36",  "CheekyKiwi",     "MightyToucan",
    "Breezy Bison",   "cobra204",       "Rusty$",
    "FuzzyTiger",     "SneakyGecko",    "SneakyPretzel",
    "Boomer777",      "BraveLemur57",   "Rollo",
    "Bolt9",          "Nimble Otter",   "NobleHedgehog",
    "donut34",        "Rollo42",        "Mellow-Badger",
    "Zoom",           "Glider",         "mango132",
    "SnappyMango",    "ZippyWalrus",    "MightyFerret71",
    "JollySprout",    "Boomer",         "Drifter",
    "CleverGecko",    "WildPanda86",    "NimbleHedgehog",
    "GoldenKiwi",     "BouncyPickle",   "DizzyMoose34",
    "Tiger.17",       "quirky-sprout",  "MistyPebble",
    "FuzzyBeacon87",  "WildFalcon33",   "FuzzyPretzel",
    "WildBison51",    "BraveYeti",      "MellowWombat53",
    "Flicker",        "BraveMango",     "Cheeky$",
    "TurboBadger",    "^_^Sparky",      "^Rollo^",
    "Muffin$7",       "Sunny Beacon",   "Misty Lemur",
    "SilentSquid",    "waffle765",      "Drifter360",
    "Pixel$",         "pickle48",       "Brave.Bison",
    "JollyKoala",     "CheekyMango",    "ZippyLemur",
    "cobra620",       "RustyPickle",    "BreezyDingo",
    "NobleNova",      "kiwi715",        "Raven.18",
    "GiantOtter",     "^_^Kaboom",      "CosmicMarble",
    "x_Llama_x",      "Whirly777",      "TurboTurnip",
    "hedgehog732",    "Fizz",           "FuzzyPickle",
    "HappyCobra",     "$Falcon",        "Nimbus12",
    "SwiftDingo",     "Tumbler",        "RustyGecko",
    "QuirkyPanda",    "WittySprout9",   "Zippy Mango",
    "Tumbler77",      "CleverKoala",    "NobleMoose71",
    "donut969",       "yeti110",        "LuckyBiscuit21",
    "PeppyPebble",    "Zippy.Wombat",   "LuckyPickle",
    "llama535",       "sprout27",       "PluckySquid80",
    "ShinyRocket",    "Nimbus",         "DizzyLlama3",
    "CheekyLlama",    "SnappyPebble",   "Roly7",
    "ShinyCobra",     "Breezy_Dingo",   "WildMango",
    "Whirly12",       "JollyMarble",    "Jumbo",
    "StormyKiwi",     "Clever Muffin",  "TinyNoodle70",
    "Scoot360",       "Scoot",          "Drifter512",
    "Quirky Bison",   "CrimsonYeti",    "Vortex",
    "Blip",           "CheekyPhoenix",  "GoldenSprout",
    "HappyOtter",     "SunnyToucan30",  "Sprout.44",
    "Rollo777",       "comet436",       "Echo12",
    "CheekyWaffle",   "BouncyBeacon",   "Sparky",
    "CrimsonKiwi29",  "SwiftOtter",     "Misty Marble",
    "SnappyNova",     "Skipper",        "NimbleBison",
    "falcon581",      "Quirky Moose",   "SwiftRaven20",
    "PixelDingo",     "GiantLemur83",   "JollyRocket",
    "Bumblebee",      "PixelSquid28",   "Silent Badger",
    "rocket848",      "Pogo404",        "PeppySquid",
    "FuzzyFalcon36",  "GiantBadger",    "JollyBadger",
    "QuirkyNova",     "CheekyWombat24", "squid167",
    "SwiftPhoenix",   "Zoom2000",       "NimbleRaven",
    "Pogo",           "Bouncy Cobra",   "Quirky Ferret",
    "SnappyBiscuit",  "ferret344",      "FrostyPebble",
    "RustyPhoenix",   "PeppyDonut",     "squid914",
    "HappyTiger",     "Blip42",         "WittyWalrus",
    "TurboDingo28",   "Dash",           "Quasar777",
    "Bumblebee9",     "WildHedgehog"};

// Negative means the walk has not started; once started, the index stays within 0 to 292 and never
// turns negative again.
int NameGenerator::currentIndex = -1;
// A placeholder until the first GetNextNameIndex call draws the real stride.
int NameGenerator::currentStep = 1;

// Keeps no record of what it returned and leaves the walk untouched, so two calls in a row can
// give the same name.
std::string NameGenerator::GetRandomName() {
  // A draw of 0.1 or less falls through to the numbered form below; anything above it takes a
  // handle.
  if (engine::Random::Value() > 0.1f) {
    // The upper bound is the list size itself, so this relies on Range leaving its upper bound
    // out: the last valid index is 292.
    return std::string(names[engine::Random::Range(0, NAME_COUNT)]);
  }
  // The lower bound of 11111 keeps the number at five digits without padding.
  return "Player" + engine::Text::ToString(engine::Random::Range(11111, 99999));
}

// The first call returns the random start itself without adding a stride. Each later call adds the
// same stride and wraps: with index 290 and stride 7, 297 % 293 gives 4, and the next call gives
// 11. After 293 calls the walk is back at its start and repeats the same order.
int NameGenerator::GetNextNameIndex() {
  if (currentIndex < 0) {
    currentIndex = engine::Random::Range(0, NAME_COUNT);
    // A stride of 0 would return one name forever, and so would a multiple of 293. Starting at 1
    // and staying far below the list size rules out both. If the list changes to a size that is
    // not prime, some strides would skip handles: with 292 names, a stride of 4 would reach only
    // 73 of them.
    currentStep = engine::Random::Range(1, 100);
    return currentIndex;
  }
  // The sum stays below 400 before the remainder is taken, so it cannot overflow.
  currentIndex = (currentIndex + currentStep) % NAME_COUNT;
  return currentIndex;
}

std::string NameGenerator::GetNameByIndex(int index) {
  // Checked by hand because the array's own indexing does no bounds check.
  if (index < 0 || index >= NAME_COUNT) {
    engine::Log::Error("[NameGenerator] no name at index " + std::to_string(index));
    return {};
  }
  // Copies the view into a string the caller owns.
  return std::string(names[index]);
}

// The walk yields only valid indexes, so the error path of GetNameByIndex is not reached from
// here.
std::string NameGenerator::GetNextName() { return GetNameByIndex(GetNextNameIndex()); }

}  // namespace game::NorvexX
