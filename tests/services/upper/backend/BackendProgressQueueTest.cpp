// The offline progress queue: the header's numbering and seal, an inactive manager, and an
// activated one against the stand-in server: in order, on every tenth frame but the enqueue
// frame, sent again after 30 s of unscaled time, held by a conflict, deleting what the server
// confirmed, setting aside what cannot be sent, and refusing what it cannot write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Prefs.h"
#include "src/economy/Crypto.h"
#include "src/economy/FileHandler.h"
#include "src/services/backend/BackendProgress.h"
#include "src/services/backend/ResponseContentGetTimeData.h"
#include "src/services/upper/backend/BackendProgressManager.h"
#include "src/services/upper/backend/BackendProgressQueue.h"
#include "tests/services/upper/backend/BackendUpperFixture.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// The time serves as the mark of an upload. It goes into the race and into the inventory text, so
// a test can recognise the upload both in the server's requests and in a queue file. The name
// holds a letter outside ASCII.
BackendProgress Progress(int32_t time) {
  BackendProgress progress;
  progress.race.Track = 4;
  progress.race.UserName = "Zoë";
  progress.race.Time = time;
  progress.userInventory = "sealed inventory " + std::to_string(time);
  return progress;
}

// Two numbers describe the queue: the last file dealt with and how many wait behind it. With 7 and
// 3, files 8, 9 and 10 wait and the next new one is 7 + 3 + 1 = 11.
TEST(BackendProgressQueueHeader, NumbersTheWaitingFiles) {
  BackendProgressQueue queue;
  EXPECT_TRUE(queue.IsEmpty());
  EXPECT_EQ(queue.NextToDequeue(), -1);
  // Numbering starts at 1, since an empty header has 0 for both numbers. The -1 above means that
  // nothing waits.
  EXPECT_EQ(queue.NextToEnqueue(), 1);
  queue.lastProcessedFile = 7;
  queue.filesCount = 3;
  EXPECT_EQ(queue.ToArray(), (std::vector<int32_t>{8, 9, 10}));
  EXPECT_EQ(queue.GetLength(), 3);
  EXPECT_EQ(queue.NextToEnqueue(), 11);
  EXPECT_EQ(queue.NextToDequeue(), 8);
  // Removing one moves the last processed number to 8 and the count to 2. The end of the queue
  // stays where it was, so the file added next still gets 11.
  queue.DequeueOne();
  EXPECT_EQ(queue.ToArray(), (std::vector<int32_t>{9, 10}));
  queue.EnqueueOne();
  EXPECT_EQ(queue.ToArray(), (std::vector<int32_t>{9, 10, 11}));
  queue.Clear();
  EXPECT_TRUE(queue.IsEmpty());
  // Removing from an empty queue must leave the last processed number alone, otherwise the next
  // file would skip a number.
  queue.DequeueOne();
  EXPECT_EQ(queue.lastProcessedFile, 0) << "nothing to dequeue";
}

// The manager is created but not activated, so each test chooses when the queue starts to work, or
// leaves it inactive.
class ProgressQueue : public testing::BackendUpperFixture {
 protected:
  void SetUp() override {
    BackendUpperFixture::SetUp();
    backend = MakeBackend();
    manager = engine::GameObject::Create("Progress")->AddComponent<BackendProgressManager>();
    folder = BackendProgressManager::FolderPath();
  }

  // Lists the race times of the progress uploads the server received, in order of arrival. An
  // upload that was sent twice appears twice, which the tests use to see repeats.
  std::vector<int32_t> SentTimes() {
    std::vector<int32_t> times;
    for (const Json& request : stub.Requests()) {
      // Other requests, such as those for the time or the inventory, reach the same server and
      // have no race in this place.
      if (!request["path"].get<std::string>().ends_with("api/saveprogress")) continue;
      times.push_back(
          Json::parse(request["body"].get<std::string>())["OperationData"]["Race"]["Time"]
              .get<int32_t>());
    }
    return times;
  }
  engine::HttpClient& http() { return engine.GetOrAddSystem<engine::HttpClient>(); }
  // An upload in flight still counts as waiting until the server confirms it, so a length of 0
  // means that nothing is left to send or to confirm.
  bool Drained() {
    return RunUntil([&] { return manager->GetProgressQueueLength() == 0; });
  }

