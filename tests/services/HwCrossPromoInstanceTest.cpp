// The cross-promotion holder over the publisher's view: found from the holder's object, switched
// off at first, shown while on.
#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/CrossPromotionView.h"
#include "src/foundation/Single.h"
#include "src/services/HwCrossPromoInstance.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using testing::ServicesFixture;

class HwCrossPromoInstanceTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    Singles::ResetForTests();
  }
  engine::GameObject* CreateHolder(bool withView = true) {
    engine::GameObject* object = engine::GameObject::Create("HwCrossPromo");
    if (withView) object->AddComponent<engine::CrossPromotionView>();
    object->AddComponent<HwCrossPromoInstance>();
    return object;
  }
};

TEST_F(HwCrossPromoInstanceTest, TheHolderKeepsItsViewSwitchedOffUntilTheMenuShowsIt) {
  EXPECT_EQ(HwCrossPromoInstance::View(), nullptr);
  engine::GameObject* object = CreateHolder();
  ASSERT_NE(HwCrossPromoInstance::View(), nullptr);
  EXPECT_EQ(HwCrossPromoInstance::View()->GetGameObject(), object);
  EXPECT_FALSE(object->IsActiveSelf());
  EXPECT_FALSE(HwCrossPromoInstance::IsActive());
  Frames(2);
  // Switched off within the frame it was made: the publisher never showed it.
  EXPECT_TRUE(publisher->crossPromotion.empty());

  HwCrossPromoInstance::SetActive(true);
  EXPECT_TRUE(HwCrossPromoInstance::IsActive());
  Frames(1);
  EXPECT_EQ(publisher->crossPromotion, std::vector<bool>{true});
  HwCrossPromoInstance::SetActive(false);
  EXPECT_FALSE(HwCrossPromoInstance::IsActive());
  EXPECT_EQ(publisher->crossPromotion, (std::vector<bool>{true, false}));
  // On and off again within one frame shows nothing.
  HwCrossPromoInstance::SetActive(true);
  HwCrossPromoInstance::SetActive(false);
  Frames(2);
  EXPECT_EQ(publisher->crossPromotion.size(), 2u);

  // Shown when its object goes away: the publisher hears it is gone.
  HwCrossPromoInstance::SetActive(true);
  Frames(1);
  engine::DestroyImmediate(object);
  EXPECT_EQ(publisher->crossPromotion, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(HwCrossPromoInstance::View(), nullptr);
  EXPECT_FALSE(HwCrossPromoInstance::IsActive());
}

TEST_F(HwCrossPromoInstanceTest, WithoutAViewBothOperationsDoNothing) {
  HwCrossPromoInstance::SetActive(true);
  EXPECT_FALSE(HwCrossPromoInstance::IsActive());
  engine::LogCapture log;
  engine::GameObject* object = CreateHolder(false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no cross-promotion view"));
  HwCrossPromoInstance::SetActive(true);
  EXPECT_FALSE(HwCrossPromoInstance::IsActive());
  EXPECT_FALSE(object->IsActiveSelf());
  Frames(1);
  EXPECT_TRUE(publisher->crossPromotion.empty());
}

}  // namespace
}  // namespace game
