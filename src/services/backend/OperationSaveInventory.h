/*
 * Posts the inventory text. It derives from BackendOperation directly, so it takes no response
 * callback and ProcessResponse does nothing with the answer; onFinish is the one callback it has.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/json/Field.h"
#include "src/services/backend/BackendOperation.h"

namespace game {

// Stores the inventory text with the account; no answer data.
class OperationSaveInventory : public BackendOperation {
 public:
  static constexpr std::string_view PATH = "api/saveinventory";

  struct RequestData {
    // Sent as a JSON string value, so the text is escaped and not nested as an object.
    std::string Inventory;

    static constexpr auto Fields() {
      using D = RequestData;
      return std::make_tuple(engine::Field("Inventory", &D::Inventory));
    }
  };

  OperationSaveInventory(const std::string& baseAddress, BackendLoginData login,
                         const RequestData& data)
      : BackendOperation(baseAddress, PATH, std::move(login)) {
    SetRequestData(data);
  }
};

}  // namespace game
