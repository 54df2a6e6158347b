#include "support/ServedPlayer.h"
#include "data/player/UserData.h"
#include "goals/AchievementManager.h"
#include "net/APIUtility.h"
#include "net/codec/Base64Json.h"
#include "net/convert/Converters.h"
#include "net/endpoints/AccountEndpoints.h"
#include "net/endpoints/FieldPartyEndpoints.h"
#include "net/endpoints/QuestLogEndpoints.h"
#include "net/endpoints/TownEndpoints.h"
#include "shop/Chest.h"
#include "support/ServedGame.h"
#include "town/UserScheduleData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

/// A source file without its comment lines.
std::string CodeOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string code;
    for (std::string line; std::getline(file, line);) {
        if (!Strings::Trim(line).starts_with("//")) {
            code += line + "\n";
        }
    }
    return code;
}

/// Every path that a request builder of the game names: the endpoints' tables and the town's and rooms' handles.
std::set<std::string> PathsTheGameCanSend() {
    const std::regex builder(R"re((?:Endpoint<[^;{]*>\s+\w+\{\s*|INetComHandle\(\s*)"([^"]+)")re");
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TSUDOI_SOURCE_DIR "/src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") {
            continue;
        }
        const std::string code = CodeOf(entry.path());
        if (!Strings::Contains(code, "Endpoint<") && !Strings::Contains(code, "INetComHandle(")) {
            continue;
        }
        for (auto found = std::sregex_iterator(code.begin(), code.end(), builder); found != std::sregex_iterator();
             ++found) {
            paths.insert((*found)[1]);
        }
    }
    return paths;
}

TEST(ServedPlayer, AnswersEveryPathThatTheGameCanSend) {
    const std::set<std::string> paths = PathsTheGameCanSend();
    // The folders move; far fewer would mean that the builders are no longer found.
    ASSERT_GT(paths.size(), 150u);
    ScriptedServer server;
    const ServedPlayer served(server);
    std::vector<std::string> unanswered;
    std::ranges::copy_if(paths, std::back_inserter(unanswered),
                         [&](const std::string& path) { return !server.Answers(path); });
    EXPECT_EQ(unanswered, std::vector<std::string>()) << "give these an answer in ServedPlayer";
}

class ServedTownAnswers : public ServedGame {};

/// The town's answers carry the whole player record, as the server's do: the rank and the stamina that the header
/// shows after a facility sold come through it.
TEST_F(ServedTownAnswers, ATownAnswerCarriesThePlayersWholeRecord) {
    ServedPlayer served(server);
    served.town.facilities.push_back({100, 10, 0, 1, 1, 0, 0});
    Ref<CorvelwwwParam> answered;
    APIUtility::Request(TownFacilityRequest::Sale({.managedTownFacilityId = "100"},
                                                  Unowned([&](const Ref<CorvelwwwParam>& done) { answered = done; })),
                        false);
    WaitForAnswer();
    const auto response = TownFacilityResponse::Sale(answered);
    ASSERT_TRUE(response && response->IsSuccess());
    APIUtility::wwwToUserData(response->player, player.GetUserData());
    EXPECT_EQ(player.GetUserData()->Lv(), served.level);
    EXPECT_EQ(player.GetUserData()->Stamina().GetValueMax(), 60);
    EXPECT_EQ(player.GetUserData()->Gold(), served.gold) << "and what the town keeps";
}

class ServedQuests : public ServedGame {
protected:
    ServedQuests() { UseTables({}); }

    /// Sends the request and gives the answer once it came.
    template <class Request>
    Ref<CorvelwwwParam> Send(Request request) {
        Ref<CorvelwwwParam> answered;
        APIUtility::Request(request(Unowned([&](const Ref<CorvelwwwParam>& done) { answered = done; })), false);
        WaitForAnswer();
        return answered;
    }

    /// The ids of the chapter's quests and of the persons' that the list holds.
    std::pair<std::vector<int>, std::vector<int>> Listed() {
        const auto list =
            PlayerResponse::Questgetall(Send([](auto done) { return PlayerRequest::Questgetall({}, done); }));
        std::pair<std::vector<int>, std::vector<int>> ids;
        for (const auto& quest : list->quests) {
            ids.first.push_back(quest->quest->id);
        }
        for (const auto& quest : list->characterQuests) {
            ids.second.push_back(quest->quest->id);
        }
        return ids;
    }
};

