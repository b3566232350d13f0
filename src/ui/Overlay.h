#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"

namespace game {

// A full-screen tap catcher: the dimming underlay behind the top window, and a plain input
// blocker. Its toolkit button takes every tap (without a press tint, so the dimming stays even)
// and calls only this overlay's handler.
class Overlay : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "Overlay";

  bool initialized = false;
  engine::Button* button = nullptr;
  std::function<void()> OnClick;

  void Awake() override;
  void Init();
  // Of the button's graphic, the full-screen image.
  void SetColor(const engine::Color& color);
  void Show(std::function<void()> onClick);
  void Show(const engine::Color& color, std::function<void()> onClick);
  void Hide();

  static constexpr auto Fields() { return std::make_tuple(); }

  Overlay() = default;
  // A copy finds its own button.
  Overlay(const Overlay& other) : engine::Component(other) {}
  Overlay& operator=(const Overlay&) = delete;

 private:
  void OnTap();
};

}  // namespace game
