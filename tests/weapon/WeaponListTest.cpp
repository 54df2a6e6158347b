/*
 * Tests the weapon list screen in its upgrade, evolution, skill, sale and equip modes, and then
 * the overlay that uses the same list to equip a support party. The first fixture loads the real
 * child scene over a fixed set of weapons, and its tests call a setup method, fire the click
 * handlers directly and read the entries, texts or selection back. The sort and filter settings
 * are shared state that the list reads, so they are put in place before a setup or a sort. The
 * overlay tests go further and check which party slots change once a weapon is chosen.
 */
#include "data/master/DatabaseManager.h"
#include "data/player/UserPartyData.h"
#include "platform/ui/Text.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/filter/UISettings.h"
#include "weapon/WeaponListPlayer.h"
#include "weapon/WeaponListUI.h"
#include "weapon/WeaponScroll.h"
#include "weapon/tables/WeaponListDB.h"

namespace {

using Ids = std::vector<int64_t>;
using Key = UISettings::eSortValue_Weapon;
using Order = UISettings::eSortOrderType;
using Mode = WeaponScroll::eMode;

// Shipped weapons: 2001 a fighter's (cost 5, cap 20), 2002 a fighter's (cost 12), 2100 and 2101 a magician's (cost 5
// and 8); 1000 is the fighter's default.
constexpr int DAGGER = 2001, RAPIER = 2002, OAK = 2100, WAND = 2101, DEFAULT = 1000;

/// The list screen over five weapons of two classes, two of them alike, and a default weapon that never shows.
class WeaponList : public ServedGame {
protected:
    WeaponList() {
        // This limit is the second number in the count text, as in "3/100".
        player.GetUserData()->SetWeaponLimit(100);
        player.UserWeaponDatas().clear();
        player.UserCharaDatas().clear();
        GiveWeapon(11, DAGGER);
        GiveWeapon(12, RAPIER, 3);
        GiveWeapon(13, WAND, 2);
        GiveWeapon(14, OAK);
        GiveWeapon(15, DAGGER);
        GiveWeapon(16, DEFAULT);
        GiveChara(1, 10000); // a fighter
        GiveChara(2, 10100); // another fighter
        party->ClearSlotAll();
        party->SetMemberAt(0, 1);
        party->SetMemberAt(1, 2);
        // Weapon 12 is the one equipped weapon: the second member holds it, and the support
        // parties are emptied below so that they add no others.
        party->SetWeaponAt(1, 12);
        player.SetUserBattlePartyDatas({party});
        player.SetUserSupportPartyDatas({});
        settings.SetFilterDefault(UISettings::eUsingType_Filter::WeaponList);
        settings.SetFilterDefault(UISettings::eUsingType_Filter::WeaponEquip);
        SortBy(Key::Get, Order::Ascending);

        // The scene is loaded, then activated, then given two frames before its components are
        // looked up; the handles below stay valid for the whole test.
        SceneLoader& loader = *SceneLoader::Inst();
        loader.AdditiveChildSceneAsync(eChildSceneID::WeaponListUI);
        EXPECT_TRUE(RunUntil([&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::WeaponListUI); }));
        loader.ActivationChildScene(eChildSceneID::WeaponListUI);
        RunFrames(2);
        ui = UIUtility::GetMenuComponent<WeaponListUI>("Edit_WeaponListUI");
        scroll = ui->Scroll();
        // Each button signal from the screen raises `calls`, which lets a test tell a tap that
        // only opens the detail from one that makes a choice.
        ui->OnClickButton() += Counted();
    }

    // Changes the saved setting alone. The list takes the new order at the next DoSort or setup.
    void SortBy(Key key, Order order) {
        settings.SetSortParamValue(UISettings::eUsingType_Sort::WeaponList, static_cast<uint16_t>(key));
        settings.SetSortParamOrderType(UISettings::eUsingType_Sort::WeaponList, order);
    }

    static Ids IdsOf(const std::vector<WeaponScroll::Entry>& entries) {
        Ids ids;
        for (const auto& entry : entries) {
            ids.push_back(entry->m_WeaponMngID);
        }
        return ids;
    }
    Ids Listed() const { return IdsOf(scroll->GetFilteredDataList()); }

