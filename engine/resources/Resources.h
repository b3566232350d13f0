#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/mesh/Mesh.h"
#include "engine/resources/ComponentFields.h"
#include "engine/resources/DocumentResolver.h"
#include "engine/resources/Material.h"
#include "engine/resources/PhysicsMaterial.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"

namespace engine {

class GameObject;

// The resource folder, loaded by path without extension ("LevelPrefabs/003_v01/003_v01",
// "Prefabs/_Level/FinishGate"). Each kind of resource has its own file form under the root:
//   templates        <path>.object.json (or a builder registered in code)
//   text             <path>.txt, else <path>.json
//   textures/sprites <path>.png (a texture may add <path>.texture.json: wrapMode, filterMode;
//                    a sprite <path>.sprite.json: rect, pivot, border, pixelsPerUnit)
//   materials        <path>.material.json
//   physics materials <path>.physics.json
//   meshes           <path>.mesh (binary), else <path>.mesh.json
//   data assets      <path>.asset.json (a JSON record)
// A missing resource loads as none without a message (the caller logs what it means); a
// malformed one logs an error naming the file, the object path and the field, and loads as none.
// Loaded resources are cached by path until UnloadUnusedAssets.
class Resources {
 public:
  // The content folders, searched in order; the first that has a resource's file wins. By
  // default the build's content folder (baked levels: a build product) and then the source
  // tree's content/; VANTU_CONTENT_DIR, when set, replaces both, so runs on a fixture folder see
  // nothing else.
  static const std::vector<std::filesystem::path>& Roots();
  static void SetRoots(std::vector<std::filesystem::path> roots);
  // Chooses the roots again from the environment on next use (tests).
  static void ResetRoots();
  // The last root, where committed content lives; SetRoot makes a folder the only root.
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  // The build's content folder, compiled in.
  static std::filesystem::path BuildRoot();

  // Templates built in code: the builder fills a root object named after the path's last part.
  using TemplateBuilder = std::function<void(GameObject& root)>;
  static void RegisterTemplate(std::string path, TemplateBuilder builder);
  // Sprites made in code: a path "<prefix><name>" is asked of the source (which keeps its own
  // sprites) instead of the folder; null when it has no such sprite.
  using SpriteSource = std::function<std::shared_ptr<Sprite>(std::string_view name)>;
  static void RegisterSpriteSource(std::string prefix, SpriteSource source);
  // Component types that template documents may name. The engine's own (MeshFilter ...) are
  // registered on the first template load.
  template <class T>
  static void RegisterComponent() {
    ComponentFields::Register<T>();
  }
  static void RegisterBuiltInComponents();

  // The template's root object in the engine's dormant scene; instantiate it to use it. Hold it
  // as a Ref: UnloadUnusedAssets destroys templates no Ref refers to (a Ref inside the template
  // itself counts too, and keeps it).
  static GameObject* LoadTemplate(std::string_view path);
  static std::optional<std::string> LoadText(std::string_view path);
  static std::shared_ptr<Texture2D> LoadTexture(std::string_view path);
  static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  static std::shared_ptr<Material> LoadMaterial(std::string_view path);
  static std::shared_ptr<PhysicsMaterial> LoadPhysicsMaterial(std::string_view path);
  static std::shared_ptr<Mesh> LoadMesh(std::string_view path);
  // A data asset: a JSON record read over the record's defaults; shared by everyone who loads it.
  template <IsRecord T>
  static std::shared_ptr<T> LoadAsset(std::string_view path);

  // The resource path a loaded asset or template root was loaded from; none for anything made in
  // code (the writers of documents name shared things by it).
  static std::optional<std::string> PathOf(const void* asset);
  static std::optional<std::string> TemplatePathOf(const GameObject& root);

  // Drops cached assets nobody else holds and destroys templates no Ref refers to.
  static void UnloadUnusedAssets();
  // Forgets every cached resource (tests, content reloads).
  static void ClearCache();

  // The file of a resource path with the given extension in the first root that has it, when the
  // path is well-formed (relative, no "..").
  static std::optional<std::filesystem::path> FileFor(std::string_view path,
                                                      std::string_view extension);

 private:
  static std::optional<std::filesystem::path> ReadableFile(std::string_view path,
                                                           std::string_view extension,
                                                           std::string& text);
  static std::shared_ptr<void> FindAsset(std::string_view path, std::type_index type);
  static void StoreAsset(std::string_view path, std::type_index type, std::shared_ptr<void> asset);
  static void LogMalformed(const std::filesystem::path& file, const std::string& message);
  static void ChooseRoots();
};

template <IsRecord T>
std::shared_ptr<T> Resources::LoadAsset(std::string_view path) {
  if (auto cached = FindAsset(path, typeid(T))) return std::static_pointer_cast<T>(cached);
  std::string text;
  auto file = ReadableFile(path, ".asset.json", text);
  if (!file) return nullptr;
  auto asset = std::make_shared<T>();
  nlohmann::ordered_json document;
  JsonResult result = JsonRecord::Parse(text, document);
  DocumentResolver resolver(*file);
  if (result.ok) result = JsonRecord::FromJsonValue(document, *asset, &resolver);
  if (!result.ok) {
    LogMalformed(*file, result.error);
    return nullptr;
  }
  StoreAsset(path, typeid(T), asset);
  return asset;
}

}  // namespace engine
