// Text, images, sprites, materials, physics materials, meshes and data assets by resource path.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "ResourceFolder.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/MeshFile.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// A 2 x 2 PNG: top row red and green, bottom row blue and white.
void WritePng(const std::filesystem::path& file) {
  // Four bytes per pixel, top row first, as the PNG writer expects; the stride of 8 passed below
  // is two pixels of four bytes.
  const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  // The PNG writer only opens the file, so the folder has to exist before it runs.
  std::filesystem::create_directories(file.parent_path());
  // The writer returns 0 on failure. ASSERT macros return from the enclosing function without a
  // value, which is why this helper is void.
  ASSERT_NE(stbi_write_png(file.c_str(), 2, 2, 4, pixels, 8), 0);
}

// A data asset for the tests. Fields ties each JSON key to a member, and a member whose key is
// absent from the document keeps the initializer given here. It mixes plain values with a template
// reference and a shared material, so both kinds of reference are read too.
struct SeasonRecord {
  int id = 0;
  std::string title;
  float prizeCoins = 0;
  Ref<GameObject> prizeView;
  std::shared_ptr<Material> look;
  static constexpr auto Fields() {
    return std::make_tuple(Field("id", &SeasonRecord::id), Field("title", &SeasonRecord::title),
                           Field("prizeCoins", &SeasonRecord::prizeCoins),
                           Field("prizeView", &SeasonRecord::prizeView),
                           Field("look", &SeasonRecord::look));
  }
};

// Members are destroyed in reverse order, so the folder puts the previous resource roots back
// while the engine still exists.
class Assets : public ::testing::Test {
 protected:
  Engine engine;
  testing::ResourceFolder folder;
};

TEST_F(Assets, TextPrefersTxtThenJson) {
  folder.Write("Settings/UserInventory.json", R"({"coins": 5})");
  folder.Write("Notes/Readme.txt", "plain");
  folder.Write("Notes/Readme.json", "{}");
  // Resource paths carry no extension. Only a .json file exists here, while Readme below exists in
  // both forms and the .txt one wins.
  EXPECT_EQ(Resources::LoadText("Settings/UserInventory"), R"({"coins": 5})");
  EXPECT_EQ(Resources::LoadText("Notes/Readme"), "plain");
  // A missing text tests as false, which callers can tell apart from a file that was read.
  EXPECT_FALSE(Resources::LoadText("Settings/Missing"));
}

