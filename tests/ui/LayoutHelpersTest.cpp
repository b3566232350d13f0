// The layout helpers, each held to its one rule on a small scene: the aspect scaler's clamped
// blend, the circle layout's angles, the top-anchored fitter, the elbow connector's path and its
// constant-speed growth, the event system installer, the outline alpha follower, the scrolling
// texture, and the pixels-per-unit setter that only works outside play.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/CenteredTopAnchoredContentFitter.h"
#include "src/ui/CircleLayout.h"
#include "src/ui/EventSystemHandler.h"
#include "src/ui/OffsetMovingImage.h"
#include "src/ui/PixelPerUnitSetter.h"
#include "src/ui/RectConnectLine.h"
#include "src/ui/SyncImageOutlineAlpha.h"
#include "src/ui/TransformAspectScaler.h"
#include "src/ui/UIItem.h"
#include "src/ui/UIShowHideTransition.h"
#include "src/ui/WaitOneFrameAndDeactivate.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// Runs each helper on a real engine with a scene of one or a few objects, steps whole frames and
// compares the outcome with numbers worked out by hand. Helpers that act on creation are checked
// before the first frame, the others after the frame in which they do their work. Screen size,
// time scale and authoring mode are global, so tests set them freely and TearDown puts them back.
// RectConnectLineTest builds on the same fixture and adds a wired connector between two boxes.
class LayoutHelpersTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Screen::Reset();
    engine::Time::SetTimeScale(1);
    engine::Application::SetAuthoringMode(false);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  engine::RectTransform* Rect(const std::string& name, engine::Transform* parent = nullptr) {
    auto* object = engine::GameObject::Create(name);
    if (parent) object->GetTransform()->SetParent(parent, false);
    return object->AddComponent<engine::RectTransform>();
  }

  // The test framework builds a new fixture for each test, so each one starts with its own engine,
  // and TearDown runs while that engine still exists.
  engine::Engine engine;
};

TEST_F(LayoutHelpersTest, TheAspectScalerBlendsByTheScreensAspectClampedToItsRange) {
  struct Case {
    int width;
    int height;
    float scale;
  };
  // The scale goes from 0.75 at an aspect of 4:3 to 1 at 16:9. For 1500 x 1000 the aspect is 1.5,
  // which lies (1.5 - 1.3333) / (1.7778 - 1.3333) = 0.375 of the way, giving 0.75 + 0.25 * 0.375 =
  // 0.84375. A portrait screen has an aspect of 0.5625, below the range, and stays at 0.75.
  const Case cases[] = {
      {1080, 1920, 0.75f}, {1920, 1080, 1}, {1500, 1000, 0.84375f},
      {2048, 1536, 0.75f}, {2560, 1080, 1},  // wider than 16:9 stays at scaleFrom
  };
  for (const Case& c : cases) {
    // The size is set before the component is added, because the scaler reads it on creation.
    engine::Screen::SetSize(c.width, c.height);
    auto* object = engine::GameObject::Create("Panel");
    object->AddComponent<TransformAspectScaler>();
    // No frame has run yet: the scale must be right from the start, so the panel is never drawn at
    // the wrong size.
    EXPECT_NEAR(object->GetTransform()->GetLocalScale().x, c.scale, 1e-5)
        << c.width << " x " << c.height;
    EXPECT_NEAR(object->GetTransform()->GetLocalScale().z, c.scale, 1e-5);
    Frames(1);
    EXPECT_EQ(object->GetComponent<TransformAspectScaler>(), nullptr) << "it removes itself";
    EXPECT_NEAR(object->GetTransform()->GetLocalScale().y, c.scale, 1e-5) << "the scale stays";
  }

  auto* kept = engine::GameObject::Create("Kept");
  auto* scaler = kept->AddComponent<TransformAspectScaler>();
  scaler->destroyAfter = false;  // too late for the creation pass, so ask again
  engine::Screen::SetSize(1920, 1080);
  scaler->UpdateScaleForAspectRatio();
  EXPECT_FLOAT_EQ(kept->GetTransform()->GetLocalScale().x, 1);

  // The screen's aspect is 1.5 as well, so an unguarded blend would compute 0 / 0 and hand back a
  // scale that is not a number.
  engine::Screen::SetSize(1500, 1000);
  EXPECT_FLOAT_EQ(TransformAspectScaler::GetScaleForAspectRatio(2, 2, 1.5f, 1.5f), 2)
      << "equal aspect ends must not divide by zero";
}

