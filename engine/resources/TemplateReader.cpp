/*
 * Turns a parsed template document into a live object tree in two passes. Read checks the outer
 * object, then Build walks the nodes depth first, making or copying one object per node and
 * queueing its components' JSON in pending. Once the whole tree stands, Read runs the queued field
 * readers, whose object references come back through ResolveObject and are looked up below root.
 * The passes share root, pending and error, which Read resets at its start. A failure travels up
 * as null or false, and Read then destroys the partial tree.
 */
#include "engine/resources/TemplateReader.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The keys that Build and its helpers look up. A new key has to be added here as well, or Build
// refuses it as unknown before reading it.
const char* const OBJECT_KEYS[] = {"name",   "template",   "tag",      "layer",
                                   "active", "static",     "position", "rotation",
                                   "scale",  "components", "children"};

bool IsObjectKey(const std::string& key) {
  for (const char* known : OBJECT_KEYS) {
    if (key == known) return true;
  }
  return false;
}

// Writes into out as it goes, so [1, 2, "x"] returns false with the first two numbers already
// stored. Use out after a true result.
bool ReadVector3(const Json& value, Vector3& out) {
  if (!value.is_array() || value.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    if (!value[i].is_number()) return false;
    out[static_cast<int>(i)] = value[i].get<float>();
  }
  return true;
}

}  // namespace

// The scene is held by reference, so it must outlive the reader.
TemplateReader::TemplateReader(const std::filesystem::path& documentFile, Scene& target)
    : DocumentResolver(documentFile), file(documentFile), scene(target) {}

bool TemplateReader::Fail(const std::string& objectPath, const std::string& where,
                          const std::string& message) {
  if (error.empty()) {
    error = file.string() + ": " + (objectPath.empty() ? "(document)" : objectPath) + ": " +
            (where.empty() ? "" : where + ": ") + message;
  }
  return false;
}

GameObject* TemplateReader::Read(const Json& document, std::string& errorOut) {
  error.clear();
  pending.clear();
  root = nullptr;
  // The common way out: with no result but a root already made, the partial tree is destroyed, and
  // the error text is copied to the caller either way.
  auto finish = [&](GameObject* result) {
    if (!result && root) DestroyImmediate(root);
    errorOut = error;
    return result;
  };
  if (!document.is_object()) {
    Fail("", "", "expected an object with \"format\" and \"root\"");
    return finish(nullptr);
  }
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (it.key() != "format" && it.key() != "root") {
      Fail("", it.key(), "unknown key");
      return finish(nullptr);
    }
  }
  // The contains test must come first: operator[] on a const JSON object is undefined for a
  // missing key. The comparison is by JSON value, so the string "1" is refused.
  if (!document.contains("format") || document["format"] != 1) {
    Fail("", "format", "expected format 1");
    return finish(nullptr);
  }
  if (!document.contains("root")) {
    Fail("", "root", "missing");
    return finish(nullptr);
  }
  // Build sets root as soon as it exists, so that a failure further down can clean it up.
  if (!Build(document["root"], nullptr, "", 1)) return finish(nullptr);
  // Each component gets a fresh context, so the error text belongs to that component alone. The
  // context carries this reader as a ResourceResolver, which is how field readers reach
  // ResolveObject.
  for (PendingFields& p : pending) {
    JsonReadContext context(static_cast<ResourceResolver*>(this));
    if (!p.reader(*p.component, *p.entry, context)) {
      // Field errors carry their field path: "components[1] (Spinner).speed: ...".
      Fail(p.objectPath, "", p.where + "." + context.Error());
      return finish(nullptr);
    }
  }
  return finish(root);
}

