/*
 * Tests the sub offer windows: how cards are marked and sorted, how their table pages, what the
 * detail window asks, and what happens when a cut-in fails to load. The windows come from the real
 * layout, while the content room behind them is replaced by a fake whose public tables each test
 * fills. The list window reads cards, offers and ownership through that fake, turns them into
 * table entries and picks the current card from these. The detail window is given its offer
 * directly and takes the item count from the player's belongings.
 */
#include "goals/offer/OfferCharaTable.h"
#include "goals/offer/OfferCutInScene.h"
#include "goals/offer/OfferRoom.h"
#include "goals/offer/SubOfferDetailWindow.h"
#include "goals/offer/SubOfferWindow.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Text.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"
#include "ui/framework/CustomButton.h"

namespace {

using OfferDefine::eState;
using eChara = OfferCharaIcon::eState;
using Data = OfferCharaTable::OfferCharaData;

// Four different cards; their order as numbers is not the order in which the table must show them.
constexpr int KOHARU = 10000, KOHARU_EVOLVED = 10001, SUZU = 10100, FUMI = 10200;

Ref<OfferData> Offer(int64_t mngID, eState state) {
    return MakeRef<OfferData>(OfferData{.m_MngID = mngID, .m_State = state, .m_ID = 101});
}

/// A content room whose tables are given, and whose screen does nothing.
struct FakeRoom final : OfferRoomState, OfferRoomUI, Tracked {
    // Both bases of the room and Tracked meet here, so the call is passed explicitly to the one
    // that owns the lifeline.
    const Lifeline& GetLifeline() const override { return Tracked::GetLifeline(); }
    void ReplaceRoomInterior(bool, bool, Callback<int>) override {}
    bool OpenTipsWindow(Callback<>) override { return false; }
    Ref<OfferCutInScene> CreateRoomObjectCutIn() override { return nullptr; }
    Ref<OfferData> GetSubOfferData(int64_t) const override { return nullptr; }
    const std::vector<eCharaNamedType>& GetNamedList() const override { return named; }
    int GetNamedIndex(eCharaNamedType) const override { return 0; }
    // The person asked for is ignored: every name gets the same cards, so a test may pass any
    // named type.
    std::vector<int> GetCharacterIDList(eCharaNamedType) const override { return cards; }
    // A card without an entry has no offers, which is an ordinary case and gives an empty list.
    std::vector<Ref<OfferData>> GetSubOfferDataList(int charaID) const override {
        const auto found = offers.find(charaID);
        return found == offers.end() ? std::vector<Ref<OfferData>>() : found->second;
    }
    bool IsHaveCharacter(int charaID) const override { return Contains(owned, charaID); }
    bool IsHaveItem() const override { return haveItem; }
    int GetBadgeCountNamed(eCharaNamedType) const override { return 0; }

    void StartHideUI() override {}
    bool IsCompleteHideUI() const override { return true; }
    void StartShowUI() override {}
    bool IsCompleteShowUI() const override { return true; }
    void OpenMainOfferRewardWindow(int64_t, bool) override {}
    bool IsOpenMainOfferRewardWindow() const override { return false; }
    void OpenSubOfferWindow() override {}
    void CloseSubOfferWindow() override {}
    void ApplySubOfferWindow(int) override {}
    // Open and closed are both reported as true, so code that waits for either goes on at once.
    bool IsOpenSubOfferWindow() const override { return true; }
    bool IsCloseSubOfferWindow() const override { return true; }
    void OpenSubOfferDetailWindow(const Ref<OfferData>&) override {}
    void CloseSubOfferDetailWindow() override {}
    bool IsCloseSubOfferDetailWindow() const override { return true; }
    void OpenSubOfferRewardWindow(const std::vector<RewardSet>&) override {}

    std::vector<eCharaNamedType> named;
    std::vector<int> cards;
    std::map<int, std::vector<Ref<OfferData>>> offers;
    std::vector<int> owned;
    // Stands for holding the unlock item in the list window. The detail window does not look here
    // but counts the player's items.
    bool haveItem = false;
};

class SubOfferScreens : public ServedGame {
protected:
    SubOfferScreens() {
        windows = Resources::Load<LayoutAsset>("ui/goals/OfferWindows")->Instantiate();
        subOffers = windows->FindDescendant("SubOffer")->GetComponent<SubOfferWindow>();
        detail = windows->FindDescendant("SubOfferDetail")->GetComponent<SubOfferDetailWindow>();
        // Setup comes before SetupParam, which then hands over the room twice: once as the state
        // that is read and once as the screen that is told to act.
        subOffers->Setup();
        subOffers->SetupParam(room, room, nullptr);
    }

