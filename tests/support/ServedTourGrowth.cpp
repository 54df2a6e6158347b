// The tour's growth of cards: an upgrade, a limit break and an evolution, each from the home through the growth menu.
#include "character/detail/CharaDetailPlayer.h"
#include "growth/CharaDetailUI.h"
#include "journeys/party/EditSteps.h"
#include "party/ui/PartyEditMainGroup.h"
#include "party/ui/PartyEditUI.h"
#include "party/ui/PartyPages.h"
#include "party/ui/PartyScroll.h"
#include "platform/scene/World.h"
#include "support/ServedTour.h"
#include "town/TownUtility.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "weapon/WeaponListPlayer.h"
#include "weapon/WeaponListUI.h"
#include "weapon/WeaponScroll.h"

namespace {

// 3,600 frames, two minutes at thirty a second.
constexpr int LONG_WAIT = 30 * 60 * 2;
constexpr const char* OFFER = "QuestUnlockWindow/";
constexpr const char* BEGINNERS = "PanelMissionUITemplate/";

// False both when no detail panel exists and when one is busy, so its negation serves as the sign
// that a growth has begun.
bool DetailIdle() {
    const auto detail = World::FindComponent<CharaDetailUI>();
    return detail && detail->GetStep() == CharaDetailUI::eStep::Idle;
}

} // namespace

// `kind` serves three times: it picks the mission's goal, names the button in the growth menu, and
// is the root of the panel's own buttons. It has to be spelt as those nodes are: "Upgrade",
// "LimitBreak" or "Evolution".
void ServedTour::OpenGrowth(const char* kind, int64_t card, const std::string& shot) {
    // The starter mission of that growth leads to the growth menu: its challenge, from the home's beginners' panel.
    using enum ServedPlayer::Mission::Goal;
    const std::string_view growth = kind;
    // Whatever is neither "Upgrade" nor "LimitBreak" counts as an evolution.
    const auto goal = growth == "Upgrade" ? Upgrades : growth == "LimitBreak" ? LimitBreaks : Evolutions;
    const auto mission = std::ranges::find_if(served.missions, [&](const ServedPlayer::Mission& each) {
        // A mission already at its full rate does not match, so each growth needs one still under
        // way: 0 of 1 is taken, 1 of 1 is not.
        return each.goal == goal && each.transitScene == ServedPlayer::Mission::TO_GROWTH && each.rate < each.rateMax;
    });
    ASSERT_NE(mission, served.missions.end()) << "no starter mission under way leads to the growth " << kind;
    OpenTheBeginnersPanel();
    // The panel's entry is found by the mission's target text; tapping it brings up the Challenge
    // button that leads to the growth menu.
    game.Tap(ByText(mission->target, "PanelMissionUITemplate"));
    game.WaitUntilTouchable(std::string(BEGINNERS) + "Challenge");
    if (!shot.empty()) {
        Shoot(shot);
    }
    game.Tap(std::string(BEGINNERS) + "Challenge");
    game.WaitUntilUncovered("Edit");
    DismissTips();
    game.WaitUntilTouchable(std::string("Edit_EditTopUI/") + kind, LONG_WAIT);
    if (!shot.empty()) {
        Shoot("growth_menu");
    }
    game.Tap(std::string("Edit_EditTopUI/") + kind);
    DismissTips();
    EditSteps::Pick(game, card);
    game.WaitUntil(
        "the card's growth panel", [] { return DetailIdle(); }, LONG_WAIT);
    // Nothing is chosen yet: of the upgrade and the limit break only the reset takes a touch.
    game.WaitUntilTouchable(std::string(kind) +
                            (std::string_view(kind) == "Evolution" ? "/Footer/Decide" : "/Footer/Reset"));
}

// Each tap on the first Plus adds one, so 6 means six taps. With 0 none is tapped and the button
// is pressed at once, as the evolution does, which has nothing to choose.
void ServedTour::Decide(const char* kind, int materials, const std::string& shot) {
    for (int material = 0; material < materials; ++material) {
        game.Tap(std::string(kind) + "/Plus[0]");
    }
    game.RunFrames(3);
    Shoot(shot);
    game.Tap(std::string(kind) + "/Footer/Decide");
}