TEST_F(Assets, PngTexturesAndSprites) {
  WritePng(folder.Path() / "Sprites/Icons.png");
  auto texture = Resources::LoadTexture("Sprites/Icons");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->Height(), 2);
  // Row 0 is the bottom row of the picture.
  EXPECT_EQ(texture->GetPixel(0, 0).b, 255);
  // The row written first ends up as row 1, with red at x = 0 and green at x = 1. Without the
  // vertical flip, blue would be here.
  EXPECT_EQ(texture->GetPixel(0, 1).r, 255);
  EXPECT_EQ(texture->GetPixel(1, 1).g, 255);
  // A second load returns the same object, not an equal copy.
  EXPECT_EQ(Resources::LoadTexture("Sprites/Icons"), texture);

  // With no settings file beside the picture, the sprite covers the whole texture, and it shares
  // the texture object already loaded above.
  auto whole = Resources::LoadSprite("Sprites/Icons");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->rect.width, 2);
  EXPECT_EQ(whole->texture, texture);

  WritePng(folder.Path() / "Sprites/Panel.png");
  // The settings file shares the picture's path up to the extension, which is how the loader pairs
  // the two.
  folder.Write("Sprites/Panel.sprite.json",
               R"({"border": [1, 1, 1, 1], "pixelsPerUnit": 50, "pivot": [0, 1]})");
  auto panel = Resources::LoadSprite("Sprites/Panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->border, Vector4(1, 1, 1, 1));
  EXPECT_EQ(panel->pixelsPerUnit, 50);
  EXPECT_EQ(panel->pivot, Vector2(0, 1));

  folder.Write("Sprites/Broken.png", "not a png");
  // Capturing starts after the loads that should succeed; both failures below write to this one
  // log, so each is told apart by its text.
  LogCapture log;
  EXPECT_FALSE(Resources::LoadTexture("Sprites/Broken"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.png"));
  WritePng(folder.Path() / "Sprites/Odd.png");
  // The picture itself is valid, so the load can fail only because of the negative pixelsPerUnit.
  // A bad setting refuses the sprite instead of falling back to a default.
  folder.Write("Sprites/Odd.sprite.json", R"({"pixelsPerUnit": -1})");
  EXPECT_FALSE(Resources::LoadSprite("Sprites/Odd"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "pixelsPerUnit"));
}

TEST_F(Assets, TextureSettingsBesideThePicture) {
  WritePng(folder.Path() / "Textures/Plain.png");
  auto plain = Resources::LoadTexture("Textures/Plain");
  ASSERT_TRUE(plain);
  // These are the defaults when no settings file exists; the Bricks case sets both to other
  // values, so a settings file that was ignored would be noticed.
  EXPECT_EQ(plain->wrapMode, WrapMode::Clamp);
  EXPECT_EQ(plain->filterMode, FilterMode::Bilinear);

  WritePng(folder.Path() / "Textures/Bricks.png");
  folder.Write("Textures/Bricks.texture.json", R"({"wrapMode": "Repeat", "filterMode": "Point"})");
  auto bricks = Resources::LoadTexture("Textures/Bricks");
  ASSERT_TRUE(bricks);
  EXPECT_EQ(bricks->wrapMode, WrapMode::Repeat);
  EXPECT_EQ(bricks->filterMode, FilterMode::Point);

  LogCapture log;
  WritePng(folder.Path() / "Textures/Odd.png");
  // An unsupported wrap mode fails the whole texture rather than leaving it clamped, and the error
  // names both the settings file and the key.
  folder.Write("Textures/Odd.texture.json", R"({"wrapMode": "Mirror"})");
  EXPECT_FALSE(Resources::LoadTexture("Textures/Odd"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Odd.texture.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "wrapMode"));
}

TEST_F(Assets, MaterialsWithEveryKindOfProperty) {
  WritePng(folder.Path() / "Textures/Stripes.png");
  // Colors come in two forms, a hex string and an array of four numbers. A texture entry holds a
  // resource path with its own offset and scale.
  folder.Write("Materials/Pipe.material.json", R"({
    "shader": "Custom/Lit",
    "colors": {"_Color": "#FF8000", "_Tint": [0, 0, 1, 0.5]},
    "floats": {"_Saturation": 0.75},
    "ints": {"_Clip": 1, "_StencilRef": 3},
    "vectors": {"_ClipPlane": [0, 1, 0, -2]},
    "textures": {"_MainTex": {"resource": "Textures/Stripes", "offset": [0.5, 0], "scale": [2, 2]}}
  })");
  auto material = Resources::LoadMaterial("Materials/Pipe");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->ShaderName(), "Custom/Lit");
  EXPECT_EQ(material->name, "Pipe");
  // Hex 80 is 128, and 128 / 255 is about 0.502, which a float only approximates, hence the
  // tolerance. Values such as 0.5 and 0.75 are exact in binary and are compared directly.
  EXPECT_NEAR(material->GetColor("_Color").g, 128 / 255.0f, 1e-6);
  EXPECT_EQ(material->GetColor("_Tint").a, 0.5f);
  EXPECT_EQ(material->GetFloat("_Saturation"), 0.75f);
  EXPECT_EQ(material->GetInt("_StencilRef"), 3);
  EXPECT_EQ(material->GetVector("_ClipPlane"), Vector4(0, 1, 0, -2));
  // The material points at the cached texture itself; scale and offset belong to the material, so
  // materials sharing a texture can differ in them.
  EXPECT_EQ(material->GetTexture("_MainTex"), Resources::LoadTexture("Textures/Stripes"));
  EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(2, 2));
  EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vector2(0.5f, 0));

  // A renderer writing to it takes its own copy; the shared one stays.
  auto own = material->Clone();
  own->SetFloat("_Saturation", 0);
  EXPECT_EQ(material->GetFloat("_Saturation"), 0.75f);

  // A color name is not accepted. The error gives the group and the key, so the faulty entry can
  // be found in a long document.
  folder.Write("Materials/Bad.material.json", R"({"colors": {"_Color": "orange"}})");
  LogCapture log;
  EXPECT_FALSE(Resources::LoadMaterial("Materials/Bad"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "colors._Color"));
}

