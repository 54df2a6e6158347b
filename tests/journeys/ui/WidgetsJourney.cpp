/*
 * Runs the game's shared icon, mark, gauge, detail and guide widgets inside loaded scenes and
 * checks what they show. The fixture boots the game and loads the Widgets scene before a test
 * begins; a test then switches on the group it needs, hands the player characters, weapons or
 * items, feeds the widgets through their Apply-style methods and lets frames run until loads or
 * animations have finished. Nodes are looked up by name, so the names here must match those in the
 * scenes. User data must be given before an icon looks it up by its id, and the tests wait for
 * pictures before they take a screenshot.
 */
#include "support/Journey.h"

#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "character/tables/ClassListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/ItemListDB.h"
#include "growth/EditUtility.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Belongings.h"
#include "support/GameRoot.h"
#include "system/GameSystem.h"
#include "ui/widgets/details/CharaDetailDisplay.h"
#include "ui/widgets/details/ItemDetailDisplay.h"
#include "ui/widgets/details/ItemDetailWindow.h"
#include "ui/widgets/details/ItemDropExtDisplay.h"
#include "ui/widgets/details/WeaponInfo.h"
#include "ui/widgets/filter/UISettings.h"
#include "ui/widgets/gauges/ArousalLvGauge.h"
#include "ui/widgets/gauges/ExpGauge.h"
#include "ui/widgets/gauges/FriendshipGauge.h"
#include "ui/widgets/gauges/ImageNumbers.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"
#include "ui/widgets/marks/Badge.h"
#include "ui/widgets/marks/ElementIconList.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/marks/HaveImageTitle.h"
#include "ui/widgets/marks/KindIcons.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "ui/widgets/skills/SkillInfoGauge.h"
#include "ui/widgets/skills/SkillInfoMasterOrb.h"

namespace {

constexpr auto PLAYER = SkillIcon::eSkillDBType::Player;

class WidgetsJourney : public testing::Test {
protected:
    // Loading a scene takes frames, so the wait must come before any lookup: Named starts from the
    // scene's "Widgets" node.
    void SetUp() override {
        StartGameRoot();
        Scenes::Load("Widgets");
        game.WaitForScene("Widgets");
    }

    // Searches at any depth, so no path is needed. Where a name occurs in several groups, as
    // "Count" does, tests go through the parent first, as in Named("Marks")->Find("Count").
    static Handle<Node> Named(std::string_view name) { return Node::FindInWorld("Widgets")->FindDescendant(name); }
    template <class T>
    static Handle<T> Find(std::string_view name) {
        return Named(name)->GetComponent<T>();
    }

    void WaitForPictures() {
        // A picture with no handler counts as finished, since it has nothing to load. Without
        // that, the empty Weapon5 would keep this wait from ending.
        game.WaitUntil("the pictures", [] {
            return std::ranges::all_of(
                Named("Widgets")->GetComponentsInChildren<ASyncImage>(),
                [](const auto& picture) { return !picture->GetSpriteHandler() || picture->IsDoneLoad(); });
        });
        // The wait looks only at load states; the extra frames let the widgets act on them before
        // a test goes on.
        game.RunFrames(2);
    }

    // Gives the player characters 1 to 4 first, then fills the icons, because ApplyCharaMngID
    // looks a character up by that user-data id. Several tests rely on the exact values given
    // here.
    static void FillIcons() {
        GiveChara(1, 10000, 80, 80, 4).SetArousalLv(5);
        GiveChara(2, 10110, 35, 60, 2);
        GiveChara(3, 10200).SetArousalLv(2);
        GiveChara(4, 10310, 50, 60);
        UserDataManager::Current().GetUserCharaData(int64_t{3})->SetIsNew(true);
        // Nodes count from 0 and user-data ids from 1, so Chara0 shows character 1 and Chara3
        // shows character 4.
        for (int i = 0; i < 4; ++i) {
            Find<CharaIconWithFrame>(Format("Chara{0}", i))->ApplyCharaMngID(i + 1);
        }
        Find<CharaIconWithFrame>("Chara3")->ChangeDetailText(CharaIconFrame::eDetailType::Atk);
        // These two go by card id, so they need no character among those given above.
        Find<CharaIconWithFrame>("Chara4")->ApplyCharaID(10400);
        Find<CharaIconWithFrame>("Chara5")->ApplyCharaID(10500);
        using enum ePresentType;
        int place = 0;
        // The order fixes which reward lands on which node: Gold on Reward0, MasterOrb on Reward4.
        // The marks test later turns Reward0 from gold into a gem.
        for (const ePresentType kind : {Gold, LimitedGem, MRLPoint, Achievement, MasterOrb}) {
            Find<VariableIconWithFrame>(Format("Reward{0}", place++))->ApplyPresent(kind, 1);
        }
        Find<VariableIconWithFrame>("Reward5")->ApplyItem(3100, true, true);
        for (int i = 0; i < 5; ++i) {
            // Weapon0 gets weapon 1000 with 1, and Weapon4 gets weapon 1400 with 5.
            Find<WeaponIconWithFrame>(Format("Weapon{0}", i))->Apply(1000 + 100 * i, 1 + i);
        }
        // The mode is set before Apply, as in the mode test below. In Add mode the icon ends up
        // with no sprite handler even though weapon 1000 is applied, which the first test checks.
        Find<WeaponIconWithFrame>("Weapon5")->SetMode(WeaponIconWithFrame::eMode::Add);
        Find<WeaponIconWithFrame>("Weapon5")->Apply(1000, true);
    }