void ServedTour::PlayTheGrowth(const std::function<bool()>& done) {
    // First waits until the panel leaves its idle step. A `done` that asks for the idle panel
    // would otherwise be true before the effect had begun, and the step would end too early.
    game.WaitUntil(
        "the growth's effect", [] { return !DetailIdle(); }, LONG_WAIT);
    // The effect and the notices after it go on by touches anywhere, as a player would touch them on.
    game.WaitUntil(
        "the growth to end",
        [&] {
            // Asked before any touch, so that no stray tap falls on the screen that the caller is
            // waiting for.
            if (done()) {
                return true;
            }
            if (game.CanTouch("MessageWindow/Ok")) {
                game.Tap("MessageWindow/Ok");
            } else if (!game.Shows(std::string(OFFER) + "Go")) {
                // Blind touches stop while the quest's offer is on show, leaving the answer to the
                // caller, who taps Go or Later itself.
                game.TapScreen();
            }
            game.RunFrames(15);
            return false;
        },
        LONG_WAIT);
}

void ServedTour::UpgradeACard(Offer offer) {
    // The second of the served cards; `at` throws if the player holds fewer than two.
    const int64_t suzu = served.cards.at(1).id;
    OpenGrowth("Upgrade", suzu, "beginners");
    // Six books of the wind for a card of the wind: past level 20, which opens her quest.
    Decide("Upgrade", 6, "upgrade");
    game.WaitUntilTouchable("UpgradeConfirm/Yes");
    game.Tap("UpgradeConfirm/Yes");
    const std::string go = std::string(OFFER) + (offer == Offer::Take ? "Go" : "Later");
    // Cleared first, so that a grade from an earlier upgrade cannot pass for this one's.
    upgradeSuccessShown = -1;
    PlayTheGrowth([&] {
        for (int grade = 0; grade < 3; ++grade) {
            // `done` also watches the effect, as it runs on every pass. A grade once seen is kept
            // when its mark has gone: Success1 on one pass and nothing on the next leaves 1.
            upgradeSuccessShown = game.Shows(fmt::format("Success{}", grade)) ? grade : upgradeSuccessShown;
        }
        return game.CanTouch(go);
    });
    Shoot("upgrade_offer");
    game.Tap(go);
    // Taking the offer leaves the growth for the quests, so the step ends there; after a refusal
    // the panel must be idle again before the way home.
    if (offer == Offer::Take) {
        game.WaitUntilUncovered("Quest");
        DismissTips();
        return;
    }
    game.WaitUntil(
        "the panel again", [] { return DetailIdle(); }, LONG_WAIT);
    BackToTheHome();
}

void ServedTour::BreakALimit() {
    const int64_t koharu = served.cards.at(0).id;
    OpenGrowth("LimitBreak", koharu);
    // One step's wicks.
    Decide("LimitBreak", 15, "limit_break");
    game.AnswerMessage("Yes");
    // The same idle panel marks both the start and the end here; PlayTheGrowth tells them apart by
    // waiting for it to go busy in between.
    PlayTheGrowth([] { return DetailIdle(); });
    BackToTheHome();
}

void ServedTour::EvolveACard() {
    // Found by its state rather than its place in the list: character 10000 with its limit broken
    // four times. The caller must have brought a card that far, or the step fails here.
    const auto ready = std::ranges::find_if(
        served.cards, [](const ServedPlayer::Card& card) { return card.characterId == 10000 && card.levelBreak == 4; });
    ASSERT_NE(ready, served.cards.end()) << "no card is ready to evolve";
    OpenGrowth("Evolution", ready->id);
    Decide("Evolution", 0, "evolution");
    game.AnswerMessage("Yes");
    PlayTheGrowth([] { return DetailIdle(); });
    Shoot("evolved");
    BackToTheHome();
}

