#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/resources/Texture2D.h"

namespace vantu {

// The art of the skinable obstacles' 31 looks, made in code in the game's toy look: one template
// per look, "Prefabs/_Level/Skinable/<Prefix><Value>", whose root carries the look's skin
// component with its pieces assigned, the meshes of its pieces under "Meshes/Skinable/", and the
// few materials and repeating textures under "Prefabs/_Level/Skinable/Materials/". Each piece
// that the ball can hit carries its collider, so a sized piece takes its collider along.
//
// What the templates agree on with the skin components: box, crate and slider looks are centred
// on the pivot; walls and spikes stand on it (y up); a hammer's handle reaches one unit along -z
// and its head is a unit piece on its own centre; a propeller's hub is a unit piece on its centre
// and a blade reaches one unit along +z; a barrier's body reaches one unit along +z.
class SkinableArt {
 public:
  struct Files {
    // Resource file paths (relative to the content folder) and their text.
    std::map<std::string, std::string> texts;
    std::map<std::string, std::shared_ptr<engine::Texture2D>> pictures;
  };

  // The same call gives the same files, always.
  static Files Generate();
};

}  // namespace vantu
