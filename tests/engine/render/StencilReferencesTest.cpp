// Materials' stencil references mapped into the 8-bit stencil of one view.
#include <gtest/gtest.h>

#include "engine/render/StencilReferences.h"

namespace engine {
namespace {

TEST(StencilReferencesTest, ReferencesSeenTogetherKeepValuesOfTheirOwn) {
  StencilReferences view;
  // 1 and 257, 2 and 1002 would share their low 8 bits; 256 would read as the cleared buffer.
  view.Assign({257, 1, 1002, 2, 256, 1, 0});
  struct Case {
    int reference, value;
  };
  for (const Case& c :
       {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{256, 3}, Case{257, 4}, Case{1002, 5}}) {
    EXPECT_EQ(view.Value(c.reference), c.value) << "reference " << c.reference;
  }
  // The next view starts over.
  view.Assign({1002});
  EXPECT_EQ(view.Value(1002), 1);
  EXPECT_EQ(view.Value(257), 257 & 0xFF) << "a reference the view did not meet";
}

TEST(StencilReferencesTest, MoreReferencesThanTheStencilHoldsShareValuesAgain) {
  std::vector<int> many;
  for (int reference = 1; reference <= StencilReferences::MAX_VALUES + 2; ++reference) {
    many.push_back(reference * 10);
  }
  StencilReferences view;
  view.Assign(many);
  EXPECT_EQ(view.Value(10), 1);
  EXPECT_EQ(view.Value(2550), 255);
  EXPECT_EQ(view.Value(2560), 1) << "never 0, which every unmasked pixel holds";
  EXPECT_EQ(view.Value(2570), 2);
}

}  // namespace
}  // namespace engine
