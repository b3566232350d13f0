#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/resources/ResourceJsonTraits.h"

namespace engine {

class Component;
class GameObject;
class Mesh;

// Writes an object tree as a template document, in the form TemplateReader reads back into the
// same tree: objects in child order with only the settings that differ from a new object's
// (rotations as quaternions, so nothing is lost to Euler angles), components in order with every
// declared field. References name objects of the tree by path, with "nth" where same-named
// siblings come before the target; templates by path; shared assets by resource path. Meshes the
// resource folder did not load go beside the document as side files ("file"), one per mesh
// object however many components share it.
// A tree the reader could not rebuild is refused with the object and field that stop it: a
// component type no template may name, a field with no written form, a reference to something
// outside the tree that is no template, an asset made in code, a name holding '/'.
class TemplateWriter final : public ResourceWriter {
 public:
  struct SideMesh {
    std::string file;  // beside the document
    std::shared_ptr<Mesh> mesh;
  };
  struct Result {
    bool ok = false;
    std::string text;  // the document (indented unless asked not to), ending with a newline
    std::vector<SideMesh> meshes;
    std::string error;  // "<object path>: <where>: <message>"
  };
  struct Options {
    // Components the writer leaves out (those that only editing tools use).
    std::function<bool(const Component&)> leaveOut;
    // Indented for people to read and diff; a build product read only by the game goes compact,
    // at about a third of the size.
    bool pretty = true;
  };

  static Result Write(const GameObject& root);  // with the default options
  static Result Write(const GameObject& root, const Options& options);

  void WriteObject(JsonWriter& writer, const GameObject& object, size_t componentIndex) override;
  void WriteMesh(JsonWriter& writer, const std::shared_ptr<Mesh>& mesh) override;
  void WriteAsset(JsonWriter& writer, const void* asset, std::string_view what) override;
  void Refuse(const std::string& message) override;

 private:
  TemplateWriter(const GameObject& root, const Options& options);

  void WriteNode(JsonWriter& writer, const GameObject& object, const std::string& path);
  void WriteComponents(JsonWriter& writer, const GameObject& object, const std::string& path);
  bool Fail(const std::string& message);

  const GameObject& root;
  const Options& options;
  std::string where;  // object path and field being written, for failures
  std::string error;
  std::vector<SideMesh> meshes;
  std::unordered_map<const Mesh*, std::string> meshFiles;
};

}  // namespace engine
