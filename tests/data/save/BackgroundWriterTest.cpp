/*
 * Checks that queued file writes reach the disk in order: past a failure, at quit, and when no
 * thread can be started. Writes are entered through GetManager, and a test then runs frames until
 * Inst() is null, the sign that the queue is done and the manager has left.
 */
#include "data/save/SystemFileWriteManager.h"
#include "platform/core/Threads.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "support/RealThreads.h"
#include "support/WorldTest.h"

namespace {

TEST(BackgroundWriter, WritesInOrderPastAFailureAndThenLeaves) {
    const CapturedLog log;
    const std::string path = Device::DataFolder() + "/cache";
    SystemFileWriteManager::GetManager()->EntryFileWrite(path, {1});
    // The first write makes the path a file, so nothing can be written beneath it; the third must
    // still follow.
    SystemFileWriteManager::GetManager()->EntryFileWrite(path + "/under-a-file", {2});
    SystemFileWriteManager::GetManager()->EntryFileWrite(path, {3});

    ASSERT_TRUE(RunUntilInTime([] { return !SystemFileWriteManager::Inst(); }));
    EXPECT_EQ(Files::Read(path), Bytes{3});
    EXPECT_TRUE(log.Has("under-a-file"));
    EXPECT_EQ(World::NodeCount(), 0);
}

TEST(BackgroundWriter, FinishesItsQueueAtQuit) {
    const std::string path = Device::DataFolder() + "/cache";
    SystemFileWriteManager::GetManager()->EntryFileWrite(path + "1", {1});
    // Empty contents must still create a file.
    SystemFileWriteManager::GetManager()->EntryFileWrite(path + "2", {});
    RunFrames();
    World::Quit();
    EXPECT_EQ(Files::Read(path + "1"), Bytes{1});
    EXPECT_EQ(Files::Read(path + "2"), Bytes());
}

TEST(BackgroundWriter, WritesOnTheFramesThreadWhenNoThreadCanBeStarted) {
    const CapturedLog log;
    const std::string path = Device::DataFolder() + "/cache";
    SystemFileWriteManager::GetManager()->EntryFileWrite(path + "1", {1});
    SystemFileWriteManager::GetManager()->EntryFileWrite(path + "2", {2});
    // Set before the frame that would start the thread; only one start is refused.
    Threads::RefuseNext(1);
    RunFrames();
    Threads::RefuseNext(0);
    EXPECT_EQ(Files::Read(path + "1"), Bytes{1}) << "written within the frame";
    ASSERT_TRUE(RunUntilInTime([] { return !SystemFileWriteManager::Inst(); }));
    EXPECT_EQ(Files::Read(path + "2"), Bytes{2}) << "and the next on a thread again";
    EXPECT_EQ(log.Text(), "");
}

} // namespace
