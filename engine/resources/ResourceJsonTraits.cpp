/*
 * Turns JSON references into shared assets while a resource document is read. The user pointer of
 * the reader or writer carries the resolver or writer of the document, and the helpers at the top
 * fetch it. Most asset kinds accept null or a resource path and go through ReadShared to the
 * matching Resources loader; meshes may also come from a side file or stand inline. A failure is
 * reported through the context, and the caller's output is then left as it was.
 */
#include "engine/resources/ResourceJsonTraits.h"

#include "engine/mesh/MeshFile.h"
#include "engine/mesh/MeshJson.h"
#include "engine/resources/Resources.h"

namespace engine {

using Json = nlohmann::ordered_json;

// The cast is unchecked, so the user pointer must have been stored as a ResourceWriter. Null is
// passed on, and callers then write null.
ResourceWriter* detail::WriterOf(JsonWriter& writer) {
  return static_cast<ResourceWriter*>(writer.User());
}

// The failure is already reported when this returns null, so callers simply return false.
ResourceResolver* detail::ResolverOf(JsonReadContext& context) {
  auto* resolver = static_cast<ResourceResolver*>(context.User());
  if (!resolver) context.Fail("references can only be read from resource documents");
  return resolver;
}

bool detail::ResourcePathOf(const Json& value, std::string& path, JsonReadContext& context) {
  // The size check refuses extra keys: {"resource": "Materials/Pipe", "index": 0} fails instead of
  // losing the index unnoticed. JSON null does not get this far, as ReadSharedAsset handles it
  // first.
  if (!value.is_object() || value.size() != 1 || !value.contains("resource") ||
      !value["resource"].is_string()) {
    return context.Fail("expected null or {\"resource\": path}");
  }
  path = value["resource"].get<std::string>();
  return true;
}

namespace {

template <class T, class Loader>
bool ReadShared(const Json& value, std::shared_ptr<T>& out, JsonReadContext& context, Loader load) {
  return detail::ReadSharedAsset(value, out, context, "resource", load);
}

// A side file named relative to the document, never outside its folder.
bool SafeRelative(const std::string& name) {
  // A ".." is refused at any position, even where the path would stay inside: "a/../b.mesh" fails
  // while "meshes/b.mesh" passes. Backslashes are refused because they separate folders on Windows
  // but not elsewhere.
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
  for (const auto& part : std::filesystem::path(name)) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

// Tries the forms in order: an object with "file", then any other object without "resource" as an
// inline mesh, and last the shared path for null and {"resource": path}.
bool JsonTraits<std::shared_ptr<Mesh>>::Read(const Json& value, std::shared_ptr<Mesh>& out,
                                             JsonReadContext& context) {
  if (value.is_object() && value.contains("file")) {
    if (value.size() != 1 || !value["file"].is_string()) {
      return context.Fail("expected {\"file\": name}");
    }
    std::string name = value["file"].get<std::string>();
    if (!SafeRelative(name)) return context.Fail("side file '" + name + "' must lie beside it");
    ResourceResolver* resolver = detail::ResolverOf(context);
    if (!resolver) return false;
    // A reference into the resolver's map, created as null on first use, so assigning to it below
    // fills the cache. After a failure the entry stays null and the next field that names the file
    // reads it again.
    std::shared_ptr<Mesh>& read = resolver->SideMesh(name);
    if (!read) {
      MeshFileResult result = MeshFile::Read(resolver->DocumentFolder() / name);
      if (!result) return context.Fail("mesh file '" + name + "': " + result.error);
      // The check returns a message, empty when the vertices pass. It runs before the mesh is
      // cached, so a refused mesh is not handed to a later field.
      if (std::string absurd = Mesh::CheckReadVertices(result.mesh->GetVertices());
          !absurd.empty()) {
        return context.Fail("mesh file '" + name + "': " + absurd);
      }
      read = std::make_shared<Mesh>(std::move(*result.mesh));
    }
    out = read;
    return true;
  }
  // Inline meshes are not cached: two fields with the same inline text get two separate meshes.
  if (value.is_object() && !value.contains("resource")) {
    auto mesh = std::make_shared<Mesh>();
    MeshJsonResult result = MeshJson::FromJson(value, *mesh);
    if (!result) return context.Fail("inline mesh: " + result.error);
    if (std::string absurd = Mesh::CheckReadVertices(mesh->GetVertices()); !absurd.empty()) {
      return context.Fail("inline mesh: " + absurd);
    }
    out = std::move(mesh);
    return true;
  }
  // Values that are neither null nor an object, such as a number, also arrive here and are refused
  // by ResourcePathOf.
  return ReadShared(value, out, context,
                    [](const std::string& p) { return Resources::LoadMesh(p); });
}

bool JsonTraits<std::shared_ptr<Material>>::Read(const Json& value, std::shared_ptr<Material>& out,
                                                 JsonReadContext& context) {
  return ReadShared(value, out, context,
                    [](const std::string& p) { return Resources::LoadMaterial(p); });
}

bool JsonTraits<std::shared_ptr<Texture2D>>::Read(const Json& value,
                                                  std::shared_ptr<Texture2D>& out,
                                                  JsonReadContext& context) {
  return ReadShared(value, out, context,
                    [](const std::string& p) { return Resources::LoadTexture(p); });
}

bool JsonTraits<std::shared_ptr<Sprite>>::Read(const Json& value, std::shared_ptr<Sprite>& out,
                                               JsonReadContext& context) {
  return ReadShared(value, out, context,
                    [](const std::string& p) { return Resources::LoadSprite(p); });
}

bool JsonTraits<std::shared_ptr<PhysicsMaterial>>::Read(const Json& value,
                                                        std::shared_ptr<PhysicsMaterial>& out,
                                                        JsonReadContext& context) {
  return ReadShared(value, out, context,
                    [](const std::string& p) { return Resources::LoadPhysicsMaterial(p); });
}

}  // namespace engine
