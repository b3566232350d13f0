// The button kinds: the angled button's height rule (the width seen on screen kept, never below
// the sprite) and style colours, its second click sound; the decoration's layout beside its
// button; the shine button's loops, grey background and press; the toggle's two sprites.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/Image.h"
#include "src/ui/UIButtonAngled.h"
#include "src/ui/UIButtonDecoration.h"
#include "src/ui/UIButtonShine.h"
#include "src/ui/UIButtonToggle.h"
#include "tests/ui/UiButtonScene.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Lines = std::vector<std::string>;
using Size = UIButtonAngled::VerticalSize;
using Style = UIButtonAngled::Style;

// Adds nothing to the shared scene but a suite name of its own. The ui helper, MakeButton and Take
// come from the base class.
class UIButtonKindsTest : public UiButtonScene {};

// The new width is the old width times the old scale over the new one, with 91 as the lower limit.
// Scales are the chosen height over 102: 36, 42 and 58 for Small, Medium and Big.
TEST_F(UIButtonKindsTest, ANewHeightKeepsTheWidthSeenOnScreenButNeverNarrowsBelowTheSprite) {
  struct Case {
    const char* name;
    Size from;
    Size to;
    float width;  // of the rectangle at `from`
    float expected;
  };
  // First row: 400 x 42 / 58 is about 289.7. Third row: 100 x 42 / 58 is about 72.4, so the limit
  // of 91 applies. The last row shows that the limit holds even when the size does not change.
  const Case cases[] = {
      {"medium to big", Size::Medium, Size::Big, 400, 400 * 42.0f / 58.0f},
      {"big to small", Size::Big, Size::Small, 200, 200 * 58.0f / 36.0f},
      {"narrow, medium to big", Size::Medium, Size::Big, 100, 91},
      {"unchanged", Size::Medium, Size::Medium, 300, 300},
      {"already narrower than the sprite", Size::Small, Size::Small, 50, 91},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* button = MakeButton<UIButtonAngled>(c.name, {c.width, 102});
    button->verticalSize = c.from;
    // Puts the button in the state an earlier layout at the first size would have left, because
    // Refresh takes the old scale from this field and not from the transform.
    button->oldScale = button->heights[static_cast<size_t>(c.from)] / 102;
    button->verticalSize = c.to;
    button->Refresh();
    const float scale = button->heights[static_cast<size_t>(c.to)] / 102;
    EXPECT_NEAR(button->rectTransform()->GetRect().width, c.expected, 1e-3f);
    // The rectangle stays 102 high at any size; the height seen comes from the scale, such as 102
    // x 58 / 102 = 58 for Big.
    EXPECT_FLOAT_EQ(button->rectTransform()->GetRect().height, 102);
    EXPECT_FLOAT_EQ(button->oldScale, scale);
    EXPECT_EQ(button->GetTransform()->GetLocalScale(), Vector3(scale, scale, 1));
    // Removed at once, so the next case starts without this button in the scene.
    engine::DestroyImmediate(button->GetGameObject());
  }

  // A fresh button (scale 1) laid out at Medium keeps its width on screen; a mirrored one stays
  // mirrored.
  auto* fresh = MakeButton<UIButtonAngled>("Fresh", {300, 102});
  // The minus sign on x mirrors the button. Layout replaces the amount of the scale and must keep
  // its sign.
  fresh->GetTransform()->SetLocalScale({-1, 1, 1});
  fresh->Refresh();
  const Vector3 scale = fresh->GetTransform()->GetLocalScale();
  EXPECT_FLOAT_EQ(scale.x, -42.0f / 102);
  EXPECT_FLOAT_EQ(scale.y, 42.0f / 102);
  // Starting from scale 1, the width grows to 300 x 102 / 42, about 728.6, and the scale 42 / 102
  // brings it back to 300 on screen. The absolute value is needed because x is negative here.
  EXPECT_NEAR(fresh->rectTransform()->GetRect().width * std::abs(scale.x), 300, 1e-3f);
}

