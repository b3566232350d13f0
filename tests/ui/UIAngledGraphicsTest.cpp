// The angled bars, progress bars and window backgrounds: what reaches every vertex channel (read
// from the rebuilt mesh), the scale factor k under a scaled canvas, colour rounding, corner cuts
// overwriting the stored sizes, the progress fill clamped at the next frame, the window's
// material properties and pattern tiling, and the materials they load.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/VertexHelper.h"
#include "src/ui/UIAngledImage.h"
#include "src/ui/UIAngledProgress.h"
#include "src/ui/UIAngledWindow.h"
#include "src/ui/WidthAndHeightAsUV1.h"

namespace game {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// Fixture for the mesh and material tests. No window or GL context is opened here; the tests read
// vertex channels and material properties as plain values. The engine is a member, so a fresh one
// exists for each test.
class UIAngledGraphicsTest : public ::testing::Test {
 protected:
  // The body runs after the engine member is constructed, so the canvas is created while an engine
  // exists. Keep the creation in the body or later.
  UIAngledGraphicsTest() {
    canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  }

  // An element of the given size on the canvas.
  template <class T>
  T* Element(const std::string& name, Vector2 size) {
    auto* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(canvas->GetTransform(), false);
    // The rectangle gets its size before T is added, so the component finds its final size from
    // the moment it exists.
    go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return go->AddComponent<T>();
  }

  // Compares with float tolerance, because expected values such as 0.2f * k may differ from the
  // computed ones in the last bits. The index in the message names the channel component that
  // failed.
  static void ExpectVector(const Vector4& actual, const Vector4& expected,
                           const std::string& what) {
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << what << " [" << i << "]";
  }

