#pragma once

#include "src/economy/Economy.h"
#include "src/foundation/MediatorManager.h"
#include "src/foundation/SharedData.h"
#include "tests/services/backend/BackendFixture.h"

namespace game::testing {

// The backend's world with the stand-in server, a started economy on a fresh inventory and the
// shared context the flows read.
class BackendUpperFixture : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    economy.Init();
    shared.SetEconomy(&economy);
    shared.SetMediatorManager(MediatorManager::Create());
  }

  Economy economy;
  SharedData shared;
};

}  // namespace game::testing
