/*
 * Deals pairs of mode cards and adjusts their weights by the player's answers. The working state
 * is two tables of modes with numbers; Save flattens them into three parallel lists, and Load
 * folds those back. Awake claims the single instance, then loads, saves and ranks. After that
 * GetNewOptions records a deal, and OnSelectOption or OnSkipOptions changes the weights of that
 * deal's cards. Changed weights reach the ranking at the next GetNewOptions, which sorts before it
 * picks.
 */
#include "src/events/GameModesManager.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Random.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

constexpr std::string_view TAG = "[GameModesManager] ";
constexpr GameMode FIRST_MODE = GameMode::SuperBonus;
// Fresh and IsMode take every number from FIRST_MODE to LAST_MODE as a mode. A mode added beyond
// this range gets no table entry, and its stored entry is dropped on load, until the bound is
// moved.
constexpr GameMode LAST_MODE = GameMode::Football;

int Find(const std::vector<std::pair<GameMode, int>>& table, GameMode mode) {
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].first == mode) return static_cast<int>(i);
  }
  return -1;
}

bool IsMode(GameMode mode) {
  const int value = static_cast<int>(mode);
  return value >= static_cast<int>(FIRST_MODE) && value <= static_cast<int>(LAST_MODE);
}

}  // namespace

const std::array<GameModesManager::Deal, 9>& GameModesManager::FirstOptions() {
  using M = GameMode;
  static const std::array<Deal, 9> deals = {{{M::Race, M::Challenge},
                                             {M::Challenge, M::SuperBonus},
                                             {M::Race, M::BananaFrenzy},
                                             {M::BananaFrenzy, M::PortalRun},
                                             {M::PortalRun, M::Football},
                                             {M::Football, M::SuperBonus},
                                             {M::BananaFrenzy, M::Race},
                                             {M::Challenge, M::PortalRun},
                                             {M::Football, M::Challenge}}};
  return deals;
}

GameModesManager::StorableData GameModesManager::StorableData::Fresh() {
  StorableData data;
  for (int value = static_cast<int>(FIRST_MODE); value <= static_cast<int>(LAST_MODE); ++value) {
    data.gameModesWeights.emplace_back(static_cast<GameMode>(value), WEIGHT_DEFAULT);
    data.gameModesViews.emplace_back(static_cast<GameMode>(value), 0);
  }
  *data.Weight(GameMode::SuperBonus) = -1;
  return data;
}

// Null when the mode has no entry. The pointer leads into the vector, so it must not be kept
// across an insertion.
int* GameModesManager::StorableData::Weight(GameMode mode) {
  const int at = Find(gameModesWeights, mode);
  return at < 0 ? nullptr : &gameModesWeights[static_cast<size_t>(at)].second;
}

int* GameModesManager::StorableData::Views(GameMode mode) {
  const int at = Find(gameModesViews, mode);
  return at < 0 ? nullptr : &gameModesViews[static_cast<size_t>(at)].second;
}

GameModesManager* GameModesManager::Instance() {
  if (GameModesManager* held = Single<GameModesManager>::Find()) return held;
  return Single<GameModesManager>::GetOrCreate([] {
    return engine::GameObject::Create(std::string(TYPE_NAME))->AddComponent<GameModesManager>();
  });
}

void GameModesManager::Awake() {
  if (!Single<GameModesManager>::Claim(this)) {
    engine::Log::Warning("GameModesManager instance already exists! I'm destroyed!");
    engine::Destroy(GetGameObject());
    return;
  }
  registered = true;
  GetGameObject()->SetName(std::string(TYPE_NAME));
  // Load changes nothing when the record is absent or unreadable, so the defaults must stand
  // first. The Save after it then stores whichever record won, replacing an unreadable one.
  storedData = StorableData::Fresh();
  Load();
  Save();
  Resort();
}

void GameModesManager::OnDestroy() {
  // A duplicate never sets registered, so its destruction leaves the first instance's claim in
  // place.
  if (registered) Single<GameModesManager>::Release(this);
}

bool GameModesManager::NextIsHardcodedOptions() const {
  return storedData.totalViews < static_cast<int>(FirstOptions().size());
}

