/*
 * Gives the calls for quests, the log of a quest in progress and point events their parameters,
 * answer shapes and paths. One name ties a call together across four namespaces: a struct or alias
 * for what is sent, one for what comes back, an endpoint with verb and path, and a reader for the
 * answer. The endpoint names only the request type, so here nothing but the shared name pairs it
 * with its reader. A quest runs through an id: the order's answer brings orderReceiveId, and save,
 * retry and complete send one back. The load answer returns such an id along with questData.
 */
#pragma once

// The player's quests, the log of the quest in progress, and point events.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Abilities.h"
#include "net/wire/Battle.h"
#include "net/wire/Characters.h"
#include "net/wire/Goals.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"
#include "net/wire/Quests.h"
#include "net/wire/Weapons.h"

namespace PlayerRequestTypes {

using Questgetall = NoParameters;
using Questlogload = NoParameters;
using Questlogreset = NoParameters;

struct Questread {
    RECORD(Questread);
    WWWTypes::Records<WWWTypes::PlayerReadGroup> readGroups;
};

// Carries no orderReceiveId, since that number first comes back in the answer to this call.
struct Questlogorder {
    RECORD(Questlogorder);
    int questId = 0;
    int64_t managedBattlePartyId = 0;
    int64_t supportCharacterId = 0;
    int64_t questNpcId = 0;
    // Optional, so a missing text stays distinct from an empty one; the load answer holds
    // questData as a plain string, which can't keep the two apart.
    std::optional<std::string> questData;
    int questStamina = 0;
};

// Goes by orderReceiveId alone, with no questId: if the order answered 77, a save for it carries
// 77 along with questData.
struct Questlogsave {
    RECORD(Questlogsave);
    int64_t orderReceiveId = 0;
    std::optional<std::string> questData;
};

// With the same two fields as a save, a retry differs in the path it is posted to and in its
// answer, which brings an id and the player.
struct Questlogretry {
    RECORD(Questlogretry);
    int64_t orderReceiveId = 0;
    std::optional<std::string> questData;
};

/// `state` is 2 for a success, 1 for a failure.
struct Questlogcomplete {
    RECORD(Questlogcomplete);
    int64_t orderReceiveId = 0;
    int state = 0;
    int clearRank = 0;
    // Both this and weaponSkillExps are single texts, whereas the answer brings characters and
    // weapons as record lists.
    std::optional<std::string> skillExps;
    std::optional<std::string> weaponSkillExps;
    int friendUseNum = 0;
    int masterSkillUseNum = 0;
    int uniqueSkillUseNum = 0;
    int stepCode = 0;
};

struct Pointeventget {
    RECORD(Pointeventget);
    int64_t pointEventId = 0;
};

struct Pointeventreceivetotalreward {
    RECORD(Pointeventreceivetotalreward);
    int64_t pointEventId = 0;
};

} // namespace PlayerRequestTypes