  engine::Engine engine;
  engine::Canvas* canvas = nullptr;
};

TEST_F(UIAngledGraphicsTest, ColourChannelsAreMultipliedClampedAndRoundedHalvesToEven) {
  struct Case {
    uint8_t channel;
    float factor;
    uint8_t expected;
  };
  // The second row tells the rounding modes apart: rounding halves up would turn 0.5 into 1, while
  // 127.5 and 1.5 become 128 and 2 either way. The factor 3 gives 300, which must saturate at 255
  // and not wrap to 44 in a byte.
  const Case cases[] = {
      {255, 0.5f, 128},                                    // 127.5: the even neighbour is above
      {1, 0.5f, 0},                                        // 0.5: the even neighbour is below
      {3, 0.5f, 2},                                        // 1.5
      {200, 1.0f, 200}, {255, 0.0f, 0}, {100, 3.0f, 255},  // clamped before scaling back
      {100, -1.0f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UIAngledImage::MultiplyChannel(c.channel, c.factor), c.expected)
        << int(c.channel) << " x " << c.factor;
  }

  // Through the mesh: every vertex of a sliced image, whatever the toolkit generated.
  auto* image = Element<UIAngledImage>("bar", {300, 60});
  image->SetSprite(engine::SpriteAtlas::Default().Get("panel"));
  image->SetType(engine::Image::Type::Sliced);
  // Halving one channel and leaving the others at 1 shows that the channels are multiplied
  // separately: red goes from 255 to 127.5 and rounds to 128, the rest stay at 255.
  image->backgroundColor = Color(0.5f, 1, 1, 1);
  const engine::VertexHelper& mesh = image->Rebuild();
  // With a single quad the loop below would say nothing about the vertices that slicing adds, so
  // the test stops here in that case.
  ASSERT_GT(mesh.CurrentVertCount(), 4) << "a sliced image has more than one quad";
  for (const engine::UiVertex& v : mesh.Vertices()) {
    EXPECT_EQ(v.color, Color32(128, 255, 255, 255));
  }
}

TEST_F(UIAngledGraphicsTest, TheImageWritesSizeCutsAndDirectionsAndLeavesTheRestAsGenerated) {
  auto* image = Element<UIAngledImage>("bar", {300, 60});
  // With both corner flags off the stored cut sizes 12 and 20 are sent as they are; a set flag
  // would replace them with the height. The two sizes differ so that swapped sides would show.
  image->cutFromCornerLeft = false;
  image->cutFromCornerRight = false;
  image->cutSizeLeft = 12;
  image->cutSizeRight = 20;
  image->cutLeftSlashRight = false;
  image->cutRightSlashRight = true;

  // What the toolkit generates without the rewrite, for comparison.
  auto* plain = Element<engine::Image>("plain", {300, 60});
  const engine::VertexHelper& generated = plain->Rebuild();
  const engine::VertexHelper& mesh = image->Rebuild();
  // Vertices are paired by index below, which makes sense only when both meshes have the same
  // number of them.
  ASSERT_EQ(mesh.CurrentVertCount(), generated.CurrentVertCount());
  for (int i = 0; i < mesh.CurrentVertCount(); ++i) {
    const engine::UiVertex& v = mesh.Vertices()[static_cast<size_t>(i)];
    const engine::UiVertex& g = generated.Vertices()[static_cast<size_t>(i)];
    const std::string at = "vertex " + std::to_string(i);
    ExpectVector(v.uv1, {300, 60, 0, 0}, at + " uv1");
    ExpectVector(v.uv2, {12, 20, 0, 0}, at + " uv2");
    // A cut that does not slash right sends k, and one that does sends 0. The left flag is false,
    // so x is 1 (k is 1 at this scale); the right flag is true, so y is 0.
    ExpectVector(v.tangent, {1, 0, 0, 0}, at + " tangent");
    EXPECT_EQ(v.position, g.position) << at;
    EXPECT_EQ(v.normal, g.normal) << at;
    EXPECT_EQ(v.uv0, g.uv0) << at;
    EXPECT_EQ(v.uv3, g.uv3) << at;
  }
}

TEST_F(UIAngledGraphicsTest, ACornerCutTakesTheHeightAndOverwritesTheStoredSize) {
  struct Case {
    const char* name;
    bool fromCornerLeft;
    bool fromCornerRight;
    Vector2 expected;  // sent and stored: left, right
  };
  // The width 200 differs from the height 60, so a 60 in the result can only have come from the
  // height. The middle row shows that the sides are independent: the left becomes 60 while the
  // right keeps its 7.
  const Case cases[] = {
      {"both corners", true, true, {60, 60}},
      {"left corner only", true, false, {60, 7}},
      {"neither", false, false, {33, 7}},
  };
  for (const Case& c : cases) {
    auto* image = Element<UIAngledImage>(c.name, {200, 60});
    image->cutSizeLeft = 33;
    image->cutSizeRight = 7;
    image->cutFromCornerLeft = c.fromCornerLeft;
    image->cutFromCornerRight = c.fromCornerRight;
    const engine::VertexHelper& mesh = image->Rebuild();
    ExpectVector(mesh.Vertices()[0].uv2, {c.expected.x, c.expected.y, 0, 0}, c.name);
    // Rebuilding writes back into the component: after a corner cut the 33 is gone, and clearing
    // the flag later would start from 60. Code that needs the old size has to keep it elsewhere.
    EXPECT_FLOAT_EQ(image->cutSizeLeft, c.expected.x) << c.name;
    EXPECT_FLOAT_EQ(image->cutSizeRight, c.expected.y) << c.name;
  }
}

TEST_F(UIAngledGraphicsTest, KIsTheCanvasScaleOverTheElementScale) {
  struct Case {
    const char* name;
    float canvasScale;
    float elementScale;  // local, under the canvas
    float k;
  };
  // The element's full scale includes the canvas: in the first row it is 0.5 x 2 = 1, so k = 0.5 /
  // 1 = 0.5. In the last row the divisor is zero, and k must come out as 0, not as infinity.
  const Case cases[] = {
      {"canvas at half, element at one", 0.5f, 2.0f, 0.5f},
      {"element scaled like its button", 1.0f, 42.0f / 102.0f, 102.0f / 42.0f},
      {"both at one", 1.0f, 1.0f, 1.0f},
      {"element scaled to nothing", 1.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    canvas->GetTransform()->SetLocalScale(Vector3(c.canvasScale));
    auto* image = Element<UIAngledImage>(std::string("image: ") + c.name, {100, 40});
    // Slashing right sends 0 whatever k is, so both flags are turned off to make k visible in both
    // components.
    image->cutLeftSlashRight = false;
    image->cutRightSlashRight = false;
    image->GetTransform()->SetLocalScale(Vector3(c.elementScale, c.elementScale, 1));
    ExpectVector(image->Rebuild().Vertices()[0].tangent, {c.k, c.k, 0, 0}, c.name);

    auto* bar = Element<UIAngledProgress>(std::string("bar: ") + c.name, {100, 40});
    bar->backgroundColor = Color(0.2f, 0.4f, 0.6f, 0.8f);
    bar->fillColor = Color(1, 0.5f, 0.25f, 0.7f);
    bar->GetTransform()->SetLocalScale(Vector3(c.elementScale, c.elementScale, 1));
    const engine::UiVertex& v = bar->Rebuild().Vertices()[0];
    // The background colour travels in the tangent, red, green and blue multiplied by k and alpha
    // left alone. With k = 0.5 the expected vector is (0.1, 0.2, 0.3, 0.8). At scale zero the
    // colour is 0 but alpha stays 0.8.
    ExpectVector(v.tangent, {0.2f * c.k, 0.4f * c.k, 0.6f * c.k, 0.8f}, c.name);
    // The fill colour travels in the normal, which has three components; its alpha has no room
    // there and goes in uv2.y. The zero added here merely lets the four-component comparison be
    // used.
    ExpectVector(Vector4(v.normal, 0), {c.k, 0.5f * c.k, 0.25f * c.k, 0}, c.name);
  }
}

TEST_F(UIAngledGraphicsTest, TheProgressSendsSizeFillAndAlphaAndKeepsTheVertexColour) {
  auto* bar = Element<UIAngledProgress>("bar", {400, 30});
  bar->SetColor(Color(0, 0, 0, 0));  // a bar has no tint: this changes nothing
  bar->fillValue = 0.25f;
  bar->fillColor = Color(0, 1, 0, 0.6f);
  const engine::VertexHelper& mesh = bar->Rebuild();
  for (const engine::UiVertex& v : mesh.Vertices()) {
    ExpectVector(v.uv1, {400, 30, 0, 0}, "uv1");
    // Fill fraction first, then the alpha of the fill colour. Neither is multiplied by k.
    ExpectVector(v.uv2, {0.25f, 0.6f, 0, 0}, "uv2");
    EXPECT_EQ(v.color, Color32(255, 255, 255, 255));
  }
}

TEST_F(UIAngledGraphicsTest, TheFillIsClampedAndAppliedAtTheNextFrame) {
  struct Case {
    float set;
    float held;
  };
  const Case cases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}};
  auto* bar = Element<UIAngledProgress>("bar", {400, 30});
  // Gets the bar past its first frame, so the cases below measure a later change and not the
  // initial build.
  engine.RunFrame();
  for (const Case& c : cases) {
    // The field is public and written directly, so out-of-range values are possible until the
    // bar's next update. The cases share one bar: it goes from 1.0 to 0.0 to 0.4, so the later two
    // are real changes.
    bar->fillValue = c.set;
    EXPECT_FLOAT_EQ(bar->fillValue, c.set) << "nothing applies before the frame";
    engine.RunFrame();  // the bar's update, then the canvas rebuild of that frame
    EXPECT_FLOAT_EQ(bar->fillValue, c.held) << c.set;
    // The remembered value is the clamped one: setting 1.7 leaves 1.0 in both fields.
    EXPECT_FLOAT_EQ(bar->prevFillValue, c.held) << c.set;
    // Reads the mesh as the frame left it. Calling Rebuild here would produce the right value even
    // if the bar had not asked for a rebuild.
    EXPECT_FLOAT_EQ(bar->GetMesh().Vertices()[0].uv2.x, c.held)
        << c.set << ": the change must rebuild the bar in the same frame";
  }
}

