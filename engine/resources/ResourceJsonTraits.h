#pragma once

// How resource documents spell references: objects and components of the same template, other
// templates, and shared assets by resource path or side file.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonTraits.h"
#include "engine/mesh/Mesh.h"
#include "engine/resources/Material.h"
#include "engine/resources/PhysicsMaterial.h"
#include "engine/resources/ResourceResolver.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"

namespace engine {

// What the writer of a resource document offers the field types that name objects and shared
// assets (reached through JsonWriter::User). A value it cannot spell is written as null and
// recorded, and the writer then refuses the whole document.
class ResourceWriter {
 public:
  virtual ~ResourceWriter() = default;
  // componentIndex: which component of the referenced type on the object (0 for the object).
  virtual void WriteObject(JsonWriter& writer, const GameObject& object, size_t componentIndex) = 0;
  virtual void WriteMesh(JsonWriter& writer, const std::shared_ptr<Mesh>& mesh) = 0;
  // {"resource": path} of an asset the resource folder loaded; `what` names its kind.
  virtual void WriteAsset(JsonWriter& writer, const void* asset, std::string_view what) = 0;
  virtual void Refuse(const std::string& message) = 0;
};

namespace detail {
// The writer's ResourceWriter; without one every reference is written as null.
ResourceWriter* WriterOf(JsonWriter& writer);
template <class T>
void WriteSharedAsset(JsonWriter& writer, const std::shared_ptr<T>& asset, std::string_view what) {
  ResourceWriter* resources = WriterOf(writer);
  if (!asset || !resources) {
    writer.Null();
    return;
  }
  resources->WriteAsset(writer, asset.get(), what);
}
ResourceResolver* ResolverOf(JsonReadContext& context);
// {"resource": "path"}: the path text, or a failure.
bool ResourcePathOf(const nlohmann::ordered_json& value, std::string& path,
                    JsonReadContext& context);

// A shared asset by resource path: null, or {"resource": path} handed to `load`, which returns
// the asset or null; `what` names the kind of asset in the failure.
template <class T, class Loader>
bool ReadSharedAsset(const nlohmann::ordered_json& value, std::shared_ptr<T>& out,
                     JsonReadContext& context, std::string_view what, Loader load) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  std::string path;
  if (!ResourcePathOf(value, path, context)) return false;
  std::shared_ptr<T> loaded = load(path);
  if (!loaded) {
    return context.Fail(std::string(what) + " '" + path + "' is missing or did not load");
  }
  out = std::move(loaded);
  return true;
}
}  // namespace detail

// An object or component reference: null, {"ref": "path/in/template"} (with "index" choosing the
// n-th component of that type on the object) or {"template": "Prefabs/Path"}.
template <class T>
requires std::is_base_of_v<Object, T>
struct JsonTraits<Ref<T>> {
  static bool Read(const nlohmann::ordered_json& value, Ref<T>& out, JsonReadContext& context) {
    if (value.is_null()) {
      out.Reset();
      return true;
    }
    ResourceResolver* resolver = detail::ResolverOf(context);
    if (!resolver) return false;
    GameObject* go = resolver->ResolveObject(value, context);
    if (!go) return false;
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
      out = Ref<T>(go);
    } else if constexpr (std::is_same_v<T, Transform>) {
      out = Ref<T>(go->GetTransform());
    } else {
      size_t index = 0;
      if (auto found = value.find("index"); found != value.end()) {
        if (!found->is_number_unsigned()) return context.TypeError("a component index", *found);
        index = found->template get<size_t>();
      }
      std::vector<T*> components = go->GetComponents<T>();
      if (index >= components.size()) {
        return context.Fail("'" + go->GetName() + "' has no component #" + std::to_string(index) +
                            " of type " + ComponentType::Of<T>().name);
      }
      out = Ref<T>(components[index]);
    }
    return true;
  }
  static void Write(JsonWriter& writer, const Ref<T>& ref) {
    T* target = ref.Get();
    ResourceWriter* resources = detail::WriterOf(writer);
    if (!target || !resources) {
      writer.Null();
      return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      resources->WriteObject(writer, *target, 0);
    } else if constexpr (std::is_same_v<T, Object>) {
      if (auto* go = dynamic_cast<GameObject*>(target)) {
        resources->WriteObject(writer, *go, 0);
      } else {
        resources->Refuse("an object reference names something that is not a scene object");
        writer.Null();
      }
    } else if constexpr (std::is_same_v<T, Transform>) {
      resources->WriteObject(writer, *target->GetGameObject(), 0);
    } else {
      GameObject* go = target->GetGameObject();
      const std::vector<T*> components = go->template GetComponents<T>();
      size_t index = 0;
      while (index < components.size() && components[index] != target) ++index;
      resources->WriteObject(writer, *go, index);
    }
  }
};

