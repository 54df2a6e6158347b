/*
 * Runs the lottery requests against a served game and checks what reaches the player, the stored
 * results and the caller's callback. Each test queues answers first, sends a request and waits,
 * since results change only when the answer is handled. A refusal queued with RefuseOnce is used
 * up before the standing answer for the same path. Some refusals go straight to the callback; a
 * shortage of gold instead raises a message, and the request is sent again once that is answered.
 */
#include "gacha/Gacha.h"

#include "gacha/GachaUtility.h"

#include "net/APIUtility.h"
#include "support/ServedGame.h"
#include "system/TutorialManager.h"

namespace {

using GachaDefine::ePlayType;
using GachaDefine::eReturnGachaPlay;

constexpr const char* DRAW = "player/gacha/draw";

class GachaTest : public ServedGame {
protected:
    // Sends one single draw on lottery 1 and appends its outcome to results. A refusal that is
    // settled by a message adds nothing until the repeated request ends.
    void Draw() {
        gacha.Request_GachaPlay(1, ePlayType::Gem1, -1, false, 0, false, false,
                                Unowned([this](eReturnGachaPlay result, const auto&) { results.push_back(result); }));
        WaitForAnswer();
    }

    Gacha& gacha = *game.GetGacha();
    std::vector<eReturnGachaPlay> results;
};

TEST_F(GachaTest, TheFirstFreeDrawOfTheDayDecides) {
    // Noon on May 1 lies past the first window of lottery 1, so its ten-draw window is the one
    // that counts. Both windows of lottery 2 are open, but the single draw comes first in the list
    // and is already used; the unused ten-draw behind it is not considered.
    game.SetServerTime(DateTime(2024, 5, 1, 12));
    server.Answer("player/gacha/get_all", R"({
        "gachas": [{"gacha": {"id": 1, "type": 6, "gachaSteps": [{"step": 1}, {"step": 2}]}, "gem10CurrentStep": 2},
                   {"gacha": {"id": 2, "type": 1}, "gem1FreeDrawCount": 1, "gem10CurrentStep": 2}, {}],
        "gachaDailyFrees": [{"gachaId": 1, "drawType": 2, "startAt": "2024-04-30", "endAt": "2024-05-01"},
                            {"gachaId": 1, "drawType": 3, "startAt": "2024-05-01", "endAt": "2024-05-02"},
                            {"gachaId": 2, "drawType": 2, "startAt": "2024-05-01", "endAt": "2024-05-02"},
                            {"gachaId": 2, "drawType": 3, "startAt": "2024-05-01", "endAt": "2024-05-02"}]})");
    gacha.Request_GachaGetAll({}, false);
    WaitForAnswer();
    // The third entry is empty and is dropped rather than kept as a lottery without an id.
    ASSERT_EQ(gacha.GetGachaList().size(), 2u);
    EXPECT_TRUE(gacha.GetGachaData(1)->CheckFreeDraw(ePlayType::Gem10));
    EXPECT_FALSE(gacha.GetGachaData(1)->CheckFreeDraw(ePlayType::Gem1));
    EXPECT_FALSE(gacha.GetGachaData(2)->IsFreeDraw());
    EXPECT_EQ(gacha.GetGachaData(1)->m_StepCurrent, 2);
    // The answer gives step 2 for both lotteries, but this one has no steps, so its current step
    // stays 0.
    EXPECT_EQ(gacha.GetGachaData(2)->m_StepCurrent, 0);
}

TEST_F(GachaTest, AFreeDrawWaitsWhileItsDayLastsAndAfterTheRenewal) {
    // Nothing has been loaded yet, and an empty list simply means that there is no free draw.
    EXPECT_FALSE(GachaUtility::IsExistFreeDraw());
    game.SetServerTime(DateTime(2024, 5, 1, 12));
    // The single draw of today is used up, and the free draw of tomorrow is not yet.
    server.Answer("player/gacha/get_all", R"({"gachaFreeNextRefreshAt": "2024-05-02 04:00",
        "gachas": [{"gacha": {"id": 1, "type": 1}, "gem1FreeDrawCount": 1}],
        "gachaDailyFrees": [{"gachaId": 1, "drawType": 2, "startAt": "2024-05-01", "endAt": "2024-05-01 12:00"},
                            {"gachaId": 1, "drawType": 2, "startAt": "2024-05-02", "endAt": "2024-05-03"}]})");
    gacha.Request_GachaGetAll({}, false);
    WaitForAnswer();
    EXPECT_FALSE(GachaUtility::IsExistFreeDraw());
    // The list is not requested again. Its used count of 1 dates from before the renewal at 04:00,
    // so at 05:00 it no longer blocks the draw, and the window of May 2 has opened.
    game.SetServerTime(DateTime(2024, 5, 2, 5));
    EXPECT_TRUE(GachaUtility::IsExistFreeDraw());
}

