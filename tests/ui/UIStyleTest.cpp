// The game's shared look: the palette against the colour texts the game was drawn with, captions
// (bold, white, one dark outline however often styled), the atlas panels, and touch targets that a
// finger hits at 120 units on the canvas even on a small scaled button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/foundation/ColorUtils.h"
#include "src/ui/UIAngledImage.h"
#include "src/ui/UIAngledProgress.h"
#include "src/ui/UIButtonAngled.h"
#include "src/ui/UIButtonShine.h"
#include "src/ui/UIButtonToggle.h"
#include "src/ui/UIStyle.h"
#include "tests/ui/UiButtonScene.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::Vector2;
using Lines = std::vector<std::string>;

// Each constant is checked against its hex text as ColorUtils::FromHex reads it, on all four
// channels. The texts with six digits name no alpha, so those cases also hold the constant to the
// alpha that the parser fills in.
TEST(UIStylePalette, TheColoursAreTheGamesOwn) {
  struct Case {
    const char* name;
    Color color;
    const char* hex;
  };
  const Case cases[] = {
      {"angled default", UIStyle::ANGLED_DEFAULT, "FA4610"},
      {"angled primary", UIStyle::ANGLED_PRIMARY, "00C619"},
      {"angled disabled", UIStyle::ANGLED_DISABLED, "B8B8B8"},
      {"not interactable", UIStyle::NOT_INTERACTABLE, "AAAAAAFF"},
      {"emphasis", UIStyle::EMPHASIS, "FFEB04"},
      {"warning", UIStyle::WARNING, "FF0000"},
      {"caption", UIStyle::CAPTION, "FFFFFF"},
  };
  for (const Case& c : cases) {
    const auto parsed = ColorUtils::FromHex(c.hex);
    // Stops the test on a text that does not parse, because the loop below reads through the
    // parsed value.
    ASSERT_TRUE(parsed) << c.hex;
    // Starts at r and steps through four floats, so Color has to keep its channels side by side in
    // one order. One step in a hex pair is 1/255, about 0.0039, so a tolerance of 1e-6 still
    // catches a colour that is off by one.
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR((&c.color.r)[i], (&parsed->r)[i], 1e-6f) << c.name << " channel " << i;
    }
  }
}

class UIStyleTest : public UiButtonScene {};

TEST_F(UIStyleTest, ACaptionIsBoldWhiteWithOneDarkOutlineThatGrowsWithItsSize) {
  auto* label =
      ui.Rect("Title", nullptr, {600, 100})->GetGameObject()->AddComponent<engine::Label>();
  label->SetText("LEVEL 12");
  // Styled twice on purpose: the second call has to find the outline that the first one added, or
  // the count below would be 2.
  UIStyle::Caption(*label, UIStyle::TITLE_SIZE);
  UIStyle::Caption(*label, UIStyle::TITLE_SIZE);
  EXPECT_EQ(label->GetFontStyle(), engine::FontStyle::Bold);
  EXPECT_EQ(label->GetFontSize(), 64);
  EXPECT_EQ(label->GetColor(), Color(1, 1, 1, 1));
  EXPECT_EQ(label->GetAlignment(), engine::TextAnchor::MiddleCenter);
  EXPECT_FALSE(label->raycastTarget) << "captions never take a button's tap";
  int outlines = 0;
  // Walks the whole component list, since GetComponent hands back a single outline and would not
  // show a second one.
  for (const auto& component : label->GetGameObject()->Components()) {
    outlines += dynamic_cast<engine::Outline*>(component.get()) ? 1 : 0;
  }
  EXPECT_EQ(outlines, 1);
  auto* outline = label->GetComponent<engine::Outline>();
  EXPECT_EQ(outline->GetEffectColor(), UIStyle::CAPTION_OUTLINE);
  // Both expectations fit a sixteenth of the font size: 64 / 16 = 4 here, while 12 / 16 = 0.75 is
  // raised to 1 further down.
  EXPECT_EQ(outline->GetEffectDistance(), Vector2(4, -4));
  // The outline pointer fetched before this call is read again after it, so restyling has to
  // change the component in place and not replace it.
  UIStyle::Caption(*label, 12);
  EXPECT_EQ(outline->GetEffectDistance(), Vector2(1, -1)) << "never thinner than a unit";
  ASSERT_TRUE(label->GetFont()) << "DejaVu Sans is installed with the game's packages";
}