template <class T>
struct JsonTraits<std::vector<Ref<T>>> {
  static bool Read(const nlohmann::ordered_json& value, std::vector<Ref<T>>& out,
                   JsonReadContext& context) {
    if (!value.is_array()) return context.TypeError("an array", value);
    std::vector<Ref<T>> items(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      auto scope = context.Enter(i);
      if (!JsonTraits<Ref<T>>::Read(value[i], items[i], context)) return false;
    }
    out = std::move(items);
    return true;
  }
  static void Write(JsonWriter& writer, const std::vector<Ref<T>>& items) {
    writer.BeginArray();
    for (const Ref<T>& item : items) JsonTraits<Ref<T>>::Write(writer, item);
    writer.EndArray();
  }
};

// Meshes: null, {"resource": "LevelPrefabs/000_SharedMeshes/x"}, {"file": "x.mesh"} beside the
// document, or the mesh itself inline.
template <>
struct JsonTraits<std::shared_ptr<Mesh>> {
  // Beside the document or by resource path, as the document's writer decides.
  static void Write(JsonWriter& writer, const std::shared_ptr<Mesh>& mesh) {
    ResourceWriter* resources = detail::WriterOf(writer);
    if (!mesh || !resources) {
      writer.Null();
      return;
    }
    resources->WriteMesh(writer, mesh);
  }
  static bool Read(const nlohmann::ordered_json& value, std::shared_ptr<Mesh>& out,
                   JsonReadContext& context);
};

// Shared assets by resource path: null or {"resource": "Materials/Pipe"}.
template <>
struct JsonTraits<std::shared_ptr<Material>> {
  static void Write(JsonWriter& writer, const std::shared_ptr<Material>& value) {
    detail::WriteSharedAsset(writer, value, "material");
  }
  static bool Read(const nlohmann::ordered_json& value, std::shared_ptr<Material>& out,
                   JsonReadContext& context);
};
template <>
struct JsonTraits<std::shared_ptr<Texture2D>> {
  static void Write(JsonWriter& writer, const std::shared_ptr<Texture2D>& value) {
    detail::WriteSharedAsset(writer, value, "texture");
  }
  static bool Read(const nlohmann::ordered_json& value, std::shared_ptr<Texture2D>& out,
                   JsonReadContext& context);
};
template <>
struct JsonTraits<std::shared_ptr<Sprite>> {
  static void Write(JsonWriter& writer, const std::shared_ptr<Sprite>& value) {
    detail::WriteSharedAsset(writer, value, "sprite");
  }
  static bool Read(const nlohmann::ordered_json& value, std::shared_ptr<Sprite>& out,
                   JsonReadContext& context);
};
template <>
struct JsonTraits<std::shared_ptr<PhysicsMaterial>> {
  static void Write(JsonWriter& writer, const std::shared_ptr<PhysicsMaterial>& value) {
    detail::WriteSharedAsset(writer, value, "physics material");
  }
  static bool Read(const nlohmann::ordered_json& value, std::shared_ptr<PhysicsMaterial>& out,
                   JsonReadContext& context);
};

}  // namespace engine
