// A new player with a server that answers: from the title through the sign-up and the opening tutorial (its present,
// stories, free draw, lessons' battle and the town's tutorial), the home and the town, five residents chosen in the
// town's schedule window and keeping the days that the server drew for them, the first chapter's first quest won
// again in battle, a card upgraded, its limit broken and another evolved (each by its starter mission's challenge to
// the growth menu), a weapon made and equipped, a draw of ten, a member of the party changed, a work's offer taken,
// the second quest lost and won again (the offer's quest), the third, which it opened, cut off by a restart in its
// second wave, the forest's boss's, and resumed, the room, the room furnished, a piece stored and
// sold, a friend's room, the missions' rewards, the starter missions' and the presents, the offer completed and the
// work's room grown, a trade, a sale and the market, a training, a notice read from the home's strip, back to the title
// and on again with the residents still in their places; the server's state shows what the play changed.
#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "data/player/UserPartyData.h"
#include "gacha/Gacha.h"
#include "gacha/GachaData.h"
#include "goals/OfferManager.h"
#include "goals/mission/MissionManager.h"
#include "net/codec/Base64Json.h"
#include "room/UserRoomListData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "support/ServedTour.h"
#include "system/TutorialManager.h"
#include "town/UserFieldCharaData.h"
#include "town/UserScheduleData.h"
#include "town/UserTownData.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldObjHandleChara.h"
#include "town/handlers/TownObjHandleChara.h"
#include "town/world/BindTownCharaMap.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownCharaManager.h"