    // Gives each mark, gauge and skill line a sample value for the screenshot. Of these, the first
    // test reads back only the badge, where 100 must show as "+99".
    static void FillMarksAndLines() {
        Find<ElementIconList>("Elements")->Apply(std::array{true, true, true, true, true, true});
        Named("Marks")->Find("Stars")->GetComponent<RareStar>()->Apply(eRare::Star4);
        Find<ArousalStar>("Lit")->Apply(eRare::Star4, 2);
        Find<RareIcon>("Rare")->Apply(eRare::Star5);
        Find<LevelDisplay>("LevelRow")->SetLevel(5, 80);
        Find<LevelDisplay>("LevelRow")->SetLimitBreakIconValue(3);
        Find<ImageNumbers>("Digits")->SetValue(120);
        Named("Marks")->Find("Count")->GetComponent<Badge>()->Apply(100);
        Find<FriendshipGauge>("Friendship")->Apply(1, 40, 0);
        Find<ArousalLvGauge>("Awakening")->Apply(eRare::Star3, 1, 1);
        Find<SkillInfo>("Plain")->Apply(PLAYER, 100000, eElementType::Sun, 3, 15, 12, false);
        Find<SkillLvUPInfo>("Rising")->Apply(PLAYER, 2, eElementType::Sun, 3, 15, 5, 8, true);
        Find<SkillLvUPInfo>("Rising")->ApplyGauge(3, 15, 4, 10);
        Find<SkillInfoGauge>("Learning")->ApplyPassiveLearning(false, "あと2回の進化で習得");
        Find<SkillInfoMasterOrb>("OrbSkill")->ApplyLocked(10);
    }

