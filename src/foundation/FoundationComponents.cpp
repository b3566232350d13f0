/*
 * Registers the component types one by one with the engine's resources, so that templates can
 * create them. The list holds types only and creates no component itself.
 */
#include "src/foundation/FoundationComponents.h"

#include "engine/resources/Resources.h"
#include "src/foundation/AlignForwardToWorldUp.h"
#include "src/foundation/DestroyOnAwake.h"
#include "src/foundation/EventManager.h"
#include "src/foundation/FrameRateSetter.h"
#include "src/foundation/Localization.h"
#include "src/foundation/MainController.h"
#include "src/foundation/ObjectPooler.h"
#include "src/foundation/ObjectRotator.h"
#include "src/foundation/ObjectsPool.h"
#include "src/foundation/ResetTransformOnAwake.h"
#include "src/foundation/TransformSynchronizer.h"

namespace game {

// A new foundation component that templates should create needs its include above and a line here.
// The template call takes the type itself, not a name, so a renamed or removed class shows up when
// this is built.
void FoundationComponents::Register() {
  engine::Resources::RegisterComponent<MainController>();
  engine::Resources::RegisterComponent<Localization>();
  engine::Resources::RegisterComponent<EventManager>();
  engine::Resources::RegisterComponent<ObjectsPool>();
  engine::Resources::RegisterComponent<DestroyOnAwake>();
  engine::Resources::RegisterComponent<ResetTransformOnAwake>();
  engine::Resources::RegisterComponent<TransformSynchronizer>();
  engine::Resources::RegisterComponent<FrameRateSetter>();
  engine::Resources::RegisterComponent<ObjectPooler>();
  engine::Resources::RegisterComponent<ObjectRotator>();
  engine::Resources::RegisterComponent<AlignForwardToWorldUp>();
}

}  // namespace game
