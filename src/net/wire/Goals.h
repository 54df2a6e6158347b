/*
 * Holds the data on what a player is asked to do and what comes of it: missions, offers, profile
 * titles, presents and login bonuses. Larger records own lists of smaller ones, which are declared
 * first: a mission and an offer hold their rewards, and a bonus holds days that hold items.
 * Numbers start at 0 and flags at false, so a new record has defined values before it is filled.
 */
#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

// One reward of a mission. The mission keeps a list of these, so it can have none, one or several.
struct MissionReward {
    RECORD(MissionReward);
    int RewardType = 0;
    int RewardNo = 0;
    int RewardNum = 0;
};

/// A mission and the player's progress on it.
struct PlayerMissionLog {
    RECORD(PlayerMissionLog);
    int64_t managedMissionId = 0;
    int missionID = 0;
    int64_t subCode = 0;
    int rate = 0;
    int rateMax = 0;
    int state = 0;
    Records<MissionReward> reward;
    DateTime limitTime;
    // Optional, so that a mission with no message can be told from one whose message is empty.
    std::optional<std::string> targetMessage;
    int category = 0;
    int missionSegType = 0; ///< An eXlsMissionSeg.
    int missionFuncType = 0;
    int transitScene = 0; ///< An eMissionTransit.
    int transitParam = 0;
    int uiPriority = 0;
};

// One reward of an offer. It brings its name along as text, beside the type and id of the content.
struct OfferReward {
    RECORD(OfferReward);
    int id = 0;
    int contentType = 0;
    int contentId = 0;
    int contentAmount = 0;
    std::string contentName;
};

/// A request that a character makes of the player.
struct PlayerOffer {
    RECORD(PlayerOffer);
    int64_t id = 0;
    // An int, while id is 64 bits wide; the two are separate numbers and must not be swapped.
    int offerId = 0;
    int titleType = 0;
    int category = 0;
    int offerIndex = 0;
    int progress = 0;
    int maxProgress = 0;
    int offerPoint = 0;
    int offerMaxPoint = 0;
    std::string title;
    std::string body;
    std::string clientName;
    int state = 0;
    int transitQuestId = 0;
    std::string transitQuestName;
    int funcType = 0;
    int funcId = 0;
    Records<OfferReward> offerRewards;
};

/// How far the offers of one title have come.
struct OfferTitleType {
    RECORD(OfferTitleType);
    int titleType = 0;
    int contentRoomFlg = 0;
    int category = 0;
    int offerIndex = 0;
    int offerPoint = 0;
    int offerMaxPoint = 0;
    int state = 0;
    int shown = 0;
    int subState = 0;
    int subState1 = 0;
    int subState2 = 0;
    int subState3 = 0;
};

/// A profile title.
struct PlayerAchievement {
    RECORD(PlayerAchievement);
    int id = 0;
    std::string name;
    int enable = 0;
    int isNew = 0;
    int titleType = 0;
    int sortId = 0;
    std::string description;
};

// A present to the player, with its texts and the times that belong to it.
struct PlayerPresent {
    RECORD(PlayerPresent);
    int64_t managedPresentId = 0;
    int type = 0; ///< An ePresentType.
    int objectId = 0;
    int amount = 0;
    std::string options;
    std::string title;
    std::string message;
    // Tells whether a deadline applies; deadlineAt is not optional and so holds some value either
    // way.
    bool deadlineFlag = false;
    DateTime createdAt;
    DateTime deadlineAt;
    DateTime receivedAt;
};

// One thing given on a day of a login bonus.
struct BonusItem {
    RECORD(BonusItem);
    int type = 0;
    int objId = 0;
    int amount = 0;
};

// One day of a login bonus; the list lets a single day give several things.
struct BonusDay {
    RECORD(BonusDay);
    int iconId = 0;
    Records<BonusItem> bonusItems;
};

/// A login bonus: its days, and the one reached.
struct Bonus {
    RECORD(Bonus);
    int bonusId = 0;
    int imageId = 0;
    int type = 0; ///< 0 normal, 1 event, 2 total days.
    int dayIndex = 0;
    Records<BonusDay> bonusDays;
};

} // namespace WWWTypes