TEST_F(UIAngledGraphicsTest, TheBarsLoadTheSharedMaterialsAndFallBackToTheDefault) {
  auto* image = Element<UIAngledImage>("image", {100, 40});
  auto* bar = Element<UIAngledProgress>("bar", {100, 40});
  auto* other = Element<UIAngledImage>("other", {100, 40});
  ASSERT_TRUE(image->theMaterial);
  ASSERT_TRUE(bar->theMaterial);
  EXPECT_EQ(image->GetMaterial()->ShaderName(), "UI/Angled Image");
  EXPECT_EQ(bar->GetMaterial()->ShaderName(), "UI/Angled Progress");
  EXPECT_EQ(other->GetMaterial(), image->GetMaterial()) << "one shared material batches every bar";

  // Writing the material form changes a copy, never the shared asset.
  image->WriteMaterialProperties();
  // After the write the image draws with a material of its own, so it no longer shares one with
  // the other bars.
  EXPECT_NE(image->GetMaterial(), other->GetMaterial());
  EXPECT_FALSE(other->GetMaterial()->HasProperty("_ImageWidth"));
  EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_ImageWidth"), 100);

  // Without the content the bars draw with the toolkit's default material.
  const auto root = engine::Resources::Root();
  // Materials loaded above would otherwise still be found in the cache, and the temporary root
  // would make no difference.
  engine::Resources::ClearCache();
  engine::Resources::SetRoot(::testing::TempDir());
  // The material is looked up as the component is added, so both bars have to be created while the
  // root points elsewhere.
  auto* bare = Element<UIAngledImage>("bare", {100, 40});
  auto* bareBar = Element<UIAngledProgress>("bare bar", {100, 40});
  // Root and cache are put back before the checks, so a failed one cannot leave later tests
  // looking in the temporary directory or at what was cached from it.
  engine::Resources::SetRoot(root);
  engine::Resources::ClearCache();
  EXPECT_FALSE(bare->theMaterial);
  EXPECT_FALSE(bare->HasCustomMaterial());
  EXPECT_FALSE(bareBar->HasCustomMaterial());
}

