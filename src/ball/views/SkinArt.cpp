/*
 * Finds skin art by folder name and builds one of its three parts into a given root. Three source
 * functions supply the designs; the merged list and the folder names are each built once, on first
 * use. Register ties a resource key to Build for every folder and part.
 */
#include "src/ball/views/SkinArt.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/ball/views/SkinArtDesigns.h"
#include "src/ball/views/SphereParts.h"

namespace game {

namespace {

using skinart::Design;

const std::vector<const Design*>& AllDesigns() {
  static const std::vector<const Design*> all = [] {
    std::vector<const Design*> list;
    for (auto source : {skinart::DesignsFirst, skinart::DesignsSecond, skinart::DesignsThird}) {
      size_t count = 0;
      const Design* designs = source(count);
      // Pointers into the source's array are kept for good, so the array must live as long as the
      // program.
      for (size_t i = 0; i < count; ++i) list.push_back(&designs[i]);
    }
    return list;
  }();
  return all;
}

const Design* Find(std::string_view folder) {
  // With duplicate folder names the first design in list order wins.
  for (const Design* design : AllDesigns()) {
    if (folder == design->folder) return design;
  }
  return nullptr;
}

}  // namespace

const std::vector<std::string>& SkinArt::Folders() {
  static const std::vector<std::string> folders = [] {
    std::vector<std::string> list;
    for (const Design* design : AllDesigns()) list.emplace_back(design->folder);
    return list;
  }();
  return folders;
}

bool SkinArt::Build(std::string_view folder, std::string_view part, engine::GameObject& root) {
  const Design* design = Find(folder);
  if (!design) return false;
  skinart::PartBuilder builder = part == "Tire_5"   ? design->tire
                                 : part == "Body_5" ? design->body
                                 : part == "Core_5" ? design->core
                                                    : nullptr;
  // A null builder can mean an unknown part or a known one without art, so the names are checked
  // again; an unknown part fails with the root untouched.
  if (part != "Tire_5" && part != "Body_5" && part != "Core_5") return false;
  // A part without art is an empty root: the key still resolves.
  if (builder) builder(root);
  return true;
}

void SkinArt::Register() {
  for (const std::string& folder : Folders()) {
    for (const char* part : {"Tire_5", "Body_5", "Core_5"}) {
      // The callback holds its own copies of folder and part name, so it does not depend on the
      // loop variables when it runs later.
      engine::Resources::RegisterTemplate(
          std::string(SphereParts::FOLDER) + folder + "/" + part,
          [folder, name = std::string(part)](engine::GameObject& root) {
            Build(folder, name, root);
          });
    }
  }
}

}  // namespace game
