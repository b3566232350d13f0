#pragma once

#include <tuple>

#include "engine/json/Field.h"

namespace game {

// The offline-earnings consent, kept between runs under STORAGE_KEY.
class OfflineEarningsData {
 public:
  static constexpr const char* STORAGE_KEY = "STORED_OE_DATA";

  bool didRequestAuthorisation = false;
  bool hasAuthorisation = false;

  static auto Fields() {
    return std::tuple{
        engine::Field("didRequestAuthorisation", &OfflineEarningsData::didRequestAuthorisation),
        engine::Field("hasAuthorisation", &OfflineEarningsData::hasAuthorisation)};
  }

  // Overwrites the fields the stored text has.
  void Load();
  // Into the store's memory; it reaches disk at the session's next flush.
  void Save() const;
};

}  // namespace game
