// The pool of environment portals.
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/ResourcePool.h"
#include "src/foundation/Single.h"
#include "src/level/EnvironmentPortal.h"

namespace game {
namespace {

// Pairs activation with deactivation: a portal's object is switched on when it is taken, and
// Deactivate runs once it has been reparented. Dropping either hook would leave portals in the
// state of their last use.
struct Portals {
  ResourcePool<EnvironmentPortal> pool{
      {.templatePath = "Prefabs/_Level/EnvironmentPortal",
       .holderName = "EnvironmentPortal Parent",
       .typeName = "EnvironmentPortal",
       .newUnderHolder = true,
       .onTake = [](EnvironmentPortal& portal) { portal.GetGameObject()->SetActive(true); },
       .beforeReparent = {},
       .afterReparent = [](EnvironmentPortal& portal) { portal.Deactivate(); }}};
};

// The portal functions below share this accessor, so what one takes another can release or list.
ResourcePool<EnvironmentPortal>& Pool() { return Single<Portals>::State().pool; }

}  // namespace

EnvironmentPortal* ResourceHandler::GetEnvironmentPortal() { return Pool().Get(); }

void ResourceHandler::ReleaseEnvironmentPortal(EnvironmentPortal* portal) {
  Pool().Release(portal);
}

void ResourceHandler::ReleaseAllEnvironmentPortalObjects() { Pool().ReleaseAll(); }

// Goes to the pool as well, so new portals follow the same settings as those from
// GetEnvironmentPortal.
EnvironmentPortal* ResourceHandler::CreateEnvironmentPortal() { return Pool().Create(); }

void ResourceHandler::CheckEnvironmentPortalPool() { Pool().Check(); }

engine::Transform* ResourceHandler::objectsEnvironmentPortalParent() { return Pool().Parent(); }

}  // namespace game