  Backend* backend = nullptr;
  BackendProgressManager* manager = nullptr;
  fs::path folder;
};

TEST_F(ProgressQueue, TheHeaderIsStoredSealedAndABrokenSealIsNotTaken) {
  BackendProgressQueue stored;
  stored.lastProcessedFile = 7;
  stored.filesCount = 3;
  stored.Save();
  BackendProgressQueue loaded;
  loaded.Load();
  EXPECT_TRUE(loaded.isValid);
  EXPECT_EQ(loaded.ToArray(), (std::vector<int32_t>{8, 9, 10}));

  struct Case {
    const char* name;
    std::string text;
  };
  // The list is built once, before the loop, so the first case copies the good header before the
  // loop overwrites it. One added character breaks the seal. The second text passes its seal but
  // is an array, not a header.
  for (const Case& c : {Case{"edited", engine::Prefs::GetString(BackendProgressQueue::ppKey) + "0"},
                        Case{"sealed but not a header", Crypto::ConvertToSecuredText("[7,3]")}}) {
    SCOPED_TRACE(c.name);
    engine::Prefs::SetString(BackendProgressQueue::ppKey, c.text);
    BackendProgressQueue header;
    header.Load();
    EXPECT_FALSE(header.isValid);
    // A refused header must leave both numbers at 0, not half of what it read.
    EXPECT_EQ(header.lastProcessedFile, 0);
    EXPECT_EQ(header.filesCount, 0);
  }
}

TEST_F(ProgressQueue, AnInactiveManagerDoesNothing) {
  // Init alone does not start the queue; ActivateQueue does. Each call below must therefore leave
  // no request, no folder and no stored header.
  manager->Init(backend);
  EXPECT_FALSE(manager->IsInitialized());
  EXPECT_FALSE(manager->AddProgress(Progress(1)));
  EXPECT_EQ(manager->GetProgressQueueLength(), 0);
  manager->SetQueueProcessingEnabled(true);
  manager->SaveInventory("inventory");
  Advance(2);
  EXPECT_TRUE(stub.Requests().empty());
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_FALSE(engine::Prefs::HasKey(BackendProgressQueue::ppKey));
}

TEST_F(ProgressQueue, SendsInOrderOnTheTenthFramesButTheEnqueueFrame) {
  manager->ActivateQueue(*backend);
  // The next frame is number 30, a tenth frame, on which the queue would send if the upload had
  // not been added in that same frame.
  engine.SetFrameCount(29);
  // Enqueued during frame 30, before its late update.
  struct Enqueuer : engine::Component {
    BackendProgressManager* target = nullptr;
    void Update() override {
      if (engine::Time::FrameCount() == 30) target->AddProgress(Progress(1));
    }
  };
  engine::GameObject::Create("Enqueuer")->AddComponent<Enqueuer>()->target = manager;
  engine.RunFrame();
  EXPECT_EQ(engine::Time::FrameCount(), 30u);
  EXPECT_EQ(manager->GetProgressQueueLength(), 1);
  EXPECT_FALSE(manager->IsProcessingQueueItem()) << "not in the frame it was enqueued";
  // Frames 31 to 39 pass without sending; frame 40 is the next multiple of ten.
  for (int i = 0; i < 9; ++i) engine.RunFrame();
  EXPECT_FALSE(manager->IsProcessingQueueItem()) << "frame 39";
  engine.RunFrame();
  EXPECT_TRUE(manager->IsProcessingQueueItem()) << "frame 40";

  // These two are added while the first is in flight, so they have to wait behind it and keep
  // their order.
  ASSERT_TRUE(manager->AddProgress(Progress(2)));
  ASSERT_TRUE(manager->AddProgress(Progress(3)));
  ASSERT_TRUE(Drained());
  EXPECT_EQ(SentTimes(), (std::vector<int32_t>{1, 2, 3}));
  for (int number : {1, 2, 3}) EXPECT_FALSE(fs::exists(folder / std::to_string(number)));
  BackendProgressQueue header;
  header.Load();
  // The last processed number stays at 3 when the queue runs empty, so numbers are not used again
  // and the next file would be 4.
  EXPECT_EQ(header.lastProcessedFile, 3);
  EXPECT_EQ(header.filesCount, 0);
}