int GameModesManager::GetViews(GameMode mode) const {
  const int at = Find(storedData.gameModesViews, mode);
  return at < 0 ? -1 : storedData.gameModesViews[static_cast<size_t>(at)].second;
}

int GameModesManager::GetWeight(GameMode mode) const {
  const int at = Find(storedData.gameModesWeights, mode);
  // -1 stands for a missing mode and is also the fixed weight of SuperBonus.
  return at < 0 ? -1 : storedData.gameModesWeights[static_cast<size_t>(at)].second;
}

void GameModesManager::Resort() {
  sortedModes.clear();
  sortedWeights.clear();
  for (const auto& [mode, weight] : storedData.gameModesWeights) {
    sortedModes.push_back(mode);
    sortedWeights.push_back(weight);
  }
  // A bubble sort on strictly smaller keeps equal weights in mode order.
  const size_t count = sortedModes.size();
  for (size_t pass = 0; pass < count; ++pass) {
    for (size_t i = 0; i + 1 < count; ++i) {
      if (sortedWeights[i] < sortedWeights[i + 1]) {
        // Both lists swap together, so an index keeps naming a mode and its own weight.
        std::swap(sortedWeights[i], sortedWeights[i + 1]);
        std::swap(sortedModes[i], sortedModes[i + 1]);
      }
    }
  }
}

GameModesManager::Deal GameModesManager::GetNewOptions() {
  Resort();
  Deal deal;
  const int dealNumber = storedData.totalViews;
  if (NextIsHardcodedOptions()) {
    // totalViews counts the deals already made, so it is the zero-based index of this one. A
    // negative stored count also passes the check above, and max turns it into the first deal.
    deal = FirstOptions()[static_cast<size_t>(std::max(0, dealNumber))];
  } else {
    // The fallbacks cover a table with fewer than two entries.
    const GameMode top = sortedModes.size() > 0 ? sortedModes[0] : GameMode::none;
    const GameMode second = sortedModes.size() > 1 ? sortedModes[1] : top;
    // Avoids repeating the previous first card: if that was top, second is dealt, and the reverse.
    // If it was neither, one of the two is drawn at random.
    if (storedData.lastOption1 == top) {
      deal.first = second;
    } else if (storedData.lastOption1 == second) {
      deal.first = top;
    } else {
      const std::array<GameMode, 2> pair{top, second};
      deal.first = pair[static_cast<size_t>(engine::Random::Range(0, 2))];
    }
    // dealNumber starts at 0, so 10, 15 and 20 are the eleventh, sixteenth and twenty-first deals.
    if (dealNumber >= SUPER_BONUS_FROM && dealNumber % SUPER_BONUS_EVERY == 0) {
      deal.second = GameMode::SuperBonus;
    } else {
      optionsPool.clear();
      for (GameMode mode : sortedModes) {
        // With a ranking of A, B, C, D, E, SuperBonus and a last deal of A and D, the first card
        // is B and the pool is C and E. Weight plays no part in the draw from the pool.
        if (mode == deal.first || mode == storedData.lastOption1 ||
            mode == storedData.lastOption2 || mode == GameMode::SuperBonus) {
          continue;
        }
        optionsPool.push_back(mode);
      }
      deal.second = optionsPool.empty() ? second
                                        : optionsPool[static_cast<size_t>(engine::Random::Range(
                                              0, static_cast<int>(optionsPool.size())))];
    }
    // Lets the ranked card land in either place. It must come before the recording below, so that
    // lastOption1 and lastOption2 match the returned order.
    if (engine::Random::Value() > 0.5f) std::swap(deal.first, deal.second);
  }
  if (int* views = storedData.Views(deal.first)) ++*views;
  if (int* views = storedData.Views(deal.second)) ++*views;
  storedData.lastOption1 = deal.first;
  storedData.lastOption2 = deal.second;
  // Saved together with the two options, so a restart goes on with the next deal and can still
  // take an answer to this one.
  ++storedData.totalViews;
  Save();
  return deal;
}