/// A new player's quest list opens the first chapter a quest at a time as each is won, and a person's quest once its
/// card reaches the level of CharacterQuestList. Each order fights its quest's waves of the tables: the forest's
/// enemies, and the boss only in the last quest's last wave.
TEST_F(ServedQuests, ANewPlayersChapterOpensAQuestAtATimeAndEachOrderFightsItsWaves) {
    ServedPlayer served(server);
    ASSERT_EQ(served.cards.at(1).characterId, 10100);
    EXPECT_FALSE(Contains(Listed().second, 3000040)) << "すず's quest waits for her level 20";
    // Past the opening tutorial, whose battle was the first quest's: the second is open.
    const auto upTo = [](int last) {
        std::vector<int> ids;
        for (int index = 0; index <= last && index < Count(FirstChapter::QUESTS); ++index) {
            ids.push_back(FirstChapter::QUESTS[index].id);
        }
        return ids;
    };
    EXPECT_EQ(Listed().first, upTo(1));
    for (int index = 0; index < Count(FirstChapter::QUESTS); ++index) {
        const FirstChapter::Quest& quest = FirstChapter::QUESTS[index];
        SCOPED_TRACE(quest.name);
        const auto order = PlayerResponse::Questlogorder(Send([&](auto done) {
            return PlayerRequest::Questlogorder({.questId = quest.id, .managedBattlePartyId = served.parties[0].id},
                                                done);
        }));
        ASSERT_TRUE(order && order->IsSuccess() && order->occurEnemy);
        ASSERT_EQ(Count(order->occurEnemy->m_Waves), quest.waves);
        ASSERT_EQ(Count(order->dropItem), quest.waves) << "a drop list for each wave";
        for (int wave = 0; wave < quest.waves; ++wave) {
            const auto& enemies = order->occurEnemy->m_Waves.Items()[size_t(wave)]->m_Enemies;
            const bool isBossWave = quest.id == FirstChapter::QUEST_3 && wave == quest.waves - 1;
            EXPECT_EQ(std::ranges::count(enemies, FirstChapter::BOSS, [](const auto& e) { return e->m_EnemyID; }),
                      isBossWave ? 1 : 0)
                << "wave " << wave;
            for (const auto& enemy : enemies) {
                EXPECT_TRUE(enemy->m_EnemyID == -1 || (enemy->m_EnemyID >= 100 && enemy->m_EnemyID <= 103));
            }
        }
        Send([&](auto done) {
            return PlayerRequest::Questlogcomplete(
                {.orderReceiveId = order->orderReceiveId, .state = 2, .clearRank = 3}, done);
        });
        EXPECT_EQ(Listed().first, upTo(index + 1)) << "the next quest opened";
    }
    served.cards.at(1).level = 20;
    EXPECT_TRUE(Contains(Listed().second, 3000040)) << "すず's quest, opened";
}

