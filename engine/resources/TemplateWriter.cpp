/*
 * Writes a live object tree as template document text that TemplateReader can read back. WriteNode
 * recurses through the tree, writing each object, its components and then its children, while
 * references held in component fields come back through WriteObject, WriteMesh and WriteAsset by
 * way of the JSON writer's user pointer. An error does not stop the walk: the first message is
 * kept, and Write then returns it without any text. Meshes that have no resource path are gathered
 * along the way and returned as side files.
 */
#include "engine/resources/TemplateWriter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/resources/ComponentFields.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

void WriteVector(JsonWriter& writer, const Vector3& value) {
  writer.BeginArray();
  for (int i = 0; i < 3; ++i) writer.Float(value[i]);
  writer.EndArray();
}

// Side-file names keep to letters, digits, '-', '_' and '.', so they read on every system.
std::string FileStem(const std::string& name) {
  // Works byte by byte: "Crate (1)" becomes "Crate__1_", and a letter outside ASCII gives one
  // underscore for each of its bytes.
  std::string stem;
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    stem += plain ? c : '_';
  }
  // An empty name becomes "mesh" and ".hidden" becomes "mesh.hidden", so no side file starts with
  // a dot.
  if (stem.empty() || stem.front() == '.') stem = "mesh" + stem;
  return stem;
}

}  // namespace

// The root is kept by reference, as WriteNode and WriteObject recognise it by its address.
TemplateWriter::TemplateWriter(const GameObject& treeRoot, const Options& writeOptions)
    : root(treeRoot), options(writeOptions) {}

TemplateWriter::Result TemplateWriter::Write(const GameObject& root) { return Write(root, {}); }

// The built-in types are registered first, since otherwise a tree written before any template was
// loaded would find no writers for them.
TemplateWriter::Result TemplateWriter::Write(const GameObject& root, const Options& options) {
  Resources::RegisterBuiltInComponents();
  TemplateWriter self(root, options);
  JsonWriter writer(options.pretty);
  writer.SetUser(static_cast<ResourceWriter*>(&self));
  writer.BeginObject();
  writer.Key("format");
  writer.Int(1);
  writer.Key("root");
  self.WriteNode(writer, root, "");
  writer.EndObject();
  Result result;
  // Checked after the whole walk; the text built so far is dropped, so a caller gets either a
  // complete document or an error.
  if (!self.error.empty()) {
    result.error = self.error;
    return result;
  }
  result.ok = true;
  result.text = writer.Take() + "\n";
  result.meshes = std::move(self.meshes);
  return result;
}

// Keeps the first message and puts the current place in front, as in "Gate/Door: components[1]
// (Spinner): ...". This is why where must be updated before each step that can fail.
bool TemplateWriter::Fail(const std::string& message) {
  if (error.empty()) error = (where.empty() ? "(document)" : where) + ": " + message;
  return false;
}

void TemplateWriter::Refuse(const std::string& message) { Fail(message); }

// Leaves out values equal to a new object's defaults, so a plain object is just its name;
// TemplateReader leaves the same defaults in place for missing keys. An object that came from
// another template is written out in full, with no "template" key.
void TemplateWriter::WriteNode(JsonWriter& writer, const GameObject& object,
                               const std::string& parentPath) {
  const std::string& name = object.GetName();
  const std::string path = &object == &root ? name : parentPath + "/" + name;
  where = path;
  // The root may hold a slash because references to it are written as "." and do not spell its
  // name.
  if (&object != &root && name.find('/') != std::string::npos) {
    Fail("a name with '/' cannot be told from a path");
  }
  const Transform* t = object.GetTransform();
  writer.BeginObject();
  writer.Key("name");
  writer.String(name);
  if (object.GetTag() != "Untagged") {
    writer.Key("tag");
    writer.String(object.GetTag());
  }
  if (object.GetLayer() != 0) {
    writer.Key("layer");
    const std::string& layerName = LayerMask::LayerToName(object.GetLayer());
    // A layer without a name is written as its number, which the reader also takes.
    if (layerName.empty()) {
      writer.Int(object.GetLayer());
    } else {
      writer.String(layerName);
    }
  }
  if (!object.IsActiveSelf()) {
    writer.Key("active");
    writer.Bool(false);
  }
  if (object.IsStatic()) {
    writer.Key("static");
    writer.Bool(true);
  }
  if (t->GetLocalPosition() != Vector3(0, 0, 0)) {
    writer.Key("position");
    WriteVector(writer, t->GetLocalPosition());
  }
  const Quaternion rotation = t->GetLocalRotation();
  // An exact comparison: (-1, 0, 0, 0) is the same rotation as the identity but is still written.
  if (rotation != Quaternion(1, 0, 0, 0)) {
    writer.Key("rotation");
    JsonTraits<Quaternion>::Write(writer, rotation);
  }
  if (t->GetLocalScale() != Vector3(1, 1, 1)) {
    writer.Key("scale");
    WriteVector(writer, t->GetLocalScale());
  }
  WriteComponents(writer, object, path);
  if (t->GetChildCount() > 0) {
    writer.Key("children");
    writer.BeginArray();
    for (int i = 0; i < t->GetChildCount(); ++i) {
      WriteNode(writer, *t->GetChild(i)->GetGameObject(), path);
    }
    writer.EndArray();
  }
  writer.EndObject();
}

