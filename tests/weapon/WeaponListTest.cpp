#include "data/player/UserPartyData.h"
#include "platform/ui/Text.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/filter/UISettings.h"
#include "weapon/WeaponListUI.h"
#include "weapon/WeaponScroll.h"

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
        party->SetWeaponAt(1, 12);
        player.SetUserBattlePartyDatas({party});
        player.SetUserSupportPartyDatas({});
        settings.SetFilterDefault(UISettings::eUsingType_Filter::WeaponList);
        settings.SetFilterDefault(UISettings::eUsingType_Filter::WeaponEquip);
        SortBy(Key::Get, Order::Ascending);

        SceneLoader& loader = *SceneLoader::Inst();
        loader.AdditiveChildSceneAsync(eChildSceneID::WeaponListUI);
        EXPECT_TRUE(RunUntil([&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::WeaponListUI); }));
        loader.ActivationChildScene(eChildSceneID::WeaponListUI);
        RunFrames(2);
        ui = UIUtility::GetMenuComponent<WeaponListUI>("Edit_WeaponListUI");
        scroll = ui->Scroll();
        ui->OnClickButton() += Counted();
    }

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

    WeaponScroll::Entry Entry(int64_t mngID) const {
        for (const auto& entry : scroll->GetRawDataList()) {
            if (entry->m_WeaponMngID == mngID) {
                return entry;
            }
        }
        return nullptr;
    }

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
    for (const Case& sort : cases) {
        SortBy(sort.key, sort.order);
        scroll->DoSort();
        EXPECT_EQ(Listed(), sort.expected) << ToInt(sort.key) << "/" << ToInt(sort.order);
    }
    EXPECT_EQ(Entry(16), nullptr) << "a default weapon is never listed";
}

TEST_F(WeaponList, EachModeSetsTheFlagsOfItsEntries) {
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
    const Case cases[] = {
        {"upgrade", [&] { ui->SetupUpgrade(); }, {{11, true, false, false}, {17, false, false, false}}},
        // No weapon has an evolution, and none is a character's own.
        {"evolution", [&] { ui->SetupEvolution(); }, {{11, false, false, false}, {17, false, false, false}}},
        {"skill", [&] { ui->SetUpSkillLvUP(); }, {{11, false, false, false}}},
        {"sale", [&] { ui->SetupSale(); }, {{11, true, false, false}, {12, false, false, true}}},
        {"equip", [&] { ui->SetupEquip(party, 0); }, {{11, true, false, false}, {12, true, false, true}}},
    };
    for (const Case& mode : cases) {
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
    EXPECT_EQ(Listed(), (Ids{11, 12, 15}));
    EXPECT_EQ(CountText(), "3/100");
    ui->SetupEquip(party, 3);
    EXPECT_EQ(Listed(), Ids{});
    RunFrames(2);
    const auto removeCells =
        Node::FindInWorld("Edit_WeaponListUI")->GetComponentsInChildren<WeaponRemoveItem>(Inactive::Include);
    EXPECT_TRUE(std::ranges::any_of(removeCells, [](const auto& cell) { return cell->GetNode()->IsActiveSelf(); }));

    // The remove cell chooses no weapon at once; a weapon is chosen from its detail.
    scroll->OnClickRemove()();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ui->SelectedWeaponMngID(), -1);
    ui->SetupEquip(party, 0);
    Tap(15);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ui->DetailGroup()->IsOpen());
    ui->DetailGroup()->OnClickEquipButton();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ui->SelectedWeaponMngID(), 15);
    EXPECT_EQ(ui->SelectButton(), WeaponListUI::eButton::Weapon);
}

TEST_F(WeaponList, TheSaleSelectionStopsAtTwentyRenumbersOnRemovalAndPricesTheRows) {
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
    Tap(103);
    EXPECT_EQ(Entry(103)->m_SaleSelectIdx, -1);
    EXPECT_EQ(Entry(104)->m_SaleSelectIdx, 2);
    EXPECT_EQ(Entry(105)->m_SaleSelectIdx, 3);
    EXPECT_EQ(ui->SelectedWeaponList(), (Ids{101, 102, 104, 105}));
    EXPECT_EQ(footer.FindDescendant("Price")->FindDescendant("Value")->GetComponent<Text>()->GetText(), "400");
    EXPECT_TRUE(sell->Interactable());

    for (int64_t mngID = 106; mngID <= 121; ++mngID) {
        Tap(mngID);
    }
    EXPECT_EQ(Count(ui->SelectedWeaponList()), 20);
    Tap(122);
    EXPECT_EQ(Entry(122)->m_SaleSelectIdx, -1) << "the 21st tap changes nothing";
    EXPECT_EQ(Count(ui->SelectedWeaponList()), 20);
    EXPECT_FALSE(Entry(122)->m_Enable) << "at twenty only the selected stay tappable";
    EXPECT_TRUE(Entry(101)->m_Enable);

    ui->OnClickResetButton();
    EXPECT_EQ(ui->SelectedWeaponList(), Ids{});
    EXPECT_TRUE(Entry(122)->m_Enable);
    EXPECT_FALSE(sell->Interactable());
    ui->OnClickExecSaleButton();
    EXPECT_EQ(ui->SelectButton(), WeaponListUI::eButton::Sale);
}

TEST_F(WeaponList, TheSaleCounterLeavesCharacterWeaponsOutOfTheLimit) {
    // A character weapon of the shipped tables, if there is one, is left out; the count is the weapon limit less it.
    ui->SetupSale();
    EXPECT_EQ(CountText(), "5/100");
}

} // namespace
