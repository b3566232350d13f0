#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class Gameplay;
class Level;
class SharedData;
class SoundEmitter;

// A level played the way a play state plays it, for the developer entry "level:<template>": the
// level loaded at the origin as its owner loads it (group 0 as coins, key 0, start point as
// pivot), and once it has loaded: pickups and keys on, physics on, reset, start; the hub's ball
// on the level's start spawn pose, active and steerable, the camera chasing it over the level's
// camera paths. It answers the hub's events as the campaign does, without the economy: a coin or
// a key is collected and counted, a spawnpoint is taken (unless the no-network lock refuses it)
// and becomes the respawn pose, a fall respawns the ball there. The level shows its reward
// stations and bonus portal as the campaign does at a level's start (the machine and the cards
// facing the game camera); a station the ball enters is collected at once, without its reward
// window, and a reached chest target opens.
class LevelRun : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelRun";
  // How much further back the camera starts after a fall.
  static constexpr float RESPAWN_CAMERA_OFFSET = 5;

  // The run of this process (the last begun); none before one begins.
  static LevelRun* Current();
  // Loads the template and starts a run of it on the hub of the start-up; none (the catalogue
  // logged why) when the template is missing or carries no Level.
  static LevelRun* Begin(SharedData& shared, std::string_view templateName);
  // A course of sections of a pool (from "LevelPrefabs/000_<pool>/"), in the order given, made
  // as the portal run makes its courses: a composite level with a gate at each end and a world
  // portal at each joint, each portal opening from one section's world onto the next one's (a
  // section without a world keeps the one before it). The sections' spawnpoints are taken over,
  // so a fall puts the ball back on the last one reached. The course starts in its first
  // section's world and is played as Begin plays a level. None, with nothing left behind, when a
  // section is missing (the catalogue logged which).
  static LevelRun* BeginSections(SharedData& shared, std::string_view poolName,
                                 const std::vector<std::string>& sectionNames);

  // The current level of the start-up's campaign window, played where the window laid it, the
  // levels beyond its gate waiting: the window resets and starts its levels as a play state
  // does, and the level keeps the bonus-level portal the window chose. None (logged) without a
  // current level.
  static LevelRun* BeginCampaign(SharedData& shared);

  // Where the run's level hands each of its sound emitters as it announces itself, with the
  // run's shared context: the sound controller, ranked above the level, configures them. The
  // game sets it once; unset, the emitters stay silent.
  static std::function<void(SharedData&, SoundEmitter*)>& OnSoundEmitterCreated();

  engine::Ref<Gameplay> gameplay;
  engine::Ref<Level> level;
  std::string templateName;
  int coins = 0;
  int keys = 0;
  int spawnpointsReached = 0;
  int falls = 0;
  int stationsCollected = 0;
  // The level has loaded and the ball is on it.
  bool running = false;
  // Timed to a finish gate of its own once loaded (the developer targets ask for it).
  bool timed = false;

  void OnDestroy() override;

 private:
  // Prepares the loaded level as its owner does, places it at the origin and starts the run.
  static LevelRun* Play(SharedData& shared, Level& level, std::string_view name);
  void OnLevelLoaded(SharedData* shared);
  // The hub's ball on the level's start, steered and filmed, the level's stations shown.
  void TakeTheBall(SharedData* shared, bool showBonusPortal);
  // Snow around the ball and camera in the snow world only.
  void RefreshSnow();
  void OnCollectableReached(engine::Collider* collider);
  void OnKeyReached(engine::Collider* collider);
  void OnSpawnpointReached(engine::Collider* collider);
  void OnSphereDeath();
  void ShowStations(Level& played, Gameplay& hub, bool showBonusPortal);
  void ListenToStations(Gameplay& hub);
  void OnStationReached(engine::Collider* collider);
  void OnCoinChestTargetReached(engine::Collider* collider);
  void OnBonusLevelReached();
};

}  // namespace game
