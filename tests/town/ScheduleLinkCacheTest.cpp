/*
 * Sends the day's schedule events on a round trip to disk: the shared manager notes them, the file
 * writer stores them, and a second manager reads them back. The set-up time travels in the same
 * file and lands in the user's field data, so both tests zero it before a read, to tell a restored
 * value from a left-over one. Each read has to follow WaitForWrites, as a write may still be on
 * its way.
 */
#include "data/player/UserDataManager.h"
#include "data/save/SystemFileWriteManager.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"
#include "town/UserFieldCharaData.h"
#include "town/field/schedule/SystemScheduleLinkManager.h"

namespace {

constexpr int MORNING = 1;
constexpr int SLEEP = 6;
constexpr int64_t DAY = 86'400;

class ScheduleLinkCache : public testing::Test {
protected:
    void WaitForWrites() {
        // Each frame waits for the write on its way, as a journey's frames do, so a loaded machine cannot outrun it.
        ASSERT_TRUE(RunUntil([] {
            if (const auto writer = SystemFileWriteManager::Inst()) {
                writer->WaitForDisk();
            }
            return !SystemFileWriteManager::Inst();
        }));
    }

    /// Another run's manager, reading what is on the disk.
    SystemScheduleLinkManager ReadBack() {
        SystemScheduleLinkManager fresh;
        fresh.CreateCashFileName();
        fresh.ReadBackUpFile();
        return fresh;
    }

    std::string Path() const { return Device::DataFolder() + "/" + SystemScheduleLinkManager::CashFileName(); }

    // The field data is reached through the root, and members are initialised in the order they
    // are declared, so this one has to stay above it.
    GameSystem& game = StartGameRoot();
    UserFieldCharaData& field = *game.UserDataMng()->UserFieldChara();
    SystemScheduleLinkManager& links = SystemScheduleLinkManager::GetManager();
};

} // namespace

TEST_F(ScheduleLinkCache, TheDaysEventsAreKeptAcrossALaunchAndForgottenOnTheNextDay) {
    EXPECT_EQ(SystemScheduleLinkManager::CashFileName(), "VFJMb2NhbENhc2guZGF0.www");
    links.ChkUpPlayTime(100 * DAY + 50'000);
    links.SaveActionChara(7, MORNING);
    links.SaveActionChara(8, SLEEP);
    // Noting the same character and event again adds no entry, which is why two keys and not three
    // are read back.
    links.SaveActionChara(7, MORNING);
    EXPECT_TRUE(links.IsActionChara(MORNING)) << "for every character";
    WaitForWrites();
    field.SetScheduleTime(0);
    const SystemScheduleLinkManager read = ReadBack();
    ASSERT_EQ(read.ActionKeys().size(), 2u);
    EXPECT_EQ(read.ActionKeys()[1].m_ManageID, 8);
    EXPECT_EQ(read.ActionKeys()[1].m_ActionKey, SLEEP);
    EXPECT_EQ(field.ScheduleTime(), 100 * DAY + 50'000) << "the set-up time comes back too";

    links.SaveReserveChara(9);
    links.ChkUpPlayTime(100 * DAY + 80'000);
    EXPECT_TRUE(links.IsReserveChara(9)) << "later on the same day, nothing is forgotten";
    // One second into day 101 is enough to forget: the day changes at a multiple of 86,400
    // seconds, not at the schedule's own turn at four.
    links.ChkUpPlayTime(101 * DAY + 1);
    EXPECT_FALSE(links.IsActionChara(MORNING));
    EXPECT_FALSE(links.IsReserveChara(9));
    links.SetReserveIndex(3, 5);
    EXPECT_EQ(links.GetReserveIndex(), 3);
    EXPECT_EQ(links.GetReserveSubIndex(), 5);
}

TEST_F(ScheduleLinkCache, AnAlteredOrCutFileIsIgnoredWhole) {
    links.ChkUpPlayTime(100 * DAY);
    links.SaveActionChara(7, MORNING);
    WaitForWrites();
    const Bytes good = *Files::Read(Path());
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    // The size stands in the first four bytes, lowest first: 0x80 in byte 3 sets its sign bit, and
    // 0x10 in byte 1 makes it at least 4,096.
    const Case cases[] = {
        {"a changed byte", [](Bytes& bytes) { bytes[12] ^= 0x40; }},
        {"a negative size", [](Bytes& bytes) { bytes[3] = 0x80; }},
        {"a size past the end", [](Bytes& bytes) { bytes[1] = 0x10; }},
        {"no body", [](Bytes& bytes) { bytes.resize(6); }},
    };
    for (const Case& c : cases) {
        Bytes bytes = good;
        c.damage(bytes);
        ASSERT_TRUE(Files::Write(Path(), bytes));
        field.SetScheduleTime(0);
        EXPECT_TRUE(ReadBack().ActionKeys().empty()) << c.what;
        EXPECT_EQ(field.ScheduleTime(), 0) << c.what;
    }
}