TEST_F(UIStyleTest, PanelsAndPillsAreSlicedAtlasPictures) {
  auto* panel =
      ui.Rect("Panel", nullptr, {600, 400})->GetGameObject()->AddComponent<engine::Image>();
  auto* pill = ui.Rect("Pill", nullptr, {300, 80})->GetGameObject()->AddComponent<engine::Image>();
  UIStyle::Panel(*panel);
  UIStyle::Pill(*pill, UIStyle::ANGLED_PRIMARY);
  // The left border must be above zero because slicing keeps the border at its own width and
  // stretches what lies between. Without it the round ends would be stretched along with the
  // middle.
  for (engine::Image* image : {panel, pill}) {
    ASSERT_TRUE(image->GetSprite()) << image->GetName();
    EXPECT_EQ(image->GetType(), engine::Image::Type::Sliced);
    EXPECT_GT(image->GetSprite()->border.x, 0) << image->GetName() << " keeps its round ends";
  }
  EXPECT_EQ(panel->GetColor(), UIStyle::PANEL);
  EXPECT_EQ(pill->GetColor(), UIStyle::ANGLED_PRIMARY);
}

TEST_F(UIStyleTest, ASmallScaledButtonIsHitAnywhereInItsTouchTarget) {
  auto* button = MakeButton<UIButtonAngled>("Small", {91, 102}, {0, -500});
  button->verticalSize = UIButtonAngled::VerticalSize::Small;
  // Applies the vertical size set just above. It has to come before the fitting, which needs the
  // size at which the button is really drawn.
  button->Refresh();  // drawn 91 wide and 36 high
  UIStyle::FitTouchTarget(*button);
  UIStyle::FitTouchTarget(*button);  // again: the same hotspot
  ASSERT_TRUE(button->hotspot);
  // One child after two fittings shows that the second call reused the hotspot; a second tap area
  // would make this 2.
  EXPECT_EQ(button->GetTransform()->GetChildCount(), 1);
  EXPECT_EQ(button->hotspot->GetColor().a, 0) << "the tap area draws nothing";

  const Vector2 centre = UiHarness::ScreenCentre(button->rectTransform());
  struct Case {
    Vector2 offset;
    bool hits;
  };
  // The target is 120 wide and high, so it reaches 60 from the centre: 55 and 58 hit, 65 misses.
  // The drawn bar reaches 45.5 sideways and 18 up or down, so the hits away from the centre can
  // come from the hotspot alone.
  const Case cases[] = {
      {{0, 0}, true},    {{55, 0}, true},  {{0, -55}, true},
      {{-58, 58}, true}, {{65, 0}, false}, {{0, 65}, false},
  };
  for (const Case& c : cases) {
    ui.Tap(centre + c.offset);
    // Take empties the log as it reads it, so each tap is compared with its own entries. A hit
    // logs the click twice with the haptic between, a miss logs nothing.
    EXPECT_EQ(Take(), c.hits ? (Lines{"clicked", "haptic", "clicked"}) : Lines{})
        << c.offset.x << ", " << c.offset.y;
  }

  // Laid out again, it keeps its touch target.
  const Vector2 fitted = button->hotspot->GetRectTransform()->GetSizeDelta();
  button->Refresh();
  EXPECT_EQ(button->hotspot->GetRectTransform()->GetSizeDelta(), fitted);

  // A button larger than the target keeps its own size as its tap area.
  auto* big = MakeButton<UIButton>("Big", {400, 200}, {0, 300});
  // Both sides are already above 120, so nothing is enlarged.
  UIStyle::FitTouchTarget(*big);
  EXPECT_EQ(big->hotspot->GetRectTransform()->GetSizeDelta(), Vector2(400, 200));
  // The minimum works on each axis by itself: 40 is raised to 120 while 300 stays.
  EXPECT_EQ(UIStyle::TouchTargetSize({40, 300}), Vector2(120, 300));
}

