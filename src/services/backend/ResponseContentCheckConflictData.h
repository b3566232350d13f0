#pragma once

#include <string>
#include <tuple>

#include "engine/json/Field.h"
#include "src/services/backend/LoginConflictType.h"

namespace game {

// What the account bound elsewhere holds, so the player can choose which side to keep.
struct ResponseContentCheckConflictData {
  LoginConflictType ConflictType = LoginConflictType::None;
  std::string GUID;
  std::string Inventory;

  static constexpr auto Fields() {
    using D = ResponseContentCheckConflictData;
    return std::make_tuple(engine::Field("ConflictType", &D::ConflictType),
                           engine::Field("GUID", &D::GUID),
                           engine::Field("Inventory", &D::Inventory));
  }
};

}  // namespace game