TEST_F(GachaTest, TheTutorialsDrawGivesItsCharacterAndMovesOn) {
    game.TutorialMng()->SetTutoarialSeq(eTutorialSeq::ADVGachaPrevPlayed_NextIsGachaPlay);
    // This refusal reaches the caller at once as PossibleFreeDraw, with no message to answer and
    // no results stored.
    server.RefuseOnce(DRAW, WWWTypes::ResultCode::GACHA_POSSIBLE_FREE_DRAW);
    Draw();
    EXPECT_TRUE(gacha.GetResults().empty());

    server.RefuseOnce(DRAW, WWWTypes::ResultCode::GOLD_IS_SHORT);
    server.Answer(DRAW, R"({"gachaResults": [{"characterId": 10000, "itemId": -1}], "afterDrawPoint": 1,
        "managedCharacters": [{"managedCharacterId": 5, "characterId": 10000, "viewCharacterId": 10000, "level": 1}]})");
    Draw();
    // Answering the message about gold repeats the draw, which now succeeds. The shortage itself
    // is not reported, so the two draws leave exactly two outcomes.
    AnswerMessage();
    EXPECT_EQ(results, (std::vector{eReturnGachaPlay::PossibleFreeDraw, eReturnGachaPlay::Success}));
    EXPECT_EQ(server.Last(DRAW)["stepCode"], 5);
    EXPECT_EQ(game.TutorialMng()->GetTutoarialSeq(), eTutorialSeq::GachaDecided_NextIsADVGachaAfterPlay);
    EXPECT_TRUE(player.GetUserCharaDataByCharaID(10000));
    int before = 0;
    int after = 0;
    EXPECT_TRUE(gacha.GetDrawPointDelta(1, before, after));
    EXPECT_EQ(after, 1);

    APIUtility::ReturnTitle(false);
    EXPECT_TRUE(gacha.GetResults().empty());
}

TEST_F(GachaTest, ADrawOfCardsAndItemsTheTablesLackIsKeptAndTold) {
    server.Answer(DRAW, R"({"gachaResults": [{"characterId": 99999, "itemId": -1},
        {"characterId": 10000, "itemId": 12345, "itemAmount": 1}, {"characterId": 10000, "itemId": 7000,
        "itemAmount": 1}]})");
    // The capture has to exist before the draw, because the warnings are written while the answer
    // is handled.
    const CapturedLog log;
    Draw();
    EXPECT_TRUE(log.Has("card 99999"));
    EXPECT_TRUE(log.Has("item 12345"));
    EXPECT_FALSE(log.Has("7000"));
    EXPECT_EQ(results, std::vector{eReturnGachaPlay::Success});
    // All three results are kept, in the order of the answer, even where a table has no row for
    // the card or item.
    ASSERT_EQ(gacha.GetResults().size(), 3u);
    EXPECT_EQ(gacha.GetResults()[0].m_CharaID, 99999);
}

TEST_F(GachaTest, ABoxListsItsRarestFirst) {
    server.Answer("player/gacha/box/get", R"({"characters": [10100, 10001, 10110, 10000]})");
    gacha.Request_GachaBox(1, {}, true);
    WaitForAnswer();
    // The order follows neither the answer nor the ids: 10110 comes before 10100.
    EXPECT_EQ(gacha.GetBoxCharaIDs(), (std::vector{10000, 10001, 10110, 10100}));
}