    // Searches the raw list, so an entry that the filter hides is still found. Null means that the
    // list holds no such weapon.
    WeaponScroll::Entry Entry(int64_t mngID) const {
        for (const auto& entry : scroll->GetRawDataList()) {
            if (entry->m_WeaponMngID == mngID) {
                return entry;
            }
        }
        return nullptr;
    }

    // Fires the click handler itself, without a pointer or a visible cell. The weapon must be in
    // the raw list, or the handler is given null.
    void Tap(int64_t mngID) { scroll->OnClickWeapon()(Entry(mngID)); }

    static std::string CountText() {
        return Node::FindInWorld("Edit_WeaponListUI")
            ->Find("Main/Sheet/Tools/Have/Value")
            ->GetComponent<Text>()
            ->GetText();
    }

    UISettings& settings = *game.GetUISettings();
    Ref<UserBattlePartyData> party = MakeRef<UserBattlePartyData>();
    Handle<WeaponListUI> ui;
    Handle<WeaponScroll> scroll;
};

TEST_F(WeaponList, SortsByTheSavedKeyThenByWeaponIdAndKeepsFullTiesInTheirOrder) {
    ui->SetupUpgrade();
    struct Case {
        Key key;
        Order order;
        Ids expected;
    };
    // The order also turns the tie-break by weapon ID: at cost 5, descending puts 14 (2100) before
    // 11 and 15 (2001), and ascending puts it after them. HaveNum puts the two daggers first, as
    // they are the only weapon owned twice.
    const Case cases[] = {
        {Key::Cost, Order::Descending, {12, 13, 14, 11, 15}},
        {Key::Cost, Order::Ascending, {11, 15, 14, 13, 12}},
        {Key::Level, Order::Descending, {12, 13, 14, 11, 15}},
        {Key::HaveNum, Order::Descending, {11, 15, 13, 14, 12}},
        {Key::Rare, Order::Ascending, {11, 15, 14, 13, 12}},
        {Key::Get, Order::Ascending, {11, 12, 13, 14, 15}},
        {Key::Get, Order::Descending, {15, 14, 13, 12, 11}},
        // The two alike daggers keep the order of the sort before: 15 ahead of 11.
        {Key::Atk, Order::Descending, {12, 15, 11, 13, 14}},
    };
    // Each sort starts from the list that the one before it left, so the cases depend on their
    // order: the last one relies on Get descending having put 15 ahead of 11.
    for (const Case& sort : cases) {
        SortBy(sort.key, sort.order);
        scroll->DoSort();
        EXPECT_EQ(Listed(), sort.expected) << ToInt(sort.key) << "/" << ToInt(sort.order);
    }
    EXPECT_EQ(Entry(16), nullptr) << "a default weapon is never listed";
}

TEST_F(WeaponList, TheCellsOfAnOpenedListShowItsSortedOrder) {
    SortBy(Key::Get, Order::Descending);
    ui->SetupUpgrade();
    ui->PlayIn();
    // Gives the opening time to run and the cells time to be placed before their positions are
    // read.
    RunFrames(30);
    // By place on the grid, the top row first and each row from the left.
    std::vector<std::pair<Vector2, int64_t>> shown;
    for (const Handle<ScrollItemIcon>& cell : scroll->GetItemInstAll()) {
        // Inactive cells show nothing, so whatever item data they hold must not count.
        if (cell->GetNode()->IsActiveSelf()) {
            const Vector2 place = cell->GetNode()->AnchoredPosition();
            // Anchored y grows upwards, so it is negated to make the top row the smallest; the
            // sort below then compares y before x.
            shown.emplace_back(Vector2{place.x, -place.y},
                               cell->GetItemData().As<WeaponScrollItemData>()->m_WeaponMngID);
        }
    }
    std::ranges::sort(shown, [](const auto& a, const auto& b) {
        return std::pair(a.first.y, a.first.x) < std::pair(b.first.y, b.first.x);
    });
    Ids order;
    for (const auto& [place, mngID] : shown) {
        order.push_back(mngID);
    }
    EXPECT_EQ(order, (Ids{15, 14, 13, 12, 11}));
}

