#pragma once

#include <string>
#include <vector>

#include "src/foundation/VantuSphereModels.h"

namespace engine {
struct ComponentType;
}

namespace game {

// The skin table: which view class a skin's views are. Built on first use; never changes.
class VantuSphereDetails {
 public:
  VantuSphereDetails(VantuSphereModels model, std::string name,
                     const engine::ComponentType& viewType);

  VantuSphereModels model() const { return _model; }
  void model(VantuSphereModels value) { _model = value; }
  const std::string& name() const { return _name; }
  void name(std::string value) { _name = std::move(value); }
  const engine::ComponentType& viewType() const { return *_viewType; }
  void viewType(const engine::ComponentType& value) { _viewType = &value; }

  // The first entry of the model; none for `none` and for values that are no skin.
  static const VantuSphereDetails* GetDetails(VantuSphereModels model);
  // The entry's name (every skin's is empty).
  static std::string GetName(VantuSphereModels model);
  // The model at a random index of the table (the global generator's whole-number draw).
  static VantuSphereModels Debug_GetRandomModel();
  static int detailsCount();
  // The entries in table order.
  static const std::vector<VantuSphereDetails>& details();

 private:
  VantuSphereModels _model;
  std::string _name;
  const engine::ComponentType* _viewType;
};

}  // namespace game
