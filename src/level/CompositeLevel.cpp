/*
 * Joins sections end to end and presents them as one level. AddLevel chains their start and finish
 * points and listens for their loading; Init then places each section on the previous one's
 * finish, adopts one offer of each kind by seed and adds portals, gates and spawnpoints as
 * configured. Poses taken from sections are converted into the composite's own space. Once all
 * sections have reported loaded, their keys and pickups are merged and the composite raises its
 * own loaded event. Reset, physics, start and pause reach the sections first and the base level
 * last.
 */
#include "src/level/CompositeLevel.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/EnvironmentPortal.h"
#include "src/level/FinishGate.h"
#include "src/level/GateLocations.h"

namespace game {
namespace {

// The place the seed picks among count entries: with the seed at 0, the first.
size_t SeedIndex(int32_t seed, size_t count) {
  // Signed 64-bit, because mixing a negative seed with an unsigned count would wrap. The count
  // must not be zero. In C++ the remainder keeps the seed's sign, hence the second step: seed -1
  // with 3 entries gives -1, then 2, the last entry.
  const auto n = static_cast<int64_t>(count);
  return static_cast<size_t>(((seed % n) + n) % n);
}

Level* Choose(const std::vector<Level*>& candidates, int32_t seed) {
  // Has to come before SeedIndex, which divides by the count.
  if (candidates.empty()) return nullptr;
  return candidates[SeedIndex(seed, candidates.size())];
}

std::string WithoutCloneMark(std::string name) {
  static constexpr std::string_view MARK = "(Clone)";
  // The search resumes where the mark was cut out, so repeated marks go too: "Ramp(Clone)(Clone)"
  // becomes "Ramp".
  for (size_t at = name.find(MARK); at != std::string::npos; at = name.find(MARK, at)) {
    name.erase(at, MARK.size());
  }
  return name;
}

void PutAt(engine::Transform& object, const OrientedPoint& pose) {
  object.SetPositionAndRotation(pose.position, pose.rotation);
}

template <class T>
void Append(std::vector<engine::Ref<T>>& to, const std::vector<engine::Ref<T>>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

// The sections that offer each feature, in course order. Init fills it while placing them, and it
// lives no longer than that call.
struct CompositeLevel::Offers {
  std::vector<Level*> hardcoreEntry;
  std::vector<Level*> bonusLevelPortalLocation;
  std::vector<Level*> pickGameCards;
  std::vector<Level*> coinPot;
  std::vector<Level*> rvTicket;
  std::vector<Level*> slotMachine;
  std::vector<Level*> seasonCollectItem;
  std::vector<Level*> seasonCollectPack;
};

// Copies the base and the five init settings. Members of this class not named here start from
// their defaults instead of being taken from the other level.
CompositeLevel::CompositeLevel(const CompositeLevel& other)
    : Level(other),
      initSeed(other.initSeed),
      initPortals(other.initPortals),
      initGates(other.initGates),
      initSpawnpoints(other.initSpawnpoints),
      initSectionsSpawnpoints(other.initSectionsSpawnpoints) {}

CompositeLevel* CompositeLevel::Create(const std::string& name) {
  return engine::GameObject::Create(name)->AddComponent<CompositeLevel>();
}

void CompositeLevel::AddLevel(Level* section) {
  // A missing section must not enter `levels`, since OnSectionLoaded waits for as many reports as
  // there are entries.
  if (!section) {
    engine::Log::Error("[CompositeLevel] " + GetGameObject()->GetName() +
                       ": a missing section was not added");
    return;
  }
  // The finish as seen from the section's own start, which makes sections chainable wherever their
  // pivots lie. Two unturned sections, each finishing 10 ahead of its start, put the composite's
  // finish 20 ahead.
  const OrientedPoint relative =
      section->pointStart.InverseTransformOrientedPoint(section->pointFinish);
  if (levels.empty()) {
    pointStart = OrientedPoint::zero();
    pointFinish = relative;
  } else {
    pointFinish = pointFinish.TransformOrientedPoint(relative);
  }
  levels.emplace_back(section);
  // The first section that has a theme supplies it, unless the composite already has one.
  if (!levelTheme) levelTheme = section->levelTheme;
  section->OnLoaded.Add(this, [this] { OnSectionLoaded(); });
}

void CompositeLevel::Init(const engine::Vector3& position, const engine::Quaternion& rotation,
                          bool pointStartIsPivot) {
  Place(position, rotation, pointStartIsPivot);
  PrepareForGame();
  // Returns the gates and portals of an earlier Init before new ones are fetched.
  CleanUp();
  if (levels.empty()) return;

  const engine::Transform* own = GetTransform();
  // The joint that moves along the course: it begins at the composite's own pose and becomes each
  // section's finish in turn.
  OrientedPoint placeOn(own->GetPosition(), own->GetRotation());
  Offers offers;
  for (size_t i = 0; i < levels.size(); ++i) {
    Level* section = levels[i].Get();
    if (!section) continue;
    section->DestroyDummyPlatforms();
    engine::GameObject* object = section->GetGameObject();
    // Numbers start at 1: in a composite named "Tower", the first section "Ramp(Clone)" becomes
    // "Tower Section 1 -> Ramp".
    object->SetName(engine::Text::Format("{0} Section {1} -> {2}", GetGameObject()->GetName(),
                                         i + 1, WithoutCloneMark(object->GetName())));
    object->GetTransform()->SetAsLastSibling();
    // Relay and skins are set up before the section's Init, so whatever it announces or reads
    // during that call finds them ready.
    RelaySoundEmitters(*section);
    GiveSkinChoices(*section);
    section->Init(placeOn.position, placeOn.rotation, true);
    // Valid only after the section has been placed, as it asks for the finish in world space.
    placeOn = section->GetPointFinish(engine::Space::World);
    // Portals stand between sections, not after the last: three sections get two.
    if (initPortals && i + 1 < levels.size()) PlaceJointPortal(i, *section, placeOn);
    NoteOffers(*section, offers);
  }

  const Level* first = levels.front().Get();
  const Level* last = levels.back().Get();
  // The portal location comes from the first section alone; the seed plays no part here.
  if (first && first->hasPortalLocation) {
    hasPortalLocation = true;
    portalLocation = FromSection(*first, first->portalLocation);
  }
  AdoptOffers(offers);
  if (initGates) PlaceGates();
  if (initSpawnpoints) AddSectionSpawnpoints();
  if (initSectionsSpawnpoints) TakeOverSectionSpawnpoints();
  // Replaces the points AddLevel worked out with those of the placed sections, converted from
  // world to own space.
  if (first) pointStart = InverseTransformOrientedPoint(first->GetPointStart(engine::Space::World));
  if (last) pointFinish = InverseTransformOrientedPoint(last->GetPointFinish(engine::Space::World));
  ConcatenateSkinables();
}

void CompositeLevel::RelaySoundEmitters(Level& section) {
  // Placed again, a section keeps one relay.
  for (const auto& [relayed, token] : sectionRelays) {
    if (relayed.Get() == &section) section.OnSoundEmitterCreated.Remove(token);
  }
  std::erase_if(sectionRelays,
                [&section](const auto& relay) { return relay.first.Get() == &section; });
  // The token is stored with the section so that Destroy, or another placement, can remove exactly
  // this subscription.
  sectionRelays.emplace_back(
      &section,
      section.OnSoundEmitterCreated.Add(this, [this](SoundEmitter* e) { RelaySoundEmitter(e); }));
}

void CompositeLevel::GiveSkinChoices(Level& section) const {
  section.skinBoxes = skinBoxes;
  section.skinCrates = skinCrates;
  section.skinWalls = skinWalls;
  section.skinSpikes = skinSpikes;
  section.skinSliders = skinSliders;
  section.skinHammers = skinHammers;
  section.skinPropellers = skinPropellers;
  section.skinBarriers = skinBarriers;
}

void CompositeLevel::PlaceJointPortal(size_t index, const Level& section,
                                      const OrientedPoint& joint) {
  EnvironmentPortal* portal = ResourceHandler::GetEnvironmentPortal();
  // Without a portal the joint simply stays bare; the course itself is unaffected.
  if (!portal) return;
  engine::Transform* pose = portal->GetTransform();
  pose->SetParent(section.GetTransform()->GetParent(), true);
  pose->SetAsLastSibling();
  // The index is that of the section before the joint, counted from 0, so the portal between the
  // first two sections is number 0.
  portal->GetGameObject()->SetName("Composite Level Portal " + std::to_string(index));
  PutAt(*pose, joint);
  // Recorded so that CleanUp can hand it back.
  portals.emplace_back(portal);
}

// One section may appear in several lists, since each feature is tested on its own.
void CompositeLevel::NoteOffers(Level& section, Offers& offers) {
  if (section.HasHardcoreSectionEntry()) offers.hardcoreEntry.push_back(&section);
  if (section.hasBonusLevelPortalLocation) offers.bonusLevelPortalLocation.push_back(&section);
  if (section.pickGameCards) offers.pickGameCards.push_back(&section);
  if (section.coinPot) offers.coinPot.push_back(&section);
  if (section.rvTicket) offers.rvTicket.push_back(&section);
  if (section.slotMachine) offers.slotMachine.push_back(&section);
  if (section.hasSeasonCollectItem) offers.seasonCollectItem.push_back(&section);
  if (section.hasSeasonCollectPack) offers.seasonCollectPack.push_back(&section);
}

OrientedPoint CompositeLevel::FromSection(const Level& section, const OrientedPoint& pose) const {
  // A pose marked as none has to stay recognisable; transforming it could make it look like a real
  // place.
  if (pose.isNone()) return pose;
  // From the section's space to the world, then into the composite's. With no turns, a section
  // placed 10 ahead and a pose 2 ahead in it give 12.
  return InverseTransformOrientedPoint(section.TransformOrientedPoint(pose));
}

void CompositeLevel::AdoptOffers(const Offers& offers) {
  // One seed serves all kinds, but each list wraps by its own length: seed 4 picks index 1 of
  // three offers and index 0 of two. A kind nobody offers leaves the composite's own value as it
  // was.
  if (Level* from = Choose(offers.hardcoreEntry, initSeed)) {
    hardcoreSectionEntry = from->hardcoreSectionEntry;
    hardcoreSectionLocation = FromSection(*from, from->hardcoreSectionLocation);
  }
  if (Level* from = Choose(offers.bonusLevelPortalLocation, initSeed)) {
    hasBonusLevelPortalLocation = from->hasBonusLevelPortalLocation;
    bonusLevelPortalLocation = FromSection(*from, from->bonusLevelPortalLocation);
  }
  if (Level* from = Choose(offers.pickGameCards, initSeed)) pickGameCards = from->pickGameCards;
  if (Level* from = Choose(offers.coinPot, initSeed)) coinPot = from->coinPot;
  if (Level* from = Choose(offers.rvTicket, initSeed)) rvTicket = from->rvTicket;
  if (Level* from = Choose(offers.slotMachine, initSeed)) slotMachine = from->slotMachine;
  if (Level* from = Choose(offers.seasonCollectItem, initSeed)) {
    hasSeasonCollectItem = from->hasSeasonCollectItem;
    seasonCollectItemLocation = FromSection(*from, from->seasonCollectItemLocation);
  }
  if (Level* from = Choose(offers.seasonCollectPack, initSeed)) {
    hasSeasonCollectPack = from->hasSeasonCollectPack;
    seasonCollectPackLocation = FromSection(*from, from->seasonCollectPackLocation);
  }
}

void CompositeLevel::PlaceGates() {
  // Fetches and sets up one gate, or returns null when none is to be had. The gate is detached
  // from its parent before the pose is written, so it doesn't move with the composite.
  auto place = [this](const char* name, float barrier, const OrientedPoint& at) -> FinishGate* {
    FinishGate* gate = ResourceHandler::GetFinishGate();
    if (!gate) return nullptr;
    gate->GetGameObject()->SetName(name);
    gate->SetOpenBarrier(barrier);
    gate->SetTerrainLook(false, false, levelTheme);
    gate->GetGameObject()->SetActive(true);
    engine::Transform* pose = gate->GetTransform();
    pose->SetParent(nullptr, true);
    pose->SetAsLastSibling();
    PutAt(*pose, at);
    return gate;
  };
  // front() and back() need at least one section, which Init's early return ensures. A lone
  // section gets both gates.
  if (const Level* last = levels.back().Get()) {
    gateFinish = place("Composite Level Gate Finish", 1, GateLocations::Finish(*last));
  }
  if (const Level* first = levels.front().Get()) {
    gateStart = place("Composite Level Gate Start", 0, GateLocations::Start(*first));
  }
}

void CompositeLevel::AddSectionSpawnpoints() {
  const engine::Quaternion turn = engine::Quat::Euler(ADDED_SPAWNPOINT_EULER);
  // Starts at 1: the first section's beginning is already covered by the level's start spawn
  // point.
  for (size_t i = 1; i < levels.size(); ++i) {
    const Level* section = levels[i].Get();
    if (!section) continue;
    const OrientedPoint start = section->GetPointStart(engine::Space::World);
    // Multiplied on the right, so the extra turn is made about the section start's own axes.
    AddSpawnpoint(start.position, start.rotation * turn);
  }
}

void CompositeLevel::TakeOverSectionSpawnpoints() {
  // Numbers run on across sections: two spawnpoints in the first and three in the second become 1
  // to 5. Empty entries use up no number.
  int32_t number = 1;
  for (const auto& entry : levels) {
    const Level* section = entry.Get();
    if (!section) continue;
    for (const auto& spawnpointEntry : section->spawnpoints) {
      Spawnpoint* spawnpoint = spawnpointEntry.Get();
      if (!spawnpoint) continue;
      spawnpoint->spawnpointNumber = number++;
      // The spawnpoint object is changed in place, so the section's list refers to the renumbered
      // and converted one as well.
      spawnpoint->spawnPoint = FromSection(*section, spawnpoint->spawnPoint);
      spawnpoints.emplace_back(spawnpoint);
    }
  }
}

void CompositeLevel::ConcatenateSkinables() {
  for (const auto& entry : levels) {
    const Level* section = entry.Get();
    if (!section) continue;
    // The sections keep their lists; the composite gets further references to the same objects, in
    // course order.
    Append(skinableBoxes, section->skinableBoxes);
    Append(skinableCrates, section->skinableCrates);
    Append(skinableWalls, section->skinableWalls);
    Append(skinableSpikes, section->skinableSpikes);
    Append(skinableSliders, section->skinableSliders);
    Append(skinableHammers, section->skinableHammers);
    Append(skinablePropellers, section->skinablePropellers);
    Append(skinableBarriers, section->skinableBarriers);
  }
}

void CompositeLevel::OnSectionLoaded() {
  ++levelsLoadedCount;
  // With three sections the first two reports stop here, and the third one carries out the merge.
  if (levelsLoadedCount != static_cast<int32_t>(levels.size())) return;
  for (const auto& entry : levels) {
    const Level* section = entry.Get();
    if (!section) continue;
    for (const auto& [trigger, key] : section->currentCollectableKeys) {
      currentCollectableKeys.Assign(trigger, key);
    }
  }
  // Needs the keys of all sections gathered first, because the seed picks among the whole course's
  // keys and not within one section.
  KeepOneKey();
  for (const auto& entry : levels) {
    const Level* section = entry.Get();
    if (!section) continue;
    for (const auto& [trigger, pickup] : section->currentCollectables) {
      currentCollectables.Assign(trigger, pickup);
    }
  }
  SetActiveHardcoreSectionEntry(hardcoreSectionEntryActive);
  // Raised last, so that listeners find keys, pickups and the hardcore entry already settled.
  RaiseLoaded();
}

void CompositeLevel::KeepOneKey() {
  const size_t count = currentCollectableKeys.Size();
  if (count == 0) return;
  // Seed 7 with three keys gives index 1, so the second key in the map's order stays and the other
  // two objects are destroyed.
  const size_t keptAt = SeedIndex(initSeed, count);
  const engine::Collider* keptTrigger = nullptr;
  engine::Ref<CollectableKey> kept;
  size_t at = 0;
  for (const auto& [trigger, key] : currentCollectableKeys) {
    if (at++ == keptAt) {
      keptTrigger = trigger;
      kept = key;
    } else if (CollectableKey* other = key.Get()) {
      engine::Destroy(other->GetGameObject());
    }
  }
  // The map is rebuilt after the loop, as changing it while iterating could upset the iteration.
  currentCollectableKeys.Clear();
  currentCollectableKeys.Assign(keptTrigger, kept);
}

void CompositeLevel::CleanUp() {
  if (FinishGate* gate = gateStart.Get()) ResourceHandler::ReleaseFinishGate(gate);
  if (FinishGate* gate = gateFinish.Get()) ResourceHandler::ReleaseFinishGate(gate);
  // Forgotten once returned: a later clean-up must not pull them back from their next holder.
  gateStart = nullptr;
  gateFinish = nullptr;
  for (const auto& entry : portals) {
    if (EnvironmentPortal* portal = entry.Get()) ResourceHandler::ReleaseEnvironmentPortal(portal);
  }
  // Emptied for the same reason as the gates above.
  portals.clear();
}

std::vector<PointsPath> CompositeLevel::GetCameraPaths(engine::Space space) const {
  // A cache, filled by the first call.
  auto& cached = const_cast<CompositeLevel*>(this)->cameraPaths;
  if (!cached.empty()) return cached;
  for (const auto& entry : levels) {
    if (const Level* section = entry.Get()) {
      std::vector<PointsPath> paths = section->GetCameraPaths(space);
      cached.insert(cached.end(), std::make_move_iterator(paths.begin()),
                    std::make_move_iterator(paths.end()));
    }
  }
  return cached;
}

void CompositeLevel::PrepareActiveCollectableKey(int32_t difficulty, int32_t levelID_unused) {
  Level::PrepareActiveCollectableKey(difficulty, levelID_unused);
  for (const auto& entry : levels) {
    // Sections receive -1 in place of the level number.
    if (Level* section = entry.Get()) section->PrepareActiveCollectableKey(difficulty, -1);
  }
}

void CompositeLevel::PrepareActiveCollectableGroup(CollectableGroups group, CollectableTypes type) {
  Level::PrepareActiveCollectableGroup(group, type);
  for (const auto& entry : levels) {
    if (Level* section = entry.Get()) section->PrepareActiveCollectableGroup(group, type);
  }
}

void CompositeLevel::ResetLevel() {
  for (const auto& entry : levels) {
    if (Level* section = entry.Get()) section->ResetLevel();
  }
  Level::ResetLevel();
}

void CompositeLevel::SetEnablePhysics(bool state) {
  for (const auto& entry : levels) {
    if (Level* section = entry.Get()) section->SetEnablePhysics(state);
  }
  Level::SetEnablePhysics(state);
}

void CompositeLevel::StartLevel() {
  for (const auto& entry : levels) {
    if (Level* section = entry.Get()) section->StartLevel();
  }
  Level::StartLevel();
}

void CompositeLevel::Pause(bool state) {
  for (const auto& entry : levels) {
    if (Level* section = entry.Get()) section->Pause(state);
  }
  Level::Pause(state);
}

void CompositeLevel::Destroy() {
  CleanUp();
  for (const auto& entry : levels) {
    Level* section = entry.Get();
    if (!section) continue;
    // The relays are removed while the section still exists, before its own Destroy runs.
    for (const auto& [relayed, token] : sectionRelays) {
      if (relayed.Get() == section) section->OnSoundEmitterCreated.Remove(token);
    }
    section->Destroy();
  }
  sectionRelays.clear();
  levels.clear();
  // Back to zero so that sections added later are counted from the start.
  levelsLoadedCount = 0;
  Level::Destroy();
}

void CompositeLevel::SetTheme(std::shared_ptr<LevelTheme> theme) {
  // Overrides the theme AddLevel may have taken from a section, then hands the same one to all
  // sections so that the course looks uniform.
  levelTheme = theme;
  for (const auto& entry : levels) {
    if (Level* section = entry.Get()) section->SetTheme(theme);
  }
}

std::map<CollectableTypes, int> CompositeLevel::GetCollectablesCount() const {
  std::map<CollectableTypes, int> counts;
  for (const auto& entry : levels) {
    const Level* section = entry.Get();
    if (!section) continue;
    // Counts are added up by type: 3 coins in one section and 4 in another give 7. A type no
    // section reports has no entry.
    for (const auto& [type, count] : section->GetCollectablesCount()) counts[type] += count;
  }
  return counts;
}

OrientedPoint CompositeLevel::GetFinishPoint() const {
  if (levels.empty() || !levels.back()) return OrientedPoint::zero();
  const Level& last = *levels.back();
  // The offset is applied in the finish's own frame, so it follows the direction in which the last
  // section ends; the result is then taken to world space.
  const OrientedPoint ahead(last.pointFinish.TransformPoint(FINISH_POINT_OFFSET),
                            last.pointFinish.rotation);
  return last.TransformOrientedPoint(ahead);
}

OrientedPoint CompositeLevel::GetStartSpawnPoint(engine::Space space) const {
  if (levels.empty() || !levels.front()) return Level::GetStartSpawnPoint(space);
  const Level& first = *levels.front();
  // Init puts the first section's start on the composite's origin, so a pose relative to that
  // start is already in the composite's space. Unturned, a start at (0, 0, 5) and a spawn at (0,
  // 1, 7) give (0, 1, 2).
  const OrientedPoint fromStart =
      first.pointStart.InverseTransformOrientedPoint(first.GetStartSpawnPoint(engine::Space::Self));
  return space == engine::Space::Self ? fromStart : TransformOrientedPoint(fromStart);
}

}  // namespace game