TEST_F(UIStyleTest, BuiltAngledButtonsHaveTheirWidthAndHeightOnScreenAndAnswerTaps) {
  using Size = UIButtonAngled::VerticalSize;
  struct Case {
    Size size;
    float height;
  };
  const Case cases[] = {{Size::Small, 36}, {Size::Medium, 42}, {Size::Big, 58}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    auto* button = UIStyle::AngledButton(*ui.Root(), "Play", "PLAY", UIButtonAngled::Style::Primary,
                                         c.size, 240);
    ui.Frames(1);
    // Corners 0 and 2 lie diagonally opposite, and world corners include the button's scale, so
    // their difference is the size as drawn and not the size in the layout.
    const auto corners = button->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[2].x - corners[0].x, 240, 1e-2f);
    EXPECT_NEAR(corners[2].y - corners[0].y, c.height, 1e-2f);
    EXPECT_EQ(button->angledImage.Get(), button->GetComponent<UIAngledImage>());
    EXPECT_EQ(button->image->GetColor(), UIStyle::ANGLED_PRIMARY);
    auto* caption = button->GetGameObject()->GetComponentInChildren<engine::Label>();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetText(), "PLAY");
    // The label shrinks with the button, so its font size has to be multiplied by the vertical
    // scale before it can be compared with the bar's height. The tolerance of 1 leaves room for a
    // rounded font size.
    const float captionOnScreen =
        static_cast<float>(caption->GetFontSize()) * button->GetTransform()->GetLocalScale().y;
    EXPECT_NEAR(captionOnScreen, c.height * UIStyle::CAPTION_SHARE_OF_HEIGHT, 1);
    const engine::Vector2 at = UiHarness::ScreenCentre(button->rectTransform());
    // The highest bar, 58, reaches 29 above its centre, so 55 is above the bar in all three cases
    // and still within the 60 of the touch target.
    ui.Tap(at + Vector2(0, 55));  // above the bar, inside its touch target
    EXPECT_EQ(Take(), (Lines{"clicked", "haptic", "clicked"}));
    // Removed at once, so the next case's tap cannot land on a button left over from this one.
    engine::DestroyImmediate(button->GetGameObject());
  }
}

TEST_F(UIStyleTest, BuiltShineTogglesAndBarsAreWiredToTheirParts) {
  auto* shine = UIStyle::ShineButton(*ui.Root(), "Claim", "CLAIM", {400, 140});
  EXPECT_TRUE(shine->autoMove);
  ASSERT_TRUE(shine->moveTarget && shine->shine && shine->bg);
  EXPECT_EQ(shine->bgColor, UIStyle::ANGLED_PRIMARY);
  EXPECT_FLOAT_EQ(shine->shine->GetAnchoredPosition().x, -280);
  ui.Seconds(1);
  EXPECT_LT(shine->moveTarget->GetAnchoredPosition().y, 5) << "the face bobs";
  EXPECT_GT(shine->shine->GetAnchoredPosition().x, -280) << "the stripe sweeps";
  ui.TapOn(shine->rectTransform());
  // The shine button logs one click and the haptic, without the second click that the angled
  // button adds.
  EXPECT_EQ(Take(), (Lines{"clicked", "haptic"}));

  auto on = engine::SpriteAtlas::Default().Get("check");
  auto off = engine::SpriteAtlas::Default().Get("cross");
  auto* toggle = UIStyle::Toggle(*ui.Root(), "Sound", on, off, {100, 100}, false);
  EXPECT_EQ(toggle->image->GetSprite(), off);
  // The toggle is built at 100 x 100, under the minimum on both axes, so its hotspot grows to 120
  // x 120.
  EXPECT_EQ(toggle->hotspot->GetRectTransform()->GetSizeDelta(), Vector2(120, 120));

  auto* bar = UIStyle::ProgressBar(*ui.Root(), "Progress", {600, 40}, 1.4f);
  ui.Frames(1);
  // The bar was asked for 1.4 and has to hold the value at a full 1.
  EXPECT_FLOAT_EQ(bar->fillValue, 1);
  EXPECT_EQ(bar->fillColor, UIStyle::ANGLED_PRIMARY);
  EXPECT_EQ(bar->GetMaterial()->ShaderName(), "UI/Angled Progress");
}

}  // namespace
}  // namespace game::testing
