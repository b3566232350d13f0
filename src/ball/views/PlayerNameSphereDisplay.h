/*
 * Declares a name display whose text is plain data: a change to playerName reaches the label at
 * the next LateUpdate.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// The player's name floating over a ball view (its template is "SpherePlayerNameDisplay").
class PlayerNameSphereDisplay : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "PlayerNameSphereDisplay";

  engine::Ref<engine::Label> nameLabel;
  engine::Ref<engine::Image> nameBg;
  engine::Ref<engine::Canvas> canvas;
  // Shown until another name is set. Change the name here and not on the label, whose text
  // LateUpdate overwrites.
  std::string playerName = "PlayerName";
  // Handed to SphereDisplayFacing on enabling and again in LateUpdate.
  engine::Ref<engine::Camera> theCamera;

  void OnEnable() override;
  void LateUpdate() override;

  // Pairs string keys with members; changing a key would part the member from data stored under
  // the old one.
  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("nameLabel", &PlayerNameSphereDisplay::nameLabel),
                           engine::Field("nameBg", &PlayerNameSphereDisplay::nameBg),
                           engine::Field("canvas", &PlayerNameSphereDisplay::canvas),
                           engine::Field("playerName", &PlayerNameSphereDisplay::playerName),
                           engine::Field("theCamera", &PlayerNameSphereDisplay::theCamera));
  }
};

}  // namespace game