    Journey game;
};

// Fills everything before the gauge starts, so that one screenshot taken during the climb shows
// the icons and marks as well.
TEST_F(WidgetsJourney, IconsShowTheirStatesWhileAGaugeClimbsTwoLevels) {
    Named("Icons")->SetActive(true);
    FillIcons();
    FillMarksAndLines();
    WaitForPictures();
    EXPECT_EQ(game.TextOf("Chara0/Status/Value"), "80");
    EXPECT_EQ(game.TextOf("Marks/Count/Label"), "+99");
    EXPECT_FALSE(Named("Weapon5")->GetComponentInChildren<WeaponIcon>()->GetSpriteHandler());

    const auto gauge = Find<ExpGauge>("Gauge");
    std::vector<int> levels;
    gauge->Setup();
    // Set before Play so that the first level is not missed. The lambda writes to a local vector,
    // so the test must not return while the gauge is still playing; the later wait sees to that.
    gauge->OnLevelupCallback = Unowned([&](int level) { levels.push_back(level); });
    // The numbers have to agree: 270 points take level 3 with 50 to level 5 with 20. Level 3 needs
    // 100, so 50 go there, 200 fill level 4, and the remaining 20 stand against the 300 of level
    // 5.
    gauge->SetExpData(270, 3, 50, 5, 20, 80, {100, 200, 300});
    gauge->Play(true);
    game.WaitUntil("a level", [&] { return !levels.empty(); });
    // Runs on past the first level-up so that the picture is taken with the climb under way,
    // before the wait for its end.
    game.RunFrames(14);
    game.Screenshot("ui/widgets_icons");
    game.WaitUntil("the gauge", [&] { return !gauge->IsPlaying(); });
    // The callback gets the level just reached, once for each level passed, and not the starting
    // level 3.
    EXPECT_EQ(levels, (std::vector{4, 5}));
    EXPECT_FLOAT_EQ(gauge->GetNode()->Find("Bar/Fill")->GetComponent<Image>()->FillAmount(), 20.0f / 300);

    // The two marks take turns in one place by fading. Once the arousal mark is fully opaque, the
    // limit break mark must be fully transparent.
    const auto arousalMark = Named("Chara0")->FindDescendant("Arousal")->GetComponent<CanvasGroup>();
    game.WaitUntil("the marks to change places", [&] { return arousalMark->Alpha() == 1; });
    EXPECT_EQ(Named("Chara0")->FindDescendant("LimitBreak")->GetComponent<CanvasGroup>()->Alpha(), 0);
}

TEST_F(WidgetsJourney, AnIconEmptiedOfAFeaturedItemLosesItsLookAndAHeldWeaponShowsItsLine) {
    Named("Icons")->SetActive(true);
    FillIcons();
    // The sixth reward holds a featured item.
    const auto item = Named("Reward5")->GetComponentInChildren<ItemIconWithFrame>();
    const Handle<Node> ribbon = item->GetNode()->Find("Ribbon");
    ASSERT_TRUE(ribbon->IsActiveSelf());
    // An id of -1 empties the icon and makes Apply return false. Both flags are still true here,
    // so the look must go because there is no item, not because the flags changed.
    EXPECT_FALSE(item->Apply(-1, true, true));
    EXPECT_FALSE(ribbon->IsActiveSelf());
    // The ribbon goes by its node's active flag, the shine by its image's enabled flag, so each
    // needs its own check.
    EXPECT_FALSE(item->GetNode()->Find("Shine")->GetComponent<Image>()->IsEnabled());

    const auto weapon = Find<WeaponIconWithFrame>("Weapon0");
    // Applied by id alone, the icon has no owned weapon to describe and hides its status line.
    // Applying the user's own weapon data below brings the line back with the 7 given to
    // GiveWeapon.
    weapon->Apply(1000, true);
    EXPECT_FALSE(Named("Weapon0")->Find("Status")->IsActiveSelf());
    GiveWeapon(1, 1000, 7);
    weapon->Apply(UserDataManager::Current().UserWeaponDatas().back());
    EXPECT_TRUE(Named("Weapon0")->Find("Status")->IsActiveSelf());
    EXPECT_EQ(game.TextOf("Weapon0/Status/Value"), "7");
}

TEST_F(WidgetsJourney, AWeaponIconShowsAnEmptySlotOrAClassWeaponAsItsModeSays) {
    Named("Icons")->SetActive(true);
    using eMode = WeaponIconWithFrame::eMode;
    const int classWeapon = DatabaseManager::Current().GetClassListDB().m_Params.at(0).m_DefaultWeaponID;
    // The rows for a class weapon mean something only if EditUtility counts this id as a default
    // weapon, so the test stops here if it does not.
    ASSERT_TRUE(EditUtility::CheckDefaultWeapon(classWeapon));
    const auto icon = Find<WeaponIconWithFrame>("Weapon0");
    const Handle<Image> plate = Named("Weapon0")->GetComponent<Image>();
    // Each row pairs a mode and a weapon id with four results that vary separately: whether the
    // node is active, whether the plate image is enabled, which background sprite the plate
    // carries, and whether a weapon picture has a handler. The plate keeps the empty sprite even
    // in rows where it is switched off or hidden with the node.
    const struct {
        eMode mode;
        int weapon;
        bool shown;
        bool plateEnabled;
        bool emptyPlate;
        bool drawsWeapon;
    } cases[] = {
        // Empty in the normal mode, the icon hides itself whole.
        {eMode::Normal, -1, false, true, true, false},
        // A class's own weapon shows on the empty plate, without its picture.
        {eMode::IgnoreNaked, classWeapon, true, true, true, false},
        {eMode::Normal, classWeapon, true, true, false, true},
        // An empty slot stays, its plate switched off.
        {eMode::Disable, -1, true, false, true, false},
        {eMode::Disable, classWeapon, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("mode {} weapon {}", ToInt(c.mode), c.weapon));
        // The first row leaves the node inactive, so it is switched on again here and no row
        // depends on the one before it.
        icon->GetNode()->SetActive(true);
        // The mode goes first because Apply's result depends on it: the same class weapon is drawn
        // in Normal mode and left out in the other two.
        icon->SetMode(c.mode);
        icon->Apply(c.weapon, true);
        EXPECT_EQ(icon->GetNode()->IsActiveSelf(), c.shown);
        EXPECT_EQ(plate->IsEnabled(), c.plateEnabled);
        EXPECT_EQ(plate->GetSprite(),
                  c.emptyPlate ? icon->GetNoExistBackgroundSprite() : icon->GetExistBackgroundSprite());
        EXPECT_EQ(bool(Named("Weapon0")->GetComponentInChildren<WeaponIcon>()->GetSpriteHandler()), c.drawsWeapon);
    }
}

TEST_F(WidgetsJourney, MarksShowTheirValuesAndFramesFollowTheirOwnerAndTheSort) {
    Named("Icons")->SetActive(true);
    FillIcons();
    WaitForPictures();
    const auto badge = Named("Marks")->Find("Count");
    // Covers both edges: 0 hides the badge, 99 is the last value shown as it is, and 100 becomes
    // "+99". The label is read only while the badge is visible.
    for (const auto& [value, shown] : {std::pair(0, ""), std::pair(99, "99"), std::pair(100, "+99")}) {
        badge->GetComponent<Badge>()->Apply(value);
        EXPECT_EQ(badge->IsActiveSelf(), value > 0) << value;
        if (value > 0) {
            EXPECT_EQ(game.TextOf("Marks/Count/Label"), shown);
        }
    }
    // Counts images that are both enabled and active with their parents, so a star hidden in
    // either way is left out. A transparent star still counts.
    const auto shownOf = [](const Handle<Node>& row) {
        return std::ranges::count_if(row->GetComponentsInChildren<Image>(),
                                     [](const auto& star) { return star->IsActiveAndEnabled(); });
    };
    const auto stars = Named("Marks")->Find("Stars");
    stars->GetComponent<RareStar>()->Apply(eRare::Star3);
    EXPECT_EQ(shownOf(stars), 3);
    // A value that is no rarity must clear the row, not leave the three stars of the call before.
    stars->GetComponent<RareStar>()->Apply(static_cast<eRare>(-1));
    EXPECT_EQ(shownOf(stars), 0);
    const auto lit = Find<ArousalStar>("Lit");
    lit->Apply(eRare::Star4, 2);
    const auto litStars = lit->GetComponentsInChildren<Image>();
    EXPECT_EQ(shownOf(lit->GetNode()), 4);
    // All four stars stay enabled, which is why the count above is 4 and not 2. Only alpha tells
    // them apart: stars 0 and 1 are lit at 1, stars 2 and 3 are at 0.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(litStars[i]->GetColor().a, i < 2 ? 1 : 0) << "star " << i;
    }
    Find<RareIcon>("Rare")->Apply(static_cast<eRare>(7));
    EXPECT_FALSE(Named("Rare")->IsActiveSelf());
    Find<LevelDisplay>("LevelRow")->SetLevel(5, 80);
    // Both numbers are padded with spaces to three places, so 5 takes two spaces and 80 takes one.
    EXPECT_TRUE(Strings::Contains(game.TextOf("Marks/LevelRow"), "  5 /  80"));

