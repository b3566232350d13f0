/*
 * Loads templates and assets by extensionless path and keeps one shared copy of each in a cache. A
 * load looks in the cache first, then finds a file under the content roots, parses it, applies
 * optional settings and stores the result as the last step, so a failed load leaves no entry and
 * is tried again next time. Templates live as objects in the engine's dormant scene, other assets
 * as shared pointers keyed by path and type. Registered builders and sprite sources take
 * precedence over files. Changing the roots empties the cache.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshFile.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshJson.h"
#include "engine/resources/TemplateReader.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The type is part of the key because one path can name several assets: LoadSprite("UI/Icon")
// caches both a sprite and its texture under "UI/Icon".
struct AssetKey {
  std::string path;
  std::type_index type;
  friend bool operator<(const AssetKey& a, const AssetKey& b) {
    return a.path != b.path ? a.path < b.path : a.type < b.type;
  }
};

struct State {
  std::vector<std::filesystem::path> roots;
  // Kept apart from the list, since an empty list set through SetRoots is a valid choice that must
  // not bring the defaults back.
  bool rootsChosen = false;
  std::map<std::string, Resources::TemplateBuilder, std::less<>> builders;
  std::map<std::string, Resources::SpriteSource, std::less<>> spriteSources;
  // An entry can outlast its object: Get() gives null once the object is destroyed, so every
  // reader checks it.
  std::map<std::string, Ref<GameObject>, std::less<>> templates;
  // Paths of template files being read right now, used to detect a template that leads back to
  // itself.
  std::set<std::string, std::less<>> loading;
  // Holding the pointers here keeps assets alive until UnloadUnusedAssets or ClearCache drops
  // them.
  std::map<AssetKey, std::shared_ptr<void>> assets;
};

// Built on first call, so templates and sprite sources can be registered from static initialisers
// in other source files, whatever order those run in.
State& S() {
  static State state;
  return state;
}

bool WellFormed(std::string_view path) {
  // A leading slash must go because joining an absolute path to a root discards the root.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
    return false;
  for (const auto& part : std::filesystem::path(path)) {
    // Whole parts are compared, so "..name" passes. A "." would give the same file a second cache
    // key, as in "UI/./Icon" and "UI/Icon".
    if (part == ".." || part == ".") return false;
  }
  return true;
}

std::string LastPart(std::string_view path) {
  // "Prefabs/Pipes/Gate" gives "Gate"; a path without a slash is returned whole.
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Reads [a, b, ...] of exactly n numbers.
bool Numbers(const Json& value, float* out, size_t n) {
  // On failure out may already hold the numbers before the bad one, so callers use it only after
  // true.
  if (!value.is_array() || value.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

// {"shader": name, "colors": {...}, "floats": {...}, "ints": {...}, "vectors": {...},
//  "textures": {"_MainTex": {"resource": path, "offset": [x, y], "scale": [x, y]}}}
std::shared_ptr<Material> MaterialFrom(const Json& doc, std::string& error) {
  // Stops at the first problem. The form "return error = text, nullptr" uses the comma operator:
  // it stores the message, then returns null. Unknown keys are errors too, so a misspelt one does
  // not pass unnoticed.
  if (!doc.is_object()) {
    error = "expected an object";
    return nullptr;
  }
  // Keeps the constructor's "Standard" shader if the document names none.
  auto material = std::make_shared<Material>();
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& key = it.key();
    const Json& value = it.value();
    if (key == "shader") {
      if (!value.is_string()) return error = "shader: expected a name", nullptr;
      material->SetShader(value.get<std::string>());
      continue;
    }
    if (key != "colors" && key != "floats" && key != "ints" && key != "vectors" &&
        key != "textures") {
      error = key + ": unknown key";
      return nullptr;
    }
    if (!value.is_object()) return error = key + ": expected an object", nullptr;
    for (auto p = value.begin(); p != value.end(); ++p) {
      // Names the spot for messages, for example "colors._Color".
      const std::string where = key + "." + p.key();
      const Json& v = p.value();
      float n[4];
      if (key == "colors") {
        if (v.is_string()) {
          auto color = Color::TryParseHex(v.get<std::string>());
          if (!color)
            return error = where + ": not a colour '" + v.get<std::string>() + "'", nullptr;
          material->SetColor(p.key(), *color);
        } else if (Numbers(v, n, 4)) {
          material->SetColor(p.key(), Color(n[0], n[1], n[2], n[3]));
        } else {
          return error = where + ": expected \"#RRGGBB\" or [r, g, b, a]", nullptr;
        }
      } else if (key == "floats") {
        if (!v.is_number()) return error = where + ": expected a number", nullptr;
        material->SetFloat(p.key(), v.get<float>());
      } else if (key == "ints") {
        if (!v.is_number_integer()) return error = where + ": expected an integer", nullptr;
        material->SetInt(p.key(), v.get<int>());
      } else if (key == "vectors") {
        if (!Numbers(v, n, 4)) return error = where + ": expected [x, y, z, w]", nullptr;
        material->SetVector(p.key(), Vector4(n[0], n[1], n[2], n[3]));
      } else {
        // The keys of a slot may come in any order and each is optional. An offset or scale alone
        // makes a slot without a texture, and an empty object makes no slot at all.
        if (!v.is_object()) return error = where + ": expected an object", nullptr;
        for (auto t = v.begin(); t != v.end(); ++t) {
          if (t.key() == "resource") {
            if (!t.value().is_string())
              return error = where + ".resource: expected a path", nullptr;
            std::string path = t.value().get<std::string>();
            // Goes through the texture cache, so materials that name the same path share one
            // texture. A missing texture fails the whole material.
            auto texture = Resources::LoadTexture(path);
            if (!texture) return error = where + ": texture '" + path + "' is missing", nullptr;
            material->SetTexture(p.key(), texture);
          } else if (t.key() == "offset" && Numbers(t.value(), n, 2)) {
            material->SetTextureOffset(p.key(), Vector2(n[0], n[1]));
          } else if (t.key() == "scale" && Numbers(t.value(), n, 2)) {
            material->SetTextureScale(p.key(), Vector2(n[0], n[1]));
          } else {
            // Reached by an unknown key and also by an offset or scale that is not two numbers,
            // which is why the message lists all the accepted forms.
            return error =
                       where + "." + t.key() + ": expected resource, offset [x, y] or scale [x, y]",
                   nullptr;
          }
        }
      }
    }
  }
  return material;
}

// {"wrapMode": "Repeat" | "Clamp", "filterMode": "Point" | "Bilinear" | "Trilinear"}
bool TextureSettings(const Json& doc, Texture2D& texture, std::string& error) {
  // Changes the texture in place, so after a failure some settings may already be applied;
  // LoadTexture then discards it.
  if (!doc.is_object()) return error = "expected an object", false;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& key = it.key();
    // A value that is not a string matches none of the accepted names and ends in the refusal
    // below.
    const std::string value = it.value().is_string() ? it.value().get<std::string>() : "";
    if (key == "wrapMode" && (value == "Repeat" || value == "Clamp")) {
      texture.wrapMode = value == "Repeat" ? WrapMode::Repeat : WrapMode::Clamp;
    } else if (key == "filterMode" &&
               (value == "Point" || value == "Bilinear" || value == "Trilinear")) {
      texture.filterMode = value == "Point"      ? FilterMode::Point
                           : value == "Bilinear" ? FilterMode::Bilinear
                                                 : FilterMode::Trilinear;
    } else {
      return error = key + ": unknown setting or value", false;
    }
  }
  return true;
}

// {"rect": [x, y, w, h], "pivot": [x, y], "border": [l, b, r, t], "pixelsPerUnit": 100}
bool SpriteSettings(const Json& doc, Sprite& sprite, std::string& error) {
  // Keys left out keep what the sprite already has from Sprite::Whole. As with textures, the
  // caller discards the sprite on failure.
  if (!doc.is_object()) return error = "expected an object", false;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    float n[4];
    const std::string& key = it.key();
    if (key == "rect" && Numbers(it.value(), n, 4)) {
      sprite.rect = Rect(n[0], n[1], n[2], n[3]);
    } else if (key == "pivot" && Numbers(it.value(), n, 2)) {
      sprite.pivot = Vector2(n[0], n[1]);
    } else if (key == "border" && Numbers(it.value(), n, 4)) {
      // Zero and negative values are refused along with non-numbers.
      sprite.border = Vector4(n[0], n[1], n[2], n[3]);
    } else if (key == "pixelsPerUnit" && it.value().is_number() && it.value().get<float>() > 0) {
      sprite.pixelsPerUnit = it.value().get<float>();
    } else {
      return error = key + ": unknown key or bad value", false;
    }
  }
  return true;
}

}  // namespace

// Decides once, on the first lookup. A non-empty environment variable replaces both default
// folders; otherwise the build folder is searched before the content folder. Later changes to the
// variable have no effect until ResetRoots.
void Resources::ChooseRoots() {
  State& s = S();
  if (s.rootsChosen) return;
  const char* env = std::getenv("VANTU_CONTENT_DIR");
  if (env && *env) {
    s.roots = {std::filesystem::path(env)};
  } else {
    s.roots = {BuildRoot(), std::filesystem::path(VANTU_CONTENT_DIR)};
  }
  s.rootsChosen = true;
}

const std::vector<std::filesystem::path>& Resources::Roots() {
  ChooseRoots();
  return S().roots;
}

// The cache goes first because its contents came from the old roots. Template objects are
// destroyed with it, so raw pointers from LoadTemplate are no longer valid afterwards.
void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
  ClearCache();
  S().roots = std::move(roots);
  S().rootsChosen = true;
}

// Returns to the undecided state, so the next lookup reads the environment again. Registered
// builders and sprite sources stay.
void Resources::ResetRoots() {
  ClearCache();
  S().roots.clear();
  S().rootsChosen = false;
}

const std::filesystem::path& Resources::Root() {
  ChooseRoots();
  // Gives the function something to refer to when there are no roots. Otherwise the last root is
  // returned, which by default is the content folder and not the build folder.
  static const std::filesystem::path none;
  return S().roots.empty() ? none : S().roots.back();
}

void Resources::SetRoot(std::filesystem::path root) { SetRoots({std::move(root)}); }

std::filesystem::path Resources::BuildRoot() { return VANTU_BUILD_CONTENT_DIR; }

// A second registration for a path replaces the first, but a template already built and cached
// stays in use until it is dropped.
void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
  S().builders[std::move(path)] = std::move(builder);
}

void Resources::RegisterSpriteSource(std::string prefix, SpriteSource source) {
  S().spriteSources[std::move(prefix)] = std::move(source);
}

// The first root that has the file wins, so an earlier root overrides a later one. With roots A
// and B, "Prefabs/Gate" and ".object.json" try A/Prefabs/Gate.object.json, then the same under B.
// A malformed path is logged, while a file that is not there gives nullopt silently.
std::optional<std::filesystem::path> Resources::FileFor(std::string_view path,
                                                        std::string_view extension) {
  if (!WellFormed(path)) {
    Log::Error("[Resources] '" + std::string(path) + "' is not a resource path");
    return std::nullopt;
  }
  const std::string relative = std::string(path) + std::string(extension);
  for (const std::filesystem::path& root : Roots()) {
    std::filesystem::path file = root / relative;
    // With the error code, a folder that cannot be examined counts as not found instead of
    // throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

// Returns the path for use in messages and puts the content in text, which stays untouched on
// failure.
std::optional<std::filesystem::path> Resources::ReadableFile(std::string_view path,
                                                             std::string_view extension,
                                                             std::string& text) {
  auto file = FileFor(path, extension);
  if (!file) return std::nullopt;
  auto content = Files::ReadAllText(*file);
  if (!content) return std::nullopt;
  text = std::move(*content);
  return file;
}

void Resources::LogMalformed(const std::filesystem::path& file, const std::string& message) {
  Log::Error("[Resources] " + file.string() + ": " + message);
}

// The type in the key is what makes the callers' static_pointer_cast valid: the entry was stored
// under the type it is cast back to.
std::shared_ptr<void> Resources::FindAsset(std::string_view path, std::type_index type) {
  auto it = S().assets.find(AssetKey{std::string(path), type});
  return it == S().assets.end() ? nullptr : it->second;
}

// The type must be that of the object stored, as the loaders cast back by it without a check. The
// shared_ptr<void> still destroys the object as its original type.
void Resources::StoreAsset(std::string_view path, std::type_index type,
                           std::shared_ptr<void> asset) {
  S().assets[AssetKey{std::string(path), type}] = std::move(asset);
}

void Resources::RegisterBuiltInComponents() {
  // The initialiser of a local static runs once, so calling this on every template load registers
  // the component a single time.
  static const bool registered = [] {
    RegisterComponent<MeshFilter>();
    return true;
  }();
  (void)registered;
}

// Returns the cached root itself, not a copy, so changes to it are seen by everyone who loads the
// path. The order is cache, then registered builder, then file.
GameObject* Resources::LoadTemplate(std::string_view path) {
  // The cache outlives whatever job asked first: its objects never take a job's pinned ids.
  Object::SharedInstanceIds sharedIds;
  RegisterBuiltInComponents();
  State& s = S();
  if (auto cached = s.templates.find(path); cached != s.templates.end()) {
    if (GameObject* go = cached->second.Get()) return go;
    // The object was destroyed while its entry remained, so the entry is dropped and the template
    // is made again.
    s.templates.erase(cached);
  }
  // If file A refers to B and B back to A, the inner request for A finds it in this set and fails,
  // which ends what would otherwise be endless recursion.
  if (s.loading.contains(path)) {
    Log::Error("[Resources] template '" + std::string(path) + "' refers to itself");
    return nullptr;
  }
  Scene& dormant = Engine::Require().GetDormantScene();
  GameObject* root = nullptr;
  // A builder hides a file of the same path. It gets a fresh object, named after the last part of
  // the path, to fill in.
  if (auto builder = s.builders.find(path); builder != s.builders.end()) {
    root = GameObject::Create(LastPart(path), &dormant);
    builder->second(*root);
  } else {
    std::string text;
    auto file = ReadableFile(path, ".object.json", text);
    if (!file) return nullptr;
    Json document;
    JsonResult parsed = JsonRecord::Parse(text, document);
    if (!parsed.ok) {
      LogMalformed(*file, parsed.error);
      return nullptr;
    }
    // Marked before reading, since the reader may come back into LoadTemplate for other templates.
    s.loading.emplace(path);
    std::string error;
    TemplateReader reader(*file, dormant);
    root = reader.Read(document, error);
    // Removed before the result is checked, so a failed read does not make later attempts look
    // like a self-reference. Erasing goes through find because erasing directly by string_view
    // needs C++23.
    s.loading.erase(s.loading.find(path));
    if (!root) {
      Log::Error("[Resources] " + error);
      return nullptr;
    }
  }
  // Stored only once complete.
  s.templates[std::string(path)] = Ref<GameObject>(root);
  return root;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::string text;
  // A .txt file in any root wins over a .json file in an earlier one, because all roots are
  // searched for the first extension before the second. Text is not cached.
  if (ReadableFile(path, ".txt", text) || ReadableFile(path, ".json", text)) return text;
  return std::nullopt;
}

// Decodes the PNG, then applies the optional settings file. A missing settings file is fine, but a
// malformed one fails the texture.
std::shared_ptr<Texture2D> Resources::LoadTexture(std::string_view path) {
  if (auto cached = FindAsset(path, typeid(Texture2D))) {
    return std::static_pointer_cast<Texture2D>(cached);
  }
  auto file = FileFor(path, ".png");
  if (!file) return nullptr;
  auto bytes = Files::ReadAllBytes(*file);
  if (!bytes) return nullptr;
  std::string error;
  auto texture = Texture2D::Decode(*bytes, error);
  if (!texture) {
    LogMalformed(*file, error);
    return nullptr;
  }
  texture->name = LastPart(path);
  std::string text;
  // Searched through the roots on its own, so the settings may come from a different root than the
  // image.
  if (auto settings = ReadableFile(path, ".texture.json", text)) {
    Json doc;
    JsonResult parsed = JsonRecord::Parse(text, doc);
    // Keeps the parse message for the case where parsing fails; if it succeeds, TextureSettings
    // writes its own message on refusal.
    error = parsed.error;
    if (!parsed.ok || !TextureSettings(doc, *texture, error)) {
      LogMalformed(*settings, error);
      return nullptr;
    }
  }
  StoreAsset(path, typeid(Texture2D), texture);
  return texture;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
  if (auto cached = FindAsset(path, typeid(Sprite)))
    return std::static_pointer_cast<Sprite>(cached);
  // The source gets the rest of the path: with prefix "Atlas/", "Atlas/coin" asks for "coin",
  // while "Atlas/" alone does not match. Prefixes are tried in sorted order, so "Atlas/" is chosen
  // before "Atlas/UI/". The result is returned as it is, even null, without a fallback to files
  // and without being cached here.
  for (const auto& [prefix, source] : S().spriteSources) {
    if (path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix) {
      return source(path.substr(prefix.size()));
    }
  }
  auto texture = LoadTexture(path);
  if (!texture) return nullptr;
  // Starts as the whole image; the optional .sprite.json then narrows or adjusts it. The texture
  // has its own cache entry.
  auto sprite = Sprite::Whole(texture, LastPart(path));
  std::string text;
  if (auto file = ReadableFile(path, ".sprite.json", text)) {
    Json doc;
    JsonResult parsed = JsonRecord::Parse(text, doc);
    std::string error = parsed.error;
    if (!parsed.ok || !SpriteSettings(doc, *sprite, error)) {
      LogMalformed(*file, error);
      return nullptr;
    }
  }
  StoreAsset(path, typeid(Sprite), sprite);
  return sprite;
}

// Every caller gets the same object, so a write through one holder changes it for all. Code that
// wants its own version takes a Clone first.
std::shared_ptr<Material> Resources::LoadMaterial(std::string_view path) {
  if (auto cached = FindAsset(path, typeid(Material))) {
    return std::static_pointer_cast<Material>(cached);
  }
  std::string text;
  auto file = ReadableFile(path, ".material.json", text);
  if (!file) return nullptr;
  Json doc;
  JsonResult parsed = JsonRecord::Parse(text, doc);
  std::string error = parsed.error;
  // If parsing failed, error still holds the parser's message; otherwise MaterialFrom fills it
  // when it returns null.
  std::shared_ptr<Material> material = parsed.ok ? MaterialFrom(doc, error) : nullptr;
  if (!material) {
    LogMalformed(*file, error);
    return nullptr;
  }
  material->name = LastPart(path);
  StoreAsset(path, typeid(Material), material);
  return material;
}

std::shared_ptr<PhysicsMaterial> Resources::LoadPhysicsMaterial(std::string_view path) {
  if (auto cached = FindAsset(path, typeid(PhysicsMaterial))) {
    return std::static_pointer_cast<PhysicsMaterial>(cached);
  }
  std::string text;
  auto file = ReadableFile(path, ".physics.json", text);
  if (!file) return nullptr;
  auto material = std::make_shared<PhysicsMaterial>();
  JsonResult result = JsonRecord::Read(text, *material);
  if (!result.ok) {
    LogMalformed(*file, result.error);
    return nullptr;
  }
  // The name is not among PhysicsMaterial's Fields(), so it is taken from the path.
  material->name = LastPart(path);
  StoreAsset(path, typeid(PhysicsMaterial), material);
  return material;
}

std::shared_ptr<Mesh> Resources::LoadMesh(std::string_view path) {
  if (auto cached = FindAsset(path, typeid(Mesh))) return std::static_pointer_cast<Mesh>(cached);
  std::shared_ptr<Mesh> mesh;
  // The .mesh form is preferred over .mesh.json in any root. If a .mesh file is found but cannot
  // be read, the load fails and the JSON form is not tried.
  if (auto file = FileFor(path, ".mesh")) {
    MeshFileResult result = MeshFile::Read(*file);
    if (!result) {
      LogMalformed(*file, result.error);
      return nullptr;
    }
    mesh = std::make_shared<Mesh>(std::move(*result.mesh));
  } else {
    std::string text;
    auto jsonFile = ReadableFile(path, ".mesh.json", text);
    if (!jsonFile) return nullptr;
    Json doc;
    JsonResult parsed = JsonRecord::Parse(text, doc);
    mesh = std::make_shared<Mesh>();
    std::string error = parsed.error;
    if (parsed.ok) {
      MeshJsonResult result = MeshJson::FromJson(doc, *mesh);
      if (!result) error = result.error;
      // Folds the second stage into the first, so one check below covers both a parse failure and
      // a refused mesh.
      parsed.ok = result.ok;
    }
    if (!parsed.ok) {
      LogMalformed(*jsonFile, error);
      return nullptr;
    }
  }
  // A name stored in the mesh is kept; the path supplies one only when there is none.
  if (mesh->GetName().empty()) mesh->SetName(LastPart(path));
  StoreAsset(path, typeid(Mesh), mesh);
  return mesh;
}

// Finds an asset by address with a walk over the whole cache, so the cost grows with the number of
// assets. Assets made in code, cloned, or dropped from the cache have no path.
std::optional<std::string> Resources::PathOf(const void* asset) {
  if (!asset) return std::nullopt;
  for (const auto& [key, stored] : S().assets) {
    if (stored.get() == asset) return key.path;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::TemplatePathOf(const GameObject& root) {
  // Matches template roots only; a child object of a template gives nullopt.
  for (const auto& [path, ref] : S().templates) {
    if (ref.Get() == &root) return path;
  }
  return std::nullopt;
}

void Resources::UnloadUnusedAssets() {
  State& s = S();
  // Repeat: dropping a sprite can leave its texture unused.
  bool dropped = true;
  while (dropped) {
    dropped = false;
    for (auto it = s.assets.begin(); it != s.assets.end();) {
      // A count of 1 means the cache is the sole owner. For a sprite and its texture that nobody
      // else uses, the texture may be visited first with a count of 2 and stay; the sprite goes,
      // and the next pass finds the texture at 1.
      if (it->second.use_count() == 1) {
        it = s.assets.erase(it);
        dropped = true;
      } else {
        ++it;
      }
    }
  }
  // Runs after the assets, so an asset held only by a template dropped here is still kept by this
  // call.
  for (auto it = s.templates.begin(); it != s.templates.end();) {
    GameObject* go = it->second.Get();
    // The object's own anchor and the cache's Ref: nobody else refers to it.
    if (go && go->GetAnchor().use_count() > 2) {
      ++it;
      continue;
    }
    // Entries whose object is already gone are erased here as well. The raw pointer was taken
    // beforehand, because erasing removes the Ref that led to the object.
    it = s.templates.erase(it);
    if (go) DestroyImmediate(go);
  }
}

// Destroys templates even if others still refer to them. Assets held elsewhere live on, but PathOf
// no longer knows them and the next load creates a new object. Builders and sprite sources are
// kept.
void Resources::ClearCache() {
  State& s = S();
  for (auto& [path, ref] : s.templates) {
    if (GameObject* go = ref.Get()) DestroyImmediate(go);
  }
  // Cleared after the loop, so the iteration above does not run over a map that is losing entries.
  s.templates.clear();
  s.assets.clear();
}

}  // namespace engine