TEST_F(LayoutHelpersTest, TheCircleLayoutTurnsChildrenToEqualAnglesWhenTheirNumberChanges) {
  auto* ring = engine::GameObject::Create("Ring");
  auto* layout = ring->AddComponent<CircleLayout>();
  for (int i = 0; i < 4; ++i) {
    auto* child = engine::GameObject::Create("Item " + std::to_string(i));
    child->GetTransform()->SetParent(ring->GetTransform(), false);
    // Any position away from zero will do; it shows that the layout leaves positions alone.
    child->GetTransform()->SetLocalPosition({1, 2, 3});
  }
  Frames(1);
  const auto yaw = [&](int i) { return ring->GetTransform()->GetChild(i)->GetLocalRotation(); };
  for (int i = 0; i < 4; ++i) {
    // Four children share 360 degrees, 90 each, starting at 0 for the first. The turn is about y
    // alone, so the order in which the axes are applied does not matter.
    const engine::Quaternion expected = engine::Quaternion(glm::radians(Vector3(0, 90.0f * i, 0)));
    // The absolute value accepts a quaternion and its negative, which describe the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(yaw(i), expected)), 1, 1e-5) << "child " << i;
    EXPECT_EQ(ring->GetTransform()->GetChild(i)->GetLocalPosition(), Vector3(1, 2, 3))
        << "children are only turned";
  }
  // The new count makes the layout turn the old children too: the step drops from 90 to 72
  // degrees, so child 1 goes from 90 to 72.
  auto* fifth = engine::GameObject::Create("Item 4");
  fifth->GetTransform()->SetParent(ring->GetTransform(), false);
  Frames(1);
  EXPECT_EQ(layout->childCount, 5);
  for (int i = 0; i < 5; ++i) {
    const engine::Quaternion expected = engine::Quaternion(glm::radians(Vector3(0, 72.0f * i, 0)));
    EXPECT_NEAR(std::abs(glm::dot(yaw(i), expected)), 1, 1e-5) << "child " << i << " of 5";
  }

  // A child turned by hand stays turned until a layout is forced.
  ring->GetTransform()->GetChild(1)->SetLocalEulerAngles({0, 10, 0});
  // The number of children is still 5, so this frame must not lay them out again.
  Frames(1);
  EXPECT_NEAR(ring->GetTransform()->GetChild(1)->GetLocalEulerAngles().y, 10, 1e-3);
  layout->forceUpdate = true;
  Frames(1);
  EXPECT_NEAR(ring->GetTransform()->GetChild(1)->GetLocalEulerAngles().y, 72, 1e-3);
  // The flag asks for a single layout and is cleared by it; left set, it would undo turns made by
  // hand in each later frame.
  EXPECT_FALSE(layout->forceUpdate);
}

TEST_F(LayoutHelpersTest, TheFitterHoldsItsActiveTopAnchoredContentPlusPadding) {
  engine::RectTransform* box = Rect("Box");
  auto* fitter = box->GetGameObject()->AddComponent<CenteredTopAnchoredContentFitter>();
  fitter->paddingLeftRight = 20;
  fitter->paddingBottom = 10;
  engine::RectTransform* title = Rect("Title", box->GetTransform());
  // Anchored to the top edge, so the title's anchored position counts down from the top of the
  // box.
  title->SetAnchorMin({0.5f, 1});
  title->SetAnchorMax({0.5f, 1});
  title->SetSizeDelta({300, 80});
  title->SetAnchoredPosition({0, -100});
  engine::RectTransform* banner = Rect("Hidden banner", box->GetTransform());
  // Far larger than the title, so that counting this inactive banner would show at once, as a
  // width of 940.
  banner->SetSizeDelta({900, 900});
  banner->GetGameObject()->SetActive(false);
  fitter->content = {title, banner};

  fitter->Refresh(0);
  // Width is 300 + 2 * 20 = 340. The title's middle is 100 below the top and half its height is
  // 40, so its lower edge is at 140, and the bottom padding of 10 makes 150.
  EXPECT_EQ(box->GetSizeDelta(), Vector2(340, 150));

  title->GetGameObject()->SetActive(false);
  fitter->Refresh(0);
  EXPECT_EQ(box->GetSizeDelta(), Vector2(40, 10)) << "nothing active: the padding alone";

  // Over several frames it follows content that settles late, then stops.
  title->GetGameObject()->SetActive(true);
  // Fits at once and again in each of the next two frames: 340 now, then 440 and 540 as the title
  // grows.
  fitter->Refresh(2);
  EXPECT_EQ(box->GetSizeDelta(), Vector2(340, 150));
  title->SetSizeDelta({400, 80});
  Frames(1);
  EXPECT_EQ(box->GetSizeDelta(), Vector2(440, 150));
  title->SetSizeDelta({500, 80});
  Frames(1);
  EXPECT_EQ(box->GetSizeDelta(), Vector2(540, 150));
  title->SetSizeDelta({600, 80});
  // The two frames are used up, so the title's width of 600 is not picked up, however many frames
  // follow.
  Frames(3);
  EXPECT_EQ(box->GetSizeDelta(), Vector2(540, 150)) << "ran more frames than asked";
}