void GameModesManager::OnSelectOption(GameMode option) {
  if (option == GameMode::none ||
      (option != storedData.lastOption1 && option != storedData.lastOption2)) {
    return;
  }
  // Choosing SuperBonus moves no weight, so the card beside it is not marked down. Otherwise two
  // cards at weight 2 become 3 for the chosen one and 0 for the other; a passed-over SuperBonus is
  // ignored by ModifyWeight.
  if (option != GameMode::SuperBonus) {
    if (option == storedData.lastOption1) {
      ModifyWeight(option, 1);
      ModifyWeight(storedData.lastOption2, -2);
    } else {
      ModifyWeight(storedData.lastOption1, -2);
      ModifyWeight(option, 1);
    }
  }
  storedData.lastSelectedOption = option;
  Save();
}

void GameModesManager::OnSkipOptions() {
  ModifyWeight(storedData.lastOption1, -1);
  ModifyWeight(storedData.lastOption2, -1);
  storedData.lastSelectedOption = GameMode::none;
  Save();
}

void GameModesManager::ModifyWeight(GameMode mode, int amount) {
  // Only modes of the table change; none (no deal yet) adds no entry.
  if (mode == GameMode::SuperBonus) return;
  // The clamp keeps 5 + 1 at 5 and turns 1 - 2 into 0, so a loss here cannot bring a mode down to
  // the -1 of SuperBonus.
  if (int* weight = storedData.Weight(mode)) *weight = std::clamp(*weight + amount, 0, WEIGHT_MAX);
}

void GameModesManager::Save() {
  storedData.modes.clear();
  storedData.weights.clear();
  storedData.views.clear();
  // The weights table sets the order and views are looked up by mode, so one index means the same
  // mode in all three lists. A mode without a views entry is saved with 0.
  for (const auto& [mode, weight] : storedData.gameModesWeights) {
    storedData.modes.push_back(mode);
    storedData.weights.push_back(weight);
    storedData.views.push_back(GetViews(mode) < 0 ? 0 : GetViews(mode));
  }
  UserPrefs::SetString(STORAGE_KEY, engine::JsonRecord::Write(storedData, true));
}

void GameModesManager::Load() {
  if (!UserPrefs::HasKey(STORAGE_KEY)) return;
  const std::string text = UserPrefs::GetString(STORAGE_KEY, "");
  nlohmann::ordered_json tree;
  engine::JsonResult read = engine::JsonRecord::ParseQuietly(text, tree);
  if (read.ok && !tree.is_object()) read = engine::JsonResult{false, "not an object"};
  // Read into a separate record, so a text that fails midway leaves storedData untouched. Starting
  // from Fresh gives modes absent from the stored lists the default weight and no views.
  StorableData loaded = StorableData::Fresh();
  if (read.ok) read = engine::JsonRecord::FromJsonValueQuietly(tree, loaded);
  if (!read.ok) {
    engine::Log::Error(std::string(TAG) + "the stored " + std::string(STORAGE_KEY) +
                       " does not read (" + read.error + "); a fresh record stands: " + text);
    return;
  }
  // If one of the lists is absent, the tables stay fresh while the last options and totalViews
  // still come from the text.
  if (tree.contains("modes") && tree.contains("weights") && tree.contains("views")) {
    const size_t count =
        std::min({loaded.modes.size(), loaded.weights.size(), loaded.views.size()});
    if (count != loaded.modes.size() || count != loaded.weights.size()) {
      engine::Log::Warning(std::string(TAG) + "the stored lists differ in length; the first " +
                           std::to_string(count) + " entries are read");
    }
    for (size_t i = 0; i < count; ++i) {
      const GameMode mode = loaded.modes[i];
      // A mode the game does not have would be dealt as a card nothing can play.
      if (!IsMode(mode)) {
        engine::Log::Warning(std::string(TAG) + "stored mode " +
                             std::to_string(static_cast<int>(mode)) + " is no mode: dropped");
        continue;
      }
      // A mode stored twice ends with its later values, since both writes reach the same entry.
      if (int* weight = loaded.Weight(mode)) {
        *weight = loaded.weights[i];
      } else {
        loaded.gameModesWeights.emplace_back(mode, loaded.weights[i]);
      }
      if (int* views = loaded.Views(mode)) {
        *views = loaded.views[i];
      } else {
        loaded.gameModesViews.emplace_back(mode, loaded.views[i]);
      }
    }
  }
  *loaded.Weight(GameMode::SuperBonus) = -1;
  storedData = std::move(loaded);
}

}  // namespace game