// Transform is skipped because WriteNode has written the pose, and leaveOut may drop more. The
// list is filtered first so that the index in messages matches the place in the written array.
void TemplateWriter::WriteComponents(JsonWriter& writer, const GameObject& object,
                                     const std::string& path) {
  std::vector<const Component*> written;
  for (const Component* component : object.GetComponents<Component>()) {
    if (dynamic_cast<const Transform*>(component)) continue;
    if (options.leaveOut && options.leaveOut(*component)) continue;
    written.push_back(component);
  }
  if (written.empty()) return;
  writer.Key("components");
  writer.BeginArray();
  for (size_t i = 0; i < written.size(); ++i) {
    const Component& component = *written[i];
    const std::string& typeName = component.GetType().name;
    where = path + ": components[" + std::to_string(i) + "] (" + typeName + ")";
    writer.BeginObject();
    writer.Key("type");
    writer.String(typeName);
    if (!component.IsEnabled()) {
      writer.Key("enabled");
      writer.Bool(false);
    }
    const ComponentFields::Writer* fields = ComponentFields::FindWriter(typeName);
    std::string unwritable;
    // The same two lookups the reader makes, so a type it would refuse is reported here. Writing
    // goes on after a failure, which keeps the begin and end calls paired.
    if (!fields || !ComponentRegistry::Find(typeName)) {
      Fail("no template may name this component type");
    } else if (!(*fields)(component, writer, unwritable)) {
      Fail("field '" + unwritable + "' has no written form");
    }
    writer.EndObject();
  }
  writer.EndArray();
  where = path;
}

// Writes a reference in one of two forms: a path for an object inside the tree, or a template path
// for the root of a loaded template. Anything else is an error.
void TemplateWriter::WriteObject(JsonWriter& writer, const GameObject& object,
                                 size_t componentIndex) {
  auto finish = [&] {
    // Index 0 is left out, so a reference without "index" stands for 0.
    if (componentIndex > 0) {
      writer.Key("index");
      writer.UInt(componentIndex);
    }
    writer.EndObject();
  };
  // Below the root: the names up to it, and how many same-named siblings precede each.
  std::vector<const GameObject*> chain;
  // Climbs until it meets the root. If it does not, the last entry is the topmost ancestor, which
  // is how the test below tells inside from outside.
  for (const Transform* t = object.GetTransform(); t; t = t->GetParent()) {
    chain.push_back(t->GetGameObject());
    if (t->GetGameObject() == &root) break;
  }
  if (chain.back() == &root) {
    // The root is not part of its own paths; a reference to the root itself leaves the chain empty
    // and is written as ".".
    chain.pop_back();
    std::reverse(chain.begin(), chain.end());
    std::string refPath;
    std::vector<uint64_t> nth;
    bool needsNth = false;
    for (const GameObject* go : chain) {
      const std::string& name = go->GetName();
      // Checked before BeginObject, so the null is the whole value and no object is left open.
      if (name.empty() || name.find('/') != std::string::npos) {
        Fail("a reference to '" + name + "', whose name no path can hold");
        writer.Null();
        return;
      }
      const Transform* t = go->GetTransform();
      const Transform* parent = t->GetParent();
      uint64_t before = 0;
      for (int i = 0; i < t->GetSiblingIndex(); ++i) {
        if (parent->GetChild(i)->GetGameObject()->GetName() == name) ++before;
      }
      // For the second B under the first A, the path is "A/B" and nth is [0, 1]. When every count
      // is 0 the key is left out, as a plain path already finds the first match.
      needsNth = needsNth || before > 0;
      nth.push_back(before);
      refPath += (refPath.empty() ? "" : "/") + name;
    }
    writer.BeginObject();
    writer.Key("ref");
    writer.String(chain.empty() ? "." : refPath);
    if (needsNth) {
      writer.Key("nth");
      writer.BeginArray();
      for (uint64_t n : nth) writer.UInt(n);
      writer.EndArray();
    }
    finish();
    return;
  }
  if (auto templatePath = Resources::TemplatePathOf(object)) {
    writer.BeginObject();
    writer.Key("template");
    writer.String(*templatePath);
    finish();
    return;
  }
  Fail("a reference to '" + object.GetName() + "', outside the tree and no template");
  // A null still gives the field a value, so the writer can carry on.
  writer.Null();
}

// A mesh with a resource path is written by that path, any other as a side file. Files are looked
// up by mesh address, so two components sharing a mesh name the same file.
void TemplateWriter::WriteMesh(JsonWriter& writer, const std::shared_ptr<Mesh>& mesh) {
  if (auto path = Resources::PathOf(mesh.get())) {
    writer.BeginObject();
    writer.Key("resource");
    writer.String(*path);
    writer.EndObject();
    return;
  }
  auto known = meshFiles.find(mesh.get());
  if (known == meshFiles.end()) {
    const std::string stem = FileStem(mesh->GetName());
    std::string file = stem + ".mesh";
    // Different meshes with one name become "Crate.mesh", "Crate_2.mesh" and so on. The test is
    // against the file names already given out, so it also avoids a mesh that is itself named
    // "Crate_2".
    for (int n = 2; std::any_of(meshes.begin(), meshes.end(),
                                [&](const SideMesh& side) { return side.file == file; });
         ++n) {
      file = stem + "_" + std::to_string(n) + ".mesh";
    }
    meshes.push_back({file, mesh});
    known = meshFiles.emplace(mesh.get(), file).first;
  }
  writer.BeginObject();
  writer.Key("file");
  writer.String(known->second);
  writer.EndObject();
}

// Unlike a mesh, such an asset has no side file to fall back on, so one without a resource path is
// an error; what names its kind in the message.
void TemplateWriter::WriteAsset(JsonWriter& writer, const void* asset, std::string_view what) {
  auto path = Resources::PathOf(asset);
  if (!path) {
    Fail("a " + std::string(what) + " made in code has no resource path");
    writer.Null();
    return;
  }
  writer.BeginObject();
  writer.Key("resource");
  writer.String(*path);
  writer.EndObject();
}

}  // namespace engine
