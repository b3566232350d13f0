/*
 * Gives each game library its turn to register its components, in one fixed sequence. It keeps no
 * state and does not check for a second call; RegisterGame's static flag is what limits it to one
 * pass per process.
 */
#include "app/GameComponents.h"

#include "src/authoring/AuthoringComponents.h"
#include "src/ball/BallComponents.h"
#include "src/devtools/DevtoolsComponents.h"
#include "src/economy/EconomyComponents.h"
#include "src/events/EventsComponents.h"
#include "src/foundation/FoundationComponents.h"
#include "src/level/LevelComponents.h"
#include "src/rewards/RewardsComponents.h"
#include "src/services/ServicesComponents.h"
#include "src/services/sound/ParticleEffect.h"
#include "src/services/sound/SoundComponents.h"
#include "src/services/upper/ServicesUpperComponents.h"
#include "src/states/GameStates.h"
#include "src/ui/UiComponents.h"

namespace vantu {

// Called at the end of RegisterComponents, so the engine's own component types are already
// registered when the game's are added.
void RegisterGameComponents() {
  game::FoundationComponents::Register();
  game::ServicesComponents::Register();
  game::BallComponents::Register();
  game::EconomyComponents::Register();
  game::ServicesUpperComponents::Register();
  game::LevelComponents::Register();
  game::AuthoringComponents::Register();
  game::UiComponents::Register();
  game::SoundComponents::Register();
  game::EventsComponents::Register();
  game::RewardsComponents::Register();
  game::GameStates::Register();
  game::ParticleEffect::Register();
  game::DevtoolsComponents::Register();
}

}  // namespace vantu