TEST_F(GachaTest, ARedrawReplacesTheResultsAndOnlyItsOwnRefusalsReachTheCaller) {
    constexpr const char* REDRAW = "player/gacha/redraw";
    std::vector<WWWTypes::ResultCode> codes;
    const auto redraw = [&] {
        gacha.Request_GachaReDraw(4, Unowned([&](WWWTypes::ResultCode code) { codes.push_back(code); }));
        WaitForAnswer();
    };
    server.RefuseOnce(REDRAW, WWWTypes::ResultCode::ITEM_IS_SHORT);
    redraw();
    EXPECT_EQ(codes, std::vector{WWWTypes::ResultCode::ITEM_IS_SHORT});
    EXPECT_TRUE(gacha.GetResults().empty());
    // The lottery counts as played from the request on, even though the redraw was refused and
    // left no results.
    EXPECT_EQ(gacha.GetPlayedGachaID(), 4);

    server.RefuseOnce(REDRAW, WWWTypes::ResultCode::GOLD_IS_SHORT);
    server.Answer(REDRAW,
                  R"({"gachaResults": [{"characterId": 10100, "itemId": -1}, {"characterId": 10000, "itemId": 7000,
        "itemAmount": 3}], "gachaBonuses": [{"ItemId": 9, "ItemAmount": 2}], "beforeDrawPoint": 10, "afterDrawPoint": 20})");
    redraw();
    // Still one code: the shortage of gold is waiting in its message, and the caller hears nothing
    // until the repeat succeeds.
    EXPECT_EQ(codes.size(), 1u);
    AnswerMessage();
    EXPECT_EQ(codes.back(), WWWTypes::ResultCode::SUCCESS);
    ASSERT_EQ(gacha.GetResults().size(), 2u);
    EXPECT_EQ(gacha.GetResults()[1].m_ItemNum, 3);
    EXPECT_TRUE(gacha.IsExistBonusItems());
    int before = 0;
    int after = 0;
    EXPECT_TRUE(gacha.GetDrawPointDelta(4, before, after));
    EXPECT_EQ(std::pair(before, after), std::pair(10, 20));
    // The points belong to lottery 4. For another id the call returns false and overwrites both
    // outputs with -1, so old numbers can't be mistaken for a change.
    EXPECT_FALSE(gacha.GetDrawPointDelta(5, before, after));
    EXPECT_EQ(std::pair(before, after), std::pair(-1, -1));
}

TEST_F(GachaTest, PointsBuyACharacterAndTheTitleForgetsOnlyTheResults) {
    constexpr const char* TO_CHARACTER = "player/gacha/point_to_character";
    server.Answer("player/gacha/get_all",
                  R"({"gachas": [{"gacha": {"id": 3, "type": 6, "gachaSteps": [{"step": 1}]}}]})");
    server.Answer("player/gacha/box/get", R"({"characters": [10000]})");
    gacha.Request_GachaGetAll({}, false);
    gacha.Request_GachaBox(3, {}, false);
    // One wait covers both requests, the list and the box.
    WaitForAnswer();

    server.RefuseOnce(TO_CHARACTER, WWWTypes::ResultCode::GACHA_OUT_OF_PERIOD);
    server.Answer(TO_CHARACTER, R"({"gachaResults": [{"characterId": 10000, "itemId": -1}], "afterDrawPoint": 0,
        "beforeDrawPoint": 300, "managedCharacters": [{"managedCharacterId": 5, "characterId": 10000,
        "viewCharacterId": 10000, "level": 1}]})");
    std::vector<eReturnGachaPlay> outcomes;
    const auto exchange = [&] {
        gacha.Request_DrawPointToCharacter(
            3, 10000, Unowned([&](eReturnGachaPlay result, const std::string&) { outcomes.push_back(result); }));
        WaitForAnswer();
    };
    exchange();
    // The refused exchange leaves neither a result nor a character; both appear only after the
    // second attempt.
    EXPECT_TRUE(gacha.GetResults().empty());
    EXPECT_FALSE(player.GetUserCharaDataByCharaID(10000));
    exchange();
    EXPECT_EQ(outcomes, (std::vector{eReturnGachaPlay::GachaOutOfPeriod, eReturnGachaPlay::Success}));
    EXPECT_EQ(server.Last(TO_CHARACTER)["characterId"], 10000);
    EXPECT_TRUE(gacha.GetPlayedDrawPointGacha());
    EXPECT_TRUE(gacha.GetPlayedStepGacha());
    EXPECT_TRUE(player.GetUserCharaDataByCharaID(10000));
    EXPECT_EQ(gacha.GetResults().size(), 1u);

    // Returning to the title clears the drawn results, while the loaded lottery and its box stay
    // available.
    APIUtility::ReturnTitle(false);
    EXPECT_TRUE(gacha.GetResults().empty());
    EXPECT_TRUE(gacha.GetGachaData(3));
    EXPECT_EQ(gacha.GetBoxCharaIDs(), std::vector{10000});
}

} // namespace
