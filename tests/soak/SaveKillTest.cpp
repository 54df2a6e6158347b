// A program killed at any moment of a save loses that save and nothing before it.
#include "data/save/AccessSaveData.h"
#include "data/save/LocalSaveData.h"
#include "data/save/OfflineSaveData.h"
#include "platform/device/Files.h"
#include "soak/Soak.h"
#include "support/TestDevice.h"
#include "ui/widgets/filter/UISettings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Long enough to land anywhere in a few saves, the first opening of the key included.
constexpr int MAX_LIFE_MICROSECONDS = 20'000;

/// Saves over and over in a child, kills it at a random moment, and looks at what a new start finds; `mark` gives a
/// record the number that tells it apart, and `markOf` finds that number again, or -2 in a record whose parts
/// disagree.
template <class Save>
void KillWhileSaving(void (*mark)(Save&, int), int (*markOf)(Save&)) {
    const auto store = [&](int value) {
        Save save;
        mark(save, value);
        return save.Save();
    };
    const auto stored = [&] {
        Save save;
        return save.Load() ? markOf(save) : -1;
    };
    // As in the game, the writer takes each save to the disk on its own thread, so that a kill can find saves handed
    // to it and not yet on the disk.
    const BackgroundWrites background;
    const uint64_t seed = Soak::Seed();
    SCOPED_TRACE(Soak::Replay(seed));
    Soak::Mutator random(seed);
    ASSERT_TRUE(store(0));
    int last = 0;
    const int64_t kills = Soak::Rounds(30, 1000);
    for (int64_t round = 0; round < kills; ++round) {
        // What this process found is on the disk before the child writes beside it.
        Files::WaitForWrites();
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(finished[0]);
            // Each mark is told only once its save has returned.
            for (int value = last + 1; store(value) && write(finished[1], &value, sizeof value) > 0;) {
                ++value;
            }
            _exit(1);
        }
        close(finished[1]);
        usleep(random.Pick(0, MAX_LIFE_MICROSECONDS));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(finished[0], &last, sizeof last) > 0) {
        }
        close(finished[0]);

        const int found = stored();
        ASSERT_TRUE(found == last || found == last + 1) << "kill " << round << " found " << found << " after " << last;
        last = found;
    }
}

/// A save whose whole record is one number.
template <class Save, int& (*Mark)(Save&)>
void KillWhileSaving() {
    KillWhileSaving<Save>([](Save& save, int value) { Mark(save) = value; }, [](Save& save) { return Mark(save); });
}

int& ConfirmedVer(AccessSaveData& save) {
    return save.ConfirmedVer();
}

int& Level(OfflineSaveData& save) {
    return save.GetUserData()->Lv();
}

TEST(KilledWhileSaving, TheCredentialsLoseOnlyTheSaveInProgress) {
    KillWhileSaving<AccessSaveData, ConfirmedVer>();
}

/// The settings are saved after each change of the battle's options or of a list's filter: every save here changes
/// both, and what a new start finds is one whole record.
TEST(KilledWhileSaving, TheSettingsLoseOnlyTheSaveInProgress) {
    KillWhileSaving<LocalSaveData>(
        [](LocalSaveData& save, int value) {
            save.SelectedPartyIndex() = value;
            save.BattleAutoMode() = value % 2 == 1;
            save.BattleUseSkillInAuto() = value % 3 == 0;
            save.SetBattleSpeedLv(LocalSaveData::eBattleSpeedLv::PL, value);
            save.UIFilterParams() = std::vector<UIFilterParam>(UISettings::USING_TYPE_FILTER_NUM, UIFilterParam(value));
        },
        [](LocalSaveData& save) {
            const int value = save.SelectedPartyIndex();
            LocalSaveData expected;
            expected.SetBattleSpeedLv(LocalSaveData::eBattleSpeedLv::PL, value);
            const bool isWhole =
                save.BattleAutoMode() == (value % 2 == 1) && save.BattleUseSkillInAuto() == (value % 3 == 0) &&
                save.GetBattleSpeedLv(LocalSaveData::eBattleSpeedLv::PL) ==
                    expected.GetBattleSpeedLv(LocalSaveData::eBattleSpeedLv::PL) &&
                save.UIFilterParams().size() == UISettings::USING_TYPE_FILTER_NUM &&
                std::ranges::all_of(save.UIFilterParams(), [&](const UIFilterParam& filter) {
                    return std::ranges::all_of(filter.m_BitFlgs, [&](int64_t word) { return word == value; });
                });
            return isWhole ? value : -2;
        });
}

TEST(KilledWhileSaving, ThePlayersRecordsLoseOnlyTheSaveInProgress) {
    KillWhileSaving<OfflineSaveData, Level>();
}

} // namespace
