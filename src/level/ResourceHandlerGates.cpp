// The catalogue's pool of finish gates and the loaders of the gate and finish-line templates.
#include <vector>

#include "engine/core/Ref.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/ResourcePool.h"
#include "src/foundation/Single.h"
#include "src/level/FinishGate.h"
#include "src/level/FinishPlatform.h"
#include "src/level/Level.h"

namespace game {
namespace {

// Holds the gate pool with its hooks. A gate is taken with its pipes off, and its coin chest is
// hidden before it is reparented, so neither carries over from the previous use.
struct FinishGates {
  // A gate made for the pool stays where it was made: the caller places it at once.
  ResourcePool<FinishGate> pool{
      {.templatePath = "Prefabs/_Level/FinishGate",
       .holderName = "Finish Gates Parent",
       .typeName = "FinishGate",
       .newUnderHolder = false,
       .onTake = [](FinishGate& gate) { gate.SetActivePipes(false, nullptr); },
       .beforeReparent = [](FinishGate& gate) { gate.CoinChestSetActive(false); },
       .afterReparent = {}}};
};

// The pooled gate functions below all go through this one accessor, so they work on the same set
// of gates.
ResourcePool<FinishGate>& Gates() { return Single<FinishGates>::State().pool; }

}  // namespace

FinishGate* ResourceHandler::GetFinishGate() { return Gates().Get(); }

void ResourceHandler::ReleaseFinishGate(FinishGate* gate) { Gates().Release(gate); }

void ResourceHandler::ReleaseAllFinishGates() { Gates().ReleaseAll(); }

FinishGate* ResourceHandler::CreateFinishGate() { return Gates().Create(); }

void ResourceHandler::CheckFinishGatesPool() { Gates().Check(); }

engine::Transform* ResourceHandler::finishGatesParent() { return Gates().Parent(); }

// The list comes back by reference, so a caller that needs a snapshot has to copy it.
const std::vector<engine::Ref<FinishGate>>& ResourceHandler::finishGates() {
  return Gates().Objects();
}

const std::vector<bool>& ResourceHandler::finishGatesUsed() { return Gates().Used(); }

FinishGateLock* ResourceHandler::LoadFinishGateLock() {
  return InstantiateWith<FinishGateLock>("Prefabs/_Level/FinishGateLock", "");
}

// Instantiated directly instead of through Gates(), so this call does not take a gate from the
// pool or mark one as used.
FinishGate* ResourceHandler::CreateFinishGateHalloween() {
  return InstantiateWith<FinishGate>("Prefabs/_Level/FinishGateHalloween", "");
}

FinishPlatformRaces* ResourceHandler::LoadLevelFinishRaces() {
  return InstantiateWith<FinishPlatformRaces>("Prefabs/_Level/LevelFinishPlatformRaces", "");
}

// Yields the same class as the loader above, so callers can treat both platforms alike.
FinishPlatformRaces* ResourceHandler::LoadLevelFinishRacesSG() {
  return InstantiateWith<FinishPlatformRaces>("Prefabs/_Level/LevelFinishPlatformRacesSG", "");
}

}  // namespace game