TEST_F(UIButtonKindsTest, TheStyleColoursASlicedImageAndAnUnknownOneIsWhite) {
  struct Case {
    Style style;
    Color color;
  };
  const Case cases[] = {
      {Style::Default, Color(250 / 255.0f, 70 / 255.0f, 16 / 255.0f, 1)},     // "FA4610"
      {Style::Primary, Color(0, 198 / 255.0f, 25 / 255.0f, 1)},               // "00C619"
      {Style::Disabled, Color(184 / 255.0f, 184 / 255.0f, 184 / 255.0f, 1)},  // "B8B8B8"
      {static_cast<Style>(7), Color(1, 1, 1, 1)},
  };
  for (const Case& c : cases) {
    auto* button = MakeButton<UIButtonAngled>("Styled");
    button->style = c.style;
    button->Refresh();
    ASSERT_TRUE(button->image);
    EXPECT_EQ(button->image->GetColor(), c.color) << static_cast<int>(c.style);
    EXPECT_EQ(button->image->GetType(), engine::Image::Type::Sliced);
    engine::DestroyImmediate(button->GetGameObject());
  }
}

TEST_F(UIButtonKindsTest, ALaidOutAngledButtonHasNoPressTintAndSoundsTwice) {
  auto* button = MakeButton<UIButtonAngled>("Go");
  // Before the first Refresh this is still a plain button: one click sound and the usual press
  // tint. Refresh is what adds the second sound and removes the tint.
  ui.TapOn(button->rectTransform());
  EXPECT_EQ(Take(), (Lines{"clicked", "haptic"}));
  EXPECT_EQ(button->button->transition, engine::Selectable::Transition::ColorTint);

  button->Refresh();
  // If Refresh added its sound without checking, two layouts would leave two extra ones and the
  // tap below would record four lines.
  button->Refresh();  // laid out again: still one extra sound
  ui.TapOn(button->rectTransform());
  EXPECT_EQ(Take(), (Lines{"clicked", "haptic", "clicked"}));
  EXPECT_EQ(button->button->transition, engine::Selectable::Transition::None);
}

TEST_F(UIButtonKindsTest, TheHeightComesFromTheChosenSizeAndABadSizeDrawsAtMedium) {
  auto* button = MakeButton<UIButtonAngled>("Go");
  button->verticalSize = Size::Big;
  // The size comes from the button's own verticalSize: Big is set, so the answer is 58 although
  // Small is passed, which would be 36.
  EXPECT_FLOAT_EQ(button->GetHeight(Size::Small), 58) << "the argument is not consulted";
  // No entry in the heights table belongs to 9, so the index must be checked before use. The
  // fallback is the Medium height, 42, with a warning naming the button.
  button->verticalSize = static_cast<Size>(9);
  engine::LogCapture captured;
  EXPECT_FLOAT_EQ(button->GetHeight(Size::Big), 42);
  EXPECT_TRUE(captured.Contains(engine::LogLevel::Warning, "Go"));
}