// A connector at the origin with its three segments (pivots at the middle of their left edges)
// between a 40 x 40 box whose right-edge middle is at (120, 50) and a 40 x 20 box whose top-left
// corner is at (-80, -30).
class RectConnectLineTest : public LayoutHelpersTest {
 protected:
  void SetUp() override {
    engine::RectTransform* own = Rect("Connector");
    line = own->GetGameObject()->AddComponent<RectConnectLine>();
    // Walks over the addresses of the three fields, so one loop body can create each segment and
    // store it.
    for (auto* segment : {&line->lineFrom, &line->lineMiddle, &line->lineTo}) {
      engine::RectTransform* rect = Rect("Segment", own->GetTransform());
      // With the pivot at its left end a segment turns about the point where it starts, and
      // growing its x scale from 0 to 1 draws it from there outwards.
      rect->SetPivot({0, 0.5f});
      *segment = rect;
    }
    engine::RectTransform* from = Rect("From");
    from->SetSizeDelta({40, 40});
    from->GetTransform()->SetPosition({100, 50, 0});
    engine::RectTransform* to = Rect("To");
    to->SetSizeDelta({40, 20});
    to->GetTransform()->SetPosition({-60, -40, 0});
    // The second argument picks a point on the box, from -1 to 1 on each axis with 0 in the
    // middle. {1, 0} on the box at (100, 50) is (100 + 20, 50) = (120, 50), and {-1, 1} on the
    // other is (-60 - 20, -40 + 10) = (-80, -30).
    line->SetTargetFrom(from, {1, 0});
    line->SetTargetTo(to, {-1, 1});
  }

  static float Turn(const engine::Ref<engine::RectTransform>& segment) {
    float z = segment->GetTransform()->GetLocalEulerAngles().z;
    // Brings angles such as 270 back to -90. The limit is a little above 180 so that a half turn
    // with a rounding error is not flipped to -180.
    if (z > 180.5f) z -= 360;
    return z;
  }
  static float Scale(const engine::Ref<engine::RectTransform>& segment) {
    return segment->GetTransform()->GetLocalScale().x;
  }

  RectConnectLine* line = nullptr;
};

TEST_F(RectConnectLineTest, TheElbowRunsAcrossToTheAxisDownItAndOutToTheEnd) {
  ASSERT_TRUE(line->IsValid());
  line->Refresh();
  struct Expect {
    const engine::Ref<engine::RectTransform>& segment;
    Vector2 at;
    float length;
    float turn;
  };
  // The connector sits at x = 0 and the path bends there. It runs left from (120, 50) for 120,
  // down from y = 50 to -30 for 80, then left again for 80 to end at (-80, -30). Each position is
  // the start of its segment.
  const Expect expects[] = {{line->lineFrom, {120, 50}, 120, 180},
                            {line->lineMiddle, {0, 50}, 80, -90},
                            {line->lineTo, {0, -30}, 80, 180}};
  for (const Expect& e : expects) {
    const std::string& name = e.segment->GetName();
    EXPECT_NEAR(e.segment->GetAnchoredPosition().x, e.at.x, 1e-3) << name;
    EXPECT_NEAR(e.segment->GetAnchoredPosition().y, e.at.y, 1e-3) << name;
    EXPECT_NEAR(e.segment->GetSizeDelta().x, e.length, 1e-3) << name;
    EXPECT_FLOAT_EQ(e.segment->GetSizeDelta().y, 2) << name;
    // A half turn may come out as 180 or -180, so the sign is ignored here and checked below for
    // the quarter turn alone.
    EXPECT_NEAR(std::fabs(Turn(e.segment)), std::fabs(e.turn), 1e-3) << name;
    if (std::fabs(e.turn) < 179) {
      EXPECT_NEAR(Turn(e.segment), e.turn, 1e-3) << name;
    }
  }

  // The other way round every turn flips.
  engine::RectTransform* from = line->rectFrom.Get();
  line->SetTargetFrom(line->rectTo.Get(), {-1, 1});
  line->SetTargetTo(from, {1, 0});
  line->Refresh();
  EXPECT_NEAR(Turn(line->lineFrom), 0, 1e-3);
  EXPECT_NEAR(Turn(line->lineMiddle), 90, 1e-3);
  EXPECT_NEAR(Turn(line->lineTo), 0, 1e-3);
}

