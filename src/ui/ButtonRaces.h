#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButtonShine.h"

namespace game {

// The home screen's tournament button. Its own ticket parts are layout only: the home screen
// shows the tickets held through a separate tickets display.
class ButtonRaces : public UIButtonShine {
 public:
  static constexpr std::string_view TYPE_NAME = "ButtonRaces";

  engine::Ref<engine::GameObject> ticketsContainer;
  engine::Ref<engine::Label> ticketsCounter;

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIButtonShine::Fields(),
        std::make_tuple(engine::Field("ticketsContainer", &ButtonRaces::ticketsContainer),
                        engine::Field("ticketsCounter", &ButtonRaces::ticketsCounter)));
  }
};

}  // namespace game