TEST_F(UIButtonKindsTest, TheDecorationTakesTheButtonsPlaceJustBehindItAndKeepsItsLinesInPixels) {
  engine::RectTransform* row = ui.Rect("Row", nullptr, {1000, 400});
  // A sibling ahead of the button makes the index checks meaningful: the decoration must land at
  // 1, between this one at 0 and the button at 2.
  engine::RectTransform* before = ui.Rect("Before", row, {10, 10});
  auto* button = MakeButton<UIButtonAngled>("Play", {300, 102}, {0, 0}, row);
  // Anchors, pivot and position are uneven numbers on purpose here, so values that were not copied
  // from the button cannot match by chance.
  button->rectTransform()->SetAnchorMin({0.2f, 0.3f});
  button->rectTransform()->SetAnchorMax({0.2f, 0.3f});
  button->rectTransform()->SetPivot({0.4f, 0.6f});
  button->rectTransform()->SetAnchoredPosition({25, -15});
  // The button has to be laid out first, because the decoration copies the scale and total width
  // it finds.
  button->Refresh();  // Medium: scale 42/102
  const float s = 42.0f / 102;

  // Created outside the row, so the Refresh below also has to move it under the button's parent.
  engine::RectTransform* decor = ui.Rect("Decoration", nullptr, {50, 50});
  auto* decoration = decor->GetGameObject()->AddComponent<UIButtonDecoration>();
  decoration->parentButton = button;
  auto line = [&](const char* name) {
    return ui.Rect(name, decor, {1, 1})->GetGameObject()->AddComponent<engine::Image>();
  };
  decoration->rightLine = line("Right");
  decoration->rightLineCover = line("Right cover");
  decoration->leftLine = line("Left");
  decoration->leftLineCover = line("Left cover");
  decoration->Refresh();

  EXPECT_EQ(decor->GetGameObject()->GetName(), "Play(decoration)");
  EXPECT_EQ(decor->GetTransform()->GetParent(), row->GetTransform());
  EXPECT_EQ(decor->GetTransform()->GetSiblingIndex() + 1, button->GetTransform()->GetSiblingIndex())
      << "directly behind the button";
  EXPECT_EQ(before->GetTransform()->GetSiblingIndex(), 0);
  EXPECT_EQ(decor->GetPivot(), Vector2(0.4f, 0.6f));
  EXPECT_EQ(decor->GetAnchorMin(), Vector2(0.2f, 0.3f));
  EXPECT_EQ(decor->GetAnchoredPosition(), Vector2(25, -15));
  EXPECT_EQ(decor->GetTransform()->GetLocalScale(), Vector3(s, s, 1));
  EXPECT_NEAR(decor->GetRect().width, button->GetTotalWidth(), 1e-3f);
  EXPECT_FLOAT_EQ(decor->GetRect().height, 102);

  // Three quarters of the height seen on screen: 102 x 42 / 102 = 42, times 0.75 is 31.5. It is
  // the length of the slanted lines, which are turned by -105 degrees.
  const float h = 102 * s * 0.75f;
  struct Expected {
    engine::Image* image;
    Vector2 pivot;
    Vector2 anchor;
    Vector2 position;
    Vector2 size;
    float rotation;
  };
  // Lines are centred on the button's edges, one pixel outwards. The covers start at the same
  // point but have their pivot at that end, so each reaches 20 pixels inwards.
  const Expected expected[] = {
      {decoration->rightLine.Get(), {0.5f, 0.5f}, {1, 0.5f}, {1, 0}, {h, 3}, -105},
      {decoration->rightLineCover.Get(), {1, 0.5f}, {1, 0.5f}, {1, 0}, {20, 2}, 0},
      {decoration->leftLine.Get(), {0.5f, 0.5f}, {0, 0.5f}, {-1, 0}, {h, 3}, -105},
      {decoration->leftLineCover.Get(), {0, 0.5f}, {0, 0.5f}, {-1, 0}, {20, 2}, 0},
  };
  for (const Expected& e : expected) {
    engine::RectTransform* rect = e.image->GetRectTransform();
    SCOPED_TRACE(e.image->GetName());
    EXPECT_EQ(rect->GetPivot(), e.pivot);
    EXPECT_EQ(rect->GetAnchorMin(), e.anchor);
    EXPECT_EQ(rect->GetAnchorMax(), e.anchor);
    EXPECT_EQ(rect->GetAnchoredPosition(), e.position);
    EXPECT_NEAR(rect->GetSizeDelta().x, e.size.x, 1e-4f);
    EXPECT_FLOAT_EQ(rect->GetSizeDelta().y, e.size.y);
    const float z = rect->GetTransform()->GetLocalEulerAngles().z;
    // Euler angles may come back in another turn, for example 255 for -105. The difference is then
    // 360, and its remainder is 0.
    EXPECT_NEAR(std::remainder(z - e.rotation, 360.0f), 0, 1e-3f);
    // The decoration itself is scaled by 42 / 102, so its lines need the inverse scale for one
    // unit to stay one pixel.
    EXPECT_NEAR(rect->GetTransform()->GetLossyScale().x, 1, 1e-5f) << "a line keeps its pixels";
    EXPECT_NEAR(rect->GetTransform()->GetLossyScale().y, 1, 1e-5f);
  }
  // The covers went first, the right one before it was pushed on by the left one.
  EXPECT_EQ(decoration->leftLineCover->GetTransform()->GetSiblingIndex(), 0);
  EXPECT_EQ(decoration->rightLineCover->GetTransform()->GetSiblingIndex(), 1);

  // Placed before the button already: it stays directly behind it, wherever it came from.
  decor->GetTransform()->SetAsFirstSibling();
  decoration->Refresh();
  EXPECT_EQ(decor->GetTransform()->GetSiblingIndex() + 1,
            button->GetTransform()->GetSiblingIndex());
}

