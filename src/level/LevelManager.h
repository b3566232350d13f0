#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/resources/Sprite.h"
#include "src/foundation/OrientedPoint.h"

namespace game {

class Economy;
class EnvironmentPortal;
class FinishGate;
class Level;
class SoundController;
class SoundEmitter;

// The campaign's one endless chain of levels, of which a short window around the level the
// player is on is loaded, laid end to end: each level starts 9 m past the finish of the one
// before, a finish gate stands 0.5 m past every finish (level 1 also gets a closed start gate
// 8.5 m before its start), world portals stand on the levels that carry one, and high levels get
// their hardcore detour. Play states and the menu drive the levels only through it.
//
// One exists for the whole run (ResourceHandler::LoadLevelManager, on the object
// "LevelManager"). Its cycle: Init; SetCurrentLevelID; LoadLevels(callback), which slides the
// window, unloads what left it and loads what is missing, and calls back once every level it
// started has raised OnLoaded (at once when it started none); then ResetLevels and StartLevels
// for play; AdvanceCurrentLevel and LoadLevels again after every finished level. The caller never
// starts a load before the previous one has called back. Levels are never reused; gates and
// portals come from their pools and go back to them.
//
// Bad content is never fatal: a level that cannot be loaded leaves its entry without a level
// (the next one goes behind the last level that did load), a composite level without sections
// is destroyed and not awaited, a hardcore detour missing a piece is dropped; each is logged.
class LevelManager : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelManager";
  static constexpr std::string_view OBJECT_NAME = "LevelManager";

  // How far past the previous level's finish the next level's start lies.
  static constexpr float LEVEL_GAP = 9;
  // A world portal without its own place stands this far past the level's start gate.
  static constexpr float PORTAL_AHEAD_OF_START_GATE = 30;
  // Above these level numbers: levels may be built from sections, and get hardcore detours.
  static constexpr int32_t GENERATED_ABOVE_LEVEL = 20;
  static constexpr int32_t HARDCORE_ABOVE_LEVEL = 70;
  // The generator setting 3 takes the old levels' table up to here, the section pool above.
  static constexpr int32_t OLD_LEVELS_UP_TO = 50;
  // Gates between levels up to here carry the connecting pipes.
  static constexpr int32_t PIPES_UP_TO_LEVEL = 20;
  // Hardcore level pieces are drawn from 1 up to, not including, this.
  static constexpr int32_t HARDLEVEL_PIECES_END = 10;
  static constexpr int32_t GENERATOR_SECTIONS_OLD_TABLE = 2;
  static constexpr int32_t GENERATOR_SECTIONS_SEEDED = 3;
  // Every campaign level numbered a multiple of this is a bonus level: bonus object n plays as
  // level BONUS_EVERY * n.
  static constexpr int32_t BONUS_EVERY = 4;

  // One level number of the window and what was loaded for it.
  class LoadedLevel {
   public:
    int32_t levelID = -1;
    // The content level it plays (EconomySettings::GetActualLevelID).
    int32_t actualLevelID = -1;
    // Still in the window; an inactive entry goes at the next unload.
    bool active = false;
    engine::Ref<Level> level;
    engine::Ref<FinishGate> finishGate;
    // Level 1 only.
    engine::Ref<FinishGate> startGate;
    engine::Ref<EnvironmentPortal> environmentPortal;

    LoadedLevel(int32_t levelID, int32_t actualLevelID, bool active);

    void SetActive(bool state) { active = state; }
    void SetLevel(Level* value);
    void SetFinishGate(FinishGate* value);
    void SetStartGate(FinishGate* value);
    void SetEnvironmentPortal(EnvironmentPortal* value);

   private:
    friend class LevelManager;
    // The manager's relay of the level's sound emitters, dropped at unload.
    engine::EventToken soundRelay;
  };

  // What ranks above the level library, reached through these; an unset hook is skipped.
  struct Hooks {
    // SoundController::OnSoundEmitterCreated: every emitter a loaded level announces.
    std::function<void(SoundController&, SoundEmitter*)> soundControllerOnSoundEmitterCreated;
    // EnvironmentSprites::GetSprite: a world's preview picture, none when it has none.
    std::function<std::shared_ptr<engine::Sprite>(int32_t environmentID)>
        environmentSpritesGetSprite;
  };
  static Hooks& hooks();

  // Fields in the order of the record.
  SoundController* soundController = nullptr;
  Economy* economy = nullptr;
  int32_t currentLevelID = -1;
  int32_t currentLevelIndex = -1;
  // None until Init; ascending, gap-free level numbers.
  std::optional<std::vector<LoadedLevel>> currentLevels;
  int32_t loadedLevelsCount = 0;
  int32_t loadedLevelsTotal = 0;
  bool firstTimeLoadingLevels = false;
  uint64_t aPTGroupHandle = 0;
  uint64_t aPTEventHandle = 0;
  // The running load's callback; cleared once called.
  std::function<void()> OnLevelsLoaded;
  // Read by the shared context's diagnostics; kept empty.
  std::string debugCurrentLevels;