    std::string TextOf(const Handle<Component>& window, std::string_view name) const {
        return window->GetNode()->FindDescendant(name)->GetComponent<Text>()->GetText();
    }
    // Looks at the node's own switch and not at its parents, so the result does not depend on
    // whether the window itself is open.
    bool Shows(const Handle<Component>& window, std::string_view name) const {
        return window->GetNode()->FindDescendant(name)->IsActiveSelf();
    }

    FakeRoom room;
    Handle<Node> windows;
    Handle<SubOfferWindow> subOffers;
    Handle<SubOfferDetailWindow> detail;
};

TEST_F(SubOfferScreens, CardsAreMarkedByWhatTheirOffersCallFor) {
    // SUZU is put first and left out of the owned cards, so that her place at the end comes from
    // the sorting. The others keep the order given here.
    room.cards = {SUZU, KOHARU, KOHARU_EVOLVED, FUMI};
    room.owned = {KOHARU, KOHARU_EVOLVED, FUMI};
    // KOHARU has one offer of each kind: the WIP one is passed over, then Occurred counts only
    // with the unlock item, and otherwise WIP_Reach decides. FUMI has none and is simply enabled.
    room.offers = {{KOHARU, {Offer(1, eState::WIP), Offer(2, eState::Occurred), Offer(3, eState::WIP_Reach)}},
                   {KOHARU_EVOLVED, {Offer(4, eState::WIP_Reach)}},
                   {SUZU, {Offer(5, eState::WIP_Reach)}}};
    const struct {
        bool haveItem;
        std::vector<std::pair<int, eChara>> table;
        // An offer to report goes before one to order: with the item, KOHARU stands first with
        // BadgeOrder, yet KOHARU_EVOLVED is chosen for its BadgeComplete. Without it both have
        // BadgeComplete, and the first in the table wins.
        int current;
    } cases[] = {
        // The first offer that calls for something decides; a card the player lacks comes last.
        {true,
         {{KOHARU, eChara::BadgeOrder},
          {KOHARU_EVOLVED, eChara::BadgeComplete},
          {FUMI, eChara::Enable},
          {SUZU, eChara::Disable}},
         KOHARU_EVOLVED},
        // Without the unlock item, an offer to order calls for nothing.
        {false,
         {{KOHARU, eChara::BadgeComplete},
          {KOHARU_EVOLVED, eChara::BadgeComplete},
          {FUMI, eChara::Enable},
          {SUZU, eChara::Disable}},
         KOHARU},
    };
    for (const auto& [haveItem, table, current] : cases) {
        room.haveItem = haveItem;
        const std::vector<Data> data = subOffers->CreateOfferCharaTableData(eCharaNamedType{0});
        std::vector<std::pair<int, eChara>> shown;
        for (const Data& entry : data) {
            shown.emplace_back(entry.m_CharaID, entry.m_State);
        }
        EXPECT_EQ(shown, table) << haveItem;
        EXPECT_EQ(SubOfferWindow::SelectCurrentCharacterID(data), current) << haveItem;
    }
    // A card that the player lacks is never chosen, even when it is the only one.
    EXPECT_EQ(SubOfferWindow::SelectCurrentCharacterID({{SUZU, eChara::Disable}}), -1);
}

TEST_F(SubOfferScreens, TheTablePagesThreeAtATimeAndGoesRound) {
    OfferCharaTable& table = *subOffers->CharaTable();
    // True when both arrows can be pressed.
    const auto buttonsLive = [&] {
        return table.GetNode()->FindDescendant("Next")->GetComponent<CustomButton>()->Interactable() &&
               table.GetNode()->FindDescendant("Prev")->GetComponent<CustomButton>()->Interactable();
    };
    // Four cards at three to a page make two pages, and PageMax is the index of the last one, 1.
    // The current card 4 stands at index 3, and 3 / 3 is page 1.
    table.Apply({{1, eChara::Enable}, {2, eChara::Enable}, {3, eChara::Enable}, {4, eChara::Enable}}, 4);
    EXPECT_EQ(table.PageMax(), 1);
    EXPECT_EQ(table.Page(), 1) << "the page of the current card";
    EXPECT_TRUE(buttonsLive());
    // From the last page the next one is the first, and from the first the previous one is the
    // last.
    table.OnClickNextPage();
    EXPECT_EQ(table.Page(), 0);
    table.OnClickPrevPage();
    EXPECT_EQ(table.Page(), 1);

    // Card 9 is not in the list, so the table opens on page 0, although page 1 was shown before.
    // With a single page there is nowhere to turn to.
    table.Apply({{1, eChara::Enable}, {2, eChara::Enable}, {3, eChara::Enable}}, 9);
    EXPECT_EQ(table.Page(), 0);
    EXPECT_FALSE(buttonsLive());
}

TEST_F(SubOfferScreens, TheDetailAsksByStateAndCountsTheUnlockItem) {
    const struct {
        eState state;
        int items;
        std::string confirm;
        // Decide and Cancel appear together, and Close appears in their place when there is
        // nothing to decide.
        bool decide;
    } cases[] = {
        {eState::Occurred, 2, "たのみごとの封筒を使って依頼を受けますか？\n所持数：2 → 1", true},
        // Short of the item: the count after an order is shown in red, and only the close button.
        {eState::Occurred, 0, "依頼を受けるにはたのみごとの封筒が必要です。\n所持数：0 → <color=red>-1</color>", false},
        {eState::WIP_Reach, 0, "達成を報告できます。", true},
        {eState::Completed, 0, "この依頼は達成済みです。", false},
    };
    for (const auto& [state, items, confirm, decide] : cases) {
        // Set before SetupParam, which builds the text from the count held at that moment.
        SetWealth(0, {{OfferDefine::SUBOFFER_UNLOCK_ITEM_ID, items}});
        detail->SetupParam(*Offer(7, state), {});
        EXPECT_EQ(TextOf(detail, "Confirm"), confirm);
        EXPECT_EQ(Shows(detail, "Decide"), decide) << confirm;
        EXPECT_EQ(Shows(detail, "Cancel"), decide) << confirm;
        EXPECT_EQ(Shows(detail, "Close"), !decide) << confirm;
    }
    // A reward of a kind that the window does not show leaves no text of the last offer's.
    const auto offer = Offer(8, eState::WIP_Reach);
    // The reward carries an empty name, so the name shown must have been looked up from the item's
    // id.
    offer->m_Rewards = {{ePresentType::Item, 1001, 2, ""}};
    detail->SetupParam(*offer, {});
    EXPECT_EQ(TextOf(detail, "Text"), "報酬：炎の手帖×2");
    offer->m_Rewards = {{ePresentType::Gold, -1, 500, ""}};
    detail->SetupParam(*offer, {});
    EXPECT_EQ(TextOf(detail, "Text"), "");
}

TEST_F(SubOfferScreens, ATitlesNameInTheDetailIsTheServersAndAnItemsTheGamesOwn) {
    const auto offer = Offer(8, eState::WIP_Reach);
    const Text& reward = *detail->GetNode()->FindDescendant("Text")->GetComponent<Text>();
    // Spelling out the type of the first pair is enough: the second takes it over from the list.
    // Both kinds get the same id and the same sent name, so the kind alone decides whose text is
    // shown.
    for (const auto& [type, isServed] : {std::pair{ePresentType::Achievement, true}, {ePresentType::Item, false}}) {
        offer->m_Rewards = {{type, 1001, 1, "灯守の称号"}};
        detail->SetupParam(*offer, {});
        // An item is shown under the game's own name even though the answer sent one with it.
        EXPECT_EQ(reward.IsServed(), isServed) << TextOf(detail, "Text");
    }
}

TEST_F(SubOfferScreens, ACutInThatCannotLoadCountsAsPlayedNotSkipped) {
    // Neither the asset nor the name exists, so preparing has to end in an error rather than wait
    // without end.
    OfferCutInScene cutIn("nowhere.cuast", "Nothing");
    cutIn.Prepare({}, {});
    EXPECT_TRUE(RunUntil(
        [&] {
            // The cut-in is a local object that belongs to no scene, so the test must update it
            // itself to let the failure come through.
            cutIn.Update();
            return cutIn.IsPrepareError();
        },
        30));
    // Playing after the error ends at once. It is not reported as skipped, so a caller can tell
    // this from a player who pressed skip.
    cutIn.Play();
    cutIn.Update();
    EXPECT_FALSE(cutIn.IsPlaying());
    EXPECT_FALSE(cutIn.Skipped());
    cutIn.Destroy();
}

} // namespace
