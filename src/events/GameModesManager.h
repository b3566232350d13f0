#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "src/foundation/GameMode.h"

namespace game {

// Which two mode cards the chooser deals. The first nine deals are a fixed list; later ones come
// from per-mode weights learnt from the chooser alone: a chosen card gains, the card passed over
// and skipped pairs lose. The first card alternates between the top two of the ranking, the
// second is drawn from the rest, and every fifth deal from the eleventh offers SuperBonus (whose
// weight stays -1 and ranks last). The record lives under "GAMEMODES_DATA".
//
// One instance, made on first use on an object of its own (Instance); a second one logs and
// destroys itself.
class GameModesManager : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "GameModesManager";
  static constexpr std::string_view STORAGE_KEY = "GAMEMODES_DATA";
  static constexpr int WEIGHT_DEFAULT = 2;
  static constexpr int WEIGHT_MAX = 5;
  static constexpr int SUPER_BONUS_EVERY = 5;
  static constexpr int SUPER_BONUS_FROM = 10;

  using Deal = std::pair<GameMode, GameMode>;
  static const std::array<Deal, 9>& FirstOptions();

  // The saved record. The two tables keep insertion order (mode order); the lists carry them
  // through JSON and are rebuilt from them at every save.
  struct StorableData {
    std::vector<std::pair<GameMode, int>> gameModesWeights;
    std::vector<std::pair<GameMode, int>> gameModesViews;
    GameMode lastOption1 = GameMode::none;
    GameMode lastOption2 = GameMode::none;
    GameMode lastSelectedOption = GameMode::none;
    int totalViews = 0;
    std::vector<GameMode> modes;
    std::vector<int> weights;
    std::vector<int> views;

    // Every mode at the default weight and no view, SuperBonus at -1.
    static StorableData Fresh();
    int* Weight(GameMode mode);
    int* Views(GameMode mode);

    static constexpr auto Fields() {
      using S = StorableData;
      return std::make_tuple(
          engine::Field("lastOption1", &S::lastOption1),
          engine::Field("lastOption2", &S::lastOption2),
          engine::Field("lastSelectedOption", &S::lastSelectedOption),
          engine::Field("totalViews", &S::totalViews), engine::Field("modes", &S::modes),
          engine::Field("weights", &S::weights), engine::Field("views", &S::views));
    }
  };

  // The instance, found in the scene or made on an object of its own.
  static GameModesManager* Instance();

  // True while the next deal comes from the fixed list.
  bool NextIsHardcodedOptions() const;
  // Makes, records and saves the next deal.
  Deal GetNewOptions();
  // Only a card of the last deal counts; anything else changes nothing.
  void OnSelectOption(GameMode option);
  // Both cards of the last deal lose; before any deal nothing changes.
  void OnSkipOptions();

  Deal GetLastOptions() const { return {storedData.lastOption1, storedData.lastOption2}; }
  GameMode GetLastSelectedOption() const { return storedData.lastSelectedOption; }
  int GetViews(GameMode mode) const;
  int GetWeight(GameMode mode) const;
  int GetTotalViews() const { return storedData.totalViews; }
  const std::vector<GameMode>& SortedModes() const { return sortedModes; }
  const StorableData& Data() const { return storedData; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void Resort();
  void ModifyWeight(GameMode mode, int amount);
  void Load();
  void Save();

  StorableData storedData = StorableData::Fresh();
  std::vector<GameMode> sortedModes;
  std::vector<int> sortedWeights;
  std::vector<GameMode> optionsPool;
  bool registered = false;
};

}  // namespace game
