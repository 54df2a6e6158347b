#pragma once

namespace QuestDefine {

inline constexpr int DIFFICULTY_NUM = 3;

inline constexpr int NOT_EVENT_TYPE = -1;
inline constexpr int DAYOFWEEK_EVENT_TYPE = 0;
inline constexpr int CHALLENGE_EVENT_TYPE = 1;
inline constexpr int WRITER_EVENT_TYPE = 2;

// The two parts of the main story.
inline constexpr int PART_1 = 0;
inline constexpr int PART_2 = 1;

enum class eClearRank { None, Star1, Star2, StarMax, Num };

enum class eDifficulty { Normal, Hard, Star, Num };

enum class eGroupClearRank { None, Clear, Complete };

/// What the check before an order finds.
enum class eQuestLogAddResult { Success, StaminaIsShort, KeyItemIsShort, AnyExConditionError };

/// What the server says to an order.
enum class eReturnLogAdd {
    Success,
    StaminaIsShort,
    QuestOutOfPerod,
    QuestOrderLimit,
    ItemIsShort,
    MoreStaminaNeededThanExpected,
    Unknown
};

/// The path through the quest screens that a selection follows.
enum class eUICategory { None, Chapter, Event, Chara, Offer };

} // namespace QuestDefine

/// How often an event quest recurs.
enum class eEventQuestFreqType { None, EveryYear, Monthly, Weekly, EveryDay };