/// A member whom the game adds is given a day; what the game then sends of it (its place, its flags, its day) is kept,
/// and the login's whole record and the field party's list hand it back. A record without a day keeps the last.
TEST_F(ServedTownAnswers, AMembersDayAndPlaceComeBackAsTheGameLastSentThem) {
    ServedPlayer served(server);
    const ServedPlayer::Card card = served.cards[1];
    Ref<CorvelwwwParam> answered;
    const auto keep = Unowned([&](const Ref<CorvelwwwParam>& done) { answered = done; });
    const auto send = [&](Ref<CorvelwwwParam> request) {
        answered = nullptr;
        APIUtility::Request(std::move(request), false);
        WaitForAnswer();
        return answered;
    };

    const auto added = ScheduleResponse::Scheduleaddall(send(ScheduleRequest::Scheduleaddall(
        {.members = {MakeRef<WWWTypes::ScheduleMemberParam>(-1, card.id, 1, 0)}}, keep)));
    ASSERT_TRUE(added && added->IsSuccess());
    const auto members = WWWTypes::Present(added->members);
    ASSERT_EQ(Count(members), 1);
    ASSERT_TRUE(members[0]->scheduleTable);
    const auto drawn = Base64Json::Read<UserScheduleData::Play>(*members[0]->scheduleTable);
    ASSERT_TRUE(drawn && drawn->m_DayListUp[0]) << "a day that the game can read";
    EXPECT_FALSE(drawn->m_DayListUp[0]->m_Table.empty());
    const int64_t partyId = members[0]->managedPartyMemberId;

    // The game's own day for the member, and its move to the second place of the room.
    auto day = MakeRef<UserScheduleData::ListPack>(*drawn->m_DayListUp[0]);
    day->m_Table = {{UserScheduleData::eType::Room, 0, 24 * 3600, UserScheduleData::ROOM_TAG}};
    const std::string ownDay = Base64Json::Write(UserScheduleData::Play{{day, nullptr}, 0, 1, -1, 0});
    auto changed = MakeRef<WWWTypes::ChangeScheduleMember>();
    changed->managedPartyMemberId = partyId;
    changed->scheduleTag = changed->scheduleId = UserScheduleData::ROOM_TAG;
    changed->managedFacilityId = -1;
    changed->flag = 8;
    changed->scheduleTable = ownDay;
    ASSERT_TRUE(send(FieldPartyMemberRequest::ChangescheduleAll({.changeScheduleMembers = {changed}}, keep)));
    auto moved = MakeRef<WWWTypes::PlayerFieldPartyMember>();
    moved->managedPartyMemberId = partyId;
    moved->managedCharacterId = card.id;
    moved->roomId = 1;
    moved->liveIdx = 1;
    moved->flag = 8;
    moved->scheduleTag = moved->scheduleId = UserScheduleData::ROOM_TAG;
    moved->managedFacilityId = -1;
    ASSERT_TRUE(send(FieldPartyMemberRequest::SetAll({.fieldPartyMembers = {moved}}, keep)));

    const auto login = PlayerResponse::Getall(send(PlayerRequest::Getall({}, keep)));
    ASSERT_TRUE(login && login->IsSuccess());
    const auto party =
        FieldPartyMemberResponse::GetAll(send(FieldPartyMemberRequest::GetAll({.playerId = served.playerId}, keep)));
    ASSERT_TRUE(party && party->IsSuccess());
    for (const auto* list : {&login->managedFieldPartyMembers, &party->fieldPartyMembers}) {
        const auto kept = WWWTypes::Present(*list);
        ASSERT_EQ(Count(kept), 1);
        EXPECT_EQ(kept[0]->managedPartyMemberId, partyId);
        EXPECT_EQ(kept[0]->managedCharacterId, card.id);
        EXPECT_EQ(kept[0]->characterId, card.characterId);
        EXPECT_EQ(kept[0]->liveIdx, 1);
        EXPECT_EQ(kept[0]->flag, 8);
        EXPECT_EQ(kept[0]->scheduleTable, ownDay) << "the day that the game sent, not the one drawn";
    }
}

/// The festival's chest, drawn by the game's chest model: each draw takes a token for each prize and gives the
/// prizes; an emptied box is refused until the next, which its main prize being out allows, up to the last box.
class ServedChestAnswers : public ServedGame {};

