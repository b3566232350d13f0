/*
 * Requests input sources from GeneralInput and checks when one is withheld, created or shared. A
 * source that is switched off comes back null, while an allowed one is built on first request,
 * handed back on later ones, and placed on a GameObject the sources share. The switches and
 * accessors are static, so order matters: the null checks must run before the first allowed
 * request creates the object.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/ball/input/DPadInput.h"
#include "src/ball/input/GeneralInput.h"
#include "src/ball/input/InputConfig.h"
#include "src/ball/input/KeyboardInput.h"
#include "src/ball/input/MouseInput.h"
#include "src/ball/input/TouchInput.h"
#include "src/ball/input/TrackpadTouchInput.h"

namespace game {
namespace {

TEST(GeneralInputTest, CreatesAllowedSourcesOnceOnOneObject) {
  engine::Engine engine;
  // Switched off: none, and not even the shared object is made.
  EXPECT_EQ(GeneralInput::keyboardInput(), nullptr);
  EXPECT_EQ(GeneralInput::trackpadTouchInput(), nullptr);
  EXPECT_EQ(GeneralInput::dPadInput(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("GeneralInput"), nullptr);

  TouchInput* touch = GeneralInput::touchInput();
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(GeneralInput::touchInput(), touch);
  MouseInput* mouse = GeneralInput::mouseInput();
  ASSERT_NE(mouse, nullptr);
  EXPECT_EQ(mouse->GetGameObject(), touch->GetGameObject());
  EXPECT_EQ(touch->GetGameObject(), engine::GameObject::Find("GeneralInput"));

  // A destroyed source or object is made again on the next request.
  engine::DestroyImmediate(touch);
  TouchInput* again = GeneralInput::touchInput();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, touch);
  // Destroying the shared object takes its sources with it, so the next request has to rebuild
  // both.
  engine::DestroyImmediate(GeneralInput::parentObject());
  ASSERT_NE(GeneralInput::mouseInput(), nullptr);
  EXPECT_NE(GeneralInput::mouseInput()->GetGameObject(), nullptr);

  InputConfig::useKeyboardInput = true;
  EXPECT_NE(GeneralInput::keyboardInput(), nullptr);
  // The switch is static and outlives this engine, so it is put back for later tests in the
  // process.
  InputConfig::useKeyboardInput = false;
}

}  // namespace
}  // namespace game
