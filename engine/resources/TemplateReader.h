#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/ComponentFields.h"
#include "engine/resources/DocumentResolver.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Builds a template's object tree from its document:
//   {"format": 1, "root": <object>}
//   <object> = {"name": "Gate", "tag": "Finish", "layer": "Default" or 0..31, "active": true,
//               "static": false, "position": [x, y, z], "rotation": [x, y, z] (Euler degrees) or
//               {"x":..,"y":..,"z":..,"w":..}, "scale": [x, y, z],
//               "components": [{"type": "TypeName", "enabled": true, <declared fields>}],
//               "children": [<object>, ...]}
// An object below the root may instead be an instance of another template:
//   {"name": "Shop", "template": "Prefabs/UI/ScreenShop", "active": false, ...}
// copies that template's tree (its own references point into the copy), names the copy, then
// applies the object's other keys over it: flags and pose replace the template's, components and
// children are added to it. A template that instances itself, directly or not, fails.
// Objects are built first and component fields read afterwards, so references may point at any
// object of the tree, inside instances too. A reference {"ref": "A/B"} finds the first child of
// each name; with "nth": [0, 2] it takes, at each step, the child of that name with as many
// same-named siblings before it (the third "B" under the first "A"), so objects that share a name
// can be told apart. Unknown keys, types and fields are errors, and so is a tree deeper than
// MAX_DEPTH.
class TemplateReader final : public DocumentResolver {
 public:
  // Deepest chain of "children" a template may have: far beyond any made by hand, shallow enough
  // for everything that walks a tree recursively.
  static constexpr int MAX_DEPTH = 50;

  TemplateReader(const std::filesystem::path& file, Scene& scene);

  // The root of the built tree in the scene, or null with error set to
  // "<file>: <object path>: <where>: <message>"; a failed build leaves nothing behind.
  GameObject* Read(const nlohmann::ordered_json& document, std::string& error);

  GameObject* ResolveObject(const nlohmann::ordered_json& reference,
                            JsonReadContext& context) override;

 private:
  struct PendingFields {
    Component* component = nullptr;
    const nlohmann::ordered_json* entry = nullptr;
    ComponentFields::Reader reader = nullptr;
    std::string objectPath;
    std::string where;
  };

  GameObject* Build(const nlohmann::ordered_json& node, Transform* parent,
                    const std::string& parentPath, int depth);
  GameObject* Instance(const nlohmann::ordered_json& templatePath, Transform* parent,
                       const std::string& path);
  bool ReadTransform(const nlohmann::ordered_json& node, GameObject& go, const std::string& path);
  bool AddComponents(const nlohmann::ordered_json& list, GameObject& go, const std::string& path);
  bool Fail(const std::string& objectPath, const std::string& where, const std::string& message);
  GameObject* FindNth(const std::string& target, const nlohmann::ordered_json& nth,
                      JsonReadContext& context);

  std::filesystem::path file;
  Scene& scene;
  GameObject* root = nullptr;
  std::vector<PendingFields> pending;
  std::string error;
};

}  // namespace engine
