#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"

namespace game {

// The hammer obstacle's look: a handle along -z from the pivot and a head at its end. The
// handle's template is one unit long; the head is a unit piece centred on its own origin.
class SkinHammer : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinHammer";

  engine::Ref<engine::GameObject> handle;
  engine::Ref<engine::GameObject> head;

  virtual void SetSize(float lenght, float headSize);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("handle", &SkinHammer::handle),
                           engine::Field("head", &SkinHammer::head));
  }
};

// A hammer whose head hangs from an arm the template carries as it is.
class SkinHammerMace : public SkinHammer {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinHammerMace";

  engine::Ref<engine::GameObject> maceArm;

  void SetSize(float lenght, float headSize) override;

  static constexpr auto Fields() {
    return std::tuple_cat(SkinHammer::Fields(),
                          std::make_tuple(engine::Field("maceArm", &SkinHammerMace::maceArm)));
  }
};

}  // namespace game