TEST_F(UIAngledGraphicsTest, TheWindowPushesItsPropertiesOnItsFirstFrameAndOnRefresh) {
  auto picture = std::make_shared<engine::Texture2D>(32, 16);
  auto pattern = std::make_shared<engine::Texture2D>(64, 64);
  auto mask = std::make_shared<engine::Texture2D>(8, 8);
  auto* window = Element<UIAngledWindow>("window", {400, 200});
  window->backgroundTexture = engine::Sprite::Whole(picture, "picture");
  window->patternTexture = pattern;
  window->patternIgnoreColor = Color(0, 0, 1, 1);
  window->maskTexture = mask;
  EXPECT_FALSE(window->theMaterial) << "the material is made on the first frame";
  engine.RunFrame();

  ASSERT_TRUE(window->theMaterial);
  // The reference is kept across the Refresh below, so the later checks also require that Refresh
  // updates this same material in place.
  const engine::Material& m = *window->theMaterial;
  EXPECT_EQ(m.ShaderName(), "UI/Angled Window");
  EXPECT_EQ(window->GetMaterial(), window->theMaterial);
  EXPECT_EQ(window->GetOverrideSprite(), window->backgroundTexture);
  EXPECT_FLOAT_EQ(m.GetFloat("_ImageWidth"), 400);
  EXPECT_FLOAT_EQ(m.GetFloat("_ImageHeight"), 200);
  // The picture's size is sent apart from the window's: 32 x 16 is the texture behind the sprite,
  // 400 x 200 the rectangle.
  EXPECT_FLOAT_EQ(m.GetFloat("_MainTexWidth"), 32);
  EXPECT_FLOAT_EQ(m.GetFloat("_MainTexHeight"), 16);
  EXPECT_EQ(m.GetTexture("_MainTex"), picture);
  EXPECT_EQ(m.GetTexture("_TileTex"), pattern);
  // The pattern repeats twice per pattern width of window: 2 x 400 / 64 = 12.5 across and 2 x 200
  // / 64 = 6.25 down.
  EXPECT_EQ(m.GetTextureScale("_TileTex"), Vector2(12.5f, 6.25f));
  EXPECT_EQ(m.GetColor("_IgnoreColor"), Color(0, 0, 1, 1));
  EXPECT_EQ(m.GetTexture("_MaskTex"), mask);

  // A resize shows only after Refresh; a cleared mask is cleared in the material.
  window->GetComponent<engine::RectTransform>()->SetSizeDelta({200, 200});
  window->maskTexture = nullptr;
  // Letting a frame pass proves that the properties are not pushed again by themselves: the width
  // still reads 400 although the rectangle is now 200.
  engine.RunFrame();
  EXPECT_FLOAT_EQ(m.GetFloat("_ImageWidth"), 400);
  window->Refresh();
  EXPECT_FLOAT_EQ(m.GetFloat("_ImageWidth"), 200);
  EXPECT_EQ(m.GetTextureScale("_TileTex"), Vector2(6.25f, 6.25f));
  EXPECT_FALSE(m.GetTexture("_MaskTex"));
}

