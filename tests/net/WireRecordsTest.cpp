/*
 * Checks that the client's wire records agree with the server's JSON in key names, number widths
 * and nesting. A table pairs each record type with a sample answer, and one loop passes every row
 * through the same path: parse the text, fill a new record through its reflected type, write that
 * record back to JSON, and compare the two texts. A key the client lacks, spells differently or
 * stores too narrowly shows up as a difference. A second test covers a null text and absent keys,
 * which the full samples never contain. A record type is covered only if it has a row or is nested
 * inside one.
 */
#include "net/wire/Abilities.h"
#include "net/wire/Battle.h"
#include "net/wire/Characters.h"
#include "net/wire/Chests.h"
#include "net/wire/Gacha.h"
#include "net/wire/Goals.h"
#include "net/wire/Items.h"
#include "net/wire/Notices.h"
#include "net/wire/Parties.h"
#include "net/wire/Profile.h"
#include "net/wire/Quests.h"
#include "net/wire/Rooms.h"
#include "net/wire/Store.h"
#include "net/wire/Town.h"
#include "net/wire/Training.h"
#include "net/wire/Weapons.h"
#include "platform/core/Json.h"
#include "platform/core/Serialize.h"

namespace {

// One row: a type and a sample that names every key of it. Most numbers follow a running count,
// and those meant for 64-bit fields have 4294967296 added. Player's eighth key, levelExp, is
// 4294967304, which is 4294967296 + 8. A 32-bit field cannot hold that, and its low 32 bits alone
// would come back as 8. Samples avoid the values an unread field would have, such as 0, "" or
// null, because a key missed by the reader would then go unnoticed.
struct WireRecord {
    // Borrowed from the type's StaticType() and never freed here. It must be the type the sample
    // describes, since the loop uses it to create the record, to fill it and to write it back.
    const TypeInfo* type;
    /// Every key as the server writes it, each with a value of its own, nested records in full.
    const char* answer;
};

// clang-format off
const WireRecord RECORDS[] = {
    {&WWWTypes::Player::StaticType(), R"(
        {"id": 4294967297, "name": "t2", "comment": "t3", "age": 4, "myCode": "t5", "currentAchievementId": 6,
        "level": 7, "levelExp": 4294967304, "totalExp": 4294967305, "gold": 4294967306, "mirelo": 4294967307,
        "unlimitedGem": 4294967308, "limitedGem": 4294967309, "lotteryTicket": 4294967310, "partyCost": 15,
        "stamina": 4294967312, "staminaMax": 4294967313, "staminaUpdatedAt": "2024-01-19T03:04:18", "recastTime":
        19, "recastTimeMax": 20, "mireloLimit": 4294967317, "weaponLimit": 22, "weaponLimitCount": 23,
        "characterWeaponCount": 24, "facilityLimit": 25, "facilityLimitCount": 26, "roomObjectLimit": 27,
        "roomObjectLimitCount": 28, "characterLimit": 29, "itemLimit": 30, "friendLimit": 31, "supportLimit": 32,
        "loginCount": 33, "loginDays": 34, "continuousDays": 35, "lastLoginAt": "2024-01-09T03:04:36", "ipAddr":
        "t37", "userAgent": "t38"})"},
    {&WWWTypes::PlayerCharacter::StaticType(), R"(
        {"managedCharacterId": 4294967297, "level": 2, "levelLimit": 3, "exp": 4294967300, "levelBreak": 5,
        "skillLevel1": 6, "skillLevelLimit1": 7, "skillExp1": 4294967304, "skillLevel2": 9, "skillLevelLimit2": 10,
        "skillExp2": 4294967307, "skillLevel3": 12, "skillLevelLimit3": 13, "skillExp3": 4294967310, "characterId":
        15, "shown": 16, "duplicatedCount": 17, "arousalLevel": 18, "viewCharacterId": 19})"},
    {&WWWTypes::PlayerNamedType::StaticType(), R"(
        {"managedNamedTypeId": 4294967297, "namedType": 2, "titleType": 3, "level": 4, "exp": 4294967301})"},
    {&WWWTypes::ArousalResult::StaticType(), R"(
        {"characterId": 1, "arousalLevel": 2, "duplicatedCount": 3, "arousalItemId": 4, "arousalItemAmount": 5})"},
    {&WWWTypes::PlayerFavoriteMember::StaticType(), R"(
        {"favoriteIndex": 1, "managedCharacterId": 4294967298, "characterId": 3, "arousalLevel": 4})"},
    {&WWWTypes::Character::StaticType(), R"(
        {"id": 1, "name": "t2", "namedType": 3, "titleType": 4, "friendshipExpTableId": 5, "rarity": 6, "classType":
        7, "elementType": 8, "cost": 9, "level": 10, "levelLimit": 11, "hp": 12, "attack": 13, "magic": 14,
        "defence": 15, "magicDefence": 16, "speed": 17, "luck": 18, "skillLevelLimit": 19, "charSkillId": 20,
        "charSkillExpTableId": 21, "classSkillId1": 22, "classSkillExpTableId1": 23, "classSkillId2": 24,
        "classSkillExpTableId2": 25})"},
    {&WWWTypes::PlayerWeapon::StaticType(), R"(
        {"managedWeaponId": 4294967297, "level": 2, "exp": 4294967299, "skillLevel": 4, "skillExp": 4294967301,
        "weaponId": 6})"},
    {&WWWTypes::Weapon::StaticType(), R"(
        {"id": 1, "name": "t2", "classType": 3, "cost": 4, "expTableId": 5, "levelLimit": 6, "attack": 7, "magic":
        8, "defense": 9, "magicDefence": 10, "attackMax": 11, "magicMax": 12, "defenseMax": 13, "magicDefenceMax":
        14, "skillId": 15, "skillLevelLimit": 16, "saleAmount": 17, "bonuses": [18, 19], "canSell": 19,
        "evolvedCount": 20, "passiveSkillId": 21, "equipableCharacterId": 22})"},
    {&WWWTypes::WeaponRecipe::StaticType(), R"(
        {"id": 1, "dstWeaponId": 2, "amount": 3, "itemId0": 4, "num0": 5, "itemId1": 6, "num1": 7, "itemId2": 8,
        "num2": 9, "itemId3": 10, "num3": 11, "itemId4": 12, "num4": 13})"},
    {&WWWTypes::PlayerItemSummary::StaticType(), R"({"id": 1, "amount": 2})"},
    {&WWWTypes::Item::StaticType(), R"(
        {"id": 1, "name": "t2", "rarity": 3, "saleAmount": 4, "type": 5, "typeArg0": 6, "typeArg1": 7, "typeArg2":
        8, "typeArg3": 9})"},
    {&WWWTypes::ItemTradeRecipe::StaticType(), R"(
        {"id": 1, "limitedFlag": 2, "dstType": 3, "dstId": 4, "dstAmount": 5, "altType": 6, "altId": 7, "altAmount":
        8, "messageMakeId": 9, "srcType1": 10, "srcId1": 11, "srcAmount1": 12, "srcType2": 13, "srcId2": 14,
        "srcAmount2": 15, "startAt": "2024-01-17T03:04:16", "endAt": "2024-01-18T03:04:17", "limitCount": 18,
        "tradeMax": 19, "resetFlag": 20, "totalTradeCount": 21, "monthlyTradeCount": 22, "groupId": 23, "eventType":
        24, "sort": 25, "labelId": 26})"},
    {&WWWTypes::PlayerMasterOrb::StaticType(), R"(
        {"managedMasterOrbId": 4294967297, "level": 2, "exp": 4294967299, "masterOrbId": 4})"},
    {&WWWTypes::MasterOrb::StaticType(), R"(
        {"id": 1, "name": "t2", "classType": 3, "expTableId": 4, "levelLimit": 5})"},
    {&WWWTypes::PlayerAbilityBoard::StaticType(), R"(
        {"managedAbilityBoardId": 4294967297, "abilityBoardId": 2, "managedCharacterId": 4294967299, "equipItemIds":
        [4, 5]})"},
    {&WWWTypes::PlayerBattleParty::StaticType(), R"(
        {"managedBattlePartyId": 4294967297, "name": "t2", "managedCharacterIds": [4294967299, 3],
        "managedWeaponIds": [4294967300, 4], "masterOrbId": 5})"},
    {&WWWTypes::PlayerBattlePartyMember::StaticType(), R"(
        {"managedBattlePartyId": 4294967297, "managedCharacterIds": [4294967298, 2], "managedWeaponIds":
        [4294967299, 3], "masterOrbId": 4})"},
    {&WWWTypes::PlayerSupport::StaticType(), R"(
        {"managedSupportId": 4294967297, "name": "t2", "active": 3, "managedCharacterIds": [4294967300, 4],
        "managedWeaponIds": [4294967301, 5]})"},
    {&WWWTypes::SupportCharacter::StaticType(), R"(
        {"managedCharacterId": 4294967297, "characterId": 2, "level": 3, "exp": 4294967300, "levelBreak": 5,
        "skillLevel1": 6, "skillLevel2": 7, "skillLevel3": 8, "weaponId": 9, "weaponLevel": 10, "weaponSkillLevel":
        11, "weaponSkillExp": 4294967308, "namedLevel": 13, "namedExp": 4294967310, "duplicatedCount": 15,
        "arousalLevel": 16, "abilityBoardId": 17, "equipItemIds": [18, 19]})"},
    {&WWWTypes::FriendList::StaticType(), R"(
        {"managedFriendId": 4294967297, "state": 2, "direction": 3, "playerId": 4294967300, "name": "t5",
        "supportLimit": 6, "comment": "t7", "myCode": "t8", "currentAchievementId": 9, "level": 10, "totalExp":
        4294967307, "lastLoginAt": "2024-01-13T03:04:12", "supportName": "t13", "supportCharacters":
        [{"managedCharacterId": 4294967311, "characterId": 16, "level": 17, "exp": 4294967314, "levelBreak": 19,
        "skillLevel1": 20, "skillLevel2": 21, "skillLevel3": 22, "weaponId": 23, "weaponLevel": 24,
        "weaponSkillLevel": 25, "weaponSkillExp": 4294967322, "namedLevel": 27, "namedExp": 4294967324,
        "duplicatedCount": 29, "arousalLevel": 30, "abilityBoardId": 31, "equipItemIds": [32, 33]}],
        "firstFavoriteMember": {"managedCharacterId": 4294967330, "characterId": 35, "level": 36, "exp": 4294967333,
        "levelBreak": 38, "skillLevel1": 39, "skillLevel2": 40, "skillLevel3": 41, "weaponId": 42, "weaponLevel":
        43, "weaponSkillLevel": 44, "weaponSkillExp": 4294967341, "namedLevel": 46, "namedExp": 4294967343,
        "duplicatedCount": 48, "arousalLevel": 49, "abilityBoardId": 50, "equipItemIds": [51, 52]}})"},
    {&WWWTypes::GachaList::StaticType(), R"(
        {"gacha": {"id": 2, "name": "t3", "bannerId": "t4", "mvName": "t5", "type": 6, "unlimitedGem": 7,
        "unlimitedGemDrawCount": 8, "gem1": 9, "unlimitedGem1Flag": 10, "gem10": 11, "first10": 12,
        "unlimitedGem10Flag": 13, "itemId": 14, "itemAmount": 15, "rateUpTicketId": 16, "hasPeriod": true,
        "startAt": "2024-01-19T03:04:18", "endAt": "2024-01-20T03:04:19", "dispStartAt": "2024-01-21T03:04:20",
        "dispEndAt": "2024-01-22T03:04:21", "sort": 22, "sun": 23, "mon": 24, "tue": 25, "wed": 26, "thu": 27,
        "fri": 28, "sat": 29, "reDrawItemId": 30, "drawLimit": 31, "box1Id": 32, "webViewUrl": "t33", "gachaSteps":
        [{"step": 35, "gachaBonusItems": [{"id": 37, "amount": 38}]}]}, "uGem1Total": 39, "uGem1Daily": 40,
        "gem1Total": 41, "gem1Daily": 42, "gem1FreeDrawCount": 43, "gem10Total": 44, "gem10Daily": 45,
        "gem10CurrentStep": 46, "gem10FreeDrawCount": 47, "itemTotal": 48, "itemDaily": 49, "selectionCharacterIds":
        [50, 51], "highRarity": true, "drawPoints": [{"point": 53, "characterId": 54}], "playerDrawPoint": 55})"},
    {&WWWTypes::Gacha::StaticType(), R"(
        {"id": 1, "name": "t2", "bannerId": "t3", "mvName": "t4", "type": 5, "unlimitedGem": 6,
        "unlimitedGemDrawCount": 7, "gem1": 8, "unlimitedGem1Flag": 9, "gem10": 10, "first10": 11,
        "unlimitedGem10Flag": 12, "itemId": 13, "itemAmount": 14, "rateUpTicketId": 15, "hasPeriod": true,
        "startAt": "2024-01-18T03:04:17", "endAt": "2024-01-19T03:04:18", "dispStartAt": "2024-01-20T03:04:19",
        "dispEndAt": "2024-01-21T03:04:20", "sort": 21, "sun": 22, "mon": 23, "tue": 24, "wed": 25, "thu": 26,
        "fri": 27, "sat": 28, "reDrawItemId": 29, "drawLimit": 30, "box1Id": 31, "webViewUrl": "t32", "gachaSteps":
        [{"step": 34, "gachaBonusItems": [{"id": 36, "amount": 37}]}]})"},
    {&WWWTypes::GachaStep::StaticType(), R"({"step": 1, "gachaBonusItems": [{"id": 3, "amount": 4}]})"},
    {&WWWTypes::GachaDailyFree::StaticType(), R"(
        {"gachaId": 1, "drawType": 2, "startAt": "2024-01-04T03:04:03", "endAt": "2024-01-05T03:04:04"})"},
    {&WWWTypes::FinishedGacha::StaticType(), R"({"gachaId": 1, "point": 2})"},
    {&WWWTypes::DrawPoint::StaticType(), R"({"point": 1, "characterId": 2})"},
    {&WWWTypes::GachaResult::StaticType(), R"({"characterId": 1, "itemId": 2, "itemAmount": 3})"},
    {&WWWTypes::GachaBonus::StaticType(), R"({"ItemId": 1, "ItemAmount": 2})"},
    {&WWWTypes::ChestInfo::StaticType(), R"(
        {"id": 1, "name": "t2", "bannerName": "t3", "bgName": "t4", "eventType": 5, "tradeGroupId": 6, "startAt":
        "2024-01-08T03:04:07", "endAt": "2024-01-09T03:04:08", "dispStartAt": "2024-01-10T03:04:09", "dispEndAt":
        "2024-01-11T03:04:10", "costItemId": 11, "costItemAmount": 12, "tutorialTipsId": 13, "enableReset": 14,
        "currentStock": 15, "totalStock": 16, "currentStep": 17, "maxStep": 18, "resetChestPrizes": [{"rewardType":
        20, "rewardId": 21, "rewardAmount": 22, "resetTarget": 23, "currentStock": 24, "maxStock": 25}]})"},
    {&WWWTypes::ChestPrize::StaticType(), R"(
        {"rewardType": 1, "rewardId": 2, "rewardAmount": 3, "resetTarget": 4, "currentStock": 5, "maxStock": 6})"},
    {&WWWTypes::ChestPrizeResult::StaticType(), R"(
        {"rewardType": 1, "rewardId": 2, "rewardAmount": 3, "resetTarget": 4})"},
    {&WWWTypes::StoreProduct::StaticType(), R"(
        {"id": 1, "platform": 2, "env": 3, "sku": "t4", "amount1": 5, "amount2": 6, "isNew": true, "alreadyShown":
        true, "dispStartAt": "2024-01-10T03:04:09", "dispEndAt": "2024-01-11T03:04:10", "price": 4294967307,
        "limitNum": 12, "linkId": 13, "uiPriority": 14, "uiType": 15, "name": "t16", "description": "t17",
        "premium": {"id": 19, "name": "t20", "expiredDay": 21, "rewards": [{"itemId": 23, "itemAmount": 24,
        "premiumId": 25, "grantType": 26, "contentType": 27}], "bgName": "t28", "bannerName": "t29",
        "helpBannerName": "t30", "summary": "t31", "notice": "t32", "expiredAt": "2024-01-06T03:04:33", "extendDay":
        34, "remindType": 35}, "storeBonuses": [{"contentId": 37, "contentAmount": 38, "expireAt":
        "2024-01-12T03:04:39"}], "purchaseCount": 40, "premiumId": 41, "tabId": 42, "prefabType": 43, "passType":
        44, "directSale": {"id": 4294967342, "restockType": 47, "stock": 48, "rewardType": 49, "rewardId": 50,
        "rewardAmount": 51, "detailText": "t52", "badgeType": 53, "restockAt": "2024-01-27T03:04:54"}})"},
    {&WWWTypes::StoreBonus::StaticType(), R"(
        {"contentId": 1, "contentAmount": 2, "expireAt": "2024-01-04T03:04:03"})"},
    {&WWWTypes::Premium::StaticType(), R"(
        {"id": 1, "name": "t2", "expiredDay": 3, "rewards": [{"itemId": 5, "itemAmount": 6, "premiumId": 7,
        "grantType": 8, "contentType": 9}], "bgName": "t10", "bannerName": "t11", "helpBannerName": "t12",
        "summary": "t13", "notice": "t14", "expiredAt": "2024-01-16T03:04:15", "extendDay": 16, "remindType": 17})"},
    {&WWWTypes::PremiumReward::StaticType(), R"(
        {"itemId": 1, "itemAmount": 2, "premiumId": 3, "grantType": 4, "contentType": 5})"},
    {&WWWTypes::RegularPremium::StaticType(), R"(
        {"premiumId": 1, "premiumName": "t2", "premiumRewards": [{"itemId": 4, "itemAmount": 5, "premiumId": 6,
        "grantType": 7, "contentType": 8}]})"},
    {&WWWTypes::DirectSale::StaticType(), R"(
        {"id": 4294967297, "restockType": 2, "stock": 3, "rewardType": 4, "rewardId": 5, "rewardAmount": 6,
        "detailText": "t7", "badgeType": 8, "restockAt": "2024-01-10T03:04:09"})"},
    {&WWWTypes::ShownProduct::StaticType(), R"({"id": 1, "premiumId": 2})"},
    {&WWWTypes::PlayerPurchase::StaticType(), R"(
        {"id": 4294967297, "platform": 2, "receiptNo": "t3", "sku": "t4", "price": 4294967301, "name": "t6",
        "state": 7, "purchasedAt": "2024-01-09T03:04:08", "premiumId": 9, "expiredAt": "2024-01-11T03:04:10"})"},
    {&WWWTypes::ExchangeShop::StaticType(), R"(
        {"id": 4294967297, "startAt": "2024-01-03T03:04:02", "endAt": "2024-01-04T03:04:03", "restockType": 4,
        "stock": 5, "uiPriority": 6, "srcType": 7, "srcId": 8, "srcAmount": 9, "rewardType": 10, "rewardId": 11,
        "rewardAmount": 12, "description": "t13", "detailText": "t14", "buyCount": 15, "badgeType": 16, "restockAt":
        "2024-01-18T03:04:17"})"},
    {&WWWTypes::Information::StaticType(), R"(
        {"id": 1, "url": "t2", "isFeatured": 3, "imgId": "t4", "platform": 5, "startAt": "2024-01-07T03:04:06",
        "endAt": "2024-01-08T03:04:07", "dispStartAt": "2024-01-09T03:04:08", "dispEndAt": "2024-01-10T03:04:09",
        "sort": 10})"},
    {&WWWTypes::EventBanner::StaticType(), R"(
        {"id": 1, "category": 2, "imgId": "t3", "offsetX": 4.5, "offsetY": 5.5, "startAt": "2024-01-07T03:04:06",
        "endAt": "2024-01-08T03:04:07", "pickupCharacterIds": [8, 9], "dispEndAt": "2024-01-10T03:04:09"})"},
    {&WWWTypes::Quest::StaticType(), R"(
        {"id": 1, "category": 2, "name": "t3", "bgId": 4, "warn": 5, "bgmCue": "t6", "lastBgmCue": "t7", "mainFlg":
        8, "isHideElement": 9, "stamina": 10, "section": 11, "typeIconId": 12, "rewardMoney": 13, "rewardUserExp":
        14, "rewardCharacterExp": 15, "rewardFriendshipExp": 16, "retryLimit": 17, "loserBattle": 18, "gold1":
        4294967315, "gem1": 4294967316, "itemId1": 21, "amount1": 22, "itemId2": 23, "amount2": 24, "itemId3": 25,
        "amount3": 26, "waveId1": 27, "waveId2": 28, "waveId3": 29, "waveId4": 30, "waveId5": 31, "advOnly": 32,
        "advId1": 33, "advId2": 34, "advId3": 35, "isNpcOnly": true, "questNpcs": [{"id": 4294967334, "characterId":
        39, "characterLevel": 40, "characterLimitBreak": 41, "characterSkillLevel": 42, "weaponId": 43,
        "weaponLevel": 44, "weaponSkillLevel": 45}], "storeReview": 46, "exId2": 47, "ex2Amount": 48})"},
    {&WWWTypes::QuestNpc::StaticType(), R"(
        {"id": 4294967297, "characterId": 2, "characterLevel": 3, "characterLimitBreak": 4, "characterSkillLevel":
        5, "weaponId": 6, "weaponLevel": 7, "weaponSkillLevel": 8})"},
    {&WWWTypes::QuestReward::StaticType(), R"(
        {"gold": 4294967297, "gem": 4294967298, "itemId1": 3, "amount1": 4, "itemId2": 5, "amount2": 6, "itemId3":
        7, "amount3": 8, "roomObjectId": 9, "roomObjectAmount": 10, "weaponId": 11, "weaponAmount": 12})"},
    {&WWWTypes::QuestChapter::StaticType(), R"(
        {"id": 1, "difficulty": 2, "name": "t3", "questId0": 4, "questId1": 5, "questId2": 6, "questId3": 7,
        "questId4": 8, "questId5": 9, "questId6": 10, "questId7": 11, "questId8": 12, "questId9": 13, "questId10":
        14, "questId11": 15, "questId12": 16, "questId13": 17, "questId14": 18, "questId15": 19, "questId16": 20,
        "questId17": 21, "questId18": 22, "questId19": 23, "questId20": 24, "questId21": 25, "questId22": 26,
        "questId23": 27, "questId24": 28, "questId25": 29, "questId26": 30, "questId27": 31, "questId28": 32,
        "questId29": 33, "questId30": 34, "questId31": 35, "questId32": 36, "questId33": 37, "questId34": 38,
        "questId35": 39, "questId36": 40, "questId37": 41, "questId38": 42, "questId39": 43, "questId40": 44})"},
    {&WWWTypes::QuestChapterArray::StaticType(), R"(
        {"id": 1, "difficulty": 2, "part": 3, "name": "t4", "questIds": [5, 6], "trialQuestId": 6, "collectQuestId":
        7, "newDispEndAt": "2024-01-09T03:04:08"})"},
    {&WWWTypes::QuestStaminaReduction::StaticType(), R"(
        {"questCategory": 1, "targetId": 2, "difficulty": 3, "startAt": "2024-01-05T03:04:04", "endAt":
        "2024-01-06T03:04:05"})"},
    {&WWWTypes::PlayerQuest::StaticType(), R"(
        {"quest": {"id": 2, "category": 3, "name": "t4", "bgId": 5, "warn": 6, "bgmCue": "t7", "lastBgmCue": "t8",
        "mainFlg": 9, "isHideElement": 10, "stamina": 11, "section": 12, "typeIconId": 13, "rewardMoney": 14,
        "rewardUserExp": 15, "rewardCharacterExp": 16, "rewardFriendshipExp": 17, "retryLimit": 18, "loserBattle":
        19, "gold1": 4294967316, "gem1": 4294967317, "itemId1": 22, "amount1": 23, "itemId2": 24, "amount2": 25,
        "itemId3": 26, "amount3": 27, "waveId1": 28, "waveId2": 29, "waveId3": 30, "waveId4": 31, "waveId5": 32,
        "advOnly": 33, "advId1": 34, "advId2": 35, "advId3": 36, "isNpcOnly": true, "questNpcs": [{"id": 4294967335,
        "characterId": 40, "characterLevel": 41, "characterLimitBreak": 42, "characterSkillLevel": 43, "weaponId":
        44, "weaponLevel": 45, "weaponSkillLevel": 46}], "storeReview": 47, "exId2": 48, "ex2Amount": 49},
        "clearRank": 50})"},
    {&WWWTypes::PlayerCharacterQuest::StaticType(), R"(
        {"quest": {"id": 2, "category": 3, "name": "t4", "bgId": 5, "warn": 6, "bgmCue": "t7", "lastBgmCue": "t8",
        "mainFlg": 9, "isHideElement": 10, "stamina": 11, "section": 12, "typeIconId": 13, "rewardMoney": 14,
        "rewardUserExp": 15, "rewardCharacterExp": 16, "rewardFriendshipExp": 17, "retryLimit": 18, "loserBattle":
        19, "gold1": 4294967316, "gem1": 4294967317, "itemId1": 22, "amount1": 23, "itemId2": 24, "amount2": 25,
        "itemId3": 26, "amount3": 27, "waveId1": 28, "waveId2": 29, "waveId3": 30, "waveId4": 31, "waveId5": 32,
        "advOnly": 33, "advId1": 34, "advId2": 35, "advId3": 36, "isNpcOnly": true, "questNpcs": [{"id": 4294967335,
        "characterId": 40, "characterLevel": 41, "characterLimitBreak": 42, "characterSkillLevel": 43, "weaponId":
        44, "weaponLevel": 45, "weaponSkillLevel": 46}], "storeReview": 47, "exId2": 48, "ex2Amount": 49},
        "characterId": 50, "isRead": 51, "clearRank": 52})"},
    {&WWWTypes::PlayerOfferQuest::StaticType(), R"(
        {"quest": {"id": 2, "category": 3, "name": "t4", "bgId": 5, "warn": 6, "bgmCue": "t7", "lastBgmCue": "t8",
        "mainFlg": 9, "isHideElement": 10, "stamina": 11, "section": 12, "typeIconId": 13, "rewardMoney": 14,
        "rewardUserExp": 15, "rewardCharacterExp": 16, "rewardFriendshipExp": 17, "retryLimit": 18, "loserBattle":
        19, "gold1": 4294967316, "gem1": 4294967317, "itemId1": 22, "amount1": 23, "itemId2": 24, "amount2": 25,
        "itemId3": 26, "amount3": 27, "waveId1": 28, "waveId2": 29, "waveId3": 30, "waveId4": 31, "waveId5": 32,
        "advOnly": 33, "advId1": 34, "advId2": 35, "advId3": 36, "isNpcOnly": true, "questNpcs": [{"id": 4294967335,
        "characterId": 40, "characterLevel": 41, "characterLimitBreak": 42, "characterSkillLevel": 43, "weaponId":
        44, "weaponLevel": 45, "weaponSkillLevel": 46}], "storeReview": 47, "exId2": 48, "ex2Amount": 49},
        "offerId": 50, "titleType": 51, "category": 52, "isRead": 53, "isOrder": 54, "clearRank": 55})"},
    {&WWWTypes::PlayerEventQuest::StaticType(), R"(
        {"eventQuest": {"id": 2, "eventType": 3, "groupId": 4, "groupName": "t5", "groupSkip": 6, "mapFlg": 7,
        "tradeGroupId": 8, "chestId": 9, "quest": {"id": 11, "category": 12, "name": "t13", "bgId": 14, "warn": 15,
        "bgmCue": "t16", "lastBgmCue": "t17", "mainFlg": 18, "isHideElement": 19, "stamina": 20, "section": 21,
        "typeIconId": 22, "rewardMoney": 23, "rewardUserExp": 24, "rewardCharacterExp": 25, "rewardFriendshipExp":
        26, "retryLimit": 27, "loserBattle": 28, "gold1": 4294967325, "gem1": 4294967326, "itemId1": 31, "amount1":
        32, "itemId2": 33, "amount2": 34, "itemId3": 35, "amount3": 36, "waveId1": 37, "waveId2": 38, "waveId3": 39,
        "waveId4": 40, "waveId5": 41, "advOnly": 42, "advId1": 43, "advId2": 44, "advId3": 45, "isNpcOnly": true,
        "questNpcs": [{"id": 4294967344, "characterId": 49, "characterLevel": 50, "characterLimitBreak": 51,
        "characterSkillLevel": 52, "weaponId": 53, "weaponLevel": 54, "weaponSkillLevel": 55}], "storeReview": 56,
        "exId2": 57, "ex2Amount": 58}, "startAt": "2024-01-04T03:04:59", "endAt": "2024-01-05T03:04:00",
        "lossTimeEndAt": "2024-01-06T03:04:01", "orderLimit": 62, "freq": 63, "interval": 64, "month": 65, "day":
        66, "sun": 67, "mon": 68, "tue": 69, "wed": 70, "thu": 71, "fri": 72, "sat": 73, "condEventQuestIds": [74,
        75], "exTitle": 75, "exName": 76, "exRarity": 77, "exCost": 78, "exFire": 79, "exWater": 80, "exEarth": 81,
        "exWind": 82, "exMoon": 83, "exSun": 84, "exFighter": 85, "exMagician": 86, "exPriest": 87, "exKnight": 88,
        "exAlchemist": 89}, "clearRank": 90, "orderTotal": 91, "orderDaily": 92, "chestCostItemId": 93,
        "chestCostItemAmount": 94, "pointEventId": 4294967391, "isRead": 96})"},
    {&WWWTypes::EventQuest::StaticType(), R"(
        {"id": 1, "eventType": 2, "groupId": 3, "groupName": "t4", "groupSkip": 5, "mapFlg": 6, "tradeGroupId": 7,
        "chestId": 8, "quest": {"id": 10, "category": 11, "name": "t12", "bgId": 13, "warn": 14, "bgmCue": "t15",
        "lastBgmCue": "t16", "mainFlg": 17, "isHideElement": 18, "stamina": 19, "section": 20, "typeIconId": 21,
        "rewardMoney": 22, "rewardUserExp": 23, "rewardCharacterExp": 24, "rewardFriendshipExp": 25, "retryLimit":
        26, "loserBattle": 27, "gold1": 4294967324, "gem1": 4294967325, "itemId1": 30, "amount1": 31, "itemId2": 32,
        "amount2": 33, "itemId3": 34, "amount3": 35, "waveId1": 36, "waveId2": 37, "waveId3": 38, "waveId4": 39,
        "waveId5": 40, "advOnly": 41, "advId1": 42, "advId2": 43, "advId3": 44, "isNpcOnly": true, "questNpcs":
        [{"id": 4294967343, "characterId": 48, "characterLevel": 49, "characterLimitBreak": 50,
        "characterSkillLevel": 51, "weaponId": 52, "weaponLevel": 53, "weaponSkillLevel": 54}], "storeReview": 55,
        "exId2": 56, "ex2Amount": 57}, "startAt": "2024-01-03T03:04:58", "endAt": "2024-01-04T03:04:59",
        "lossTimeEndAt": "2024-01-05T03:04:00", "orderLimit": 61, "freq": 62, "interval": 63, "month": 64, "day":
        65, "sun": 66, "mon": 67, "tue": 68, "wed": 69, "thu": 70, "fri": 71, "sat": 72, "condEventQuestIds": [73,
        74], "exTitle": 74, "exName": 75, "exRarity": 76, "exCost": 77, "exFire": 78, "exWater": 79, "exEarth": 80,
        "exWind": 81, "exMoon": 82, "exSun": 83, "exFighter": 84, "exMagician": 85, "exPriest": 86, "exKnight": 87,
        "exAlchemist": 88})"},
    {&WWWTypes::EventQuestPeriod::StaticType(), R"(
        {"eventType": 1, "startAt": "2024-01-03T03:04:02", "endAt": "2024-01-04T03:04:03", "lossTimeEndAt":
        "2024-01-05T03:04:04", "eventQuestPeriodGroups": [{"groupId": 6, "startAt": "2024-01-08T03:04:07", "endAt":
        "2024-01-09T03:04:08", "unlocked": true, "eventQuestPeriodGroupQuests": [{"questId": 11, "eventQuestId": 12,
        "condEventQuestIds": [13, 14], "startAt": "2024-01-15T03:04:14", "endAt": "2024-01-16T03:04:15", "unlocked":
        true}]}]})"},
    {&WWWTypes::EventQuestPeriodGroup::StaticType(), R"(
        {"groupId": 1, "startAt": "2024-01-03T03:04:02", "endAt": "2024-01-04T03:04:03", "unlocked": true,
        "eventQuestPeriodGroupQuests": [{"questId": 6, "eventQuestId": 7, "condEventQuestIds": [8, 9], "startAt":
        "2024-01-10T03:04:09", "endAt": "2024-01-11T03:04:10", "unlocked": true}]})"},
    {&WWWTypes::EventQuestPeriodGroupQuest::StaticType(), R"(
        {"questId": 1, "eventQuestId": 2, "condEventQuestIds": [3, 4], "startAt": "2024-01-05T03:04:04", "endAt":
        "2024-01-06T03:04:05", "unlocked": true})"},
    {&WWWTypes::PlayerReadGroup::StaticType(), R"({"groupId": 1, "eventType": 2})"},
    {&WWWTypes::PointEventResult::StaticType(), R"(
        {"playerGainedPoint": 4294967297, "playerTotalPoint": 4294967298})"},
    {&WWWTypes::PointEventTotalReward::StaticType(), R"(
        {"id": 4294967297, "pointEventId": 4294967298, "point": 4294967299, "contentType": 4, "contentId": 5,
        "contentAmount": 6})"},
    {&WWWTypes::BattleOccurEnemy::StaticType(), R"(
        {"m_Waves": [{"m_Enemies": [{"m_EnemyID": 3, "m_EnemyLv": 4, "m_DropID": 5, "m_Scale": 6.5, "point":
        4294967303}]}]})"},
    {&WWWTypes::OneWave::StaticType(), R"(
        {"m_Enemies": [{"m_EnemyID": 2, "m_EnemyLv": 3, "m_DropID": 4, "m_Scale": 5.5, "point": 4294967302}]})"},
    {&WWWTypes::OneEnemy::StaticType(), R"(
        {"m_EnemyID": 1, "m_EnemyLv": 2, "m_DropID": 3, "m_Scale": 4.5, "point": 4294967301})"},
    {&WWWTypes::BattleDropItems::StaticType(), R"({"Items": [{"Datas": [{"ID": 3, "Num": 4, "ExtNum": 5}]}]})"},
    {&WWWTypes::BattleDropItem::StaticType(), R"({"Datas": [{"ID": 2, "Num": 3, "ExtNum": 4}]})"},
    {&WWWTypes::DropData::StaticType(), R"({"ID": 1, "Num": 2, "ExtNum": 3})"},
    {&WWWTypes::PlayerTown::StaticType(), R"({"managedTownId": 4294967297, "gridData": "t2"})"},
    {&WWWTypes::PlayerTownFacility::StaticType(), R"(
        {"managedTownFacilityId": 4294967297, "facilityId": 2, "buildPointIndex": 3, "level": 4, "openState": 5,
        "actionTime": 4294967302, "buildTime": 4294967303})"},
    {&WWWTypes::TownFacilityBuyState::StaticType(), R"(
        {"facilityId": 1, "actionNo": 2, "openState": 3, "nextLevel": 4, "buildPointIndex": 5, "actionTime":
        4294967302, "buildTime": 4294967303})"},
    {&WWWTypes::TownFacilitySetState::StaticType(), R"(
        {"managedTownFacilityId": 4294967297, "buildPointIndex": 2, "openState": 3, "buildTime": 4294967300,
        "actionNo": 5})"},
    {&WWWTypes::PlayerFieldPartyMember::StaticType(), R"(
        {"managedPartyMemberId": 4294967297, "managedCharacterId": 4294967298, "characterId": 3, "scheduleId": 4,
        "scheduleTag": 5, "managedFacilityId": 4294967302, "roomId": 7, "liveIdx": 8, "touchItemResultNo": 9,
        "flag": 10, "scheduleTable": "t11", "arousalLevel": 12})"},
    {&WWWTypes::ScheduleMember::StaticType(), R"(
        {"managedPartyMemberId": 4294967297, "managedCharacterId": 4294967298, "scheduleId": 3, "scheduleTag": 4,
        "managedFacilityId": 4294967301, "flag": 6, "scheduleTable": "t7"})"},
    {&WWWTypes::ScheduleMemberParam::StaticType(), R"(
        {"managedPartyMemberId": 4294967297, "managedCharacterId": 4294967298, "roomId": 3, "liveIdx": 4})"},
    {&WWWTypes::ChangeScheduleMember::StaticType(), R"(
        {"managedPartyMemberId": 4294967297, "scheduleId": 2, "scheduleTag": 3, "managedFacilityId": 4294967300,
        "touchItemResultNo": 5, "flag": 6, "scheduleTable": "t7", "dropPresent": [{"itemNo": 9, "presentAt":
        4294967306, "magnification": 11.5}]})"},
    {&WWWTypes::DropPresent::StaticType(), R"({"itemNo": 1, "presentAt": 4294967298, "magnification": 3.5})"},
    {&WWWTypes::PlayerRoom::StaticType(), R"(
        {"managedRoomId": 4294967297, "floorId": 2, "groupId": 3, "arrangeData": [{"managedRoomObjectId":
        4294967301, "roomObjectId": 6, "roomNo": 7, "x": 8, "y": 9, "dir": 10}], "active": 11})"},
    {&WWWTypes::PlayerRoomArrangement::StaticType(), R"(
        {"managedRoomObjectId": 4294967297, "roomObjectId": 2, "roomNo": 3, "x": 4, "y": 5, "dir": 6})"},
    {&WWWTypes::PlayerRoomObject::StaticType(), R"({"managedRoomObjectId": 4294967297, "roomObjectId": 2})"},
    {&WWWTypes::RoomObject::StaticType(), R"(
        {"id": 1, "name": "t2", "type": 3, "buyAmount": 4, "saleAmount": 5, "objectLimit": 6, "dispStartAt":
        "2024-01-08T03:04:07", "dispEndAt": "2024-01-09T03:04:08", "bargainFlag": 9, "bargainStartAt":
        "2024-01-11T03:04:10", "bargainEndAt": "2024-01-12T03:04:11", "bargainBuyAmount": 12})"},
    {&WWWTypes::TrainingSlotInfo::StaticType(), R"(
        {"slotId": 1, "orderId": 4294967298, "trainingData": {"trainingId": 4, "clear": 5, "name": "t6", "category":
        7, "openRank": 8, "num": 9, "limitNum": 10, "costType": 11, "cost": 12, "clearTime": 13, "skipGem": 14,
        "condCharaLv": 15, "condPartyNum": 16, "firstGem": 17, "rewardCharaExp": 18, "rewardFriendship": 19,
        "rewardCurrencyType": 20, "rewardCurrencyAmount": 21, "rewards": [{"id": 23, "itemId": 24, "rareDisp":
        25}]}, "orderAt": "2024-01-27T03:04:26", "openState": 27, "needRank": 28, "managedCharacterIds":
        [4294967325, 29]})"},
    {&WWWTypes::TrainingInfo::StaticType(), R"(
        {"trainingId": 1, "clear": 2, "name": "t3", "category": 4, "openRank": 5, "num": 6, "limitNum": 7,
        "costType": 8, "cost": 9, "clearTime": 10, "skipGem": 11, "condCharaLv": 12, "condPartyNum": 13, "firstGem":
        14, "rewardCharaExp": 15, "rewardFriendship": 16, "rewardCurrencyType": 17, "rewardCurrencyAmount": 18,
        "rewards": [{"id": 20, "itemId": 21, "rareDisp": 22}]})"},
    {&WWWTypes::TrainingRewardInfo::StaticType(), R"({"id": 1, "itemId": 2, "rareDisp": 3})"},
    {&WWWTypes::TrainingOrderParam::StaticType(), R"(
        {"slotId": 1, "trainingId": 2, "managedCharacterIds": [4294967299, 3]})"},
    {&WWWTypes::TrainingCompleteParam::StaticType(), R"({"orderId": 4294967297, "skipGem": 2})"},
    {&WWWTypes::TrainingCompleteReward::StaticType(), R"(
        {"slotId": 1, "trainingRewardItems": [{"itemId": 3, "itemAmount": 4, "rareDisp": 5}], "rewardCharaExp": 6,
        "rewardFriendship": 7, "rewardGold": 8, "rewardMRLPoint": 9, "firstGem": 10})"},
    {&WWWTypes::TrainingRewardItem::StaticType(), R"({"itemId": 1, "itemAmount": 2, "rareDisp": 3})"},
    {&WWWTypes::PlayerMissionLog::StaticType(), R"(
        {"managedMissionId": 4294967297, "missionID": 2, "subCode": 4294967299, "rate": 4, "rateMax": 5, "state": 6,
        "reward": [{"RewardType": 8, "RewardNo": 9, "RewardNum": 10}], "limitTime": "2024-01-12T03:04:11",
        "targetMessage": "t12", "category": 13, "missionSegType": 14, "missionFuncType": 15, "transitScene": 16,
        "transitParam": 17, "uiPriority": 18})"},
    {&WWWTypes::MissionReward::StaticType(), R"({"RewardType": 1, "RewardNo": 2, "RewardNum": 3})"},
    {&WWWTypes::PlayerOffer::StaticType(), R"(
        {"id": 4294967297, "offerId": 2, "titleType": 3, "category": 4, "offerIndex": 5, "progress": 6,
        "maxProgress": 7, "offerPoint": 8, "offerMaxPoint": 9, "title": "t10", "body": "t11", "clientName": "t12",
        "state": 13, "transitQuestId": 14, "transitQuestName": "t15", "funcType": 16, "funcId": 17, "offerRewards":
        [{"id": 19, "contentType": 20, "contentId": 21, "contentAmount": 22, "contentName": "t23"}]})"},
    {&WWWTypes::OfferReward::StaticType(), R"(
        {"id": 1, "contentType": 2, "contentId": 3, "contentAmount": 4, "contentName": "t5"})"},
    {&WWWTypes::OfferTitleType::StaticType(), R"(
        {"titleType": 1, "contentRoomFlg": 2, "category": 3, "offerIndex": 4, "offerPoint": 5, "offerMaxPoint": 6,
        "state": 7, "shown": 8, "subState": 9, "subState1": 10, "subState2": 11, "subState3": 12})"},
    {&WWWTypes::PlayerAchievement::StaticType(), R"(
        {"id": 1, "name": "t2", "enable": 3, "isNew": 4, "titleType": 5, "sortId": 6, "description": "t7"})"},
    {&WWWTypes::PlayerPresent::StaticType(), R"(
        {"managedPresentId": 4294967297, "type": 2, "objectId": 3, "amount": 4, "options": "t5", "title": "t6",
        "message": "t7", "deadlineFlag": true, "createdAt": "2024-01-10T03:04:09", "deadlineAt":
        "2024-01-11T03:04:10", "receivedAt": "2024-01-12T03:04:11"})"},
    {&WWWTypes::Bonus::StaticType(), R"(
        {"bonusId": 1, "imageId": 2, "type": 3, "dayIndex": 4, "bonusDays": [{"iconId": 6, "bonusItems": [{"type":
        8, "objId": 9, "amount": 10}]}]})"},
    {&WWWTypes::BonusDay::StaticType(), R"({"iconId": 1, "bonusItems": [{"type": 3, "objId": 4, "amount": 5}]})"},
    {&WWWTypes::BonusItem::StaticType(), R"({"type": 1, "objId": 2, "amount": 3})"},
    {&WWWTypes::CharacterExp::StaticType(), R"({"level": 1, "exp": 2})"},
    {&WWWTypes::CharacterLimitBreak::StaticType(), R"(
        {"recipeId": 1, "rarity": 2, "classType": 3, "costGold": 4, "costItemId": 5, "costItemAmount": 6,
        "costTitleItemAmount": 7, "levelUpMax1": 8, "skillUpMax1": 9, "levelUpMax2": 10, "skillUpMax2": 11,
        "levelUpMax3": 12, "skillUpMax3": 13, "levelUpMax4": 14, "skillUpMax4": 15})"},
    {&WWWTypes::CharacterEvolution::StaticType(), R"(
        {"recipeId": 1, "srcCharacterId": 2, "dstCharacterId": 3, "amount": 4, "itemId0": 5, "num0": 6, "itemId1":
        7, "num1": 8, "itemId2": 9, "num2": 10, "itemId3": 11, "num3": 12, "itemId4": 13, "num4": 14})"},
    {&WWWTypes::FriendshipExp::StaticType(), R"({"tableId": 1, "level": 2, "exp": 3})"},
    {&WWWTypes::SkillExp::StaticType(), R"({"tableId": 1, "level": 2, "exp": 3})"},
    {&WWWTypes::WeaponExp::StaticType(), R"({"tableId": 1, "level": 2, "exp": 3})"},
    {&WWWTypes::MasterOrbExp::StaticType(), R"({"tableId": 1, "level": 2, "exp": 3})"},
    {&WWWTypes::PlayerItem::StaticType(), R"(
        {"managedItemId": 4294967297, "state": 2, "usedAt": "2024-01-04T03:04:03", "soldAt": "2024-01-05T03:04:04",
        "itemId": 5})"},
    {&WWWTypes::PlayerGachaLog::StaticType(), R"(
        {"playerId": 4294967297, "gachaId": 2, "drawType": 3, "drawAt": "2024-01-05T03:04:04", "gachaResults":
        [{"characterId": 6, "itemId": 7, "itemAmount": 8}]})"},
    {&WWWTypes::GachaOneStep::StaticType(), R"(
        {"limitedGem": 1, "unlimitedGem": 2, "lotteryBoxId": 3, "count": 4, "exType": 5, "exId": 6, "exAmount": 7})"},
};
// clang-format on

// Read from an answer in the server's own spelling and written back, each record gives every key and value it was
// given and no other: a key spelled otherwise in the client is read as absent and written under its own name.
TEST(WireRecords, EachReadsEveryKeyAsTheServerSpellsItAndWritesItBack) {
    // The comparison is of text, so keys in a sample must stand in the order in which the record
    // writes its fields, as well as be spelled alike. The server's spelling is uneven and must be
    // copied as it is: Weapon has "defense" beside "magicDefence", and GachaBonus has "ItemId"
    // where GachaResult has "itemId". If the client named Weapon's field "magicDefense", the
    // sample's 10 would not be read, and the record would give back "magicDefense":0 in place of
    // "magicDefence":10.
    for (const WireRecord& record : RECORDS) {
        // A new record for each row, holding only its defaults, so a value found in it afterwards
        // can have come only from this row's sample. It is created from the type at run time,
        // which lets one loop serve every record without naming its class.
        const auto read = record.type->CreateShared();
        // The record is handed over as a bare pointer, so the type beside it is all that tells the
        // reader which fields lie where; the two must match. Nested records are filled by the same
        // call: PlayerEventQuest's sample goes through eventQuest and quest down to the list of
        // questNpcs. The result of Parse is dereferenced unchecked, so a sample must be valid
        // JSON.
        ValueReader().ReadRecord(*Json::Parse(record.answer), read.get(), *record.type);
        // The sample is parsed and written again as well, so both sides have the same spacing and
        // the line breaks in the table do not matter. An EXPECT lets the loop go on after a
        // mismatch, so one run reports every row that differs, and the type's name says which row
        // it was.
        EXPECT_EQ(Json::Write(Reflection::WriteRecord(read.get(), *record.type)),
                  Json::Write(*Json::Parse(record.answer)))
            << record.type->Name();
    }
}

// Texts are plain: a null one reads as empty and goes back as "".
TEST(WireRecords, ANullTextGoesBackEmpty) {
    // PlayerSupport serves here because it has a text, a number and two lists, so one record shows
    // what each kind becomes when the answer gives it no value.
    const auto read = WWWTypes::PlayerSupport::StaticType().CreateShared();
    // Only two of the five keys are present, and name is null. This separates a key that is there
    // without a value from the keys active, managedCharacterIds and managedWeaponIds, which are
    // absent altogether.
    ValueReader().ReadRecord(*Json::Parse(R"({"managedSupportId": 3, "name": null})"), read.get(),
                             WWWTypes::PlayerSupport::StaticType());
    // All five keys are written whether or not they were read. The number that was given comes
    // back as 3, the null text as "", the absent number as 0 and the absent lists as null, not as
    // []. A null text therefore does not survive the round trip, while a list never received stays
    // distinct from an empty one. The keys come out in the record's own order, not sorted by name,
    // which is why the samples in the table must follow that order too.
    EXPECT_EQ(Json::Write(Reflection::WriteRecord(read.get(), WWWTypes::PlayerSupport::StaticType())),
              R"({"managedSupportId":3,"name":"","active":0,"managedCharacterIds":null,"managedWeaponIds":null})");
}

} // namespace
