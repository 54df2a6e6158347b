/*
 * Sends growth requests through EnhanceManager to a scripted server and checks what the answers do
 * to the player's records, the callbacks and the list of newly opened character quests. The
 * fixture sets up small tables in which one step of growth opens a quest, and a character standing
 * just short of that step. Requests are asynchronous, so a test sets the answer first, sends the
 * request, and waits before it looks at anything.
 */
#include "growth/EnhanceManager.h"

#include "character/tables/CharacterQuestListDB.h"
#include "growth/CharaQuestUnlock.h"
#include "net/APIUtility.h"
#include "platform/core/Json.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"
#include "weapon/tables/CharacterWeaponListDB.h"
#include "weapon/tables/WeaponEvolutionListDB.h"
#include "weapon/tables/WeaponListDB.h"

namespace {

using testing::ElementsAre;
using WWWTypes::ResultCode;
using enum eCharaQuestOpenCondition;

constexpr int CARD = 10000, EVOLVED = 10001;
constexpr const char* UPGRADE = "player/character/upgrade";

class Enhancing : public ServedGame {
protected:
    Enhancing() {
        // Each quest has its own trigger: level 20 for the card, evolution for its evolved form,
        // and a weapon evolved once. Weapons 1, 2 and 3 form a chain with evolved counts 0, 1 and
        // 2.
        UseTables({
            MakeTable<CharacterQuestListDB>(
                "CharacterQuestList",
                {{1, CARD, 0, CharacterLvUp, 20}, {2, EVOLVED, 0, CharacterEvolve}, {3, CARD, 0, WeaponEvolve, 1}}),
            MakeTable<WeaponListDB>("WeaponList", {{.m_ID = 1, .m_EquipableCharaID = CARD},
                                                   {.m_ID = 2, .m_EvolvedCount = 1, .m_EquipableCharaID = CARD},
                                                   {.m_ID = 3, .m_EvolvedCount = 2, .m_EquipableCharaID = CARD}}),
            MakeTable<WeaponEvolutionListDB>("WeaponEvolutionList", {{1, 1, 2}, {2, 2, 3}}),
            MakeTable<CharacterWeaponListDB>("CharacterWeaponList", {{1, CARD, 1}}),
        });
        // Level 19 is one short of the quest at level 20, so an upgrade to 25 crosses the line.
        GiveChara(7, CARD, 19, 50);
        SetWealth(900, {{1000, 5}});
    }

    // The gold and the item amounts are what the player has afterwards, not what was spent: 5 of
    // item 1000 become 2 because the answer says 2. The doubled braces are single ones once fmt
    // has formatted the text.
    static std::string Grown(int card, int lv, int limitBreak, int mngID = 7) {
        return fmt::format(
            R"({{"gold": 400, "successType": 2, "itemSummary": [{{"id": 1000, "amount": 2}}], "managedCharacter":
            {{"managedCharacterId": {}, "characterId": {}, "level": {}, "levelBreak": {}}}}})",
            mngID, card, lv, limitBreak);
    }

    void Upgrade() {
        // The pair {-1, 0} is an empty slot and must not reach the server, so the request lists
        // "1000,1001" with amounts "3,1".
        enhance.Request_Upgrade(7, {{1000, 3}, {-1, 0}, {1001, 1}},
                                Unowned([this](ResultCode code, int grade) { heard.emplace_back(code, grade); }));
    }

    EnhanceManager& enhance = *game.EnhanceMng();
    CharaQuestUnlock& quests = *game.GetCharaQuestUnlock();
    // Collects every call, so a callback that runs twice or not at all shows up as clearly as a
    // wrong value.
    std::vector<std::pair<ResultCode, int>> heard;
};

TEST_F(Enhancing, AnUpgradeChangesTheRecordsAndStacksTheQuestThatItOpens) {
    server.Answer(UPGRADE, Grown(CARD, 25, 0));
    Upgrade();
    WaitForAnswer();
    EXPECT_EQ(Json::Write(server.Last(UPGRADE)), R"({"managedCharacterId":7,"itemId":"1000,1001","amount":"3,1"})");
    EXPECT_THAT(heard, ElementsAre(std::pair(ResultCode::SUCCESS, 2)));
    EXPECT_EQ(player.UserCharaDatas()[0]->Param()->Lv(), 25);
    EXPECT_EQ(player.GetItemNum(1000), 2);
    EXPECT_EQ(player.GetUserData()->Gold(), 400);
    EXPECT_THAT(quests.GetUnlockCharaIDs(), ElementsAre(CARD));

    // The same answer again takes the character from 25 to 25. Level 20 is not crossed this time,
    // so the quest is not reported anew.
    quests.Reset();
    Upgrade();
    WaitForAnswer();
    EXPECT_FALSE(quests.IsExistUnlockData());
}