namespace PlayerResponseTypes {

using Questread = CommonResponse;
using Questlogsave = CommonResponse;
using Questlogreset = CommonResponse;

// The request takes no parameters, so nothing narrows this answer. Event, character and offer
// quests come in lists of their own, each with its own record type, so a search by id has to know
// which list it means.
struct Questgetall : CommonResponse {
    RECORD(Questgetall, CommonResponse);
    WWWTypes::Records<WWWTypes::PlayerQuest> quests;
    WWWTypes::Records<WWWTypes::PlayerQuest> questPart2s;
    WWWTypes::Records<WWWTypes::PlayerEventQuest> eventQuests;
    WWWTypes::Records<WWWTypes::PlayerCharacterQuest> characterQuests;
    WWWTypes::Records<WWWTypes::PlayerOfferQuest> playerOfferQuests;
    // The same record type that a Questread request sends, so both directions share one shape.
    WWWTypes::Records<WWWTypes::PlayerReadGroup> readGroups;
    WWWTypes::Records<WWWTypes::EventQuestPeriod> eventQuestPeriods;
    WWWTypes::Records<WWWTypes::QuestStaminaReduction> questStaminaReductions;
    // This list and the next hold bare ids rather than records, so details must be looked up by
    // id.
    WWWTypes::Array<int> lastPlayedChapterQuestIds;
    WWWTypes::Array<int> playedOpenChapterIds;
};

// Keep orderReceiveId from this answer: Questlogsave, Questlogretry and Questlogcomplete each have
// a field for it, while Questlogreset and Questlogload send no id at all.
struct Questlogorder : CommonResponse {
    RECORD(Questlogorder, CommonResponse);
    int64_t orderReceiveId = 0;
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::BattleDropItems> dropItem;
    Ref<WWWTypes::BattleOccurEnemy> occurEnemy;
};

// Lets a quest be picked up without knowing its id beforehand: the request has no parameters, and
// both the id and questData come from here.
struct Questlogload : CommonResponse {
    RECORD(Questlogload, CommonResponse);
    int64_t orderReceiveId = 0;
    std::string questData;
};

struct Questlogretry : CommonResponse {
    RECORD(Questlogretry, CommonResponse);
    // A retry's answer carries an id of its own, so later calls can use this value instead of
    // assuming the one they sent still holds.
    int64_t orderReceiveId = 0;
    Ref<WWWTypes::Player> player;
};

struct Questlogcomplete : CommonResponse {
    RECORD(Questlogcomplete, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerCharacter> managedCharacters;
    WWWTypes::Records<WWWTypes::PlayerNamedType> managedNamedTypes;
    WWWTypes::Records<WWWTypes::PlayerWeapon> managedWeapons;
    Ref<WWWTypes::PlayerMasterOrb> managedMasterOrb;
    // rewardFirst, rewardGroup and rewardComp share one type, so only the field name tells them
    // apart; mixing them up still compiles.
    Ref<WWWTypes::QuestReward> rewardFirst;
    // Held as an int, like isContinuous, while canReceiveTotalReward in Pointeventget is a bool.
    int isFirstComplete = 0;
    std::string questNoticeTitle;
    std::string questNoticeMessage;
    Ref<WWWTypes::PointEventResult> pointEventResult;
    Ref<WWWTypes::QuestReward> rewardGroup;
    Ref<WWWTypes::QuestReward> rewardComp;
    WWWTypes::Records<WWWTypes::OfferTitleType> offerTitleTypes;
    int isContinuous = 0;
    WWWTypes::Records<WWWTypes::PlayerOffer> offers;
};

struct Pointeventget : CommonResponse {
    RECORD(Pointeventget, CommonResponse);
    int64_t totalPoint = 0;
    int64_t playerTotalPoint = 0;
    int64_t nextRewardNeedTotalPoint = 0;
    bool canReceiveTotalReward = false;
    DateTime expiredAt;
};

struct Pointeventreceivetotalreward : CommonResponse {
    RECORD(Pointeventreceivetotalreward, CommonResponse);
    WWWTypes::Records<WWWTypes::PointEventTotalReward> receivedTotalRewards;
};

} // namespace PlayerResponseTypes

namespace PlayerRequest {
// The template fixes the verb: Questgetall, Questlogload and Pointeventget are gets, the rest
// posts. Each struct is qualified because the constant has the same name as its type.
inline constexpr GetEndpoint<PlayerRequestTypes::Questgetall> Questgetall{"player/quest/get_all"};
inline constexpr PostEndpoint<PlayerRequestTypes::Questread> Questread{"player/quest/read"};
inline constexpr PostEndpoint<PlayerRequestTypes::Questlogorder> Questlogorder{"player/quest_log/order"};
inline constexpr PostEndpoint<PlayerRequestTypes::Questlogsave> Questlogsave{"player/quest_log/save"};
inline constexpr GetEndpoint<PlayerRequestTypes::Questlogload> Questlogload{"player/quest_log/load"};
inline constexpr PostEndpoint<PlayerRequestTypes::Questlogretry> Questlogretry{"player/quest_log/retry"};
// A post with no parameters, unlike the other two NoParameters calls here, which are gets.
inline constexpr PostEndpoint<PlayerRequestTypes::Questlogreset> Questlogreset{"player/quest_log/reset"};
inline constexpr PostEndpoint<PlayerRequestTypes::Questlogcomplete> Questlogcomplete{"player/quest_log/complete"};
inline constexpr GetEndpoint<PlayerRequestTypes::Pointeventget> Pointeventget{"player/point_event/get"};
inline constexpr PostEndpoint<PlayerRequestTypes::Pointeventreceivetotalreward> Pointeventreceivetotalreward{
    "player/point_event/receive_total_reward"};
} // namespace PlayerRequest

namespace PlayerResponse {
inline constexpr ResponseReader<PlayerResponseTypes::Questgetall> Questgetall;
// Questread, Questlogsave and Questlogreset all alias CommonResponse, so their three readers have
// one and the same type. Giving one of these answers its own fields means turning its alias into a
// struct.
inline constexpr ResponseReader<PlayerResponseTypes::Questread> Questread;
inline constexpr ResponseReader<PlayerResponseTypes::Questlogorder> Questlogorder;
inline constexpr ResponseReader<PlayerResponseTypes::Questlogsave> Questlogsave;
inline constexpr ResponseReader<PlayerResponseTypes::Questlogload> Questlogload;
inline constexpr ResponseReader<PlayerResponseTypes::Questlogretry> Questlogretry;
inline constexpr ResponseReader<PlayerResponseTypes::Questlogreset> Questlogreset;
inline constexpr ResponseReader<PlayerResponseTypes::Questlogcomplete> Questlogcomplete;
inline constexpr ResponseReader<PlayerResponseTypes::Pointeventget> Pointeventget;
inline constexpr ResponseReader<PlayerResponseTypes::Pointeventreceivetotalreward> Pointeventreceivetotalreward;
} // namespace PlayerResponse