TEST_F(ProgressQueue, AFileIsSealedAndAnUnconfirmedUploadIsSentAgainAfter30Seconds) {
  manager->ActivateQueue(*backend);
  ASSERT_TRUE(manager->AddProgress(Progress(5)));
  const std::optional<std::string> file = FileHandler::LoadFile(folder.string(), "1");
  ASSERT_TRUE(file);
  std::string json;
  ASSERT_TRUE(Crypto::ConvertFromSecuredText(*file, json));
  EXPECT_EQ(Json::parse(json)["userInventory"], "sealed inventory 5");

  stub.Next("status500", 0, 1, "saveprogress");
  ASSERT_TRUE(RunUntil([&] { return stub.Requests().size() == 1; }));
  // The failed request has to be finished before the time is moved on, so that the wait below
  // starts from a settled state.
  ASSERT_TRUE(RunUntil([&] { return http().InFlightCount() == 0; }));
  Advance(1);  // the answer has arrived: no data, so the upload stays in flight
  EXPECT_TRUE(manager->IsProcessingQueueItem());
  EXPECT_EQ(manager->GetProgressQueueLength(), 1);
  // 1 s and 28.5 s make 29.5 s, just short of the limit. One more second makes 30.5 s, and the
  // same file is sent again.
  Advance(28.5);
  EXPECT_EQ(SentTimes().size(), 1u) << "29.5 s after sending";
  Advance(1);
  ASSERT_TRUE(Drained());
  EXPECT_EQ(SentTimes(), (std::vector<int32_t>{5, 5}));
  // The file stays on disk until the server confirms the upload, so it goes only after the second
  // sending.
  EXPECT_FALSE(fs::exists(folder / "1"));
}

TEST_F(ProgressQueue, AConflictHoldsTheQueueUntilSolved) {
  signIn->SignIn("acct-1", "Roller");
  Backend* other = MakeBackend();
  // The outer optional tells whether an answer has come, the inner one whether the answer carried
  // data. The waits below look only at the outer one.
  std::optional<std::optional<ResponseContentGetTimeData>> time;
  other->GetTime(Keep(time));
  ASSERT_TRUE(RunUntil([&] { return time.has_value(); }));
  // This install's first answer finds the account bound to the other one.
  time.reset();
  backend->GetTime(Keep(time));
  ASSERT_TRUE(RunUntil([&] { return time.has_value(); }));
  ASSERT_TRUE(backend->HaveUserConflict());

  manager->ActivateQueue(*backend);
  // A conflict stops the sending, not the storing: the upload is accepted and waits in its file.
  ASSERT_TRUE(manager->AddProgress(Progress(9)));
  manager->SaveInventory("inventory");
  Advance(2);
  EXPECT_TRUE(SentTimes().empty());
  backend->SolveConflict(LoginConflictType::DeviceChange, true);
  ASSERT_TRUE(Drained());
  EXPECT_EQ(SentTimes(), (std::vector<int32_t>{9}));
  // The inventory handed over during the conflict was dropped, not held back, since even after the
  // solution no request for it appears.
  for (const Json& request : stub.Requests()) {
    EXPECT_FALSE(request["path"].get<std::string>().ends_with("api/saveinventory"));
  }
}