TEST_F(RectConnectLineTest, TheGrowingLineSharesItsDurationByLength) {
  line->RefreshAnimated(1.4f);  // 120 + 80 + 80: 0.6 s, 0.4 s, 0.4 s
  // The segments are collapsed within the call itself, so no frame shows the whole line before it
  // starts to grow.
  EXPECT_FLOAT_EQ(Scale(line->lineFrom), 0);
  EXPECT_FLOAT_EQ(line->lineMiddle->GetTransform()->GetLocalScale().y, 1);
  struct Sample {
    int frame;  // of 1/60 s
    float from;
    float middle;
    float to;
  };
  // Frames are counted from the start of the growth. Frame 18 is 0.3 s, half of the first
  // segment's 0.6 s; frame 48 is 0.8 s, which is 0.2 s into the second segment's 0.4 s.
  const Sample samples[] = {{18, 0.5f, 0, 0}, {36, 1, 0, 0},    {48, 1, 0.5f, 0},
                            {60, 1, 1, 0},    {72, 1, 1, 0.5f}, {84, 1, 1, 1}};
  int frame = 0;
  for (const Sample& s : samples) {
    Frames(s.frame - frame);
    frame = s.frame;
    // The tolerance is smaller than one frame of growth (1/36 for the first segment, 1/24 for the
    // others), so being a frame off fails at the half-way samples.
    EXPECT_NEAR(Scale(line->lineFrom), s.from, 0.02) << "frame " << s.frame;
    EXPECT_NEAR(Scale(line->lineMiddle), s.middle, 0.02) << "frame " << s.frame;
    EXPECT_NEAR(Scale(line->lineTo), s.to, 0.02) << "frame " << s.frame;
  }
}

TEST_F(RectConnectLineTest, AHiddenLineIsLeftWholeAndAPathOfNoLengthShowsAtOnce) {
  line->RefreshAnimated(1.4f);
  // A third of a second in: the first segment is a little over half grown and the last has not
  // started.
  Frames(20);
  line->Hide();
  EXPECT_FALSE(line->GetGameObject()->IsActiveSelf());
  EXPECT_FLOAT_EQ(Scale(line->lineFrom), 1);
  EXPECT_FLOAT_EQ(Scale(line->lineTo), 1);
  // That makes 80 frames, about 1.33 s of the 1.4 s. A sequence still running would have the last
  // segment at about 0.83, so it could not pass for a finished one.
  Frames(60);
  EXPECT_FLOAT_EQ(Scale(line->lineTo), 1) << "the killed sequence must not come back";

  for (auto* segment : {&line->lineFrom, &line->lineMiddle, &line->lineTo}) {
    (*segment)->SetSizeDelta({0, 2});
  }
  // The duration is shared out by length, and with a total of 0 the shares would be 0 / 0. The
  // line has to come up at full scale straight away.
  line->ShowAnimated(1);
  EXPECT_TRUE(line->GetGameObject()->IsActiveSelf());
  EXPECT_FLOAT_EQ(Scale(line->lineFrom), 1);
  EXPECT_FLOAT_EQ(Scale(line->lineMiddle), 1);
  EXPECT_FLOAT_EQ(Scale(line->lineTo), 1);
}

TEST_F(RectConnectLineTest, WithoutAnEndNothingIsDrawn) {
  line->Refresh();
  const Vector2 drawn = line->lineFrom->GetSizeDelta();
  // One end gone is enough to make the line invalid.
  line->rectTo = nullptr;
  EXPECT_FALSE(line->IsValid());
  // From this corner, (80, 30), the first segment would be 80 long and not 120, so a Refresh that
  // still drew would change the size kept above.
  line->SetTargetFrom(line->rectFrom.Get(), {-1, -1});
  line->Refresh();
  line->RefreshAnimated(1);
  EXPECT_EQ(line->lineFrom->GetSizeDelta(), drawn);
  // RefreshAnimated must give up before it collapses the segments, or the line would stay at scale
  // 0.
  EXPECT_FLOAT_EQ(Scale(line->lineFrom), 1);
}