TEST_F(Enhancing, ARefusalOrAnUnknownCharacterChangesNothing) {
    server.RefuseOnce(UPGRADE, ResultCode::GOLD_IS_SHORT);
    // This answer is a success in form, but it names character 99, whom the player does not have.
    // Its gold of 400 and its item amount of 2 must not be applied either.
    server.AnswerOnce(UPGRADE, Grown(CARD, 25, 0, 99));
    // The codes stand in the order in which the two answers were queued, because each pass uses up
    // one of them.
    for (const ResultCode code : {ResultCode::GOLD_IS_SHORT, ResultCode::UNKNOWN_ERROR}) {
        Upgrade();
        EXPECT_EQ(AnswerMessage().m_Text, ResultExtension::ToMessageString(code));
        // Exchanging empties the list, so the next pass sees its own call alone.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(std::pair(code, 0)));
        EXPECT_EQ(player.GetItemNum(1000), 5);
        EXPECT_EQ(player.GetUserData()->Gold(), 900);
    }
}

TEST_F(Enhancing, ALimitBreakAndAnEvolutionReportBeforeAndAfter) {
    std::vector<int> report;
    server.Answer("player/character/limitBreak", Grown(CARD, 19, 2));
    enhance.Request_LimitBreak(7, {3000, 3100}, Unowned([&](ResultCode, int before, int after) {
                                   report = {before, after};
                               }));
    WaitForAnswer();
    EXPECT_THAT(report, ElementsAre(0, 2));

    server.Answer("player/character/evolution", Grown(EVOLVED, 1, 2));
    enhance.Request_Evolution(
        7, 0, Unowned([&](ResultCode, const Ref<CharaLevelInfo>& before, const Ref<CharaLevelInfo>& after) {
            // The report must still show the old card at level 19, although the player's record
            // has become the evolved card at level 1 by then.
            report = {before->m_CharaID, before->m_NowLevel, after->m_CharaID, after->m_NowLevel};
        }));
    // This call sends nothing: the count stays at 1, and the one request that went out carries
    // recipe 1, from the call above.
    enhance.Request_Evolution(7, 2, {});
    WaitForAnswer();
    EXPECT_EQ(server.CountOf("player/character/evolution"), 1);
    EXPECT_EQ(server.Last("player/character/evolution")["recipeId"], 1);
    EXPECT_THAT(report, ElementsAre(CARD, 19, EVOLVED, 1));
    EXPECT_THAT(quests.GetUnlockCharaIDs(), ElementsAre(EVOLVED));
}

TEST_F(Enhancing, AnAnswerAfterTheReturnToTheTitleCallsNobody) {
    server.Answer(UPGRADE, Grown(CARD, 25, 0));
    Upgrade();
    // The return to the title comes while the request is still under way. The answer arrives all
    // the same, but the callback given before the return must not run.
    APIUtility::ReturnTitle(false);
    WaitForAnswer();
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Enhancing, AWeaponsQuestIsNewsOnlyAtItsOwnEvolutionButStaysOpen) {
    const CharacterQuestListDB_Param quest{3, CARD, 0, WeaponEvolve, 1};
    GiveWeapon(1, 1);
    EXPECT_FALSE(CharaQuestUnlock::CheckUnlockedCharaQuest(quest));
    // Weapon 3 has evolved twice, which is more than the one evolution asked for, so the quest
    // counts as open. It is no news, though, because the quest opens at a count of exactly 1.
    GiveWeapon(3, 3);
    EXPECT_TRUE(CharaQuestUnlock::CheckUnlockedCharaQuest(quest));
    EXPECT_FALSE(quests.CheckAndStackUnlock_WeaponEvolution(3));
    GiveWeapon(2, 2);
    EXPECT_TRUE(quests.CheckAndStackUnlock_WeaponEvolution(2));
    // Reporting the same evolution again gives the same answer, but the card is stacked once, as
    // the next line shows.
    EXPECT_TRUE(quests.CheckAndStackUnlock_WeaponEvolution(2));
    EXPECT_THAT(quests.GetUnlockCharaIDs(), ElementsAre(CARD));
}

} // namespace
