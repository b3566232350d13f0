#include "src/states/StateMenu.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace game {

void StateMenu::Enter() {
  BaseState::Enter();
  engine::Log::Info("[StateMenu] frame " + std::to_string(engine::Time::FrameCount()) +
                    ": Enter (the menu itself is not built yet)");
}

}  // namespace game