TEST_F(LayoutHelpersTest, TheEventSystemHandlerInstallsItsOwnOnlyWhenNoneIsCurrent) {
  struct Case {
    bool otherCurrent;
    bool installed;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    engine::EventSystem* other = nullptr;
    if (c.otherCurrent) {
      other = engine::GameObject::Create("Main events")->AddComponent<engine::EventSystem>();
    }
    auto* own = engine::GameObject::Create("Screen events")->AddComponent<engine::EventSystem>();
    // Switched off beforehand, so that finding it active later proves that the handler did it.
    own->GetGameObject()->SetActive(false);
    auto* handler = engine::GameObject::Create("Screen")->AddComponent<EventSystemHandler>();
    handler->handledEventSystem = own;
    Frames(1);
    EXPECT_EQ(own->GetGameObject()->IsActiveSelf(), c.installed) << c.otherCurrent;
    EXPECT_EQ(engine::EventSystem::Current(), c.installed ? own : other) << c.otherCurrent;
    // Removed at once: an event system left over from this case could still be the current one
    // when the next case looks.
    engine::DestroyImmediate(own->GetGameObject());
    if (other) engine::DestroyImmediate(other->GetGameObject());
    engine::DestroyImmediate(handler->GetGameObject());
  }
}

TEST_F(LayoutHelpersTest, TheOutlineFollowsItsImagesAlphaLateInTheFrame) {
  auto* object = engine::GameObject::Create("Badge");
  auto* image = object->AddComponent<engine::Image>();
  auto* outline = object->AddComponent<engine::Outline>();
  outline->SetEffectColor({0.1f, 0.2f, 0.3f, 1});
  auto* sync = object->AddComponent<SyncImageOutlineAlpha>();
  image->SetColor({1, 1, 1, 0.25f});
  Frames(1);
  EXPECT_TRUE(sync->sync);
  // The outline keeps its own red, green and blue; the alpha alone comes from the image.
  EXPECT_EQ(outline->GetEffectColor(), engine::Color(0.1f, 0.2f, 0.3f, 0.25f));
  image->SetColor({1, 1, 1, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(outline->GetEffectColor().a, 0);

  auto* bare = engine::GameObject::Create("No outline");
  bare->AddComponent<engine::Image>();
  auto* idle = bare->AddComponent<SyncImageOutlineAlpha>();
  Frames(2);
  // With no outline to write to, the component turns its own flag off and stays idle.
  EXPECT_FALSE(idle->sync);
}

TEST_F(LayoutHelpersTest, TheMovingImageScrollsItsOwnMaterialCopy) {
  struct Case {
    bool unscaled;
    float timeScale;
    Vector2 offset;  // after 30 frames of 1/60 s at speed (1, -2)
  };
  // Thirty frames are 0.5 s, and 0.5 * (1, -2) = (0.5, -1). With the time scale at 0, unscaled
  // time still covers that distance while scaled time covers none.
  const Case cases[] = {{true, 0, {0.5f, -1}}, {false, 1, {0.5f, -1}}, {false, 0, {0, 0}}};
  for (const Case& c : cases) {
    // An earlier case may have left the time scale at 0, so each one takes its material copy at
    // normal speed.
    engine::Time::SetTimeScale(1);
    auto* object = engine::GameObject::Create("Stripes");
    auto* image = object->AddComponent<engine::Image>();
    const std::shared_ptr<engine::Material> shared = image->GetMaterial();
    auto* mover = object->AddComponent<OffsetMovingImage>();
    mover->speed = {1, -2};
    mover->useUnscaledTime = c.unscaled;
    Frames(1);  // takes its copy; moves from the next frame on
    ASSERT_NE(mover->material, nullptr);
    EXPECT_NE(mover->material, shared);
    EXPECT_EQ(image->GetMaterial(), mover->material);
    // Measured from here, so whatever offset the copy has after its first frame does not count.
    const Vector2 start = mover->material->GetTextureOffset("_MainTex");
    engine::Time::SetTimeScale(c.timeScale);
    Frames(30);
    const Vector2 moved = mover->material->GetTextureOffset("_MainTex") - start;
    EXPECT_NEAR(moved.x, c.offset.x, 1e-4) << c.unscaled << " " << c.timeScale;
    EXPECT_NEAR(moved.y, c.offset.y, 1e-4) << c.unscaled << " " << c.timeScale;
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0, 0)) << "the shared one moved";
  }
}