  // Stores both, starts an empty window and marks the first load of the application pending.
  void Init(SoundController* sounds, Economy* rules);
  // The level number alone: neither the window nor the index moves.
  void SetCurrentLevelID(int32_t levelID);

  // Slides the window around currentLevelID, unloads what left it, loads what is missing;
  // callback exactly once, when every level started here has loaded (before returning when
  // none was started). Loading times are recorded.
  void LoadLevels(std::function<void()> callback);
  // The same with the wider window of the hardcore mode, unrecorded.
  void LoadLevelsHardcore(std::function<void()> callback);
  // Index -1, every entry unloaded, the window emptied.
  void UnloadAllLevels();
  // To the next entry of the window, without loading. Past the last entry it logs an error and
  // changes nothing.
  void AdvanceCurrentLevel();

  // Pickups and keys on for the current and later levels (off everywhere with the flag), the
  // current level reset with its physics on, the others reset with theirs off.
  void ResetLevels(bool disableCollectables);
  // The current level only; a missing window or an index outside it is logged.
  void StartLevels();

  // Portals of levels already passed are deactivated, the others open between the two worlds.
  void ActivateEnvironmentPortals(int32_t environmentID0, int32_t environmentID1);
  // Between the world on now and the world of the level's group of eight.
  void ActivateEnvironmentPortals(int32_t levelID);
  void SetEnvironmentPortalsShowOffMode(bool state);
  // The Christmas lights of every start and finish gate of the window.
  void SetXmassActive(bool state);

  // None (or -1) without a current entry.
  Level* currentLevel() const;
  int32_t currentLevelActualID() const;
  Level* nextLevel() const;
  FinishGate* currentFinishGate() const;
  // The gate the ball passes into the current level: the previous entry's finish gate, or level
  // 1's start gate when the window begins with it; else none.
  FinishGate* previousGate() const;
  // The window's level numbers joined with ", ".
  std::string CurrentLevelsToString() const;
  // Level objects loaded in the window, hardcore pieces not counted.
  int32_t LoadedLevelsCount() const;

  // The gate poses around a level, in the world; the side modes place their own gates by them.
  static OrientedPoint CalculateFinishGateLocation(const Level& level);
  static OrientedPoint CalculateStartGateLocation(const Level& level);
  // Where a level goes: 9 m past the previous level's finish, heading as it does; the origin
  // without one.
  static OrientedPoint CalculateLevelLocation(const Level* previousLevel);
  // The world of a level's group of eight: ((level - 2) / 8 + 1) modulo the world count, with
  // the division truncating toward zero.
  static int32_t EnvironmentForLevel(int32_t levelID);

  // Which content object a level number plays; the first rule that applies wins: a bonus level
  // (its content id a multiple of 4) plays a bonus object, above level 20 the generator setting
  // 2 or 3 builds it from sections, else its baked object.
  struct LevelChoice {
    enum class Kind { Baked, Bonus, Sections };
    Kind kind = Kind::Baked;
    // Baked and bonus objects.
    int32_t id = -1;
    int32_t version = 1;
    std::string prefix;
    // Sections: the level number the section list is made for, and whether from the old
    // levels' table.
    int32_t sectionsLevelID = -1;
    bool oldLevels = false;

    bool operator==(const LevelChoice&) const = default;
  };
  static LevelChoice ChooseLevelObject(int32_t levelID, int32_t actualLevelID, int generator);

  // The window's arithmetic alone, the first step of a load: entries that left it marked
  // inactive, missing ones appended.
  void PrepareCurrentLevels();
  void PrepareCurrentLevelsHardcore();

  void OnDestroy() override;

 private:
  void StartLoading(std::function<void()> callback, bool record, bool hardcore);
  void PrepareWindow(int32_t behind, int32_t ahead);
  void UnloadInactiveLevels();
  void LoadNeededLevels();
  // The content object for a level number: bonus, generated from sections, or baked. None
  // (logged) when nothing could be had.
  Level* LoadLevel(int32_t levelID, int32_t actualLevelID);
  Level* LoadComposite(int32_t levelID, int32_t actualLevelID, const LevelChoice& choice);
  void LoadHardcoreSection(LoadedLevel& entry);
  // One piece of the detour, hung on the parent and placed with its start on the pose.
  Level* LoadHardcorePiece(Level& parent, int32_t id, int32_t version, std::string_view prefix,
                           const OrientedPoint& pose);
  void PlaceFinishGate(LoadedLevel& entry);
  void PlaceStartGate(LoadedLevel& entry);
  void PlaceEnvironmentPortal(LoadedLevel& entry);
  void LinkGates(size_t index);
  void WaitFor(Level& level);
  void OnOneLevelLoaded();
  void OnLevelsLoadingFinished();
  void Level_OnSoundEmitterCreated(SoundEmitter* emitter);
  const LoadedLevel* Entry(int32_t index) const;

  bool recordingLoad = false;
  // A load is running: its levels' OnLoaded are heard.
  bool loading = false;
};

}  // namespace game