namespace {

constexpr int READING_CHAIR = 100003;
constexpr int LAMP = 400001;
constexpr int64_t FRIEND = 1;
constexpr int MEMORY_SHARD = 7000;
constexpr int FIRE_BOOKMARK = 1000;
constexpr int TEA = 8001;
constexpr int BISCUIT = 8000;

struct Shape {
    const char* name;
    int width;
    int height;
};

class ServedTourJourney : public testing::TestWithParam<Shape> {};

const UserCharacterData& Owned(int64_t card) {
    return *UserDataManager::Current().GetUserCharaData(card);
}

/// The five who live in the inn's first room.
constexpr int RESIDENTS = 5;

/// "start+length" of each stretch of the day. Where each is spent the game may fit to the town as it stands.
std::string Stretches(const UserScheduleData::ListPack& day) {
    std::string text;
    for (const UserScheduleData::Seg& seg : day.m_Table) {
        text += fmt::format("{}+{} ", seg.m_WakeTime, seg.m_UseTime);
    }
    return text;
}

/// The town's icons of the residents: each stands among those of the building where it is, and of no other, so the
/// icons of a building make room for none but those there.
void ExpectEachIconAtOneBuilding(const ServedPlayer& served) {
    const auto builder = World::FindComponent<TownBuilder>();
    ASSERT_TRUE(builder && builder->CharaManager()) << "the town behind the home";
    std::map<int64_t, int> there;
    for (const ServedTown::Member& member : served.town.members) {
        const auto icon = builder->CharaManager()->GetChara(member.charaId);
        ASSERT_TRUE(icon) << "the icon of card " << member.charaId;
        ++there[icon->LinkAccessMngID()];
    }
    for (const ServedTown::Facility& facility : served.town.facilities) {
        const auto icons = builder->GetCharaBind(facility.id, false);
        EXPECT_EQ(icons ? icons->BindNum() : 0, there[facility.id]) << "the icons at facility " << facility.id;
    }
}

/// The residents as the server keeps them, each of another person and with a day, and the game's field the same: each
/// in its place with that day, and on the field with a day to keep.
void ExpectTheResidents(const ServedPlayer& served, const char* when) {
    SCOPED_TRACE(when);
    ASSERT_EQ(Count(served.town.members), RESIDENTS);
    const UserDataManager& player = UserDataManager::Current();
    std::set<eCharaNamedType> persons;
    for (const ServedTown::Member& member : served.town.members) {
        EXPECT_FALSE(member.scheduleTable.empty()) << "the day of card " << member.charaId;
        const auto card = player.GetUserCharaData(member.charaId);
        ASSERT_TRUE(card) << "card " << member.charaId;
        persons.insert(card->Param()->NamedType());
        const auto record = player.UserFieldChara()->GetRoomInChara(member.charaId);
        ASSERT_TRUE(record) << "card " << member.charaId << " in the game's field";
        EXPECT_EQ(record->ServerManageID(), member.partyId);
        EXPECT_EQ(record->RoomID(), UserFieldCharaData::ROOM_CATEGORY_MAIN);
        EXPECT_EQ(record->LiveIdx(), member.liveIdx);
        ASSERT_TRUE(record->m_Schedule && record->m_Schedule->m_DayListUp[0]) << "card " << member.charaId;
        const auto kept = Base64Json::Read<UserScheduleData::Play>(member.scheduleTable);
        ASSERT_TRUE(kept && kept->m_DayListUp[0]);
        EXPECT_EQ(Stretches(*record->m_Schedule->m_DayListUp[0]), Stretches(*kept->m_DayListUp[0]))
            << "the day that the server keeps, for card " << member.charaId;
        const auto chara = FieldMapManager::GetCharaState(member.charaId);
        EXPECT_TRUE(chara && chara->GetScheduleList()) << "card " << member.charaId << " keeping its day";
    }
    EXPECT_EQ(Count(persons), RESIDENTS);
    ExpectEachIconAtOneBuilding(served);
}

/// An upgrade, a limit break and an evolution, each as the server and the player then have it. The evolution comes
/// before the draw, which gives the evolved form: a card whose evolved form is owned evolves no more.
void GrowCards(GameJourney& game, ServedPlayer& served, ServedTour& tour) {
    const UserDataManager& player = *game.Root().UserDataMng();
    const ServedPlayer::Card suzu = served.cards.at(1);
    const int64_t goldBefore = served.gold;
    const int64_t booksBefore = served.items[1031];
    tour.UpgradeACard();
    EXPECT_EQ(served.upgrades, 1);
    EXPECT_EQ(tour.upgradeSuccessShown, served.upgradeSuccess);
    EXPECT_EQ(served.items[1031], booksBefore - 6) << "the books spent";
    EXPECT_EQ(served.gold, goldBefore - 6 * 150) << "the gold of six books at level 10";
    const ServedPlayer::Card& grown = served.cards.at(1);
    EXPECT_GE(grown.level, 20);
    EXPECT_EQ(grown.exp, suzu.exp + 6 * 1500) << "a book of the wind gives a card of the wind half again";
    EXPECT_EQ(Owned(suzu.id).Param()->Lv(), grown.level);
    EXPECT_EQ(Owned(suzu.id).Param()->Exp(), grown.exp);
    EXPECT_EQ(player.GetUserData()->Gold(), served.gold);
    EXPECT_EQ(player.GetItemNum(1031), served.items[1031]);

    const ServedPlayer::Card koharu = served.cards.at(0);
    const int64_t wicksBefore = served.items[3000];
    const int64_t goldBeforeBreak = served.gold;
    tour.BreakALimit();
    EXPECT_EQ(served.limitBreaks, 1);
    EXPECT_EQ(served.cards.at(0).levelBreak, koharu.levelBreak + 1);
    EXPECT_EQ(served.cards.at(0).levelLimit, koharu.levelLimit + 5);
    EXPECT_EQ(served.items[3000], wicksBefore - 15);
    EXPECT_EQ(served.gold, goldBeforeBreak - 9000);
    EXPECT_EQ(Owned(koharu.id).Param()->LimitBreak(), koharu.levelBreak + 1);
    EXPECT_EQ(Owned(koharu.id).Param()->MaxLv(), koharu.levelLimit + 5);
    EXPECT_EQ(player.GetItemNum(3000), served.items[3000]);

    const int64_t goldBeforeEvolution = served.gold;
    tour.EvolveACard();
    ASSERT_EQ(served.evolutions, 1);
    EXPECT_EQ(served.CountOfCard(10001), 1);
    EXPECT_EQ(served.gold, goldBeforeEvolution - 50000);
    EXPECT_EQ(served.items[2000], 0);
    EXPECT_EQ(served.items[2105], 0);
    const auto evolved = std::ranges::find(served.cards, 10001, &ServedPlayer::Card::characterId);
    EXPECT_EQ(Owned(evolved->id).Param()->CharaID(), 10001);
    EXPECT_EQ(Owned(evolved->id).Param()->Lv(), 1);
    EXPECT_EQ(player.GetUserData()->Gold(), served.gold);
    for (const ServedPlayer::Mission& mission : served.missions) {
        if (mission.category == mission.STARTER) {
            EXPECT_TRUE(mission.IsWaiting()) << "the reward of the starter mission " << mission.target;
        }
    }
}

/// The quill made in the workshop and held by the first party's first member, こはる.
void MakeAndEquipAWeapon(GameJourney& game, ServedPlayer& served, ServedTour& tour) {
    const UserDataManager& player = *game.Root().UserDataMng();
    const int64_t goldBefore = served.gold;
    tour.MakeAWeapon();
    ASSERT_EQ(Count(served.weapons), 1);
    const ServedPlayer::Weapon quill = served.weapons.front();
    EXPECT_EQ(quill.weaponId, 2000);
    EXPECT_EQ(served.gold, goldBefore - 2000) << "the recipe's gold";
    EXPECT_EQ(served.items[4000], 0) << "its whetstones";
    EXPECT_EQ(served.items[4001], 0);
    ASSERT_EQ(Count(player.UserWeaponDatas()), 1);
    EXPECT_EQ(player.UserWeaponDatas().front()->MngID(), quill.id);
    EXPECT_EQ(player.GetUserData()->Gold(), served.gold);

    tour.EquipAWeapon(quill.id);
    ASSERT_FALSE(served.parties.front().weapons.empty()) << "the party saved with its weapons";
    EXPECT_EQ(served.parties.front().weapons.front(), quill.id);
    EXPECT_EQ(player.UserBattlePartyDatas().front()->GetWeaponAt(0), quill.id);
}

TEST_P(ServedTourJourney, ANewPlayerSignsUpWinsAQuestDrawsTenVisitsTheRoomAndComesBackAfterTheTitle) {
    GameJourney game(GameJourney::Save::None);
    ServedPlayer served(game.Server());
    served.GiveTheGrowthMissions();
    ServedTour tour(game, served);
    tour.screenshots = fmt::format("game/served/{}", GetParam().name);
    tour.size = {GetParam().width, GetParam().height};
    const int64_t goldAtSignUp = served.gold;
    const int64_t gemsAtSignUp = served.gems;
    const int cardsAtSignUp = Count(served.cards);

    tour.SignUp("ゆうひ");
    // The game's own data, which a restart makes anew.
    const auto player = []() -> const UserDataManager& { return UserDataManager::Current(); };
    EXPECT_EQ(served.name, "ゆうひ");
    EXPECT_EQ(player().GetUserData()->Name(), "ゆうひ");
    EXPECT_FALSE(served.loginBonusDue) << "the first day's login bonus";
    // The tutorial, through: its present, its draw of ten for nothing, its battle won and its stories read.
    EXPECT_EQ(served.stepCode, ToInt(eTutorialSeq::Finish));
    EXPECT_EQ(served.draws, 1);
    EXPECT_EQ(Count(served.cards), cardsAtSignUp + 10);
    EXPECT_EQ(served.gems, gemsAtSignUp) << "the tutorial's draw is free";
    EXPECT_EQ(served.questsWon, 1) << "the tutorial's battle";
    EXPECT_EQ(served.gold, goldAtSignUp + 1000 + served.questGold) << "the welcome present and the battle's gold";
    for (const int story : {1000000, 1000001, 1000002, 1000003, 1000004}) {
        EXPECT_THAT(served.readStories, testing::Contains(story));
    }
    EXPECT_EQ(player().GetUserData()->Gold(), served.gold);
    // The town's tutorial, through: the post office's area, the meadow and the exchange built, and its windows read.
    for (const int facility : {100, 40, 41}) {
        EXPECT_EQ(served.town.FacilityCount(facility), 1) << "facility " << facility;
    }
    for (const int tip : {2000, 2001, 2002, 2003}) {
        EXPECT_THAT(served.tips, testing::Contains(tip));
    }
    // The town's answers came last and carry the whole record.
    EXPECT_EQ(player().GetUserData()->Lv(), served.level) << "the header's rank";
    EXPECT_EQ(player().GetUserData()->Stamina().GetValueMax(), 60) << "the header's stamina";
    EXPECT_EQ(Count(player().GetUserTownData()->Buildings()), 11)
        << "the town that the server gave, and the tutorial's";

    tour.ChooseTheResidents(RESIDENTS);
    ExpectTheResidents(served, "chosen");
    const int64_t goldAtStart = served.gold;
    const int64_t gemsAtStart = served.gems;
    const int cardsAtStart = Count(served.cards);

    const int64_t expAtStart = player().GetUserData()->Exp();
    tour.WinAQuest();
    EXPECT_EQ(served.questsWon, 2);
    EXPECT_EQ(served.gold, goldAtStart + served.questGold) << "the quest's reward";
    EXPECT_EQ(player().GetUserData()->Gold(), served.gold);
    ASSERT_TRUE(tour.result);
    EXPECT_EQ(tour.result->m_RewardUserExp, served.questExp) << "the result's experience line";
    EXPECT_EQ(player().GetUserData()->Exp(), expAtStart + served.questExp) << "the player's experience as it showed";
    EXPECT_EQ(tour.result->m_AfterUserExp - tour.result->m_BeforeUserExp, served.questExp);
    for (const auto& member : tour.result->m_CharaDatas) {
        if (member.m_IsAvailable) {
            EXPECT_EQ(member.m_AddExp, served.questCardExp) << "the experience of card " << member.m_MngID;
            EXPECT_EQ(member.m_AfterFriendshipExp - member.m_BeforeFriendshipExp, served.questFriendship);
        }
    }

    GrowCards(game, served, tour);
    MakeAndEquipAWeapon(game, served, tour);

    tour.DrawTen();
    EXPECT_EQ(Count(served.cards), cardsAtStart + 10) << "the draw's cards";
    EXPECT_EQ(served.gems, gemsAtStart - 10 * served.drawCost);
    EXPECT_EQ(Count(player().UserCharaDatas()), Count(served.cards));
    for (const auto& card : player().UserCharaDatas()) {
        EXPECT_TRUE(player().GetUserNamedData(card->Param()->NamedType()))
            << "the person of " << card->Param()->CharaID();
    }
    EXPECT_EQ(served.drawPoints, 10) << "a point for each card drawn for gems";
    ASSERT_TRUE(game.Root().GetGacha()->GetGachaData(10));
    EXPECT_EQ(game.Root().GetGacha()->GetGachaData(10)->m_PlayerDrawPoint, 10) << "as the lottery shows them now";

    // A drawn card takes the third place of the first party.
    const int64_t drawn = served.cards.back().id;
    tour.ChangeAMember(2, drawn);
    EXPECT_EQ(served.parties.front().members[2], drawn);
    EXPECT_EQ(player().GetUserBattlePartyData(served.parties.front().id)->GetMemberAt(2), drawn);

    // The post office's second offer, whose goal is the quest that follows.
    tour.TakeAnOfferInAContentRoom(2, "坂の上の手紙 2");
    EXPECT_EQ(served.shop.offers[1].state, ToInt(OfferDefine::eState::WIP)) << "the offer taken";
    EXPECT_EQ(served.shop.titles[0].state, ToInt(OfferDefine::eState::WIP));
    EXPECT_EQ(game.Root().OfferMng()->GetTitle(0)->m_State, OfferDefine::eState::WIP);

    const int64_t gemsBeforeLosing = served.gems;
    EXPECT_EQ(served.clearRanks.count(FirstChapter::QUEST_2), 0u);
    tour.LoseAQuestAndWinItAgain();
    EXPECT_EQ(served.clearRanks.count(FirstChapter::QUEST_2), 1u) << "the second quest cleared, which opens the third";
    EXPECT_EQ(served.shop.offers[1].state, ToInt(OfferDefine::eState::WIP_Reach)) << "the offer's quest cleared";
    EXPECT_EQ(game.Root().OfferMng()->GetTitle(0)->m_State, OfferDefine::eState::WIP_Reach) << "as its result told";
    EXPECT_EQ(served.questsLost, 1);
    EXPECT_EQ(served.continues, 1);
    EXPECT_EQ(served.questsWon, 3) << "won when ordered again";
    EXPECT_EQ(served.gems, gemsBeforeLosing - served.continueCost) << "the continue's gems";
    EXPECT_EQ(served.continueCost, VelkaDefineDB_Ext::GetValue(game.Root().DbMng()->GetVelkaDefineDB(),
                                                               eVelkaDefineDB::BattleContinueAmount))
        << "the price that the continue's window asked";
    EXPECT_EQ(player().GetUserData()->Gem(), served.gems);

    // The friend's support, second in the list and the strongest, chosen for the quest that a restart cuts off: the
    // chapter's last, whose boss outlasts a new party alone.
    tour.ResumeAQuestAfterARestart(1);
    EXPECT_EQ(game.Server().Last("player/quest_log/order")["supportCharacterId"], 501);
    EXPECT_EQ(tour.resumedWave, 1) << "back in the second wave";
    EXPECT_TRUE(tour.isResumedWithSupport);
    ASSERT_EQ(Count(tour.resumedEnemies), 2) << "the third quest's waves";
    EXPECT_THAT(tour.resumedEnemies[1], testing::Contains(FirstChapter::BOSS)) << "the boss's wave, cut off";
    EXPECT_EQ(served.clearRanks.count(FirstChapter::QUEST_3), 1u) << "the chapter cleared";
    EXPECT_EQ(served.questsWon, 4);
    EXPECT_TRUE(served.orders.empty()) << "no battle left to resume";
    EXPECT_EQ(player().GetUserData()->Exp(), expAtStart + 3 * served.questExp);

    tour.VisitTheRoom();
    ASSERT_EQ(Count(served.room.rooms), 1) << "a new player's first room, made by the room scene and kept";
    EXPECT_EQ(served.room.activeRoom, served.room.rooms.front().id);

    const int64_t goldBeforeFurniture = served.gold;
    tour.FurnishTheRoom(READING_CHAIR);
    ASSERT_EQ(served.room.CountOf(READING_CHAIR), 1) << "the chair bought";
    EXPECT_EQ(served.gold, goldBeforeFurniture - 700) << "at its price";
    EXPECT_EQ(player().GetUserData()->Gold(), served.gold);
    const auto chair = std::ranges::find(served.room.pieces, READING_CHAIR, &ServedRoom::Piece::roomObjectId);
    const auto& arrangement = served.room.rooms.front().arrangement;
    EXPECT_TRUE(std::ranges::any_of(arrangement, [&](const ServedRoom::Placed& placed) {
        return placed.roomObjectId == READING_CHAIR && placed.managedRoomObjectId == chair->id;
    })) << "placed in the room under the id the purchase gave it";
    EXPECT_TRUE(std::ranges::any_of(player().UserRoomObjDatas(), [&](const Ref<UserRoomObjectData>& piece) {
        return piece->IsLinkMngID(chair->id);
    })) << "the player holds it by that id";

    const int64_t goldBeforeSale = served.gold;
    const int64_t lampId = served.room.nextId;
    tour.StoreAndSellAPiece(LAMP);
    EXPECT_EQ(game.Server().Last("player/room_object/buy_set")["roomObjectId"], LAMP);
    EXPECT_EQ(tour.storedForSale, 1) << "the lamp in storage, as the game held it";
    EXPECT_EQ(game.Server().Last("player/room_object/sale")["managedRoomObjectId"].AsString(), std::to_string(lampId))
        << "the piece sold under the id its purchase gave it";
    EXPECT_EQ(served.room.CountOf(LAMP), 0) << "the lamp sold";
    EXPECT_EQ(served.gold, goldBeforeSale - 400 + 40) << "bought at its price, sold at its table's";
    EXPECT_EQ(player().GetUserData()->Gold(), served.gold);
    EXPECT_FALSE(UserRoomUtil::GetAccessIDToUserRoomObjData(LAMP)) << "the game holds no lamp either";
    EXPECT_EQ(served.room.CountOf(READING_CHAIR), 1) << "the placed chair kept";

    const int roomSets = game.Server().CountOf("player/room/set");
    tour.VisitAFriendsRoom(FRIEND);
    EXPECT_TRUE(std::ranges::any_of(game.Server().Requests(), [](const ScriptedServer::Sent& sent) {
        return sent.path == "player/room/get_all" && sent.parameters["playerId"] == FRIEND;
    })) << "the friend's rooms asked for";
    EXPECT_EQ(game.Server().CountOf("player/room/set"), roomSets) << "nothing of the friend's room is stored";
    EXPECT_FALSE(player().GetUserRoomListData()->GetPlayerRoomList(FRIEND)) << "the friend's rooms, dropped again";

    const int64_t goldBeforeGifts = served.gold;
    tour.ReceiveMissionsAndPresents();
    EXPECT_TRUE(served.presents.empty()) << "everything in the box received";
    EXPECT_EQ(served.gold, goldBeforeGifts + 100 + 3 * ServedPlayer::GROWTH_MISSION_REWARD + served.loginBonusGold)
        << "the quest mission's reward, the starter missions' and the login bonus";
    EXPECT_EQ(player().GetUserData()->Gold(), served.gold);

    const int64_t goldBeforeReport = served.gold;
    tour.CompleteAnOfferInAContentRoom(2, "坂の上の手紙 2");
    EXPECT_EQ(served.shop.offers[1].state, ToInt(OfferDefine::eState::Completed)) << "the offer completed";
    EXPECT_EQ(served.shop.titles[0].offerIndex, 3) << "the post office's room at its next level";
    EXPECT_EQ(served.gold, goldBeforeReport + 3000) << "the offer's reward";
    EXPECT_EQ(player().GetUserData()->Gold(), served.gold);
    EXPECT_EQ(game.Root().OfferMng()->GetTitle(0)->m_Lv, 3) << "the level that the room was rebuilt for";
    EXPECT_TRUE(tour.isSwapSmoked) << "the new level's pieces came in under smoke";

    const int64_t goldBeforeShop = served.gold;
    const int64_t shards = served.items[MEMORY_SHARD];
    const int64_t bookmarks = served.items[FIRE_BOOKMARK];
    tour.TradeAndSell("炎のしおりx2", "炎のしおり");
    EXPECT_EQ(served.shop.trades[0].traded, 1);
    EXPECT_EQ(served.items[MEMORY_SHARD], shards - 3) << "the trade's price";
    EXPECT_EQ(served.items[FIRE_BOOKMARK], bookmarks + 2 - 1) << "two traded, one sold";
    EXPECT_EQ(served.gold, goldBeforeShop + 20) << "the sale's price";
    EXPECT_EQ(player().GetUserData()->Gold(), served.gold);
    EXPECT_EQ(player().GetItemNum(MEMORY_SHARD), served.items[MEMORY_SHARD]);
    EXPECT_EQ(player().GetItemNum(FIRE_BOOKMARK), served.items[FIRE_BOOKMARK]);

    const int64_t gemsBeforeMarket = served.gems;
    const int64_t goldBeforeMarket = served.gold;
    tour.ExchangeInTheMarket();
    EXPECT_EQ(served.age, ToInt(eAgeType::Age20)) << "the age told";
    EXPECT_EQ(served.shop.exchanges[0].bought, 1);
    EXPECT_EQ(served.gems, gemsBeforeMarket - 100);
    EXPECT_EQ(served.items[TEA], 3) << "the tea set's tea";
    EXPECT_EQ(served.items[BISCUIT], 10);
    EXPECT_EQ(served.gold, goldBeforeMarket + 5000);
    EXPECT_EQ(player().GetUserData()->Gem(), served.gems);
    EXPECT_EQ(player().GetUserData()->Gold(), served.gold);
    EXPECT_EQ(player().GetItemNum(TEA), served.items[TEA]);

    const int64_t goldBeforeTraining = served.gold;
    std::map<int64_t, int64_t> expBeforeTraining;
    for (const auto& card : player().UserCharaDatas()) {
        expBeforeTraining[card->MngID()] = card->Param()->Exp();
    }
    tour.TrainAParty();
    EXPECT_EQ(served.trainings.front().orderId, -1) << "the order finished";
    EXPECT_EQ(served.gold, goldBeforeTraining - 300 + 200) << "its cost and its reward";
    ASSERT_FALSE(served.trainings.front().members.empty());
    for (const int64_t member : served.trainings.front().members) {
        if (member != -1) {
            EXPECT_EQ(player().GetUserCharaData(member)->Param()->Exp(), expBeforeTraining[member] + 400)
                << "the training's experience for card " << member;
        }
    }

    tour.ReadANotice();
    EXPECT_EQ(game.Server().CountOf("player/information/read"), 0) << "a notice opened from the strip marks none read";

    tour.ReturnToTheTitle();
    game.EnterMenu();
    tour.GoHome();
    const auto& again = *UserDataManager::Current().GetUserData();
    EXPECT_EQ(again.Name(), "ゆうひ");
    EXPECT_EQ(game.Root().MissionMng()->GetNewListUpNum(), 0) << "the mission's reward, received before the title";
    EXPECT_EQ(again.Gold(), served.gold) << "the quest's gold, remembered";
    EXPECT_EQ(again.Gem(), served.gems) << "the draw's and the exchange's cost, remembered";
    EXPECT_EQ(again.Age(), eAgeType::Age20);
    EXPECT_EQ(UserDataManager::Current().GetItemNum(TEA), served.items[TEA]);
    EXPECT_EQ(game.Root().OfferMng()->GetTitle(0)->m_Lv, 3) << "the post office's room, grown";
    EXPECT_GT(again.Stamina().GetValueMax(), 0) << "the stamina of a player the server knows";
    EXPECT_EQ(Count(UserDataManager::Current().UserCharaDatas()), Count(served.cards)) << "the drawn cards";
    ExpectTheResidents(served, "after the title");
    game.RunSeconds(5); // the mission met by the quest announces itself over the header
    tour.Shoot("home_again");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ServedTourJourney,
                         testing::Values(Shape{"16x9", 1334, 750}, Shape{"4x3", 1000, 750}, Shape{"2x1", 1500, 750}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string("S") + info.param.name; });

/// A device whose music sheet is not loaded: the draw plays without its music rather than waiting behind the loading
/// screen for the music to be ready.
TEST(ServedDrawJourney, TheDrawPlaysWhenItsMusicCannotStart) {
    GameJourney game(GameJourney::Save::None);
    ServedPlayer served(game.Server());
    ServedTour tour(game, served);
    tour.SignUp("ゆうひ");
    const int cardsAtStart = Count(served.cards);
    game.Root().SoundMng()->UnloadCueSheet(eSoundCueSheetDB::BGM);
    tour.DrawTen();
    EXPECT_EQ(Count(served.cards), cardsAtStart + 10);
}

} // namespace
