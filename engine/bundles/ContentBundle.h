#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

// An opened bundle file (see BundleFile) of the running engine: named object templates that can
// be instantiated into the live scene. Hold it as Ref<ContentBundle>: once unloaded it reads as
// none. Main thread only.
class ContentBundle final : public Object {
 public:
  // Opens a bundle file. With md5Hex (32 hex digits of the whole file) a file that does not match
  // is refused. Null, with one error logged, when the file is missing, damaged, refused, holds a
  // template document that does not parse, or a bundle of the same name is already open; nothing
  // stays loaded then.
  static ContentBundle* LoadFromFile(const std::filesystem::path& file,
                                     std::string_view md5Hex = {});
  // The open bundles in the order they were opened.
  static std::vector<ContentBundle*> GetAllLoadedBundles();
  static ContentBundle* Find(std::string_view name);
  static void UnloadAllBundles(bool unloadAllObjects);

  // The name stored in the file, not the file's name.
  const std::string& GetName() const { return name; }
  const std::filesystem::path& GetFile() const { return file; }
  std::vector<std::string> GetEntryNames() const;
  bool Contains(std::string_view entry) const;

  // A live copy of the entry's object, its template built on first use. Null, with an error
  // naming the bundle, entry, object and field, when there is no such entry or the template does
  // not build.
  GameObject* Instantiate(std::string_view entry, Transform* parent = nullptr);

  // Drops the bundle and the templates built from it; with unloadAllObjects the copies made by
  // Instantiate that still exist are destroyed as well (at the end of the frame), otherwise they
  // stay. Every Ref to the bundle reads none afterwards.
  void Unload(bool unloadAllObjects);

 private:
  friend class ContentBundleRegistry;

  struct Entry {
    nlohmann::ordered_json document;
    Ref<GameObject> built;
  };

  ContentBundle(std::filesystem::path file, std::string name,
                std::map<std::string, Entry, std::less<>> entries);

  std::filesystem::path file;
  std::string name;
  std::map<std::string, Entry, std::less<>> entries;
  std::vector<Ref<GameObject>> instances;
};

}  // namespace engine