// Builds one node and, by recursion, everything below it; a null parent marks the root. The root
// is depth 1, so with MAX_DEPTH at 50 the fiftieth level is built and the fifty-first fails.
GameObject* TemplateReader::Build(const Json& node, Transform* parent,
                                  const std::string& parentPath, int depth) {
  // Each level is a call, so the depth is bounded before it costs the stack.
  if (depth > MAX_DEPTH) {
    Fail(parentPath, "children",
         "objects nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    return nullptr;
  }
  if (!node.is_object()) {
    Fail(parentPath, "children", "expected an object");
    return nullptr;
  }
  if (!node.contains("name") || !node["name"].is_string()) {
    Fail(parentPath, "name", "every object needs a name");
    return nullptr;
  }
  const std::string name = node["name"].get<std::string>();
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  // Keys are checked before the object exists, so a misspelt "postion" is reported instead of
  // silently leaving the object at its default place.
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (!IsObjectKey(it.key())) {
      Fail(path, it.key(), "unknown key");
      return nullptr;
    }
  }

  GameObject* go = nullptr;
  // A copy comes back already attached to parent, so it sits below root and goes with it if a
  // later step fails. The node's own name then replaces the copied one.
  if (auto instanceOf = node.find("template"); instanceOf != node.end()) {
    go = Instance(*instanceOf, parent, path);
    if (!go) return nullptr;
    go->SetName(name);
  } else {
    go = GameObject::Create(name, &scene);
    if (parent) {
      go->GetTransform()->SetParent(parent, false);
    } else {
      root = go;  // so that a failure below cleans up what was built
    }
  }
  // From here on a missing key changes nothing: a new object keeps its defaults and a copy keeps
  // what its template gave it.
  if (auto tag = node.find("tag"); tag != node.end()) {
    if (!tag->is_string()) return Fail(path, "tag", "expected a string"), nullptr;
    go->SetTag(tag->get<std::string>());
  }
  if (auto layer = node.find("layer"); layer != node.end()) {
    // Stays -1 for a value that is neither a string nor an integer, such as 2.5 or true, so the
    // range check below refuses those too.
    int index = -1;
    if (layer->is_string()) {
      index = LayerMask::NameToLayer(layer->get<std::string>());
      if (index < 0) {
        return Fail(path, "layer", "no layer is named '" + layer->get<std::string>() + "'"),
               nullptr;
      }
    } else if (layer->is_number_integer()) {
      index = layer->get<int>();
    }
    if (index < 0 || index >= LayerMask::LAYER_COUNT) {
      return Fail(path, "layer", "expected a layer name or 0..31"), nullptr;
    }
    go->SetLayer(index);
  }
  for (const char* flag : {"active", "static"}) {
    if (auto value = node.find(flag); value != node.end()) {
      if (!value->is_boolean()) return Fail(path, flag, "expected true or false"), nullptr;
      // The string_view makes this compare text; two const char pointers would compare addresses.
      if (std::string_view(flag) == "active") {
        go->SetActive(value->get<bool>());
      } else {
        go->SetStatic(value->get<bool>());
      }
    }
  }
  if (!ReadTransform(node, *go, path)) return nullptr;
  if (auto components = node.find("components"); components != node.end()) {
    if (!AddComponents(*components, *go, path)) return nullptr;
  }
  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) return Fail(path, "children", "expected an array"), nullptr;
    for (const Json& child : *children) {
      if (!Build(child, go->GetTransform(), path, depth + 1)) return nullptr;
    }
  }
  return go;
}

// Copies another template's tree under parent. LoadTemplate hands out a shared original, so the
// copy is what takes the node's overrides and the original stays as it was for the next instance.
// Null means a failure already recorded through Fail.
GameObject* TemplateReader::Instance(const Json& templatePath, Transform* parent,
                                     const std::string& path) {
  // The root is what a document describes itself; only what sits below it may be borrowed.
  if (!parent) {
    Fail(path, "template", "the root cannot be an instance of another template");
    return nullptr;
  }
  if (!templatePath.is_string()) {
    Fail(path, "template", "expected a template path");
    return nullptr;
  }
  const std::string other = templatePath.get<std::string>();
  GameObject* original = Resources::LoadTemplate(other);
  if (!original) {
    Fail(path, "template", "template '" + other + "' is missing or did not load");
    return nullptr;
  }
  return Instantiate(original, parent, false);
}

// Applies the keys that are present, as local values relative to the parent. A failure may leave
// earlier keys applied, which does no harm because Read then destroys the tree.
bool TemplateReader::ReadTransform(const Json& node, GameObject& go, const std::string& path) {
  Transform* t = go.GetTransform();
  Vector3 v;
  if (auto position = node.find("position"); position != node.end()) {
    if (!ReadVector3(*position, v)) return Fail(path, "position", "expected [x, y, z]");
    t->SetLocalPosition(v);
  }
  if (auto scale = node.find("scale"); scale != node.end()) {
    if (!ReadVector3(*scale, v)) return Fail(path, "scale", "expected [x, y, z]");
    t->SetLocalScale(v);
  }
  if (auto rotation = node.find("rotation"); rotation != node.end()) {
    // A failed read is no error yet, since rotation has a second form. An array of the wrong
    // length is not an object either, so it ends at the last message below.
    if (ReadVector3(*rotation, v)) {
      t->SetLocalRotation(Quat::Euler(v));
    } else if (rotation->is_object()) {
      float parts[4];
      const char* keys[] = {"x", "y", "z", "w"};
      for (int i = 0; i < 4; ++i) {
        auto part = rotation->find(keys[i]);
        if (part == rotation->end() || !part->is_number()) {
          return Fail(path, "rotation", "a quaternion needs numbers x, y, z and w");
        }
        parts[i] = part->get<float>();
      }
      // The constructor takes w first, while parts holds x, y, z, w. So x 0, y 0.7071, z 0, w
      // 0.7071 is passed as (0.7071, 0, 0.7071, 0).
      Quaternion q(parts[3], parts[0], parts[1], parts[2]);
      // Four zeros describe no rotation and cannot be scaled to unit length.
      if (glm::length(q) < 1e-6f) return Fail(path, "rotation", "a quaternion of length 0");
      t->SetLocalRotation(q);
    } else {
      return Fail(path, "rotation", "expected Euler degrees [x, y, z] or a quaternion");
    }
  }
  return true;
}