    // A frame is drawn for a 128-unit icon and scales to its owner.
    const auto small = Instantiate(Find<CharaIconWithFrame>("Chara0"), Named("Icons"));
    small->GetNode()->SetName("Small");
    small->GetNode()->SetSize({96, 96});
    small->ApplyCharaMngID(1);
    game.RunFrames(2);
    // The owner is 96 units wide, and 96 / 128 = 0.75.
    EXPECT_TRUE(IsNear(small->GetCharaIconFrame()->GetNode()->LocalScale(), {0.75f, 0.75f, 0.75f}));

    // A character list sorted by a stat shows it; a support list sorted by cost shows levels.
    UISettings& settings = *GameSystem::Inst()->GetUISettings();
    settings.SetSortParamValue(UISettings::eUsingType_Sort::CharaListView, ToInt(UISettings::eSortValue_Chara::Atk));
    settings.SetSortParamValue(UISettings::eUsingType_Sort::SupportSelect, ToInt(UISettings::eSortValue_Support::Cost));
    const auto chara = Find<CharaIconWithFrame>("Chara0");
    chara->ChangeDetailTextToCharaListSort();
    // Copied now because the support sort below writes its text to the same label.
    const std::string attack = game.TextOf("Chara0/Status/Value");
    chara->ChangeDetailTextToSupportSelectSort();
    EXPECT_EQ(game.TextOf("Chara0/Status/Value"), "80");
    EXPECT_EQ(attack, ToText(UserDataManager::Current().GetUserCharaData(int64_t{1})->Param()->Atk()));

