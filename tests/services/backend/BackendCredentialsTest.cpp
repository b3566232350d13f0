// The backend identity in the preference store: a first start's one id, what is stored and what
// stays in memory, and the login block it makes.
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "src/services/backend/BackendCredentials.h"
#include "tests/services/backend/BackendFixture.h"

namespace game {
namespace {

using Credentials = testing::BackendWorld;

TEST_F(Credentials, AFirstStartUsesOneNewIdAsBothInstallIdsAndStoresItOnlyOnSave) {
  BackendCredentials credentials;
  credentials.Load();
  const BackendCredentials::DebugCredentials first = credentials.DebugGetCredentials();
  EXPECT_FALSE(first.installID.empty());
  // Until a server supplies a remote id, the local one stands in for it, so the two begin equal.
  EXPECT_EQ(first.remoteInstallID, first.installID);
  EXPECT_EQ(first.guid, "");
  EXPECT_FALSE(engine::Prefs::HasKey(BackendCredentials::ppKeyInstallID));

  BackendCredentials again;
  // The store is still empty, so this load makes an id of its own. Equal ids would mean that the
  // first load had written something.
  again.Load();
  EXPECT_NE(again.DebugGetCredentials().installID, first.installID) << "nothing was stored";

  credentials.Save();
  BackendCredentials stored;
  stored.Load();
  EXPECT_EQ(stored.DebugGetCredentials().installID, first.installID);
}

TEST_F(Credentials, FourKeysAreStoredTheVersionAndSegmentLiveInMemory) {
  BackendCredentials credentials;
  credentials.Load();
  credentials.SetGUID("U-1");
  // The two install ids get different values, so a save or load that swapped them would fail
  // below.
  credentials.DebugSetInstallID("I-1");
  credentials.SetRemoteInstallID("R-1");
  credentials.SetPlayerName("Zoë");
  credentials.SetSegment(4);
  credentials.SetAppVersion("2.0.1");
  credentials.Save();
  EXPECT_EQ(engine::Prefs::GetString("UserGUID"), "U-1");
  EXPECT_EQ(engine::Prefs::GetString("UserInstallID"), "I-1");
  EXPECT_EQ(engine::Prefs::GetString("UserRemoteInstallID"), "R-1");
  EXPECT_EQ(engine::Prefs::GetString("UserPlayerName"), "Zoë");

  // A separate object holds nothing from the setters above, so what it reads came from the store.
  // Segment and version therefore fall back to 0 and empty, and must be set again after each
  // start.
  BackendCredentials loaded;
  loaded.Load();
  const BackendCredentials::DebugCredentials read = loaded.DebugGetCredentials();
  EXPECT_EQ(read.guid, "U-1");
  EXPECT_EQ(read.installID, "I-1");
  EXPECT_EQ(read.remoteInstallID, "R-1");
  EXPECT_EQ(read.playerName, "Zoë");
  EXPECT_EQ(read.segment, 0);
  EXPECT_EQ(read.appVersion, "");
}

TEST_F(Credentials, TheLoginBlockCarriesTheInstallIdAndTheSignedInAccount) {
  BackendCredentials credentials;
  credentials.Load();
  credentials.SetGUID("U-1");
  credentials.DebugSetInstallID("I-1");
  credentials.SetRemoteInstallID("R-1");
  credentials.SetSegment(4);
  credentials.SetAppVersion("2.0.1");
  // Nobody is signed in yet, so the account field is empty.
  EXPECT_EQ(credentials.GetBackendLoginData().GameCenterId, "");

  struct Case {
    const char* accountId;
    const char* expected;
  };
  // The order matters: "1000" comes after a usable id, so the empty result also shows that the
  // earlier account does not linger.
  for (const Case& c : {Case{"acct-7", "acct-7"}, Case{"1000", ""}}) {
    signIn->SignIn(c.accountId, "Roller");
    // The credentials are not loaded again between rows, so the account is looked up when the
    // block is built.
    const BackendLoginData login = credentials.GetBackendLoginData();
    EXPECT_EQ(login.GameCenterId, c.expected) << c.accountId;
    EXPECT_EQ(login.GUID, "U-1");
    // The block carries the local id I-1, not the remote R-1.
    EXPECT_EQ(login.InstallID, "I-1");
    EXPECT_EQ(login.Segment, 4);
    EXPECT_EQ(login.AppVersion, "2.0.1");
    EXPECT_EQ(credentials.DebugGetCredentials().gameCenterID, c.expected);
  }
}

}  // namespace
}  // namespace game
