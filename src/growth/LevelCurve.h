#pragma once

/// The arithmetic that characters, weapons, skills and friendships share. Each keeps its experience as a total since
/// level 1, and has a table of what each level needs.
class LevelCurve {
public:
    struct Reached {
        int lv = 1;
        /// The part of the total that counts: what passes the cap, or the end of the table, is dropped.
        int64_t exp = 0;
    };

    /// `nextExpOf` gives what leads from a level to the next, and 0 where the table ends.
    explicit LevelCurve(std::function<int(int)> nextExpOf) : m_NextExpOf(std::move(nextExpOf)) {}

    int NextExp(int lv) const { return m_NextExpOf(lv); }
    Reached Reach(int64_t totalExp, int maxLv = INT32_MAX) const;
    /// Never negative.
    int64_t ExpWithin(int lv, int64_t totalExp) const;

private:
    std::function<int(int)> m_NextExpOf;
};
