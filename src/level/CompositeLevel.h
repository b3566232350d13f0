#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/level/Level.h"

namespace game {

class EnvironmentPortal;
class FinishGate;

// One course assembled at run time from section levels placed end to end, each start on the
// finish of the one before, that its owner drives as one level: one set of events, one list of
// spawnpoints, one map of pickups, at most one key, one of each reward station. The sections stay
// ordinary levels at the scene root (not children of the composite); everything the composite
// shows is in its own space.
//
// The creator makes it with Create, adds the loaded sections in course order with AddLevel, sets
// the switches, then treats it as any level: Init, wait for OnLoaded, reset, physics, start, and
// Destroy. The composite runs no init routine: each section runs its own, and the composite
// raises OnLoaded once the last of them has loaded (never, without sections). Init's steps, in
// order: the placement and a fresh start (own lists emptied, pooled pieces returned); per
// section the placeholders gone, the name "<composite> Section <n> -> <section>", the relay of
// its sound emitters, the composite's skin choices, the placement on the previous finish, a
// joint portal after it (initPortals), and the note of what it offers; the portal location of
// the first section; the stations and places adopted from the first section offering each; the
// gates around the course (initGates); the spawnpoints added at the sections' starts
// (initSpawnpoints) or taken over and renumbered (initSectionsSpawnpoints); the start and finish
// points; the skinable lists.
//
// The life-cycle calls go to every section in course order, then to the composite itself.
class CompositeLevel : public Level {
 public:
  static constexpr std::string_view TYPE_NAME = "CompositeLevel";
  // Turn of the spawnpoints added at the sections' starts, as Euler degrees.
  static inline const engine::Vector3 ADDED_SPAWNPOINT_EULER{-90, 0, -180};
  // Where GetFinishPoint stops the ball: this far up and ahead of the last section's finish.
  static inline const engine::Vector3 FINISH_POINT_OFFSET{0, 0.5f, 6};

  CompositeLevel() = default;
  // A copy takes the switches only: sections and pooled pieces belong to one composite.
  CompositeLevel(const CompositeLevel& other);

  // A new scene object of that name carrying an empty composite.
  static CompositeLevel* Create(const std::string& name);

  // The index base for choosing among sections; nothing assigns it.
  int32_t initSeed = 0;
  // An environment portal at every joint between sections.
  bool initPortals = false;
  // A gate before the first and after the last section.
  bool initGates = false;
  // A spawnpoint added at the start of every section but the first.
  bool initSpawnpoints = false;
  // The sections' own spawnpoints taken over, renumbered in course order.
  bool initSectionsSpawnpoints = false;
  std::vector<engine::Ref<Level>> levels;
  std::vector<engine::Ref<EnvironmentPortal>> portals;
  engine::Ref<FinishGate> gateStart;
  engine::Ref<FinishGate> gateFinish;
  int32_t levelsLoadedCount = 0;

  // Appends a section: the composite adopts its theme when it has none and extends its finish
  // point, so it can be placed before its sections are; the section's OnLoaded is heard.
  void AddLevel(Level* section);

  void Init(const engine::Vector3& position, const engine::Quaternion& rotation,
            bool pointStartIsPivot) override;
  // The cached list when it holds paths, whatever the space; else the sections' paths in the
  // space asked, kept: the first call fixes the space.
  std::vector<PointsPath> GetCameraPaths(engine::Space space) const override;
  // The composite's, then every section's with no level id.
  void PrepareActiveCollectableKey(int32_t difficulty, int32_t levelID_unused) override;
  void PrepareActiveCollectableGroup(CollectableGroups group, CollectableTypes type) override;
  void ResetLevel() override;
  void SetEnablePhysics(bool state) override;
  void StartLevel() override;
  void Pause(bool state) override;
  // Pooled pieces returned, sections destroyed, then the composite's own object.
  void Destroy() override;
  // Stored and handed to the sections; the composite raises no theme event of its own.
  void SetTheme(std::shared_ptr<LevelTheme> theme) override;
  // Summed over the sections.
  std::map<CollectableTypes, int> GetCollectablesCount() const override;
  // World: 0.5 m up and 6 m ahead of the last section's finish point; the zero pose without
  // sections.
  OrientedPoint GetFinishPoint() const override;
  // The first section's start spawn pose seen from its start point, which is the composite's
  // origin.
  OrientedPoint GetStartSpawnPoint(engine::Space space) const override;

  // Returns the gates and the joint portals to their pools.
  void CleanUp();

 private:
  // The sections offering each thing the composite adopts from one of them, in course order.
  struct Offers;

  void RelaySoundEmitters(Level& section);
  void GiveSkinChoices(Level& section) const;
  // On the joint after the section, at its finish.
  void PlaceJointPortal(size_t index, const Level& section, const OrientedPoint& joint);
  static void NoteOffers(Level& section, Offers& offers);
  void OnSectionLoaded();
  void AdoptOffers(const Offers& offers);
  void PlaceGates();
  void AddSectionSpawnpoints();
  void TakeOverSectionSpawnpoints();
  void ConcatenateSkinables();
  void KeepOneKey();
  // A section's self-space pose in the composite's space; none stays none.
  OrientedPoint FromSection(const Level& section, const OrientedPoint& pose) const;

  // The relays of the sections' sound emitters, by section.
  std::vector<std::pair<engine::Ref<Level>, engine::EventToken>> sectionRelays;
};

}  // namespace game