TEST_F(ProgressQueue, AFileThatCannotBeSentIsSetAsideAndSkipped) {
  manager->ActivateQueue(*backend);
  // With processing switched off the four files stay where they are, so three of them can be
  // damaged before the queue reads them.
  manager->SetQueueProcessingEnabled(false);
  for (int32_t time : {1, 2, 3, 4}) ASSERT_TRUE(manager->AddProgress(Progress(time)));
  // The three kinds of damage are a broken seal, a missing file, and a good seal around JSON that
  // breaks off.
  temp.Write("Progress/1", FileHandler::LoadFile(folder.string(), "1").value() + "0");
  fs::remove(folder / "2");
  temp.Write("Progress/3", Crypto::ConvertToSecuredText("{\"race\":"));
  engine::LogCapture log;
  manager->SetQueueProcessingEnabled(true);
  ASSERT_TRUE(Drained());
  EXPECT_EQ(SentTimes(), (std::vector<int32_t>{4}));
  EXPECT_TRUE(fs::exists(folder / "1.unreadable"));
  EXPECT_TRUE(fs::exists(folder / "3.unreadable"));
  // A missing file leaves nothing to set aside, so only its number is passed over.
  EXPECT_FALSE(fs::exists(folder / "2.unreadable"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "queue file 1 does not pass its seal; kept as 1.unreadable; skipped"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "queue file 2 is missing; skipped"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "queue file 3 does not read; kept as 3.unreadable; skipped"));
  BackendProgressQueue header;
  header.Load();
  // Skipped files count as processed, or the first damaged one would block the good one behind it.
  EXPECT_EQ(header.lastProcessedFile, 4);
}

TEST_F(ProgressQueue, WhatCannotBeWrittenIsRefusedAndWhatIsThereIsKept) {
  manager->ActivateQueue(*backend);
  manager->SetQueueProcessingEnabled(false);
  // A header that lost its seal counts from 1 again, over a file still there.
  temp.Write("Progress/1", "an upload of before");
  // The new header hands out number 1, where a file already lies. That file is moved aside before
  // the new one takes its name, so its content is kept.
  ASSERT_TRUE(manager->AddProgress(Progress(1)));
  EXPECT_EQ(FileHandler::LoadFile(folder.string(), "1.unreadable"), "an upload of before");
  std::string json;
  EXPECT_TRUE(Crypto::ConvertFromSecuredText(*FileHandler::LoadFile(folder.string(), "1"), json));

  // A plain file now has the folder's name, so nothing can be written below it. This makes the
  // write fail without touching permissions.
  fs::remove_all(folder);
  temp.Write("Progress", "a file where the folder goes");
  engine::LogCapture log;
  EXPECT_FALSE(manager->AddProgress(Progress(2)));
  // The refused upload must not be counted, neither in memory nor in the stored header, or the
  // queue would later look for a file 2 that was not written.
  EXPECT_EQ(manager->GetProgressQueueLength(), 1);
  BackendProgressQueue header;
  header.Load();
  EXPECT_EQ(header.filesCount, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not write queue file 2"));
}

TEST_F(ProgressQueue, TheInventoryGoesStraightOnlyWhileNothingWaits) {
  manager->ActivateQueue(*backend);
  manager->SaveInventory("inventory-1");
  // The first save has to finish, so that a busy backend cannot be the reason why the second one
  // is not sent.
  ASSERT_TRUE(RunUntil([&] { return !backend->IsBusy(); }));
  manager->SetQueueProcessingEnabled(false);
  ASSERT_TRUE(manager->AddProgress(Progress(1)));
  manager->SaveInventory("inventory-2");
  Advance(1);
  const Json requests = stub.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(Json::parse(requests[0]["body"].get<std::string>())["OperationData"]["Inventory"],
            "inventory-1");

  // Clearing removes the stored header and the files but leaves the folder itself, which is_empty
  // needs in order to answer.
  BackendProgressManager::ClearProgressQueue();
  EXPECT_FALSE(engine::Prefs::HasKey(BackendProgressQueue::ppKey));
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace game