    // Both kinds of gem show as gems; a kind that has no icon leaves the last one.
    const auto reward = Named("Reward0");
    // Reward0 starts as gold from FillIcons, so the check that its gold node is off proves a real
    // change of kind.
    for (const ePresentType gem : {ePresentType::LimitedGem, ePresentType::UnlimitedGem}) {
        reward->GetComponent<VariableIconWithFrame>()->ApplyPresent(gem, 0);
        EXPECT_TRUE(reward->Find("Gem")->IsActiveSelf());
        EXPECT_FALSE(reward->Find("Gold")->IsActiveSelf());
    }
    reward->GetComponent<VariableIconWithFrame>()->ApplyPresent(ePresentType::MasterOrbLvUp, 1);
    EXPECT_TRUE(reward->Find("Gem")->IsActiveSelf());
}

TEST_F(WidgetsJourney, EveryItemHasAnIconThatOpensItsDetails) {
    // The 12 of item 1000 given here are what the detail window must report as owned at the end.
    SetWealth(0, {{1000, 12}});
    Named("Items")->SetActive(true);
    const auto& items = DatabaseManager::Current().GetItemListDB().m_Params;
    // The sprite manager keeps no more item icons than this at a time.
    constexpr int SHEET = 64;
    // Takes the last 64 items, then the first 64. With 100 items that is 36 to 99, then 0 to 63.
    // The table must hold at least 64 items, and up to 128 the two passes reach them all. Ending
    // on 0 leaves the first item on Item0, which is tapped afterwards.
    for (const int first : {Count(items) - SHEET, 0}) {
        for (int i = 0; i < SHEET; ++i) {
            // Empties all the icons and runs a frame before the next 64 are asked for, so that the
            // old pictures are given back first and the two sets do not add up past the limit.
            Find<ItemIconWithDetail>(Format("Item{0}", i))->Apply(-1);
        }
        game.RunFrames(1);
        for (int i = 0; i < SHEET; ++i) {
            Find<ItemIconWithDetail>(Format("Item{0}", i))->Apply(items[first + i].m_ID, true);
        }
        WaitForPictures();
        for (const Handle<ItemIcon>& icon : Named("Items")->GetComponentsInChildren<ItemIcon>()) {
            // Finishing the load is not enough, since a handler may have ended up with the dummy
            // sprite. The path in the message tells which icon it was.
            EXPECT_FALSE(icon->GetSpriteHandler()->IsDummySprite()) << icon->GetSpriteHandler()->Path();
        }
        game.Screenshot(Format("ui/widgets_items_{0}", first));
    }

    const auto window = GameSystem::Inst()->GetItemDetailWindow();
    game.Tap("Items/Item0");
    game.WaitUntil("the window", [&] { return window->IsIdle(); });
    game.RunFrames(5);
    EXPECT_EQ(game.TextOf("ItemDetail/Display/Name"), "炎のしおり");
    EXPECT_EQ(game.TextOf("ItemDetail/Owned/Value"), "12");
    game.Screenshot("ui/widgets_item_detail");
    game.Tap("ItemDetail/CustomButton");
    game.WaitUntil("it to close", [&] { return !window->IsOpen(); });
}

TEST_F(WidgetsJourney, DetailsOfACardAndAWeapon) {
    Named("Details")->SetActive(true);
    Find<CharaDetailDisplay>("Card")->Apply(10310);
    // The 3 reaches the name as the suffix "x3".
    Find<WeaponInfo>("Arms")->Apply(1100, 3, true);
    WaitForPictures();
    EXPECT_EQ(game.TextOf("Arms/Plate/Name"), "星読みの杖x3");
    Find<HaveImageTitle>("Heading")->SetTitle("宝箱");
    // Inactive nodes are included because the badge may be hidden at this point, and Apply(0)
    // hides it anyway.
    const auto chest = Named("Chest")->GetComponentInChildren<ChestBadge>(Inactive::Include);
    chest->Apply(0);
    EXPECT_FALSE(game.Shows("Chest/Count"));
    // This badge stops at 999, where the plain Badge in the marks test stops at 99.
    chest->Apply(1000);
    EXPECT_EQ(game.TextOf("Chest/Count/Label"), "+999");
    game.Screenshot("ui/widgets_details");
}

