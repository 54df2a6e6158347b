// A program killed at any moment of a save loses that save and nothing before it.
#include "data/save/AccessSaveData.h"
#include "data/save/LocalSaveData.h"
#include "data/save/OfflineSaveData.h"
#include "soak/Soak.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Long enough to land anywhere in a few saves, the first opening of the key included.
constexpr int MAX_LIFE_MICROSECONDS = 20'000;

/// Saves over and over in a child, kills it at a random moment, and looks at what a new start finds; `mark` is the
/// number that tells the records apart.
template <class Save>
void KillWhileSaving(int& (*mark)(Save&)) {
    const auto store = [&](int value) {
        Save save;
        mark(save) = value;
        return save.Save();
    };
    const auto stored = [&] {
        Save save;
        return save.Load() ? mark(save) : -1;
    };
    const uint64_t seed = Soak::Seed();
    SCOPED_TRACE(Soak::Replay(seed));
    Soak::Mutator random(seed);
    ASSERT_TRUE(store(0));
    int last = 0;
    const int64_t kills = Soak::Rounds(30, 1000);
    for (int64_t round = 0; round < kills; ++round) {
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

TEST(KilledWhileSaving, TheCredentialsLoseOnlyTheSaveInProgress) {
    KillWhileSaving<AccessSaveData>([](AccessSaveData& save) -> int& { return save.ConfirmedVer(); });
}

TEST(KilledWhileSaving, TheSettingsLoseOnlyTheSaveInProgress) {
    KillWhileSaving<LocalSaveData>([](LocalSaveData& save) -> int& { return save.SelectedPartyIndex(); });
}

TEST(KilledWhileSaving, ThePlayersRecordsLoseOnlyTheSaveInProgress) {
    KillWhileSaving<OfflineSaveData>([](OfflineSaveData& save) -> int& { return save.GetUserData()->Lv(); });
}

} // namespace
