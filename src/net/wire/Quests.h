/*
 * Describes quests in layers. Quest holds the content of a quest, EventQuest wraps it with opening
 * times and entry conditions, and the Player records add what one player has done with it, such as
 * the clear rank. The period records form a separate tree of event type, groups and quests that
 * refers to quests by id. Chapters likewise list ids instead of whole quests. Records that others
 * hold are declared before their holders.
 */
#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

// A character that comes with the quest, along with its levels and weapon. A single skill level
// stands for the character, where SupportCharacter has three.
struct QuestNpc {
    RECORD(QuestNpc);
    int64_t id = 0;
    int characterId = 0;
    int characterLevel = 0;
    int characterLimitBreak = 0;
    int characterSkillLevel = 0;
    int weaponId = 0;
    int weaponLevel = 0;
    int weaponSkillLevel = 0;
};

// The content of a quest: its look and music, stamina, rewards, waves and story parts. Nothing
// here depends on the player; that part is in the records that hold a Quest by Ref.
struct Quest {
    RECORD(Quest);
    int id = 0;
    int category = 0;
    std::string name;
    int bgId = 0;
    int warn = 0;
    std::string bgmCue;
    std::string lastBgmCue;
    int mainFlg = 0;
    int isHideElement = 0;
    int stamina = 0;
    int section = 0;
    int typeIconId = 0;
    int rewardMoney = 0;
    int rewardUserExp = 0;
    int rewardCharacterExp = 0;
    int rewardFriendshipExp = 0;
    int retryLimit = 0;
    int loserBattle = 0;
    // Gold and gems are 64 bits wide, as in Player and QuestReward, while the item amounts below
    // are ints. Copying them into an int could lose the upper part.
    int64_t gold1 = 0;
    int64_t gem1 = 0;
    // Up to three items, paired by number: itemId2 goes with amount2.
    int itemId1 = 0;
    int amount1 = 0;
    int itemId2 = 0;
    int amount2 = 0;
    int itemId3 = 0;
    int amount3 = 0;
    int waveId1 = 0;
    int waveId2 = 0;
    int waveId3 = 0;
    int waveId4 = 0;
    int waveId5 = 0;
    int advOnly = 0;
    int advId1 = 0;
    int advId2 = 0;
    int advId3 = 0;
    bool isNpcOnly = false;
    Records<QuestNpc> questNpcs;
    int storeReview = 0;
    // Goes with ex2Amount, despite the different place of the 2 in the name.
    int exId2 = 0;
    int ex2Amount = 0;
};

// The rewards of a quest: two currencies, up to three numbered items, a room object and a weapon.
// Apart from the currencies, an id is followed by its own amount.
struct QuestReward {
    RECORD(QuestReward);
    int64_t gold = 0;
    int64_t gem = 0;
    int itemId1 = 0;
    int amount1 = 0;
    int itemId2 = 0;
    int amount2 = 0;
    int itemId3 = 0;
    int amount3 = 0;
    int roomObjectId = 0;
    int roomObjectAmount = 0;
    int weaponId = 0;
    int weaponAmount = 0;
};

/// A chapter with its quests as numbered fields; see QuestChapterArray for the form in use.
struct QuestChapter {
    RECORD(QuestChapter);
    int id = 0;
    int difficulty = 0;
    std::string name;
    // Counting starts at 0, so questId40 is the forty-first id. Being separate members, the ids
    // cannot be reached by index, unlike those in QuestChapterArray::questIds.
    int questId0 = 0;
    int questId1 = 0;
    int questId2 = 0;
    int questId3 = 0;
    int questId4 = 0;
    int questId5 = 0;
    int questId6 = 0;
    int questId7 = 0;
    int questId8 = 0;
    int questId9 = 0;
    int questId10 = 0;
    int questId11 = 0;
    int questId12 = 0;
    int questId13 = 0;
    int questId14 = 0;
    int questId15 = 0;
    int questId16 = 0;
    int questId17 = 0;
    int questId18 = 0;
    int questId19 = 0;
    int questId20 = 0;
    int questId21 = 0;
    int questId22 = 0;
    int questId23 = 0;
    int questId24 = 0;
    int questId25 = 0;
    int questId26 = 0;
    int questId27 = 0;
    int questId28 = 0;
    int questId29 = 0;
    int questId30 = 0;
    int questId31 = 0;
    int questId32 = 0;
    int questId33 = 0;
    int questId34 = 0;
    int questId35 = 0;
    int questId36 = 0;
    int questId37 = 0;
    int questId38 = 0;
    int questId39 = 0;
    int questId40 = 0;
};

/// A chapter with its quests as an array.
struct QuestChapterArray {
    RECORD(QuestChapterArray);
    int id = 0;
    int difficulty = 0; ///< A QuestDefine::eDifficulty.
    int part = 0;
    std::string name;
    Array<int> questIds;
    int trialQuestId = 0;
    int collectQuestId = 0;
    // Optional, so a chapter can come without this date.
    std::optional<DateTime> newDispEndAt;
};

