/*
 * Answers balance questions from fixed tables and small formulas: which level to play, what a ball
 * costs, which skin an object wears. The skin, world and theme getters share one path: the first
 * call has GetUniqueNumberSequence build a seeded list and keeps it in a static optional, and
 * later calls index that list by progress modulo its length. Because the seeds are fixed, a given
 * progress shows the same look in each run. Level settings are loaded on first use as well.
 */
#include "src/economy/EconomySettings.h"

#include <algorithm>
#include <memory>

#include "engine/math/Random.h"
#include "src/economy/SeasonDetails.h"

namespace game {

namespace {

using M = VantuSphereModels;
using W = WOFOption;
using S = SlotsPrize;

// Multiples of 4 are left out because they are bonus levels, so the list runs 10, 11, 13, 14, 15,
// 17 and on to 83. Its order matters: IsOddBonusPortal goes by position.
std::vector<int> BonusPortalLevels() {
  std::vector<int> levels;
  for (int level = 10; level <= 83; ++level) {
    if (level % 4 != 0) levels.push_back(level);
  }
  return levels;
}

// Fills the cache on the first call; after that, seed and numbers no longer have an effect. The
// seed is also the list's length, so changing it moves the point where the skins repeat: with seed
// 11, progress 11 shows entry 0 again. Values run from 1 to numbers and are cast straight to the
// enum, which therefore has to number its skins from 1 without gaps.
template <class Skin>
Skin SkinAt(std::optional<std::vector<Skin>>& sequence, int seed, int numbers, int progress) {
  if (!sequence) {
    std::vector<int> values = EconomySettings::GetUniqueNumberSequence(seed, seed, numbers, false);
    sequence.emplace();
    for (int value : values) sequence->push_back(static_cast<Skin>(value));
  }
  // The cast comes before the modulo, so even a negative progress gives an index inside the list.
  return (*sequence)[static_cast<size_t>(progress) % sequence->size()];
}

}  // namespace

// The declared size is part of the contract: a 57th entry does not compile, but a missing one is
// silently filled with the option whose value is 0. The same holds for the two arrays below.
const std::array<WOFOption, 56> EconomySettings::wofProgression{
    {W::Level, W::Coins, W::Race,  W::Level,     W::Bonus, W::Level,     W::Coins, W::Challenge,
     W::Level, W::Race,  W::Level, W::Coins,     W::Level, W::Race,      W::Coins, W::Level,
     W::Race,  W::Level, W::Bonus, W::Level,     W::Level, W::Race,      W::Coins, W::Level,
     W::Race,  W::Coins, W::Level, W::Challenge, W::Bonus, W::Level,     W::Coins, W::Race,
     W::Level, W::Level, W::Level, W::Challenge, W::Level, W::Race,      W::Level, W::Race,
     W::Level, W::Level, W::Coins, W::Challenge, W::Race,  W::Level,     W::Level, W::Bonus,
     W::Race,  W::Level, W::Level, W::Level,     W::Race,  W::Challenge, W::Level, W::Level}};

const std::array<WOFOption, 56> EconomySettings::wofProgression2{
    {W::Level,     W::Coins,     W::Race,     W::Level,     W::Bonus,     W::Level,
     W::Coins,     W::Challenge, W::Level,    W::PortalRun, W::Level,     W::RVTicket,
     W::Level,     W::Banana,    W::Coins,    W::Level,     W::GoalBall,  W::Level,
     W::Bonus,     W::Race,      W::Level,    W::Race,      W::Coins,     W::Level,
     W::PortalRun, W::Coins,     W::Level,    W::Challenge, W::Banana,    W::Level,
     W::Coins,     W::GoalBall,  W::Level,    W::Challenge, W::Level,     W::PortalRun,
     W::Level,     W::Race,      W::Level,    W::Banana,    W::Level,     W::Challenge,
     W::RVTicket,  W::PortalRun, W::GoalBall, W::Level,     W::Level,     W::Bonus,
     W::Race,      W::Level,     W::Banana,   W::Level,     W::PortalRun, W::Challenge,
     W::Level,     W::PortalRun}};

const std::array<SlotsPrize, 41> EconomySettings::slotsProgression{
    {S::CoinsMany,   S::Nothing,     S::TicketsFew,  S::CoinsMany,  S::CoinsMany,   S::Nothing,
     S::TicketsFew,  S::RVTicket,    S::CoinsFew,    S::Nothing,    S::TicketsFew,  S::TicketsMany,
     S::CoinsFew,    S::Nothing,     S::TicketsFew,  S::CoinsFew,   S::CoinsMany,   S::Nothing,
     S::TicketsMany, S::CoinsFew,    S::CoinsFew,    S::CoinsFew,   S::Nothing,     S::CoinsFew,
     S::CoinsMany,   S::CoinsFew,    S::Nothing,     S::RVTicket,   S::TicketsMany, S::RVTicket,
     S::Nothing,     S::CoinsFew,    S::CoinsMany,   S::TicketsFew, S::Nothing,     S::CoinsFew,
     S::TicketsMany, S::TicketsMany, S::TicketsMany, S::CoinsFew,   S::TicketsFew}};

const std::vector<int> EconomySettings::bonusPortalLevels = BonusPortalLevels();

const std::array<VantuSphereModels, 12> EconomySettings::spheresProgressionCollectionTier0{};
const std::array<VantuSphereModels, 12> EconomySettings::spheresProgressionCollectionTier1{};
const std::array<VantuSphereModels, 12> EconomySettings::spheresProgressionCollectionTier2{};
// Holds no entries, so GetSphereTier answers 0 for each ball.
const std::map<VantuSphereModels, int> EconomySettings::spheresCollectionTiers;

EconomySettings::SphereList EconomySettings::spheresProgressionCollection{
    M::Quastel,    M::Ball8,    M::Apple,        M::OldBall,  M::Baseball,    M::Candy,
    M::Football,   M::Melon,    M::Flower,       M::Tomato,   M::Ameoba,      M::Oreo,
    M::Basketball, M::Puffer,   M::Astro,        M::Pixel,    M::SoccerBall,  M::Disco,
    M::Hamburger,  M::Eyeball,  M::Marble,       M::Lollipop, M::Cake,        M::Chinese,
    M::RoboBall,   M::Soda,     M::Money,        M::Dragon,   M::SocialMedia, M::Knot,
    M::Pumpkin,    M::OilSpill, M::WreckingBall, M::Cat,      M::Cop,         M::Bomb,
    M::Cipcip,     M::Planet,   M::Atom,         M::Plasma,   M::Flash,       M::Skull,
    M::RoboBall2,  M::Logo,     M::Bling,        M::Boss};

// Entry i is the price of ball i in the list above, 46 in each, so a ball inserted there needs its
// price at the same position here. Prices need not rise: Plasma costs 260000 and Flash, right
// after it, 200000. Bling's 1000000 equals Economy::NOT_FOR_SALE_PRICE.
std::vector<int> EconomySettings::spheresPriceCollection{
    0,      100,    250,    350,    500,    850,    1250,   1500,   1600,    1800,  2000,  2300,
    2600,   2800,   2900,   3200,   4000,   5000,   6000,   8000,   9000,    11000, 12000, 14000,
    22000,  23000,  24000,  28000,  0,      29000,  36000,  42000,  48000,   53000, 88000, 111000,
    120000, 150000, 220000, 260000, 200000, 300000, 400000, 500000, 1000000, 0};

std::optional<std::vector<SkinsBox>> EconomySettings::skinsBoxesProgression;
std::optional<std::vector<SkinsCrate>> EconomySettings::skinsCratesProgression;
std::optional<std::vector<SkinsWall>> EconomySettings::skinsWallsProgression;
std::optional<std::vector<SkinsSpike>> EconomySettings::skinsSpikesProgression;
std::optional<std::vector<SkinsSlider>> EconomySettings::skinsSlidersProgression;
std::optional<std::vector<SkinsHammer>> EconomySettings::skinsHammersProgression;
std::optional<std::vector<SkinsPropeller>> EconomySettings::skinsPropellersProgression;
std::optional<std::vector<SkinsBarrier>> EconomySettings::skinsBarriersProgression;
std::optional<std::vector<int>> EconomySettings::realisticEnvironmentsProgression;
std::optional<std::vector<int>> EconomySettings::realisticLevelThemesProgression;

LevelSettingsData& EconomySettings::levelSettingsData() {
  // Loaded on the first call rather than during static initialisation, then owned here until the
  // program ends, so references into it stay valid.
  static std::unique_ptr<LevelSettingsData> data =
      LevelSettingsData::CreateInstance(LevelSettingsData::default_filename);
  return *data;
}

// Ids past the campaign cycle through levels 37 to 84, each once in every 48 steps; ids below 1
// fall back to level 1.
int EconomySettings::GetActualLevelID(int levelID) {
  if (levelID < 1) return 1;
  if (levelID <= actualLevelsCount) return levelID;
  int d = levelID - actualLevelsCount;
  int a = d - 1;
  int m = a % 48;
  // On every fourth step m is 3, 7 and so on to 47, which gives the bonus levels 40, 44 and on to
  // 84. This agrees with IsBonusLevel of the requested id only while actualLevelsCount is a
  // multiple of 4.
  if (d % 4 == 0) return 37 + m;
  // Three runs, 16 levels apart, take turns through a % 4. m / 4 moves a run on by one every four
  // steps, and m / 12 adds the extra step over a multiple of 4. Steps 1, 2 and 3 past the campaign
  // give 37, 53 and 69, and step 5 gives 38; at step 13 m is 12, so 37 + 1 + 3 = 41, passing over
  // 40.
  return 37 + m / 12 + m / 4 + 16 * (a % 4);
}

bool EconomySettings::IsBonusLevel(int levelID) { return levelID % 4 == 0; }

bool EconomySettings::IsSpecialSphere(VantuSphereModels sphereModel) {
  // A season's prize is special through this test only while that season is current; the fixed
  // list below applies with or without a season.
  if (std::shared_ptr<SeasonDetails> season = SeasonDetails::currentSeasonDetails()) {
    if (season->prizeSphereModel == sphereModel) return true;
  }
  switch (sphereModel) {
    case M::ChristmasGlobe:
    case M::Boss:
    case M::Halloween:
    case M::Earth:
    case M::RingsMaster:
    case M::EasterBunny:
    case M::RoadTrip:
    case M::July4:
    case M::BeachBall:
    case M::PaperBall:
    case M::Turkey:
    case M::SocialMedia:
      return true;
    default:
      return false;
  }
}

int EconomySettings::GetSphereTier(VantuSphereModels sphereModel) {
  auto found = spheresCollectionTiers.find(sphereModel);
  return found == spheresCollectionTiers.end() ? 0 : found->second;
}

// The index is not checked, so the -1 that Economy::GetSphereIndex gives for an unlisted ball must
// be filtered out first.
int EconomySettings::GetSphereTier(int sphereIndex) {
  return GetSphereTier(spheresProgressionCollection[static_cast<size_t>(sphereIndex)]);
}

std::optional<std::array<VantuSphereModels, 12>> EconomySettings::GetSpheresForTier(int tier) {
  switch (tier) {
    case 0:
      return spheresProgressionCollectionTier0;
    case 1:
      return spheresProgressionCollectionTier1;
    case 2:
      return spheresProgressionCollectionTier2;
    default:
      return std::nullopt;
  }
}

// Passed as maxAmount to Economy::AddTickets, 0 means no cap.
int EconomySettings::GetMaxTickets() { return 0; }

// These tiers start at 1, unlike those of GetSphereTier, whose tier 0 would cost 0 here.
int EconomySettings::GetSphereCost(int sphereTier) {
  // Tiers run from 1 to 5; anything else costs nothing rather than reading past the table.
  if (sphereTier < 1 || sphereTier > static_cast<int>(sphereCost.size())) return 0;
  return sphereCost[static_cast<size_t>(sphereTier - 1)];
}

// Level 1 is free, level 2 costs 100, and each further level adds 10.
int EconomySettings::GetLevelCost(int levelID) { return levelID == 1 ? 0 : 10 * levelID + 80; }

// Returns a copy, or nullopt for an id not in the table. The id is used as given, without the
// GetActualLevelID mapping.
std::optional<LevelSettings> EconomySettings::GetLevelSettings(int levelID) {
  const std::map<int, LevelSettings>& all = GetAllLevelSettings();
  auto found = all.find(levelID);
  if (found == all.end()) return std::nullopt;
  return found->second;
}

const std::map<int, LevelSettings>& EconomySettings::GetAllLevelSettings() {
  return levelSettingsData().levelData;
}

std::optional<std::map<int, LevelSettings>> EconomySettings::GetAllChallengeLevelSettings() {
  return std::nullopt;
}

bool EconomySettings::IsBonusPortal(int actualLevelID) {
  return std::find(bonusPortalLevels.begin(), bonusPortalLevels.end(), actualLevelID) !=
         bonusPortalLevels.end();
}

// Odd refers to the position in the list, counted from 0, not to the level number: 11 and 14
// qualify, 10 and 13 do not.
bool EconomySettings::IsOddBonusPortal(int actualLevelID) {
  auto found = std::find(bonusPortalLevels.begin(), bonusPortalLevels.end(), actualLevelID);
  return found != bonusPortalLevels.end() && (found - bonusPortalLevels.begin()) % 2 == 1;
}

// The rank is a zero-based index and must lie within the table.
const std::string& EconomySettings::GetRankName(int rank) {
  return rankNames[static_cast<size_t>(rank)];
}

SkinsBox EconomySettings::GetSkinBox(int progress) {
  return SkinAt(skinsBoxesProgression, 11, 3, progress);
}

SkinsCrate EconomySettings::GetSkinCrate(int progress) {
  return SkinAt(skinsCratesProgression, 13, 3, progress);
}

SkinsWall EconomySettings::GetSkinWall(int progress) {
  return SkinAt(skinsWallsProgression, 15, 4, progress);
}

SkinsSpike EconomySettings::GetSkinSpike(int progress) {
  return SkinAt(skinsSpikesProgression, 17, 2, progress);
}

SkinsSlider EconomySettings::GetSkinSlider(int progress) {
  return SkinAt(skinsSlidersProgression, 19, 3, progress);
}

SkinsHammer EconomySettings::GetSkinHammer(int progress) {
  return SkinAt(skinsHammersProgression, 21, 3, progress);
}

SkinsPropeller EconomySettings::GetSkinPropeller(int progress) {
  if (!skinsPropellersProgression) {
    // Called only to fill the cache, since the overrides need existing entries. Seed 23 makes 23
    // of them, so the three fixed skins come round again at progress 23.
    SkinAt(skinsPropellersProgression, 23, 3, 0);
    // The first three bonus-portal levels always show these, in this order.
    (*skinsPropellersProgression)[0] = SkinsPropeller::Sweeper;
    (*skinsPropellersProgression)[1] = SkinsPropeller::TreeLog;
    (*skinsPropellersProgression)[2] = SkinsPropeller::Sausage;
  }
  return SkinAt(skinsPropellersProgression, 23, 3, progress);
}

SkinsBarrier EconomySettings::GetSkinBarrier(int progress) {
  return SkinAt(skinsBarriersProgression, 25, 2, progress);
}

int EconomySettings::GetRealisticEnvironment(int progress) {
  if (!realisticEnvironmentsProgression) {
    std::vector<int> worlds = GetUniqueNumberSequence(44, 44, 10, true);
    // Moves 1 to 10 up to the world ids 11 to 20. The three ids below are already final, so they
    // must be written after this shift.
    for (int& world : worlds) world += 10;
    worlds[0] = 20;
    worlds[1] = 12;
    worlds[2] = 11;
    realisticEnvironmentsProgression = std::move(worlds);
  }
  return (*realisticEnvironmentsProgression)[static_cast<size_t>(progress) %
                                             realisticEnvironmentsProgression->size()];
}

int EconomySettings::GetRealisticLevelTheme(int progress) {
  if (!realisticLevelThemesProgression) {
    realisticLevelThemesProgression = GetUniqueNumberSequence(8, 8, 4, true);
  }
  return (*realisticLevelThemesProgression)[static_cast<size_t>(progress) %
                                            realisticLevelThemesProgression->size()];
}

// Builds the list in blocks of the given count, each counting up from a random start and wrapping,
// so a full unscrambled block holds each number once. With numbers 3 and b drawn as 7, the first
// block is 2, 3, 1. Equal neighbours can still occur where two blocks meet. A zero or negative
// argument gives an empty list, and since the getters take a modulo by the list's size, they must
// pass positive values.
std::vector<int> EconomySettings::GetUniqueNumberSequence(int magicNumber, int sequenceLength,
                                                          int numbers, bool scramble) {
  std::vector<int> sequence;
  if (numbers <= 0 || sequenceLength <= 0) return sequence;
  // The generator is shared, so its state is put back at the end; otherwise the first request for
  // a skin would reseed random draws elsewhere.
  engine::RandomState saved = engine::Random::GetState();
  engine::Random::InitState(magicNumber);
  // The loop draws again at i = 0, but this draw still moves the seeded generator on, and removing
  // it would change the sequences.
  int b = engine::Random::Range(0, 100);
  for (int i = 0; i < sequenceLength; ++i) {
    if (i % numbers == 0) b = engine::Random::Range(0, 100);
    sequence.push_back((b + i) % numbers + 1);
  }
  if (scramble) {
    // One forward pass of neighbour swaps: a number can be carried several places later but moves
    // at most one place earlier. If all three swaps happen, 1, 2, 3, 4 becomes 2, 3, 4, 1. Numbers
    // may cross block borders, so a block can then hold duplicates, though the totals stay the
    // same.
    for (int index = 1; index < sequenceLength; ++index) {
      if (engine::Random::Value() > 0.5f) std::swap(sequence[index], sequence[index - 1]);
    }
  }
  engine::Random::SetState(saved);
  return sequence;
}

}  // namespace game