TEST_F(WeaponList, EachModeSetsTheFlagsOfItsEntries) {
    // The dagger's cap is 20, so this copy cannot be upgraded further, while 11, the same weapon
    // at a lower level, can.
    GiveWeapon(17, DAGGER, 20); // at its cap
    struct Flags {
        int64_t mngID;
        bool enable, cantSelect, equipped;
    };
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<Flags> expected;
    };
    // Weapon 12 is held by a party member in both of the last two modes: a sale disables it, while
    // the equip list keeps it enabled so that it can change hands. Both mark it as equipped.
    const Case cases[] = {
        {"upgrade", [&] { ui->SetupUpgrade(); }, {{11, true, false, false}, {17, false, false, false}}},
        // No weapon has an evolution, and none is a character's own.
        {"evolution", [&] { ui->SetupEvolution(); }, {{11, false, false, false}, {17, false, false, false}}},
        {"skill", [&] { ui->SetUpSkillLvUP(); }, {{11, false, false, false}}},
        {"sale", [&] { ui->SetupSale(); }, {{11, true, false, false}, {12, false, false, true}}},
        {"equip", [&] { ui->SetupEquip(party, 0); }, {{11, true, false, false}, {12, true, false, true}}},
    };
    for (const Case& mode : cases) {
        // The setup must run before the entries are read, as the flags belong to the mode set up
        // last.
        mode.setup();
        for (const Flags& flags : mode.expected) {
            const auto entry = Entry(flags.mngID);
            ASSERT_TRUE(entry) << mode.name << " " << flags.mngID;
            EXPECT_EQ(entry->m_Enable, flags.enable) << mode.name << " " << flags.mngID;
            EXPECT_EQ(entry->m_CantSelect, flags.cantSelect) << mode.name << " " << flags.mngID;
            EXPECT_EQ(entry->m_IsEquieped, flags.equipped) << mode.name << " " << flags.mngID;
        }
    }
}

TEST_F(WeaponList, TheEquipListKeepsToTheCharactersClassAndAnEmptySlotOffersOnlyTheRemoveCell) {
    ui->SetupEquip(party, 0);
    // Slot 0 holds a fighter, so the magician's weapons 13 and 14 drop out. The count text follows
    // the filtered list, not the five weapons that other modes show.
    EXPECT_EQ(Listed(), (Ids{11, 12, 15}));
    EXPECT_EQ(CountText(), "3/100");
    // Slot 3 has no member, so there is no class to match and no weapon is listed.
    ui->SetupEquip(party, 3);
    EXPECT_EQ(Listed(), Ids{});
    RunFrames(2);
    // Inactive cells are searched too, so the check below rests on whether one is switched on and
    // not on whether one exists.
    const auto removeCells =
        Node::FindInWorld("Edit_WeaponListUI")->GetComponentsInChildren<WeaponRemoveItem>(Inactive::Include);
    EXPECT_TRUE(std::ranges::any_of(removeCells, [](const auto& cell) { return cell->GetNode()->IsActiveSelf(); }));

    // The remove cell chooses no weapon at once; a weapon is chosen from its detail.
    scroll->OnClickRemove()();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ui->SelectedWeaponMngID(), -1);
    ui->SetupEquip(party, 0);
    Tap(15);
    // Still 1 from the remove cell: the tap opened the detail without choosing anything.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ui->DetailGroup()->IsOpen());
    ui->DetailGroup()->OnClickEquipButton();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ui->SelectedWeaponMngID(), 15);
    EXPECT_EQ(ui->SelectButton(), WeaponListUI::eButton::Weapon);
}