TEST_F(LayoutHelpersTest, ThePixelsPerUnitSetterWorksOnlyOutsidePlay) {
  auto texture = std::make_shared<engine::Texture2D>(64, 64);
  auto sprite = engine::Sprite::Whole(texture, "panel");
  sprite->border = {16, 16, 16, 16};
  const auto makeImage = [&](engine::Image::Type type) {
    auto* object = engine::GameObject::Create("Panel");
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetType(type);
    image->GetRectTransform()->SetSizeDelta({300, 128});
    return image;
  };

  engine::Image* inPlay = makeImage(engine::Image::Type::Sliced);
  inPlay->GetGameObject()->AddComponent<PixelPerUnitSetter>();
  Frames(2);
  EXPECT_EQ(inPlay->GetGameObject()->GetComponent<PixelPerUnitSetter>(), nullptr);
  // This panel is sliced and 128 high, so a setter that worked in play would have changed the
  // multiplier to 0.5.
  EXPECT_FLOAT_EQ(inPlay->GetPixelsPerUnitMultiplier(), 1);

  // From here on the setters are created outside play; TearDown switches the mode back.
  engine::Application::SetAuthoringMode(true);
  engine::Image* sliced = makeImage(engine::Image::Type::Sliced);
  engine::Image* simple = makeImage(engine::Image::Type::Simple);
  sliced->GetGameObject()->AddComponent<PixelPerUnitSetter>();
  simple->GetGameObject()->AddComponent<PixelPerUnitSetter>();
  Frames(1);
  // The multiplier is the sprite's height over the panel's: 64 / 128 = 0.5 here, and 64 / 32 = 2
  // after the resize below.
  EXPECT_FLOAT_EQ(sliced->GetPixelsPerUnitMultiplier(), 64.0f / 128.0f);
  // A simple image is left alone, although it has the same size and sprite.
  EXPECT_FLOAT_EQ(simple->GetPixelsPerUnitMultiplier(), 1);
  sliced->GetRectTransform()->SetSizeDelta({300, 32});
  Frames(1);
  EXPECT_FLOAT_EQ(sliced->GetPixelsPerUnitMultiplier(), 2) << "it follows a resize";
  // A height of 0 would mean dividing by zero, so the last good value has to stay.
  sliced->GetRectTransform()->SetSizeDelta({300, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(sliced->GetPixelsPerUnitMultiplier(), 2) << "a collapsed image keeps its last";
}

TEST_F(LayoutHelpersTest, TheSettlingMarkerHidesItsElementByTheElementsOwnRuleOnce) {
  struct Case {
    const char* name;
    bool item;
    bool transition;
    bool flaggedHidden;  // the element already counts as hidden
  };
  const Case cases[] = {{"plain object", false, false, false},
                        {"element", true, false, false},
                        {"element flagged hidden", true, false, true},
                        {"element with a fade", true, true, false},
                        {"faded element flagged hidden", true, true, true}};
  for (const Case& c : cases) {
    auto* object = engine::GameObject::Create(c.name);
    object->AddComponent<engine::RectTransform>();
    UIItem* item = c.item ? object->AddComponent<UIItem>() : nullptr;
    UISHTAlpha* fade = c.transition ? object->AddComponent<UISHTAlpha>() : nullptr;
    if (item) item->Init();  // takes the transition added after it
    // Sets the flag directly, without going through a hide, so an element can count as hidden
    // while its object is still active. The marker has to switch the object off in that case as
    // well.
    if (item) item->isVisible = !c.flaggedHidden;
    object->AddComponent<WaitOneFrameAndDeactivate>();
    EXPECT_TRUE(object->IsActiveSelf()) << c.name << ": not before its first frame";
    Frames(1);
    EXPECT_FALSE(object->IsActiveSelf()) << c.name;
    EXPECT_TRUE(!item || !item->isVisible) << c.name;
    // The value has to be at 0 after a single frame, with no fade played out.
    EXPECT_TRUE(!fade || fade->transitionValue == 0) << c.name << ": hidden instantly";
    EXPECT_EQ(object->GetComponent<WaitOneFrameAndDeactivate>(), nullptr) << c.name;
    if (item) {
      item->Show(true);
      // Enough frames for a marker that was still attached to act a second time.
      Frames(2);
      EXPECT_TRUE(object->IsActiveSelf()) << c.name << ": the marker must not hide it again";
    }
  }
}

}  // namespace
}  // namespace game