TEST_F(UIAngledGraphicsTest, AWindowWithoutPatternOrPictureSkipsThoseProperties) {
  auto* window = Element<UIAngledWindow>("window", {400, 200});
  // A pattern without pixels would make the tiling a division by zero, so it has to be treated
  // like a missing one, with a warning.
  auto empty = std::make_shared<engine::Texture2D>(0, 0);
  auto* broken = Element<UIAngledWindow>("broken pattern", {400, 200});
  broken->patternTexture = empty;
  // The capture must exist before the frame runs, because the properties are pushed, and the
  // warning logged, during that frame.
  engine::LogCapture log;
  engine.RunFrame();
  for (UIAngledWindow* w : {window, broken}) {
    const engine::Material& m = *w->theMaterial;
    EXPECT_FALSE(m.HasProperty("_TileTex")) << w->GetName();
    EXPECT_FALSE(m.HasProperty("_IgnoreColor")) << w->GetName();
    EXPECT_FALSE(m.HasProperty("_MainTexWidth")) << w->GetName();
    // Skipping the pattern and picture must not end the push early: the size is still written for
    // both windows.
    EXPECT_FLOAT_EQ(m.GetFloat("_ImageWidth"), 400) << w->GetName();
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "broken pattern"));
  EXPECT_NE(window->theMaterial, broken->theMaterial) << "each window has a material of its own";
}

TEST_F(UIAngledGraphicsTest, TheSizeEffectMarksTheMeshAndWritesTheSizeEverywhere) {
  auto* plain = Element<engine::Image>("plain", {120, 50});
  // A copy, not a reference: the same image is rebuilt below, and the comparison needs the
  // vertices from before the effect was added.
  const std::vector<engine::UiVertex> generated = plain->Rebuild().Vertices();
  // The effect is a separate component on the same object; the next Rebuild runs it over the
  // generated mesh.
  plain->GetGameObject()->AddComponent<WidthAndHeightAsUV1>();
  const engine::VertexHelper& mesh = plain->Rebuild();
  ASSERT_EQ(mesh.Vertices().size(), generated.size());
  for (size_t i = 0; i < generated.size(); ++i) {
    const engine::UiVertex& v = mesh.Vertices()[i];
    const std::string at = "vertex " + std::to_string(i);
    // The first vertex alone is moved 30 to the right; the others keep their x.
    EXPECT_FLOAT_EQ(v.position.x, generated[i].position.x + (i == 0 ? 30.0f : 0.0f)) << at;
    EXPECT_EQ(v.color, Color32(255, 0, 0, 100)) << at;
    ExpectVector(v.uv1, {120, 50, 0, 0}, at);
    ExpectVector(v.uv2, {120, 50, 0, 0}, at);
    ExpectVector(v.tangent, {120, 50, 0, 0}, at);
  }
}

}  // namespace
}  // namespace game