TEST_F(WeaponList, TheSaleSelectionStopsAtTwentyRenumbersOnRemovalAndPricesTheRows) {
    // Twenty-two more daggers, so that the limit of twenty can be reached with one left over to
    // refuse.
    for (int64_t mngID = 101; mngID <= 122; ++mngID) {
        GiveWeapon(mngID, DAGGER);
    }
    ui->SetupSale();
    Node& footer = *Node::FindInWorld("Edit_WeaponListUI")->FindDescendant("SaleBar");
    const auto sell = footer.FindDescendant("Sell")->GetComponent<CustomButton>();
    EXPECT_TRUE(footer.IsActiveSelf());
    EXPECT_FALSE(sell->Interactable()) << "nothing is selected";
    EXPECT_EQ(Entry(12)->m_Enable, false) << "a weapon in a party cannot be sold";

    for (int64_t mngID = 101; mngID <= 105; ++mngID) {
        Tap(mngID);
    }
    // A second tap takes a weapon out again. 101 to 105 had the indexes 0 to 4; without 103, 104
    // moves from 3 to 2 and 105 from 4 to 3, so the numbers stay without a gap.
    Tap(103);
    EXPECT_EQ(Entry(103)->m_SaleSelectIdx, -1);
    EXPECT_EQ(Entry(104)->m_SaleSelectIdx, 2);
    EXPECT_EQ(Entry(105)->m_SaleSelectIdx, 3);
    EXPECT_EQ(ui->SelectedWeaponList(), (Ids{101, 102, 104, 105}));
    // Four daggers are selected, and the total of 400 comes to 100 for each.
    EXPECT_EQ(footer.FindDescendant("Price")->FindDescendant("Value")->GetComponent<Text>()->GetText(), "400");
    EXPECT_TRUE(sell->Interactable());

    // Sixteen more on top of the four make exactly twenty.
    for (int64_t mngID = 106; mngID <= 121; ++mngID) {
        Tap(mngID);
    }
    EXPECT_EQ(Count(ui->SelectedWeaponList()), 20);
    Tap(122);
    EXPECT_EQ(Entry(122)->m_SaleSelectIdx, -1) << "the 21st tap changes nothing";
    EXPECT_EQ(Count(ui->SelectedWeaponList()), 20);
    EXPECT_FALSE(Entry(122)->m_Enable) << "at twenty only the selected stay tappable";
    EXPECT_TRUE(Entry(101)->m_Enable);

    // A reset empties the selection and also lifts the block that the full selection had put on
    // the other entries.
    ui->OnClickResetButton();
    EXPECT_EQ(ui->SelectedWeaponList(), Ids{});
    EXPECT_TRUE(Entry(122)->m_Enable);
    EXPECT_FALSE(sell->Interactable());
    ui->OnClickExecSaleButton();
    EXPECT_EQ(ui->SelectButton(), WeaponListUI::eButton::Sale);
}

/// The same, where the rapier is こはる's own weapon.
class WeaponListWithOwnWeapon : public WeaponList {
protected:
    // The base constructor has already loaded the screen when the table is replaced, so the change
    // shows from the next setup on. The rows are copied first, which leaves the table in use
    // untouched while one is edited.
    WeaponListWithOwnWeapon() {
        auto rows = DatabaseManager::Current().GetWeaponListDB().m_Params;
        for (auto& row : rows) {
            if (row.m_ID == RAPIER) {
                row.m_EquipableCharaID = 10000;
            }
        }
        UseTables({MakeTable<WeaponListDB>("WeaponList", rows)});
    }
};

TEST_F(WeaponListWithOwnWeapon, ASaleLeavesCharacterWeaponsOutOfTheListAndOfTheLimit) {
    ui->SetupSale();
    // Both numbers drop by one: weapon 12 leaves the list of five, and the limit of 100 becomes 99
    // for the one character weapon owned.
    EXPECT_EQ(Listed(), (Ids{11, 13, 14, 15}));
    EXPECT_EQ(CountText(), "4/99");
    ui->SetUpSkillLvUP();
    // The skill mode brings back the weapon that the sale left out, and reverses which entries are
    // enabled.
    EXPECT_TRUE(Entry(12)->m_Enable) << "only a character's own weapon can be raised in skill";
    EXPECT_FALSE(Entry(11)->m_Enable);
}

} // namespace