// A reduction of stamina for some quests during a stretch of time. The record tells where and when
// it applies, but has no member for its size.
struct QuestStaminaReduction {
    RECORD(QuestStaminaReduction);
    int questCategory = 0;
    int targetId = 0;
    int difficulty = 0; ///< A QuestDefine::eDifficulty.
    DateTime startAt;
    DateTime endAt;
};

// A quest together with the player's clear rank on it.
struct PlayerQuest {
    RECORD(PlayerQuest);
    Ref<Quest> quest;
    int clearRank = 0;
};

// Like PlayerQuest, for a quest that belongs to a character, with a mark for having been read.
struct PlayerCharacterQuest {
    RECORD(PlayerCharacterQuest);
    Ref<Quest> quest;
    int characterId = 0;
    int isRead = 0;
    int clearRank = 0;
};

// Like PlayerQuest, for a quest that belongs to an offer. The members offerId, titleType and
// category bear the same names as in PlayerOffer.
struct PlayerOfferQuest {
    RECORD(PlayerOfferQuest);
    Ref<Quest> quest;
    int offerId = 0;
    int titleType = 0;
    int category = 0;
    int isRead = 0;
    int isOrder = 0;
    int clearRank = 0;
};

/// A quest of an event: when it is open and which parties may enter (the `ex` conditions).
struct EventQuest {
    RECORD(EventQuest);
    int id = 0;
    int eventType = 0;
    int groupId = 0;
    std::string groupName;
    int groupSkip = 0;
    int mapFlg = 0;
    int tradeGroupId = 0;
    int chestId = 0;
    Ref<Quest> quest;
    DateTime startAt;
    DateTime endAt;
    // Optional, unlike startAt and endAt, so an event without this later time is told apart from
    // one that has it.
    std::optional<DateTime> lossTimeEndAt;
    int orderLimit = 0;
    int freq = 0; ///< An eEventQuestFreqType.
    int interval = 0;
    int month = 0;
    int day = 0;
    // One member for each day of the week, Sunday first; exSun further down is not one of them.
    int sun = 0;
    int mon = 0;
    int tue = 0;
    int wed = 0;
    int thu = 0;
    int fri = 0;
    int sat = 0;
    Array<int> condEventQuestIds;
    int exTitle = 0;
    int exName = 0;
    int exRarity = 0;
    int exCost = 0;
    int exFire = 0;
    int exWater = 0;
    int exEarth = 0;
    int exWind = 0;
    int exMoon = 0;
    int exSun = 0;
    int exFighter = 0;
    int exMagician = 0;
    int exPriest = 0;
    int exKnight = 0;
    int exAlchemist = 0;
};

// An event quest with the player's own counts on it. The quest content lies two steps down,
// through eventQuest and then its quest. The order counts are here, while orderLimit is in
// EventQuest.
struct PlayerEventQuest {
    RECORD(PlayerEventQuest);
    Ref<EventQuest> eventQuest;
    int clearRank = 0;
    int orderTotal = 0;
    int orderDaily = 0;
    int chestCostItemId = 0;
    int chestCostItemAmount = 0;
    int64_t pointEventId = 0;
    int isRead = 0;
};

// One quest of a period group, given by ids alone; its name, rewards and the like have to be
// looked up by those ids.
struct EventQuestPeriodGroupQuest {
    RECORD(EventQuestPeriodGroupQuest);
    int questId = 0;
    int eventQuestId = 0;
    Array<int> condEventQuestIds;
    DateTime startAt;
    DateTime endAt;
    bool unlocked = false;
};

// A group of event quests. Its times and its unlocked flag are separate from those of the quests
// inside, so the two levels can differ.
struct EventQuestPeriodGroup {
    RECORD(EventQuestPeriodGroup);
    int groupId = 0;
    DateTime startAt;
    DateTime endAt;
    bool unlocked = false;
    Records<EventQuestPeriodGroupQuest> eventQuestPeriodGroupQuests;
};

// The top of the period tree, for one event type. For a single quest there are three pairs of
// startAt and endAt to consider: its own, its group's and this one.
struct EventQuestPeriod {
    RECORD(EventQuestPeriod);
    int eventType = 0;
    DateTime startAt;
    DateTime endAt;
    std::optional<DateTime> lossTimeEndAt;
    Records<EventQuestPeriodGroup> eventQuestPeriodGroups;
};

/// A quest group that no longer shows the new mark.
struct PlayerReadGroup {
    RECORD(PlayerReadGroup);
    int groupId = 0;
    int eventType = 0;
};

// The points just gained in a point event, and the player's total.
struct PointEventResult {
    RECORD(PointEventResult);
    int64_t playerGainedPoint = 0;
    int64_t playerTotalPoint = 0;
};

// A reward tied to a number of points in a point event. Mind that point is that number, while
// contentAmount is how much is given.
struct PointEventTotalReward {
    RECORD(PointEventTotalReward);
    int64_t id = 0;
    int64_t pointEventId = 0;
    int64_t point = 0;
    int contentType = 0;
    int contentId = 0;
    int contentAmount = 0;
};

} // namespace WWWTypes