TEST_F(Assets, PhysicsMaterialsAndMeshes) {
  // The combine mode is written as a number, and 1 reads as Minimum.
  folder.Write("PhysicsMaterials/TerrainSlippery.physics.json",
               R"({"dynamicFriction": 0, "staticFriction": 0.1, "frictionCombine": 1})");
  auto slippery = Resources::LoadPhysicsMaterial("PhysicsMaterials/TerrainSlippery");
  ASSERT_TRUE(slippery);
  EXPECT_EQ(slippery->dynamicFriction, 0);
  EXPECT_EQ(slippery->frictionCombine, PhysicsCombine::Minimum);
  EXPECT_EQ(slippery->bounciness, 0);  // keeps its default

  Mesh mesh("shared");
  std::vector<Vector3> vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  mesh.SetVertices(vertices);
  std::vector<uint32_t> triangles = {0, 1, 2};
  mesh.SetTriangles(triangles, 0);
  // The mesh is written straight to disk on the next line, so its folder is made first.
  std::filesystem::create_directories(folder.Path() / "LevelPrefabs/000_SharedMeshes");
  ASSERT_TRUE(MeshFile::Write(mesh, folder.Path() / "LevelPrefabs/000_SharedMeshes/abc.mesh"));
  // The same kind of triangle as text: nine numbers in a flat list make three vertices.
  folder.Write(
      "Meshes/Tri.mesh.json",
      R"({"vertices": [0, 0, 0, 0, 1, 0, 1, 0, 0], "submeshes": [{"indices": [0, 1, 2]}]})");
  auto binary = Resources::LoadMesh("LevelPrefabs/000_SharedMeshes/abc");
  auto text = Resources::LoadMesh("Meshes/Tri");
  ASSERT_TRUE(binary && text);
  EXPECT_EQ(binary->GetVertexCount(), 3);
  // The document gives no name, so the mesh takes the last part of its resource path.
  EXPECT_EQ(text->GetName(), "Tri");
  EXPECT_EQ(Resources::LoadMesh("LevelPrefabs/000_SharedMeshes/abc"), binary);
}

TEST_F(Assets, DataAssetsReadOverDefaultsWithReferences) {
  // The prize and the material exist before the record is loaded, because loading it has to
  // resolve both references.
  folder.Write("Prefabs/Prize.object.json", R"({"format": 1, "root": {"name": "Prize"}})");
  folder.Write("Materials/Gold.material.json", R"({"shader": "Unlit"})");
  folder.Write("Season/SeasonDetails.asset.json", R"({
    "id": 3, "title": "Spring", "prizeView": {"template": "Prefabs/Prize"},
    "look": {"resource": "Materials/Gold"}, "unknownKeyIsSkipped": 1})");
  auto season = Resources::LoadAsset<SeasonRecord>("Season/SeasonDetails");
  ASSERT_TRUE(season);
  EXPECT_EQ(season->id, 3);
  EXPECT_EQ(season->title, "Spring");
  // The document has no prizeCoins, so the default stays.
  EXPECT_EQ(season->prizeCoins, 0);
  ASSERT_TRUE(season->prizeView);
  EXPECT_EQ(season->prizeView->GetName(), "Prize");
  ASSERT_TRUE(season->look);
  EXPECT_EQ(season->look->ShaderName(), "Unlit");
  EXPECT_EQ(Resources::LoadAsset<SeasonRecord>("Season/SeasonDetails"), season);

  // A known key with the wrong type fails the load, unlike the unknown key above, which is
  // skipped.
  folder.Write("Season/Broken.asset.json", R"({"id": "three"})");
  // A "ref" names an object inside a template's tree. A data asset has no such tree, so only a
  // "template" reference can fill prizeView.
  folder.Write("Season/Inner.asset.json", R"({"prizeView": {"ref": "Somewhere"}})");
  LogCapture log;
  EXPECT_FALSE(Resources::LoadAsset<SeasonRecord>("Season/Broken"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "id"));
  EXPECT_FALSE(Resources::LoadAsset<SeasonRecord>("Season/Inner"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "need a template document"));
}

TEST_F(Assets, UnloadDropsOnlyWhatNobodyHolds) {
  WritePng(folder.Path() / "Sprites/A.png");
  WritePng(folder.Path() / "Sprites/B.png");
  auto kept = Resources::LoadSprite("Sprites/A");
  // The shared pointer returned here is a temporary, so after this line nothing in the test owns B
  // and unloading may drop it.
  std::weak_ptr<Texture2D> dropped = Resources::LoadTexture("Sprites/B");
  // Only a watch: A's texture has to survive because the kept sprite owns it, not because the test
  // does.
  std::weak_ptr<Texture2D> keptTexture = kept->texture;
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(dropped.expired());
  EXPECT_FALSE(keptTexture.expired());
  EXPECT_EQ(Resources::LoadSprite("Sprites/A"), kept);
  // Taken before the reset, since the sprite cannot be reached through kept afterwards.
  std::weak_ptr<Sprite> spriteWatch = kept;
  kept.reset();
  // One call has to free both. If textures were looked at before sprites, this one would still be
  // in use and would outlive the call.
  Resources::UnloadUnusedAssets();
  // The sprite went first, then the texture it held.
  EXPECT_TRUE(spriteWatch.expired());
  EXPECT_TRUE(keptTexture.expired());
}

}  // namespace
}  // namespace engine