// Starts on the home, whose header's Back leads out to the town. The building is found by its
// build point, worked out from the shop's id, and Room in its selection opens the shop.
void ServedTour::MakeAWeapon() {
    constexpr int SHOP = 1204;
    constexpr const char* LIST = "Shop_ShopWeaponCreateUI/Main";
    constexpr const char* EXEC = "Shop_ShopWeaponCreateUI/Confirm/Sheet/Buttons/Exec";
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    TapBuilding(TownUtility::MakeMenuPointID(SHOP));
    game.Tap("Town_TownUI/Select/Room");
    game.WaitUntilUncovered("Shop");
    DismissTips();
    game.Tap("Shop_ShopTopUI/Main/Tiles/Weapon");
    DismissTips();
    game.WaitUntilTouchable("Shop_ShopWeaponTopUI/Main/Tiles/Create");
    game.Tap("Shop_ShopWeaponTopUI/Main/Tiles/Create");
    DismissTips();
    // The text is looked for under the list alone, so the confirm sheet, which lies beside it,
    // cannot be tapped by mistake.
    game.WaitUntilTouchable(ByText("おまもりの羽ペン", LIST));
    game.Tap(ByText("おまもりの羽ペン", LIST));
    game.WaitUntilTouchable(EXEC);
    Shoot("weapon_make");
    game.Tap(EXEC);
    game.AnswerMessage("Yes");
    // The making is over when a message window comes up; that window has to be answered too before
    // the way home is free.
    game.WaitUntil(
        "the weapon made", [&] { return !game.Root().CmnMsgWindow()->WindowList().empty(); }, LONG_WAIT);
    game.AnswerMessage();
    BackToTheHome();
}

void ServedTour::EquipAWeapon(int64_t weapon) {
    // The party is edited where a quest is chosen; going back from it saves it.
    game.Tap("Town_HomeUI/Quest");
    game.WaitUntilUncovered("Quest");
    DismissTips();
    game.Tap("Quest_QuestCategorySelectUI/Row/Cell[0]");
    DismissTips();
    game.Tap("Quest_QuestMainPartSelectUI/Cell[1]");
    game.WaitUntilTouchable("Quest_QuestSelectUI/Cell[1]");
    game.Tap("Quest_QuestSelectUI/Cell[1]");
    DismissTips();
    // Used before and after the weapon's choice. It is false while the screen is missing or busy,
    // and also while the weapons' list is open, so the second wait cannot end before that list has
    // closed.
    const auto party = [] {
        const auto root = Node::FindInWorld("Edit_PartyEditUI");
        const auto ui = root ? root->GetComponent<PartyEditUI>() : nullptr;
        return ui && ui->Step() == PartyEditUIBase::eStep::Idle && !WeaponListPlayer::Inst()->IsOpen();
    };
    game.WaitUntil("the party", party, LONG_WAIT);
    // The first member's weapon, on the first party's page.
    const auto screen = Node::FindInWorld("Edit_PartyEditUI")->GetComponent<PartyEditUI>();
    Handle<Node> slot;
    for (const auto& page : screen->GetNode()->GetComponentsInChildren<PartyPanel>()) {
        // Neighbouring pages also hold a first member, so the slot is taken from the page that the
        // scroll has selected.
        if (page->PosIdx() == screen->MainGroup()->Scroll()->GetNowSelect()) {
            slot = page->GetNode()->FindDescendant("Row")->Child(0)->FindDescendant("Weapon");
        }
    }
    ASSERT_TRUE(slot);
    game.Tap(slot);
    game.WaitUntil("the weapons", [] {
        const auto root = Node::FindInWorld("Edit_WeaponListUI");
        const auto list = root ? root->GetComponent<WeaponListUI>() : nullptr;
        return list && list->Step() == WeaponListUI::eStep::Idle;
    });
    game.RunSeconds(0.5f);
    const auto list = Node::FindInWorld("Edit_WeaponListUI")->GetComponent<WeaponListUI>();
    Handle<Node> cell;
    // Looks only through the cells that the scroll has at present and does not scroll on, so the
    // weapon must be among those near the top. Cells without data are skipped.
    for (const auto& item : list->Scroll()->GetNode()->GetComponentsInChildren<WeaponScrollItem>()) {
        const auto entry = item->GetItemData().As<WeaponScrollItemData>();
        if (entry && entry->m_WeaponMngID == weapon) {
            cell = item->GetNode();
        }
    }
    ASSERT_TRUE(cell) << weapon << " is not on show";
    game.Tap(cell);
    game.WaitUntilTouchable("Detail/Equip");
    Shoot("weapon_equip");
    game.Tap("Detail/Equip");
    game.WaitUntil("the party again", party, LONG_WAIT);
    // Counted only now, after the weapon is on and just before going back, so that the save waited
    // for is the one that leaving the party sends.
    const int saved = game.Server().CountOf("player/battle_party/set_all");
    game.Tap("Header/Back");
    game.WaitUntil("the party saved", [&] { return game.Server().CountOf("player/battle_party/set_all") > saved; });
    BackToTheHome();
}
