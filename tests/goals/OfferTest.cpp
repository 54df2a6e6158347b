/*
 * Runs the offer manager and its helpers against a scripted server: a test sets the JSON for an
 * endpoint, sends the request, waits for the answer, then reads back groups, badges, notices and
 * texts. Offers are kept by work, main and sub offers apart, so lookups name a work such as WORK.
 * An answer must be set before its request goes out, and `calls` tells how often the callback from
 * Counted() ran. The last test needs no server and hands reward lists straight to OfferUtility.
 */
#include "data/save/OfflineSaveData.h"
#include "goals/OfferManager.h"
#include "goals/OfferUtility.h"
#include "net/APIUtility.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"

namespace {

using OfferDefine::eCategory;
using OfferDefine::eState;
using testing::ElementsAre;
using testing::Pair;

constexpr int KOHARU = 10000, KOHARU_EVOLVED = 10001, SUZU = 10100;
constexpr eTitleType WORK = eTitleType::Title_0000;
constexpr const char* ORDER = "player/offer/order";

// One number serves as both record id and offer id, so a test can look an offer up by either. The
// doubled braces are fmt's escapes for literal JSON braces. `charaID` travels as funcId, and
// `work` as titleType.
std::string Offer(int id, eCategory category, eState state, int charaID = -1, int work = 0) {
    return fmt::format(
        R"({{"id": {0}, "offerId": {0}, "category": {1}, "state": {2}, "funcType": 2, "funcId": {3}, "titleType": {4}}})",
        id, ToInt(category), ToInt(state), charaID, work);
}

class Offers : public ServedGame {
protected:
    static std::string Listing(const std::vector<std::string>& list) {
        return R"({"offers": [)" + Strings::Join(list, ",") + "]}";
    }

    void Fetch(const std::vector<std::string>& list) {
        server.Answer("player/offer/get_all", Listing(list));
        offers.Request_GetAll({}, false);
        WaitForAnswer();
    }

    OfferManager& offers = *game.OfferMng();
};

TEST_F(Offers, TitlesGiveTheBadgesAndTheNotices) {
    server.Answer("player/content_room/set_shown", R"({"offerTitleTypes": [
        {"titleType": 0, "state": 1, "shown": 1, "subState1": 4, "subState3": 2},
        {"titleType": 1, "state": 3, "offerPoint": -1},
        {"titleType": 2, "state": 2}]})");
    offers.Request_SetShown({WORK}, Counted(), true);
    WaitForAnswer();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(player.NoticeMainOfferCount(), 1);
    EXPECT_EQ(player.NoticeSubOfferCount(), 2);
    EXPECT_THAT(offers.GetUnlockNoticeTitleTypes(), ElementsAre(eTitleType::Title_0002));
    // A title that no answer named is null rather than a default record.
    EXPECT_FALSE(offers.GetTitle(3));

    // An empty list resets the badge count but does not drop the titles already known, so WORK
    // still resolves below.
    offers.SetTitlesFromWWWType({});
    EXPECT_EQ(player.NoticeMainOfferCount(), 0);
    EXPECT_TRUE(offers.GetTitle(WORK));
}

TEST_F(Offers, AreGroupedByWorkAndThoseOfUnknownWorksSkipped) {
    // Must exist before the fetch, since the message about work 500 is logged while the answer is
    // taken in.
    const CapturedLog log;
    Fetch({Offer(1, eCategory::Main, eState::Completed), Offer(2, eCategory::MainRepeat, eState::WIP),
           Offer(3, eCategory::Sub, eState::WIP), Offer(4, eCategory::MainRepeat, eState::Completed, -1, 1),
           Offer(5, eCategory::Sub, eState::WIP, -1, -1), Offer(6, eCategory::Main, eState::WIP, -1, 500)});
    EXPECT_TRUE(log.Has("unknown work 500"));
    EXPECT_EQ(offers.GetMainOfferData(WORK, 2)->m_Category, eCategory::MainRepeat);
    // Of the two sub offers, 3 belongs to WORK and 5 carries work -1, so the group holds one.
    EXPECT_EQ(offers.GetSubOffer(WORK)->m_Datas.size(), 1u);
    // Offer 2 is still WIP in the same work, but it is a MainRepeat and does not count against the
    // Main category.
    EXPECT_TRUE(offers.CheckMainOfferStateAll(WORK, eCategory::Main, eState::Completed));
    // Work 1 has just a MainRepeat offer: with no offer of the asked category the answer is false,
    // not true for want of a counterexample.
    EXPECT_FALSE(offers.CheckMainOfferStateAll(eTitleType::Title_0001, eCategory::Main, eState::Completed));

    APIUtility::ReturnTitle(false);
    EXPECT_FALSE(offers.ExistSubOffer());
    EXPECT_TRUE(offers.GetMainOffer(WORK));
}

TEST_F(Offers, TheSavesSubOffersAreSharedAndNeverOverwritten) {
    OfflineSaveData& save = *OfflineSaveData::Inst();
    const auto saved = MakeRef<SubOffer>();
    save.SetSubOffers({{saved}});
    offers.SetSubOfferFromOfflineSaveData();
    // The very object of the save is handed out, not a copy, which is why the later answer must
    // not write into it.
    EXPECT_EQ(offers.GetSubOffer(WORK), saved);

    server.Answer("player/offer/complete", Listing({Offer(3, eCategory::Sub, eState::Completed)}));
    offers.Request_Complete(3, Counted(), true);
    WaitForAnswer();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(offers.GetSubOffer(WORK)->GetOfferData(3));
    // The completed offer went into a new group: the save still lists its own object, and that is
    // still empty.
    EXPECT_THAT(*save.SubOffers(), ElementsAre(saved));
    EXPECT_THAT(saved->m_Datas, ElementsAre());
}

