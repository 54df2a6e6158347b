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

int& Mark(AccessSaveData& save) {
    return save.ConfirmedVer();
}
int& Mark(LocalSaveData& save) {
    return save.SelectedPartyIndex();
}
int& Mark(OfflineSaveData& save) {
    return save.GetUserData()->Lv();
}

template <class Save>
class KilledWhileSaving : public testing::Test {
protected:
    static bool Store(int mark) {
        Save save;
        Mark(save) = mark;
        return save.Save();
    }

    /// -1 when a new start finds no record.
    static int Stored() {
        Save save;
        return save.Load() ? Mark(save) : -1;
    }
};

using Saves = testing::Types<AccessSaveData, LocalSaveData, OfflineSaveData>;
TYPED_TEST_SUITE(KilledWhileSaving, Saves);

TYPED_TEST(KilledWhileSaving, LosesOnlyTheSaveInProgress) {
    const uint64_t seed = Soak::Seed();
    SCOPED_TRACE(Soak::Replay(seed));
    Soak::Mutator random(seed);
    ASSERT_TRUE(this->Store(0));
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
            for (int mark = last + 1; this->Store(mark) && write(finished[1], &mark, sizeof mark) > 0;) {
                ++mark;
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

        const int found = this->Stored();
        ASSERT_TRUE(found == last || found == last + 1) << "kill " << round << " found " << found << " after " << last;
        last = found;
    }
}

} // namespace
