#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The art of the ball skins, made in code: for every skin folder and "Generic", the three part
// templates "Prefabs/_Spheres/<Folder>/Tire_5", "Body_5" and "Core_5". The tire carries what
// rolls (patterns, seams), body and core what stays upright (faces, ears, stems, visors). The
// skins that do more find their pieces exactly where their views look: the skull's and the
// pumpkin's particles as the body's first child, the bomb's fuse and sparks as the tire's two
// children, Bling's spinner, the bunny's and the turkey's spring-bone chains and the wrecking
// ball's separately simulated chain below the tire's first child, the rings under the ring skin's
// body, the sticker painter beside the road-trip tire's two faces, the cop's lamp.
// A part is built the first time its template is loaded; the same part is the same mesh always.
class SkinArt {
 public:
  SkinArt() = delete;

  // Registers the 171 part templates (idempotent).
  static void Register();
  // Every skin folder in model order, then "Generic".
  static const std::vector<std::string>& Folders();
  // Fills a part's template root; false for a folder or part without art.
  static bool Build(std::string_view folder, std::string_view part, engine::GameObject& root);
};

}  // namespace game
