#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/ball/input/InputPayload.h"

namespace game {

// Base of the pointer sources that leave out input starting over the interface themselves. A
// scene places a concrete source; it processes its input once per frame.
class VantuInput : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "VantuInput";

  using InputBegin = std::function<void(InputPayload)>;
  using InputMove = std::function<void(InputPayload)>;
  using InputEnd = std::function<void(InputPayload)>;
  using Tap = std::function<void(InputPayload)>;

  engine::Event<InputPayload> OnInputBegin;
  engine::Event<InputPayload> OnInputMove;
  engine::Event<InputPayload> OnInputEnd;
  engine::Event<InputPayload> OnTap;

  void Update() override { ProcessInput(); }

  virtual void DispatchTap(InputPayload payload);
  virtual void DispatchInputBegin(InputPayload payload);
  virtual void DispatchInputMove(InputPayload payload);
  virtual void DispatchInputEnd(InputPayload payload);
  virtual void ProcessInput() {}
};

}  // namespace game
