// The material sets of the authored obstacles that no level theme refers to.
#include <gtest/gtest.h>

#include <memory>

#include "engine/resources/Material.h"
#include "src/authoring/MaterialsHammer.h"
#include "src/authoring/MaterialsHingePlatform.h"

namespace game {
namespace {

TEST(MaterialSetsTest, DefaultInstancesAreValidExactlyWithAMaterial) {
  const auto material = std::make_shared<engine::Material>("Lit");
  EXPECT_TRUE(MaterialsHammer::CreateDefaultInstance(material)->IsValid());
  EXPECT_TRUE(MaterialsHingePlatform::CreateDefaultInstance(material)->IsValid());
  EXPECT_FALSE(MaterialsHammer::CreateDefaultInstance(nullptr)->IsValid());
  EXPECT_FALSE(MaterialsHingePlatform::CreateDefaultInstance(nullptr)->IsValid());
}

}  // namespace
}  // namespace game