TEST_F(WidgetsJourney, AnItemsNameCarriesItsCountAfterAnX) {
    Named("Drops")->SetActive(true);
    const auto goods = Find<ItemDetailDisplay>("Goods");
    // Looks the label up afresh at each call, so it returns the text of the latest Apply.
    const auto name = [&] { return Named("Goods")->FindDescendant("Name")->GetComponent<Text>()->GetText(); };
    // Amounts below one add no suffix, so gold at 0 and gems at -1 yield the bare names. The cases
    // below build on these instead of spelling the names out.
    goods->ApplyGold(0);
    const std::string gold = name();
    goods->ApplyGem(-1);
    const std::string gem = name();
    // The calls are stored as functions so that each runs just before its own check on the one
    // shared label. An item drops the suffix at a count of 1, while gold keeps "x1"; 1234 gets a
    // thousands comma.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { goods->ApplyItem(1000, 1); }, "炎のしおり"}, {[&] { goods->ApplyItem(1000, 2); }, "炎のしおりx2"},
        {[&] { goods->ApplyItem(1000, 0); }, "炎のしおり"}, {[&] { goods->ApplyGold(1); }, gold + "x1"},
        {[&] { goods->ApplyGem(1234); }, gem + "x1,234"},
    };
    for (const auto& [apply, shown] : cases) {
        apply();
        EXPECT_EQ(name(), shown);
    }
}

TEST_F(WidgetsJourney, TheDropDisplayTakesTurnsAndANewTableStaysItsFullTime) {
    Named("Drops")->SetActive(true);
    const auto drops = Find<ItemDropExtDisplay>("Turns");
    const auto item = Named("Turns")->FindDescendant("Item")->GetComponent<CanvasGroup>();
    const auto count = item->GetNode()->FindDescendant("Count")->GetComponent<Text>();
    // Reduces the display to one word for the part on show: the default part first, then the
    // item's count text, or "nothing" when neither is active.
    const auto shown = [&] {
        if (Named("Turns")->FindDescendant("Default")->IsActiveSelf()) {
            return std::string("default");
        }
        return item->GetNode()->IsActiveSelf() ? count->GetText() : std::string("nothing");
    };
    OrderedMap<int, int> table;
    table.Add(1000, 3);
    table.Add(1001, 12);
    drops->SetFromDropExtTable(table);
    // Starting with the state right after the table is set records the first turn and keeps
    // turns.back() valid in the loop.
    std::vector<std::string> turns{shown()};
    // Nine seconds at thirty frames a second. Only changes are recorded, so the list holds the
    // order of turns and not their length; five turns fit, enough to see the round begin again.
    for (int frame = 0; frame < 30 * 9; ++frame) {
        game.RunFrames(1);
        if (shown() != turns.back()) {
            turns.push_back(shown());
        }
    }
    EXPECT_EQ(turns, (std::vector<std::string>{"default", "+3", "+12", "default", "+3"}));

    // Most of the way through its second at full sight, a new table begins that second again.
    game.WaitUntil("the first item", [&] { return shown() == "+12"; });
    // An item fades in, so alpha 1 marks the start of its time at full sight.
    game.WaitUntil("it in full", [&] { return item->Alpha() == 1; });
    game.RunSeconds(0.8f);
    drops->SetFromDropExtTable(table);
    // 0.8 s and 0.9 s make 1.7 s, more than the one second at full sight. The item can still be
    // fully opaque only if the new table restarted that second, and still "+12" only if it kept
    // the turn.
    game.RunSeconds(0.9f);
    EXPECT_EQ(shown(), "+12");
    EXPECT_EQ(item->Alpha(), 1);
}

TEST_F(WidgetsJourney, ADropDisplayGivenAShorterTableThanItsTurnBeginsThatTableAtTheTop) {
    Named("Drops")->SetActive(true);
    const auto drops = Find<ItemDropExtDisplay>("Turns");
    const auto item = Named("Turns")->FindDescendant("Item")->GetComponent<CanvasGroup>();
    const auto count = item->GetNode()->FindDescendant("Count")->GetComponent<Text>();
    const auto shown = [&] {
        return Named("Turns")->FindDescendant("Default")->IsActiveSelf() ? std::string("default") : count->GetText();
    };
    OrderedMap<int, int> three;
    three.Add(1000, 3);
    three.Add(1001, 12);
    three.Add(1002, 7);
    drops->SetFromDropExtTable(three);
    // The default part takes the first turn, so the third item has the fourth.
    game.WaitUntil("the third item's turn", [&] { return shown() == "+7"; });

    // A cell of a list takes another character's table while it shows the fourth of its turns; the new table has
    // two. It shows the default part for one turn, then its item, not a second turn of the default part.
    OrderedMap<int, int> one;
    one.Add(1000, 5);
    drops->SetFromDropExtTable(one);
    // Checked before any frame runs, so the change of turn must happen inside SetFromDropExtTable.
    EXPECT_EQ(shown(), "default");
    // Slightly longer than one turn: a second turn of the default part would still be on show now.
    game.RunSeconds(2.2f);
    EXPECT_EQ(shown(), "+5");
}

