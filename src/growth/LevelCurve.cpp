#include "growth/LevelCurve.h"

LevelCurve::Reached LevelCurve::Reach(int64_t totalExp, int maxLv) const {
    Reached reached;
    while (reached.exp < totalExp && reached.lv < maxLv) {
        const int need = NextExp(reached.lv);
        if (need < 1) {
            break;
        }
        if (totalExp - reached.exp < need) {
            reached.exp = totalExp;
            break;
        }
        reached.exp += need;
        ++reached.lv;
    }
    return reached;
}

int64_t LevelCurve::ExpWithin(int lv, int64_t totalExp) const {
    // Levels come from saves and from the server: an absurd one must not cost seconds.
    constexpr int BEYOND_EVERY_TABLE = 10'000;
    for (int passed = 1; passed < std::min(lv, BEYOND_EVERY_TABLE); ++passed) {
        totalExp -= NextExp(passed);
    }
    return std::max<int64_t>(totalExp, 0);
}
