// Bundle files: writing and opening, checksums, damaged files, instantiating their templates,
// unloading with and without the objects made from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/bundles/BundleFile.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/crypto/Md5.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Test component with two loaded fields and a counter. awakened is left out of Fields, so template
// text does not set it and it counts Awake calls on the object itself.
struct LevelMarker : Component {
  int id = 0;
  Ref<GameObject> finish;
  int awakened = 0;
  void Awake() override { ++awakened; }
  // These names are the keys used in LEVEL: "id" carries 19 there and "finish" carries the
  // reference.
  static constexpr auto Fields() {
    return std::make_tuple(Field("id", &LevelMarker::id), Field("finish", &LevelMarker::finish));
  }
};

// The reference is a path below the root, through the child Track to its child Finish.
constexpr const char* LEVEL = R"({"format": 1, "root": {
  "name": "019_v06", "position": [0, 0, 5],
  "components": [{"type": "LevelMarker", "id": 19, "finish": {"ref": "Track/Finish"}}],
  "children": [{"name": "Track", "children": [{"name": "Finish", "tag": "Finish"}]}]}})";
constexpr const char* COIN = R"({"format": 1, "root": {"name": "Coin", "tag": "Collectable"}})";

// Order and name lengths matter: the damage test computes byte offsets from the 10 letters of
// levels_019, the 7 of 019_v06, and Coin being the last entry.
BundleContent Levels() { return {"levels_019", {{"019_v06", LEVEL}, {"Coin", COIN}}}; }

class Bundles : public ::testing::Test {
 protected:
  // LEVEL names this component type by text, so it has to be registered before a template using it
  // is built.
  void SetUp() override { Resources::RegisterComponent<LevelMarker>(); }

  // Goes through the real encoder, so the content must be something it accepts. WriteBytes below
  // stores raw bytes and can therefore produce damaged files.
  std::filesystem::path WriteBundle(const std::string& fileName, const BundleContent& content) {
    std::filesystem::path file = folder.Path() / fileName;
    EXPECT_TRUE(BundleFile::Write(file, content));
    return file;
  }
  std::filesystem::path WriteBytes(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    std::filesystem::path file = folder.Path() / fileName;
    EXPECT_TRUE(Files::WriteAllBytes(file, bytes));
    return file;
  }

  Engine engine;
  testing::TempFolder folder;
};

TEST_F(Bundles, OpenedBundleInstantiatesItsTemplates) {
  auto file = WriteBundle("019_v06.vsbundle", Levels());
  Ref<ContentBundle> bundle = ContentBundle::LoadFromFile(file);
  ASSERT_TRUE(bundle);
  // The bundle's name comes from its content, not from the file, which is called 019_v06 here.
  EXPECT_EQ(bundle->GetName(), "levels_019");
  EXPECT_EQ(bundle->GetFile(), file);
  EXPECT_EQ(bundle->GetEntryNames(), (std::vector<std::string>{"019_v06", "Coin"}));
  EXPECT_TRUE(bundle->Contains("Coin"));
  // Entry names are case-sensitive.
  EXPECT_FALSE(bundle->Contains("coin"));
  EXPECT_EQ(ContentBundle::Find("levels_019"), bundle.Get());
  EXPECT_EQ(ContentBundle::GetAllLoadedBundles(), std::vector<ContentBundle*>{bundle.Get()});

  // The same entry is instantiated twice to show that the copies are separate objects with their
  // own components and references.
  GameObject* first = bundle->Instantiate("019_v06");
  GameObject* second = bundle->Instantiate("019_v06");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  for (GameObject* level : {first, second}) {
    EXPECT_EQ(level->GetScene(), &engine.GetLiveScene());
    EXPECT_EQ(level->GetName(), "019_v06");
    EXPECT_EQ(level->GetTransform()->GetPosition(), Vector3(0, 0, 5));
    auto* marker = level->GetComponent<LevelMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->id, 19);
    // Awake has already run when Instantiate returns, and only once for each copy.
    EXPECT_EQ(marker->awakened, 1);
    // References point into each copy, not into the template.
    ASSERT_TRUE(marker->finish);
    EXPECT_EQ(marker->finish.Get(), level->GetTransform()->Find("Track/Finish")->GetGameObject());
  }
  GameObject* parent = GameObject::Create("Holder");
  GameObject* coin = bundle->Instantiate("Coin", parent->GetTransform());
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->GetTransform()->GetParent(), parent->GetTransform());
  EXPECT_EQ(coin->GetTag(), "Collectable");
}