TEST_F(WidgetsJourney, APictureHoldsOneReferenceAndGivesItBack) {
    const auto icon = Find<ItemIconWithDetail>("Item0");
    icon->Apply(1000);
    // Applying the same item again must not take a second reference, hence the count of 1 below.
    icon->Apply(1000);
    const auto picture = icon->GetComponentInChildren<ItemIcon>(Inactive::Include);
    // Keeps the handler object within reach after the picture lets go of it. This Ref is not part
    // of RefCount, which falls to 0 further down while it is still held.
    const Ref<SpriteHandler> first = picture->GetSpriteHandler();
    EXPECT_EQ(first->RefCount(), 1);
    icon->Apply(1001);
    const Ref<SpriteHandler> second = picture->GetSpriteHandler();
    EXPECT_EQ(first->RefCount(), 0);
    // Its sheet was never shown, so it gets no OnDestroy.
    icon->GetNode()->Destroy();
    // Lets the destruction take effect before the count is read.
    game.RunFrames(2);
    EXPECT_EQ(second->RefCount(), 0);
}

TEST_F(WidgetsJourney, APictureAlreadyLoadedReplacesTheOneOnShowAtOnceWhileOneStillToLoadHidesItTillItComes) {
    const auto& items = DatabaseManager::Current().GetItemListDB().m_Params;
    Named("Items")->SetActive(true);
    const auto icon = Find<ItemIconWithDetail>("Item0");
    icon->Apply(items[0].m_ID);
    WaitForPictures();
    const auto picture = icon->GetComponentInChildren<ItemIcon>(Inactive::Include);
    const Handle<Image> image = picture->GetImage();
    ASSERT_TRUE(image->IsEnabled());
    const Ref<SpriteHandler> first = picture->GetSpriteHandler();
    SpriteManager& sprites = *GameSystem::Inst()->SpriteMng();
    // Loads the second item's picture ahead of the icon and holds a reference for the test itself,
    // to be given back with Unload.
    const Ref<SpriteHandler> ready = sprites.LoadAsyncItemIcon(items[1].m_ID);
    game.WaitUntil("the second picture", [&] { return ready->IsAvailable(); });

    icon->Apply(items[1].m_ID);
    // No frame runs between Apply and these checks, so the swap has to happen within the call.
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_EQ(image->GetSprite(), ready->Obj());
    EXPECT_EQ(first->RefCount(), 0);
    // One reference is the test's own from the early load, the other belongs to the picture.
    EXPECT_EQ(ready->RefCount(), 2);
    sprites.Unload(ready);

    icon->Apply(items[2].m_ID);
    // The checks on hiding mean something only while the third picture is still loading, so
    // nothing before this may have loaded it.
    ASSERT_FALSE(picture->IsDoneLoad());
    EXPECT_FALSE(image->IsEnabled());
    // The test's reference went with Unload and the picture's with the Apply above.
    EXPECT_EQ(ready->RefCount(), 0);
    WaitForPictures();
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_EQ(image->GetSprite(), picture->GetSpriteHandler()->Obj());
    EXPECT_NE(image->GetSprite(), ready->Obj());
}