TEST_F(UIButtonKindsTest, ADecorationWithoutAllFourLinesOnlyTakesItsPlace) {
  auto* button = MakeButton<UIButtonAngled>("Play");
  engine::RectTransform* decor = ui.Rect("Decoration", nullptr, {50, 50});
  auto* decoration = decor->GetGameObject()->AddComponent<UIButtonDecoration>();
  decoration->Refresh();  // no button: nothing
  EXPECT_EQ(decor->GetGameObject()->GetName(), "Decoration");

  engine::RectTransform* lone = ui.Rect("Right", decor, {1, 1}, {3, 4});
  // One line of the four is present. Name and place are still taken from the button, but line
  // layout is all or nothing, so this line keeps the position and size it was given.
  decoration->rightLine = lone->GetGameObject()->AddComponent<engine::Image>();
  decoration->parentButton = button;
  decoration->Refresh();
  EXPECT_EQ(decor->GetGameObject()->GetName(), "Play(decoration)");
  EXPECT_EQ(lone->GetAnchoredPosition(), Vector2(3, 4));
  EXPECT_EQ(lone->GetSizeDelta(), Vector2(1, 1));
}

// A shine button 300 wide with a face raised 5, a stripe and a blue background.
class UIButtonShineTest : public UiButtonScene {
 protected:
  UIButtonShineTest() {
    engine::RectTransform* rect = ui.Rect("Claim", nullptr, {300, 120}, {0, -300});
    engine::GameObject* object = rect->GetGameObject();
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    face = ui.Rect("Face", rect, {300, 120});
    stripe = ui.Rect("Shine", face, {40, 120}, {0, 9});
    background = ui.Rect("Bg", face, {300, 120})->GetGameObject()->AddComponent<engine::Image>();
    background->SetColor(blue);
    // The object is switched off while the component is added and its parts are assigned, so the
    // button is enabled with its fields filled in and starts its loops from them.
    object->SetActive(false);
    button = object->AddComponent<UIButtonShine>();
    button->autoMove = true;
    button->moveVertical = true;
    button->moveTarget = face;
    button->shine = stripe;
    button->bg = background;
    object->SetActive(true);
  }

  float FaceY() const { return face->GetAnchoredPosition().y; }
  float StripeX() const { return stripe->GetAnchoredPosition().x; }

  const Color blue{0.1f, 0.3f, 0.9f, 1};
  engine::RectTransform* face = nullptr;
  engine::RectTransform* stripe = nullptr;
  engine::Image* background = nullptr;
  UIButtonShine* button = nullptr;
};

// The sweep runs from -210 to 210, 0.7 times the width of 300 to either side, in 2 s. The bob
// takes 0.5 s from 5 down to 0 and as long back. Both begin after a delay of 0.5 s.
TEST_F(UIButtonShineTest, TheStripeSweepsAndTheFaceBobsAfterTheirDelays) {
  EXPECT_FLOAT_EQ(StripeX(), -210) << "starts 0.7 widths left";
  EXPECT_FLOAT_EQ(stripe->GetAnchoredPosition().y, 9) << "only x moves";
  EXPECT_FLOAT_EQ(FaceY(), 5);
  ui.Seconds(0.5);  // both delays
  EXPECT_FLOAT_EQ(StripeX(), -210);
  EXPECT_FLOAT_EQ(FaceY(), 5);

  // In-quad sweep over 2 s: a quarter of the way at half time; in-sine dip over 0.5 s each way.
  ui.Seconds(0.25);
  // Half way through the dip the in-sine ease has covered 1 - cos(45 degrees), about 0.29, which
  // leaves the face at about 3.54.
  EXPECT_NEAR(FaceY(), 5 * (1 - (1 - std::cos(0.5f * 3.14159265f / 2))), 1e-3f);
  ui.Seconds(0.25);
  EXPECT_NEAR(FaceY(), 0, 1e-3f);
  // 0.5 s of 2 s is a quarter of the time; squared by the ease it is 0.0625 of the way, so the
  // stripe is at -183.75.
  EXPECT_NEAR(StripeX(), -210 + 420 * 0.0625f, 1e-2f);
  ui.Seconds(0.5);
  EXPECT_NEAR(FaceY(), 5, 1e-3f) << "back up: the bob goes back and forth";
  EXPECT_NEAR(StripeX(), -210 + 420 * 0.25f, 1e-2f);
  ui.Seconds(0.5);
  EXPECT_NEAR(StripeX(), -210 + 420 * 0.5625f, 1e-2f);
  ui.Seconds(1.0);
  // This is 2.5 s after the delay ended: one full sweep and 0.5 s of the next, so the value from
  // above returns. The delay is not repeated between sweeps.
  EXPECT_NEAR(StripeX(), -210 + 420 * 0.0625f, 1e-2f) << "each sweep starts again from the left";
  EXPECT_EQ(background->GetColor(), blue);
}