TEST_F(Bundles, ChecksumGuardsTheWholeFile) {
  auto file = WriteBundle("levels.vsbundle", Levels());
  // The checksum is taken over the complete file, header and entry table included, and is separate
  // from the digests stored per entry.
  std::string md5 = Md5::Hex(*Files::ReadAllBytes(file));
  std::string upper = md5;
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string other = md5;
  // Changes one digit to another valid one, so the text is still a well-formed MD5 and fails on
  // comparison. "1234" below fails earlier, on its form.
  other[0] = other[0] == '0' ? '1' : '0';
  {
    LogCapture log;
    EXPECT_EQ(ContentBundle::LoadFromFile(file, other), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "does not match"));
    EXPECT_EQ(ContentBundle::LoadFromFile(file, "1234"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not an MD5 checksum"));
    EXPECT_TRUE(ContentBundle::GetAllLoadedBundles().empty());
  }
  // Hex digits are accepted in either case.
  for (const std::string& good : {md5, upper}) {
    ContentBundle* bundle = ContentBundle::LoadFromFile(file, good);
    ASSERT_NE(bundle, nullptr) << good;
    // Without this unload the second round would be refused, since a bundle of the same name would
    // still be loaded.
    bundle->Unload(false);
  }
}

TEST_F(Bundles, DamagedFilesAreRefusedWithTheirFault) {
  const std::vector<uint8_t> good = BundleFile::Encode(Levels());
  ASSERT_FALSE(good.empty());
  // Returns a copy of the good file with one byte replaced. at() throws if an offset is outside
  // the file, so a wrong offset cannot pass unnoticed.
  auto patched = [&](size_t at, uint8_t value) {
    auto bytes = good;
    bytes.at(at) = value;
    return bytes;
  };
  auto appended = good;
  appended.push_back(0);
  // Header: magic 8, version 4, name 2 + 10, count 4; first entry name "019_v06" at 30.
  const size_t countAt = 8 + 4 + 2 + 10;
  const size_t firstNameAt = countAt + 4 + 2;
  // An entry in the table is a 2-byte name length, the name, 4 more bytes and a 32-byte digest.
  // The second entry therefore starts at 30 + 7 + 4 + 32 = 73, and a zero there turns the length 4
  // of "Coin" into 0.
  const size_t secondNameLengthAt = firstNameAt + 7 + 4 + 32;
  // The encoder refuses equal names, so two different ones are encoded and the second is then
  // patched from Ac to Ab.
  auto duplicate = BundleFile::Encode({"dup", {{"Ab", COIN}, {"Ac", COIN}}});
  // The header with the name "dup" takes 8 + 4 + 2 + 3 + 4 = 21 bytes and the first entry 2 + 2 +
  // 4 + 32 = 40. After the second name length, its second letter is at 21 + 40 + 2 + 1 = 64.
  duplicate.at(8 + 4 + 2 + 3 + 4 + 2 + 2 + 4 + 32 + 2 + 1) = 'b';
  // Encoded normally, so the digest matches the cut text and only reading the JSON can reveal the
  // fault.
  auto badJson = BundleFile::Encode({"broken", {{"Coin", "{\"format\": 1, \"root\": "}}});

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  // Numbers are stored low byte first: byte 8 alone turns the version into 2, and 0x7F in the last
  // count byte makes 0x7F000002 entries. The third byte from the end lies in the text of Coin, the
  // last entry.
  const std::vector<Case> cases = {
      {"empty file", {}, "not a bundle file"},
      {"wrong magic", patched(0, 'X'), "not a bundle file"},
      {"newer version", patched(8, 2), "bundle version 2 is not supported"},
      {"data changed", patched(good.size() - 3, '#'), "entry 'Coin' is damaged"},
      {"digest changed", patched(firstNameAt + 7 + 4, 'x'), "entry '019_v06' is damaged"},
      {"byte after the end", appended, "unexpected data after the last entry"},
      {"huge entry count", patched(countAt + 3, 0x7F), "entry table longer than the file"},
      {"empty entry name", patched(secondNameLengthAt, 0), "entry 1 has no name"},
      {"same entry twice", duplicate, "entry 'Ab' appears twice"},
      {"template text cut", badJson, "entry 'Coin'"},
  };
  LogCapture log;
  for (const Case& c : cases) {
    // Cleared for each case, so a message from an earlier file cannot satisfy the checks.
    log.Clear();
    auto file = WriteBytes("damaged.vsbundle", c.bytes);
    EXPECT_EQ(ContentBundle::LoadFromFile(file), nullptr) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string())) << c.what;
  }
  // Cut anywhere, the file never decodes.
  for (size_t length = 0; length < good.size(); ++length) {
    std::string error;
    EXPECT_FALSE(BundleFile::Decode(std::span(good).first(length), error)) << length;
    // Every refusal must also give a reason, whatever the cut length.
    EXPECT_FALSE(error.empty()) << length;
  }
  EXPECT_TRUE(ContentBundle::GetAllLoadedBundles().empty());
  EXPECT_EQ(ContentBundle::LoadFromFile(folder.Path() / "missing.vsbundle"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no such bundle file"));
  EXPECT_EQ(engine.GetLiveScene().GetRootObjects().size(), 0u);
}

TEST_F(Bundles, EntriesThatDoNotBuildLeaveNothingBehind) {
  // The unknown component sits on a child, so the fault lies below a root that is fine in itself.
  constexpr const char* UNKNOWN = R"({"format": 1, "root": {"name": "Gate", "children": [
    {"name": "Spinner", "components": [{"type": "NoSuchComponent"}]}]}})";
  auto file = WriteBundle("gates.vsbundle", {"gates", {{"Gate", UNKNOWN}, {"Coin", COIN}}});
  // Opening succeeds: component types are not checked until an entry is instantiated.
  ContentBundle* bundle = ContentBundle::LoadFromFile(file);
  ASSERT_NE(bundle, nullptr);
  LogCapture log;
  EXPECT_EQ(bundle->Instantiate("Gate"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "gates/Gate"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown component type 'NoSuchComponent'"));
  EXPECT_EQ(bundle->Instantiate("Door"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bundle 'gates' has no entry 'Door'"));
  // Neither scene may keep a partly built Gate, whether live or dormant.
  EXPECT_EQ(engine.GetLiveScene().GetRootObjects().size(), 0u);
  EXPECT_EQ(engine.GetDormantScene().GetRootObjects().size(), 0u);
  // The bundle stays usable for its good entries.
  EXPECT_NE(bundle->Instantiate("Coin"), nullptr);
}

// A bundle is outside data: an entry nested far too deep is refused when the file is opened, and
// a template deeper than templates may be is refused when it is built.
TEST_F(Bundles, DeepEntriesAreRefusedNotRecursedInto) {
  // 50000 objects nested under "x", with all braces closed again, so depth is the only thing wrong
  // with the text.
  std::string deep = R"({"format": 1, "root": {"name": "Deep", "x": )";
  for (int i = 0; i < 50000; ++i) deep += R"({"a":)";
  deep += "0";
  for (int i = 0; i < 50000; ++i) deep += "}";
  deep += R"(, "tag": "a", "layer": 0}})";
  auto file = WriteBundle("deep.vsbundle", {"deep", {{"Deep", deep}, {"Coin", COIN}}});
  LogCapture log;
  EXPECT_EQ(ContentBundle::LoadFromFile(file), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "entry 'Deep': nested deeper than 128 levels"));
  // One bad entry refuses the whole file, although Coin beside it is good.
  EXPECT_TRUE(ContentBundle::GetAllLoadedBundles().empty());

  // Made to pass the file check and fail the template check. The 60 levels each add an object and
  // an array, which with the outermost and innermost objects makes 122 levels of JSON, under 128.
  // As game objects they are 61 deep, over 50.
  std::string tall = R"({"format": 1, "root": )";
  for (int level = 0; level < 60; ++level) tall += R"({"name": "n", "children": [)";
  tall += R"({"name": "top"})";
  // Closes the children array and the object of each level; the outermost brace is added in the
  // WriteBundle call.
  for (int level = 0; level < 60; ++level) tall += "]}";
  file = WriteBundle("tall.vsbundle", {"tall", {{"Tall", tall + "}"}}});
  ContentBundle* bundle = ContentBundle::LoadFromFile(file);
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->Instantiate("Tall"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "objects nested deeper than 50 levels"));
  EXPECT_EQ(engine.GetDormantScene().GetRootObjects().size(), 0u);
}

TEST_F(Bundles, UnloadDropsTheBundleAndOptionallyItsObjects) {
  auto levels = WriteBundle("levels.vsbundle", Levels());
  auto coins = WriteBundle("coins.vsbundle", {"coins", {{"Coin", COIN}}});

  // Held in a Ref because the test asks later whether the bundle is gone: a Ref then turns false,
  // where a raw pointer could not tell.
  Ref<ContentBundle> bundle = ContentBundle::LoadFromFile(levels);
  ASSERT_TRUE(bundle);
  {
    LogCapture log;
    // The clash is on the bundle's name, and the refused load leaves the first bundle in place.
    EXPECT_EQ(ContentBundle::LoadFromFile(levels), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a bundle named 'levels_019' is already loaded"));
  }
  Ref<GameObject> kept = bundle->Instantiate("019_v06");
  // With false, only the bundle goes; the level made from it must outlive the next frame.
  bundle->Unload(false);
  engine.RunFrame();
  EXPECT_FALSE(bundle);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(ContentBundle::GetAllLoadedBundles().empty());
  // Nothing of the unloaded bundle may remain in the dormant scene.
  EXPECT_EQ(engine.GetDormantScene().GetRootObjects().size(), 0u);

  // Opened again after unloading; this time the copies go with it.
  Ref<ContentBundle> again = ContentBundle::LoadFromFile(levels);
  Ref<ContentBundle> other = ContentBundle::LoadFromFile(coins);
  ASSERT_TRUE(again);
  ASSERT_TRUE(other);
  EXPECT_EQ(ContentBundle::GetAllLoadedBundles(),
            (std::vector<ContentBundle*>{again.Get(), other.Get()}));
  Ref<GameObject> level = again->Instantiate("019_v06");
  Ref<GameObject> coin = other->Instantiate("Coin");
  Destroy(level);  // already going: unloading must cope
  engine.RunFrame();
  // Made after the first level was destroyed, so the bundle has one dead and one living copy when
  // it is unloaded.
  Ref<GameObject> secondLevel = again->Instantiate("019_v06");
  ContentBundle::UnloadAllBundles(true);
  // The bundles are gone at once, while their objects are checked only after a frame has run.
  EXPECT_FALSE(again);
  EXPECT_FALSE(other);
  engine.RunFrame();
  EXPECT_FALSE(secondLevel);
  EXPECT_FALSE(coin);
  // This level came from the earlier load of the same file, released with false. Unloading a later
  // bundle of the same name must not take it along.
  EXPECT_TRUE(kept);
  EXPECT_TRUE(ContentBundle::GetAllLoadedBundles().empty());
}

TEST_F(Bundles, EachEngineHasItsOwnBundles) {
  auto file = WriteBundle("levels.vsbundle", Levels());
  ASSERT_NE(ContentBundle::LoadFromFile(file), nullptr);
  {
    // The static calls act on the newest engine while it exists, so the list is empty and the same
    // name loads without a clash. When the block ends they act on the first engine again, whose
    // single bundle is still there.
    Engine other;
    EXPECT_TRUE(ContentBundle::GetAllLoadedBundles().empty());
    EXPECT_NE(ContentBundle::LoadFromFile(file), nullptr);
  }
  EXPECT_EQ(ContentBundle::GetAllLoadedBundles().size(), 1u);
}

// Needs no fixture, as encoding and decoding work without an engine.
TEST(BundleFileWrite, RefusesContentItCannotStore) {
  LogCapture log;
  EXPECT_TRUE(BundleFile::Encode({"", {{"Coin", COIN}}}).empty());
  EXPECT_TRUE(BundleFile::Encode({"coins", {{"", COIN}}}).empty());
  EXPECT_TRUE(BundleFile::Encode({"coins", {{"Coin", COIN}, {"Coin", COIN}}}).empty());
  // A name length has two bytes and so ends at 65535; 70000 letters do not fit.
  EXPECT_TRUE(BundleFile::Encode({std::string(70000, 'n'), {}}).empty());
  // One error for each of the four refusals.
  EXPECT_EQ(log.Count(LogLevel::Error), 4u);
  // An empty bundle is fine.
  std::string error;
  auto decoded = BundleFile::Decode(BundleFile::Encode({"empty", {}}), error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->name, "empty");
  EXPECT_TRUE(decoded->entries.empty());
}

}  // namespace
}  // namespace engine