// Creates the components in list order and sets their enabled flag, but leaves their declared
// fields for Read, because a field may refer to an object not built yet.
bool TemplateReader::AddComponents(const Json& list, GameObject& go, const std::string& path) {
  if (!list.is_array()) return Fail(path, "components", "expected an array");
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    // Names the entry in messages, first by index alone and, once the type is known, as
    // "components[1] (Spinner)".
    std::string where = "components[" + std::to_string(i) + "]";
    if (!entry.is_object()) return Fail(path, where, "expected an object");
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) {
      return Fail(path, where, "a component needs a \"type\"");
    }
    const std::string typeName = type->get<std::string>();
    where += " (" + typeName + ")";
    // Both tables must know the type: one to create the component, the other to read its fields.
    const ComponentType* componentType = ComponentRegistry::Find(typeName);
    const ComponentFields::Reader* reader = ComponentFields::Find(typeName);
    if (!componentType || !reader) {
      return Fail(path, where, "unknown component type '" + typeName + "'");
    }
    Component* component = go.AddComponent(*componentType);
    if (!component) return Fail(path, where, "this type cannot be created from a template");
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
      if (!enabled->is_boolean()) return Fail(path, where + ".enabled", "expected true or false");
      component->SetEnabled(enabled->get<bool>());
    }
    // The entry is kept as a pointer into the document, so the document must stay alive and
    // unchanged until Read has run the queue.
    pending.push_back({component, &entry, *reader, path, where});
  }
  return true;
}

// Finds the object a field refers to; a value without "ref" is left to ResolveTemplate. Errors go
// to the context rather than to Fail, so that Read can put the object path and component in front
// of them. The "index" key is let through here but plays no part in choosing the object.
GameObject* TemplateReader::ResolveObject(const Json& reference, JsonReadContext& context) {
  if (!reference.is_object() || !reference.contains("ref"))
    return ResolveTemplate(reference, context);
  for (auto it = reference.begin(); it != reference.end(); ++it) {
    if (it.key() != "ref" && it.key() != "index" && it.key() != "nth") {
      context.Fail("unknown key '" + it.key() + "' in a reference");
      return nullptr;
    }
  }
  const Json& ref = reference["ref"];
  if (!ref.is_string()) {
    context.TypeError("a path", ref);
    return nullptr;
  }
  std::string target = ref.get<std::string>();
  // An empty path and "." both mean the root, which has no name step for "nth" to count.
  if (target.empty() || target == ".") {
    if (reference.contains("nth")) {
      context.Fail("\"nth\" needs a path below the root");
      return nullptr;
    }
    return root;
  }
  if (auto nth = reference.find("nth"); nth != reference.end()) {
    return FindNth(target, *nth, context);
  }
  Transform* found = root->GetTransform()->Find(target);
  if (!found) {
    context.Fail("no object '" + target + "' below the template's root");
    return nullptr;
  }
  return found->GetGameObject();
}

// Walks down from the root one name at a time, passing over as many same-named children as "nth"
// says. With children Lamp, Box, Lamp and nth [1], the first Lamp lowers skip to 0, Box is
// ignored, and the second Lamp is taken.
GameObject* TemplateReader::FindNth(const std::string& target, const Json& nth,
                                    JsonReadContext& context) {
  std::vector<std::string_view> segments;
  std::string_view rest = target;
  // Splits at each slash: "A/B" gives "A" and "B". Empty parts are kept, so "A//B" has three and
  // needs three counts. The views point into target, which outlives them.
  while (true) {
    size_t slash = rest.find('/');
    segments.push_back(rest.substr(0, slash));
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  if (!nth.is_array() || nth.size() != segments.size()) {
    context.Fail("\"nth\" needs one count per name of the path (" +
                 std::to_string(segments.size()) + ")");
    return nullptr;
  }
  Transform* current = root->GetTransform();
  for (size_t i = 0; i < segments.size(); ++i) {
    // The JSON parser stores whole numbers from 0 up as unsigned, so -1 and 1.0 both fail here.
    if (!nth[i].is_number_unsigned()) {
      context.Fail("\"nth\" holds counts 0, 1, ...");
      return nullptr;
    }
    uint64_t skip = nth[i].get<uint64_t>();
    Transform* next = nullptr;
    for (int c = 0; c < current->GetChildCount() && !next; ++c) {
      Transform* child = current->GetChild(c);
      if (child->GetGameObject()->GetName() != segments[i]) continue;
      if (skip == 0) {
        next = child;
      } else {
        --skip;
      }
    }
    if (!next) {
      // The count is read again because skip has been lowered on the way: nth 2 with two matches
      // reports "fewer than 3".
      context.Fail("no object '" + target + "' below the template's root: fewer than " +
                   std::to_string(nth[i].get<uint64_t>() + 1) + " named '" +
                   std::string(segments[i]) + "'");
      return nullptr;
    }
    current = next;
  }
  return current->GetGameObject();
}

}  // namespace engine