TEST_F(UIButtonShineTest, NotInteractableGreysTheBackgroundAndParksBothLoops) {
  ui.Seconds(1.25);
  // Makes sure the face is away from its rest height; otherwise the reset checked below would
  // prove nothing.
  ASSERT_NE(FaceY(), 5);
  button->SetInteractable(false);
  EXPECT_EQ(background->GetColor(), Color(170 / 255.0f, 170 / 255.0f, 170 / 255.0f, 1));
  EXPECT_FLOAT_EQ(StripeX(), -210);
  EXPECT_FLOAT_EQ(FaceY(), 5);
  // Longer than the 0.5 s delay, so loops that had merely been restarted would have moved by now.
  ui.Seconds(2);
  EXPECT_FLOAT_EQ(StripeX(), -210);
  EXPECT_FLOAT_EQ(FaceY(), 5);

  button->SetInteractable(true);
  EXPECT_EQ(background->GetColor(), blue);
  ui.Seconds(0.5);
  EXPECT_FLOAT_EQ(StripeX(), -210) << "the loops wait for their delays again";
  ui.Seconds(0.5);
  EXPECT_NEAR(FaceY(), 0, 1e-3f);
  EXPECT_GT(StripeX(), -210);

  // A new grey is only stored; a new background colour paints the state shown now.
  button->SetInteractable(false);
  button->SetNotInteractableColor(Color(0.5f, 0, 0, 1));
  EXPECT_EQ(background->GetColor(), Color(170 / 255.0f, 170 / 255.0f, 170 / 255.0f, 1));
  // The button is not interactable, so this repaints with the stored grey, here the new dark red.
  // The blue passed in is kept and appears once the button is interactable again.
  button->SetBgColor(Color(0, 0, 0.5f, 1));
  EXPECT_EQ(background->GetColor(), Color(0.5f, 0, 0, 1));
  button->SetInteractable(true);
  EXPECT_EQ(background->GetColor(), Color(0, 0, 0.5f, 1));
}

TEST_F(UIButtonShineTest, APressParksTheFaceLowUntilTheReleaseRestartsTheBob) {
  // 0.25 s into the dip the face is at about 3.54, so the 0 checked after the press comes from the
  // press and not from the bob.
  ui.Seconds(0.75);
  Press(button->rectTransform());
  EXPECT_FLOAT_EQ(FaceY(), 0) << "pressed";
  ui.Seconds(1);
  EXPECT_FLOAT_EQ(FaceY(), 0) << "the bob stays stopped while held";
  // Two readings are compared, because the stripe's exact place does not matter here. It is well
  // inside its sweep, so 0.1 s must move it.
  const float sweeping = StripeX();
  ui.Seconds(0.1);
  EXPECT_NE(StripeX(), sweeping) << "the sweep goes on";

  Release(button->rectTransform());
  EXPECT_FLOAT_EQ(FaceY(), 5);
  ui.Seconds(0.4);
  EXPECT_FLOAT_EQ(FaceY(), 5) << "the bob waits for its delay";
  // 0.75 s after the release: the delay of 0.5 s is over and the face is half way down again.
  ui.Seconds(0.35);
  EXPECT_LT(FaceY(), 5);
}