namespace {

/// The equip overlay over a support party of three, where the third member holds the dagger 31; a battle party holds
/// it too.
class WeaponOverlay : public ServedGame {
protected:
    // Member 1 stands in the first support slot without a weapon, and member 2 in the third with
    // weapon 31. The battle party gives 31 to the same member 2, so a test can see whether a move
    // reaches beyond the edited party.
    WeaponOverlay() {
        player.UserWeaponDatas().clear();
        player.UserCharaDatas().clear();
        GiveWeapon(31, DAGGER);
        GiveWeapon(32, RAPIER);
        GiveChara(1, 10000); // こはる, a fighter
        GiveChara(2, 10100); // すず, a fighter
        support->SetMembers({1, -1, 2});
        support->SetWeapons({-1, -1, 31});
        battle->ClearSlotAll();
        battle->SetMemberAt(0, 2);
        battle->SetWeaponAt(0, 31);
        player.SetUserSupportPartyDatas({support});
        player.SetUserBattlePartyDatas({battle});
    }

    /// Opens the overlay on the first slot and chooses a weapon there.
    void Choose(int64_t weaponMngID) {
        // Leaves the overlay just after the equip button was pressed. What follows depends on the
        // weapon: a question if another slot holds it, otherwise the overlay closes, so the caller
        // must handle either.
        overlay.Open(support, 0);
        // The UI does not exist until its scene has loaded, hence the null check before the step
        // is read. Taps wait for the idle step.
        ASSERT_TRUE(RunUntil([&] { return overlay.UI() && overlay.UI()->Step() == WeaponListUI::eStep::Idle; }));
        const auto& list = *overlay.UI()->Scroll();
        // Looks through the filtered list, so a weapon that the slot's character cannot use would
        // not be tapped.
        for (const auto& entry : list.GetFilteredDataList()) {
            if (entry->m_WeaponMngID == weaponMngID) {
                overlay.UI()->Scroll()->OnClickWeapon()(entry);
            }
        }
        overlay.UI()->DetailGroup()->OnClickEquipButton();
    }

    // Closing takes some frames, so this runs them until the overlay reports that it is no longer
    // open.
    bool Closed() {
        return RunUntil([&] { return !overlay.IsOpen(); });
    }

    Ref<UserSupportPartyData> support = MakeRef<UserSupportPartyData>();
    Ref<UserBattlePartyData> battle = MakeRef<UserBattlePartyData>();
    // The overlay is a single shared instance, unlike the two parties, which are made anew for
    // each test.
    WeaponListPlayer& overlay = *WeaponListPlayer::Inst();
};

TEST_F(WeaponOverlay, AWeaponOfAnotherSlotMovesAfterYesAndStaysInOtherParties) {
    Choose(31);
    // The question names the third member as the holder and the first as the one to receive the
    // weapon.
    const auto asked = AnswerMessage(CommonMessageWindow::ANSWER_NO);
    EXPECT_EQ(asked.m_TitleText, "ぶき装備");
    EXPECT_EQ(asked.m_Text, "この武器はすずが装備しています。\nこはるに持ちかえますか？");
    EXPECT_EQ(support->WeaponMngIDs(), (std::vector<int64_t>{-1, -1, 31})) << "No changes nothing";
    EXPECT_TRUE(overlay.IsOpen());

    // After No the detail is still there, so the equip button can be pressed again without another
    // tap on the list.
    overlay.UI()->DetailGroup()->OnClickEquipButton();
    AnswerMessage(CommonMessageWindow::ANSWER_YES);
    EXPECT_TRUE(Closed());
    // Yes moves the weapon instead of copying it: the first slot gets 31 and the third is left at
    // -1.
    EXPECT_EQ(support->WeaponMngIDs(), (std::vector<int64_t>{31, -1, -1}));
    EXPECT_EQ(battle->GetWeaponAt(0), 31) << "only the party being edited gives it up";
}

TEST_F(WeaponOverlay, AFreeWeaponOrTheRemoveCellChangesTheSlotWithoutAsking) {
    Choose(32);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(support->GetWeaponAt(0), 32);
    // The second opening starts from a slot that holds 32, so the -1 expected below can only come
    // from the remove cell.
    overlay.Open(support, 0);
    ASSERT_TRUE(RunUntil([&] { return overlay.UI() && overlay.UI()->Step() == WeaponListUI::eStep::Idle; }));
    overlay.UI()->Scroll()->OnClickRemove()();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(support->GetWeaponAt(0), -1);
    // No question was left open by either change, as no other slot was affected.
    EXPECT_FALSE(game.CmnMsgWindow()->IsActive());
}

} // namespace