TEST_F(Offers, AnOrderAnnouncesOnlyWhatItBroughtToTheGoalInTheOwnedForm) {
    GiveChara(1, KOHARU_EVOLVED);
    Fetch({Offer(1, eCategory::Sub, eState::Occurred, KOHARU), Offer(2, eCategory::Sub, eState::WIP_Reach, SUZU)});
    // Offer 1 moves from Occurred to WIP_Reach, offer 2 had reached it before, and offer 3 is new
    // but names a character this test does not give. That leaves one notice, and it carries the
    // evolved id, though the offer names KOHARU.
    server.Answer(ORDER, Listing({Offer(1, eCategory::Sub, eState::WIP_Reach, KOHARU),
                                  Offer(2, eCategory::Sub, eState::WIP_Reach, SUZU),
                                  Offer(3, eCategory::Sub, eState::WIP_Reach, SUZU)}));
    offers.Request_Order(1, Counted(), {}, true);
    WaitForAnswer();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(OfferUtility::PopSubOfferNoticeCharaIDs(), ElementsAre(KOHARU_EVOLVED));
    // Popping empties the list, so a notice is announced once.
    EXPECT_THAT(OfferUtility::PopSubOfferNoticeCharaIDs(), ElementsAre());
}

TEST_F(Offers, AnOrderWithoutTheItemFailsAndIsNotRetried) {
    // The refusal holds for one request, so a retry would show as a second count below.
    server.RefuseOnce(ORDER, WWWTypes::ResultCode::ITEM_IS_SHORT);
    std::vector<WWWTypes::ResultCode> failures;
    offers.Request_Order(1, Counted(), Unowned([&](WWWTypes::ResultCode code) { failures.push_back(code); }), true);
    EXPECT_EQ(AnswerMessage().m_Text, "所持アイテムが不足しています。");
    EXPECT_THAT(failures, ElementsAre(WWWTypes::ResultCode::ITEM_IS_SHORT));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server.CountOf(ORDER), 1);
}

TEST_F(Offers, SubOffersAreGroupedByPersonAndPutIntoWords) {
    Fetch({Offer(1, eCategory::Sub, {}, KOHARU_EVOLVED), Offer(-1, eCategory::Sub, {}, SUZU),
           Offer(3, eCategory::Sub, {}, KOHARU), Offer(4, eCategory::Sub, {}, KOHARU_EVOLVED)});
    const Ref<SubOffer> group = offers.GetSubOffer(WORK);
    // People stand in the order of their first offer, and so do the ids within a person.
    // KOHARU_EVOLVED occurs twice but is listed once.
    const auto byPerson = OfferUtility::ParseSubOffer(group, false);
    EXPECT_THAT(byPerson.Values(), ElementsAre(ElementsAre(KOHARU_EVOLVED, KOHARU), ElementsAre(SUZU)));
    // With true, the offer of id -1 is left out, and SUZU, who has no other, goes with it.
    EXPECT_EQ(OfferUtility::ParseSubOffer(group, true).size(), 1u);

    OfferData& offer = *OfferUtility::CreateSpecifiedCharaIdOfferDatas(group, SUZU, false).at(0);
    offer.m_Lv = 2;
    offer.m_Progress = 1200;
    offer.m_MaxProgress = 5000;
    EXPECT_EQ(OfferUtility::SubOfferCreateString_FullTitle(offer), "その2 すずのお願い");
    EXPECT_EQ(OfferUtility::SubOfferCreateString_WIP(offer), "1,200/5,000回");
    offer.m_FuncType = OfferDefine::eFuncType::QuestClear;
    EXPECT_EQ(OfferUtility::SubOfferCreateString_CharacterName(offer), "");
}

TEST(OfferRewards, TheFirstOfEachKindCounts) {
    using enum ePresentType;
    const auto orbOf = [](const std::vector<RewardSet>& rewards) {
        // Starts at 0 so that the -1 expected for an empty list shows the level is written even
        // when no orb is found.
        int lv = 0;
        const int id = OfferUtility::GetRewardMasterOrb(rewards, lv);
        return std::pair(id, lv);
    };
    EXPECT_THAT(orbOf({{MasterOrbLvUp, 5, 3}, {MasterOrb, 7}}), Pair(5, 3));
    // A plain MasterOrb gives level 1 whatever its amount, here 9, while a MasterOrbLvUp gives its
    // amount as the level.
    EXPECT_THAT(orbOf({{Item, 5, 3}, {MasterOrb, 7, 9}}), Pair(7, 1));
    EXPECT_THAT(orbOf({}), Pair(-1, -1));
    EXPECT_EQ(OfferUtility::GetRewardGold({{Gold, -1, 10}, {Gold, -1, 20}}), 10);
    EXPECT_EQ(OfferUtility::GetRewardAllowRoomObject({{RoomObject, 4}}), -1);
}

} // namespace