TEST_F(UIButtonShineTest, DisablingStopsTheLoopsAndShowingRestartsThem) {
  ui.Seconds(1.25);
  // Disabled in the middle of both loops, which must put the stripe and the face back to their
  // starting places at once and not leave them where they were.
  button->SetEnabled(false);
  EXPECT_FLOAT_EQ(StripeX(), -210);
  EXPECT_FLOAT_EQ(FaceY(), 5);
  ui.Seconds(1);
  EXPECT_FLOAT_EQ(StripeX(), -210);
  button->SetEnabled(true);
  // 0.5 s of delay and 0.5 s of dip, which brings the face to its lowest point. Had the loop
  // resumed without waiting, it would be back at 5.
  ui.Seconds(1);
  EXPECT_NEAR(FaceY(), 0, 1e-3f);

  // Hidden and shown again: both loops start over.
  button->Hide(true);
  button->Show(true);
  EXPECT_FLOAT_EQ(StripeX(), -210);
  EXPECT_FLOAT_EQ(FaceY(), 5);
  ui.Seconds(0.5);
  EXPECT_FLOAT_EQ(FaceY(), 5);
  ui.Seconds(0.5);
  EXPECT_NEAR(FaceY(), 0, 1e-3f);
}

// Uses the plain fixture, because the shine fixture assigns the very parts that must be absent
// here.
TEST_F(UIButtonKindsTest, AShineButtonWithoutItsPartsStaysStillAndSaysWhy) {
  engine::LogCapture captured;
  auto* bare = MakeButton<UIButtonShine>("Bare");
  // Without autoMove the missing parts are no reason to warn. The calls below check that a change
  // of state and passing time cope with them being null.
  EXPECT_FALSE(captured.Contains(engine::LogLevel::Warning, "Bare"));
  bare->SetInteractable(false);
  bare->SetInteractable(true);
  ui.Seconds(1);

  engine::RectTransform* rect = ui.Rect("No face", nullptr, {300, 120});
  rect->GetGameObject()->AddComponent<engine::Button>();
  // Inactive while it is set up, so autoMove is already on when the button is enabled and looks
  // for its parts.
  rect->GetGameObject()->SetActive(false);
  auto* noFace = rect->GetGameObject()->AddComponent<UIButtonShine>();
  noFace->autoMove = true;
  rect->GetGameObject()->SetActive(true);
  ui.Seconds(1);
  EXPECT_TRUE(captured.Contains(engine::LogLevel::Warning, "No face"));
}

TEST_F(UIButtonKindsTest, TheToggleShowsTheSettingItIsGivenAndAClickDoesNotFlipIt) {
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  // Both sprites share one texture; the test tells them apart as sprite objects, not by their
  // pixels.
  auto on = engine::Sprite::Whole(texture, "on");
  auto off = engine::Sprite::Whole(texture, "off");
  auto* toggle = MakeButton<UIButtonToggle>("Sound");
  toggle->image = toggle->GetComponent<engine::Image>();
  toggle->spriteOn = on;
  toggle->spriteOff = off;
  toggle->SetToggle(true);
  EXPECT_EQ(toggle->image->GetSprite(), on);
  ui.TapOn(toggle->rectTransform());
  EXPECT_EQ(toggle->image->GetSprite(), on);
  // Shows that the tap did reach the button, so the unchanged sprite above is not just a missed
  // click. Whoever handles the click has to call SetToggle to change the picture.
  EXPECT_EQ(Take(), (Lines{"clicked", "haptic"}));
  toggle->SetToggle(false);
  EXPECT_EQ(toggle->image->GetSprite(), off);

  engine::LogCapture captured;
  // No image or sprites are assigned to this one, so SetToggle has nothing to show and must warn
  // with the button's name.
  auto* bare = MakeButton<UIButtonToggle>("Music");
  bare->SetToggle(true);
  EXPECT_TRUE(captured.Contains(engine::LogLevel::Warning, "Music"));
}

}  // namespace
}  // namespace game::testing