TEST_F(ServedChestAnswers, TheChestGivesItsBoxAndIsRefusedWhenEmptyShortOrAtItsLastBox) {
    using enum ChestDefine::eReturnChestDraw;
    ServedPlayer served(server);
    ServedShop::Chest& chest = served.shop.chests.front();
    const int token = chest.costItem;
    served.items[token] = 20;
    Chest& model = *game.GetChest();
    std::optional<ChestDefine::eReturnChestDraw> drawn;
    const auto draw = [&](int count) {
        drawn.reset();
        model.Request_ChestDraw(
            chest.id, count,
            Unowned([&](ChestDefine::eReturnChestDraw result, int, const std::string&) { drawn = result; }));
        WaitForAnswer();
        return drawn;
    };
    std::optional<ChestDefine::eReturnChestReset> reset;
    const auto next = [&] {
        reset.reset();
        model.Request_ChestReset(
            chest.id, Unowned([&](ChestDefine::eReturnChestReset result, const std::string&) { reset = result; }));
        WaitForAnswer();
        return reset;
    };
    model.Request_ChestGetAll(Unowned([](ChestDefine::eReturnChestGetList, const std::string&) {}));
    WaitForAnswer();
    ASSERT_TRUE(model.GetChestData(chest.id));
    EXPECT_FALSE(model.GetChestData(chest.id)->m_EnableReset) << "the main prize is still in the box";
    EXPECT_EQ(next(), ChestDefine::eReturnChestReset::CanNotReset);

    const std::map<int, int64_t> before = served.items;
    const int64_t goldBefore = served.gold;
    EXPECT_EQ(draw(25), Success) << "as many as the box holds";
    ASSERT_EQ(Count(model.GetResults()), 20);
    std::map<int, int64_t> given;
    int64_t gold = 0;
    for (const Chest::Result& prize : model.GetResults()) {
        (prize.m_PresentType == ePresentType::Gold ? gold : given[prize.m_ItemID]) += prize.m_ItemNum;
    }
    EXPECT_EQ(served.items[token], 0) << "a token for each prize";
    EXPECT_EQ(served.gold, goldBefore + gold);
    for (const auto& [item, amount] : given) {
        EXPECT_EQ(served.items[item], (before.contains(item) ? before.at(item) : 0) + amount) << "item " << item;
        EXPECT_EQ(player.GetItemNum(item), served.items[item]);
    }
    EXPECT_EQ(model.GetChestData(chest.id)->m_CurrentStock, 0);
    EXPECT_TRUE(model.GetChestData(chest.id)->m_EnableReset);
    EXPECT_EQ(draw(1), ChestEmptyReward);

    EXPECT_EQ(next(), ChestDefine::eReturnChestReset::Success);
    EXPECT_EQ(model.GetChestData(chest.id)->m_CurrentChest, 2);
    EXPECT_EQ(model.GetChestData(chest.id)->m_CurrentStock, 20) << "the next box, full";
    EXPECT_EQ(draw(1), ItemIsShort);
    EXPECT_EQ(chest.Stock(), 20);

    served.items[token] = 40;
    ASSERT_EQ(draw(20), Success);
    ASSERT_EQ(next(), ChestDefine::eReturnChestReset::Success);
    ASSERT_EQ(draw(20), Success);
    EXPECT_FALSE(model.GetChestData(chest.id)->m_EnableReset) << "the last box";
    EXPECT_EQ(next(), ChestDefine::eReturnChestReset::CanNotReset);
    EXPECT_EQ(chest.opened, 60);
}

/// A title is earned by whatever answer follows its goal, a town's as any, and every answer tells of it until its
/// work's list is looked at.
class ServedTitleAnswers : public ServedGame {};

TEST_F(ServedTitleAnswers, AnEarnedTitleIsToldByEveryAnswerUntilItsWorkIsLookedAt) {
    ServedPlayer served(server);
    served.town.facilities.push_back({100, 10, 0, 1, 1, 0, 0});
    for (int story = 1; story <= 10; ++story) {
        served.readStories.push_back(2000000 + story);
    }
    // The answer read as the town reads it, through the common handling of every answer.
    APIUtility::Request(
        TownFacilityRequest::Sale({.managedTownFacilityId = "100"}, Unowned([](const Ref<CorvelwwwParam>& done) {
                                      EXPECT_TRUE(TownFacilityResponse::Sale(done));
                                  })),
        false);
    WaitForAnswer();
    EXPECT_EQ(player.NoticeAchievementCount(), 1) << "the reader's title, told by the town's answer";

    AchievementManager& titles = *game.AchievementMng();
    titles.Request_GetAll(Counted(), false);
    WaitForAnswer();
    ASSERT_EQ(calls, 1);
    const Ref<AchievementData> reader = titles.GetAchievementData(2);
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->m_IsEnable);
    EXPECT_TRUE(reader->m_IsNew);
    EXPECT_FALSE(titles.GetAchievementData(4)->m_IsEnable) << "no chest opened";
    EXPECT_EQ(player.NoticeAchievementCount(), 1);

    titles.Request_Shown({eTitleType::None}, Counted(), false);
    WaitForAnswer();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(player.NoticeAchievementCount(), 0);
    EXPECT_FALSE(served.FindAchievement(2)->isNew);
    EXPECT_TRUE(served.FindAchievement(2)->isEarned);
}

} // namespace