TEST_F(WidgetsJourney, DigitsDropTheSignLeadingZerosAndWhatDoesNotFit) {
    const auto digits = Find<ImageNumbers>("Digits");
    // There are three places. 1034 keeps the zero of "034" because it is not a leading zero of the
    // whole number, only of the part that fits. The last value does not fit in 32 bits, hence
    // int64_t.
    const std::pair<int64_t, std::string> cases[] = {
        {7, "7"}, {0, "0"}, {-12, "12"}, {1034, "034"}, {12'345'678'901, "901"}};
    for (const auto& [value, expected] : cases) {
        digits->SetValue(value);
        std::string shown;
        // Place 0 is the units, so counting down from 2 builds the text from left to right. The
        // digit is taken from the last character of the sprite's name.
        for (int place = 2; place >= 0; --place) {
            if (Node& digit = *digits->GetNumber(place)->GetNode(); digit.IsActiveSelf()) {
                shown += digit.GetComponent<Image>()->GetSprite()->Name().back();
            }
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(WidgetsJourney, OddDataBreaksNoWidget) {
    Named("Icons")->SetActive(true);
    // No character was given in this test, so id 999 finds nothing. Getting past the call is the
    // whole check.
    Find<CharaIconWithFrame>("Chara0")->ApplyCharaMngID(999);

    const auto gauge = Find<ExpGauge>("Gauge");
    // The level needs 0 points, and the table has one entry for a climb from level 1 to 4. The
    // gauge must still come to a stop.
    gauge->SetExpData(10, 1, 0, 4, 5, 80, {0});
    gauge->Play(false);
    game.WaitUntil("the gauge", [&] { return !gauge->IsPlaying(); });

    const auto line = Find<SkillInfo>("Plain");
    const float height = line->GetNode()->Size().y;
    line->ApplyPassive(1, eElementType::None, true);
    // Applied twice on purpose: the line must shrink by the adjustment once, not once per call.
    // The Apply of a normal skill afterwards must bring the full height back.
    line->ApplyPassive(1, eElementType::None, true);
    EXPECT_EQ(line->GetNode()->Size().y, height - SkillInfo::PASSIVE_SKILL_ADJUST_HEIGHT);
    line->Apply(PLAYER, 100000, eElementType::Sun, 1, 1, 0, false);
    EXPECT_EQ(line->GetNode()->Size().y, height);
}

TEST_F(WidgetsJourney, AGuideComesInMovesAndLeaves) {
    Scenes::Load("NPCCharaDisplayUI");
    game.WaitForScene("NPCCharaDisplayUI");
    const auto guide = World::FindComponent<NPCCharaDisplayUI>();
    guide->PlayInNpc(eNpc::Trade);
    game.WaitUntil("the guide", [&] { return guide->IsIdle(); });
    guide->SetOffset(50, 0, false);
    const Handle<Node> carrier = guide->GetNode()->FindDescendant("Carrier");
    // Eased out: each frame of the 0.2 s move goes less far than the one before.
    std::vector<float> steps;
    // x is read again before each frame, so each step is the distance of that frame alone. Five
    // steps stay within the six frames that 0.2 s takes at thirty a second.
    for (float x = carrier->AnchoredPosition().x; steps.size() < 5; x = carrier->AnchoredPosition().x) {
        game.RunFrames(1);
        steps.push_back(carrier->AnchoredPosition().x - x);
    }
    // Clearly less: an even move's steps differ only by rounding.
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_LT(steps[i], steps[i - 1] * 0.95f) << "frame " << i;
    // With the five above this makes eight frames, past the end of the move, so the carrier must
    // stand exactly at its goal.
    game.RunFrames(3);
    EXPECT_EQ(carrier->AnchoredPosition(), Vector2(330, -897));
    EXPECT_EQ(guide->GetNode()->FindDescendant("Guide")->Size().y, 1714);
    game.Screenshot("ui/widgets_guide");
    // The next guide is called while the first is still on show, without a PlayOut between them.
    guide->PlayInNpc(eNpc::Training);
    game.WaitUntil("the next guide", [&] { return guide->IsIdle(); });
    game.Screenshot("ui/widgets_librarian");
    guide->PlayOut();
    // Leaving is told by IsMenuEnd, not by the IsIdle that marks the end of an entrance.
    game.WaitUntil("her to leave", [&] { return guide->IsMenuEnd(); });
}

TEST_F(WidgetsJourney, TheSummoningGuideStandsSmallerThanTheOthers) {
    Scenes::Load("NPCCharaDisplayUI");
    game.WaitForScene("NPCCharaDisplayUI");
    const auto guide = World::FindComponent<NPCCharaDisplayUI>();
    // Both guides go through the same display, so the second row also shows that the summoning
    // guide's place and scale do not carry over. The place is set on the carrier node, the scale
    // on the guide node.
    for (const auto& [npc, place, scale] :
         {std::tuple(eNpc::Summon, Vector2(118, -516), 0.8f), {eNpc::Master, Vector2(0, 0), 1.0f}}) {
        SCOPED_TRACE(ToInt(npc));
        guide->PlayInNpc(npc);
        game.WaitUntil("the guide", [&] { return guide->IsIdle(); });
        EXPECT_EQ(guide->GetNode()->FindDescendant("Carrier")->AnchoredPosition(), place);
        EXPECT_EQ(guide->GetNode()->FindDescendant("Guide")->LocalScale(), Vector3::One() * scale);
    }
}

} // namespace
