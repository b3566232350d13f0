/*
 * Groups the six materials of a hammer, with a check that all are set, a factory that fills them
 * from one material and the field list that pairs each with its name.
 */
#pragma once

#include <memory>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/resources/Material.h"

namespace game {

// Hammer parts; no theme refers to these.
class MaterialsHammer {
 public:
  std::shared_ptr<engine::Material> body;
  std::shared_ptr<engine::Material> collar;
  std::shared_ptr<engine::Material> face;
  std::shared_ptr<engine::Material> handle;
  std::shared_ptr<engine::Material> handleLink;
  std::shared_ptr<engine::Material> hinge;

  // Every material present.
  bool IsValid() const {
    return body != nullptr && collar != nullptr && face != nullptr && handle != nullptr &&
           handleLink != nullptr && hinge != nullptr;
  }

  // All six members share the one material object, so a change made to it shows on every part. A
  // null default gives a set that IsValid rejects.
  static std::shared_ptr<MaterialsHammer> CreateDefaultInstance(
      const std::shared_ptr<engine::Material>& defaultMaterial) {
    auto set = std::make_shared<MaterialsHammer>();
    set->body = defaultMaterial;
    set->collar = defaultMaterial;
    set->face = defaultMaterial;
    set->handle = defaultMaterial;
    set->handleLink = defaultMaterial;
    set->hinge = defaultMaterial;
    return set;
  }

  // A part added to the class needs an entry here, in IsValid and in CreateDefaultInstance.
  static auto Fields() {
    return std::tuple{engine::Field("body", &MaterialsHammer::body),
                      engine::Field("collar", &MaterialsHammer::collar),
                      engine::Field("face", &MaterialsHammer::face),
                      engine::Field("handle", &MaterialsHammer::handle),
                      engine::Field("handleLink", &MaterialsHammer::handleLink),
                      engine::Field("hinge", &MaterialsHammer::hinge)};
  }
};

}  // namespace game
