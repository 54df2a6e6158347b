/*
 * Checks the panel that describes a town facility: its name, level, production, buffs and the note
 * on who gets them. The fixture supplies tables with their own texts, so expected strings can be
 * written out, and wires a panel with twelve buff slots, each with a single value and a
 * before-and-after pair. Apply() shows one level and ApplyLvUp() compares two, and both reuse the
 * same nodes. Several cases therefore call them in turn to see that what the former call showed is
 * hidden or replaced.
 */
#include "town/ui/TownObjInfo.h"

#include "character/tables/TitleListDB.h"
#include "data/master/tables/Text_CommonDB.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "town/UserTownObjectData.h"
#include "town/tables/FieldItemDropListDB.h"
#include "town/tables/TownObjectBuffDB.h"
#include "town/tables/TownObjectLevelUpDB.h"
#include "town/tables/TownObjectListDB.h"
#include "ui/widgets/text/TextField.h"
#include "ui/widgets/text/TextFieldValueChange.h"

namespace {

using enum eTownObjectCategory;
using Pair = std::pair<std::string, std::string>;
using Buff = eTownObjectBuffType;
// The last name is not a facility but the id of the drop row that the market's levels refer to.
enum { AREA = 1, MARKET = 3, SMITHY = 2, INN = 4, DUMMY = 5, STATUE = 6, SHRINE = 7, POST = 10001, COINS = 500 };
using Target = eTownObjectBuffTargetConditionType;

class TownObjInfoTest : public testing::Test {
protected:
    // The empty area and the post office share title type 3, which is what links them. The smithy,
    // market and inn have level rows and no buffs, while the post office, dummy, statue and shrine
    // have buffs and no level rows, so each case sees one kind of effect.
    TownObjInfoTest()
        : game(StartGameRoot()),
          tables({
              MakeTable<TownObjectListDB>(
                  "TownObjectList",
                  {{.m_ID = AREA, .m_Category = Area, .m_TitleType = eTitleType(3), .m_ObjName = "空き地"},
                   {.m_ID = SMITHY, .m_Category = Item, .m_ObjName = "鍛冶小屋", .m_LevelUpListID = 20},
                   {.m_ID = MARKET, .m_Category = Money, .m_ObjName = "朝市", .m_LevelUpListID = 30},
                   {.m_ID = POST,
                    .m_Category = Contents,
                    .m_TitleType = eTitleType(3),
                    .m_ObjName = "風見坂郵便局",
                    .m_BuffParamID = 9},
                   {.m_ID = INN, .m_Category = Room, .m_ObjName = "宿", .m_LevelUpListID = 40},
                   {.m_ID = DUMMY, .m_Category = Buf, .m_ObjName = "木人", .m_BuffParamID = 8},
                   {.m_ID = STATUE, .m_Category = Buf, .m_ObjName = "像", .m_BuffParamID = 7},
                   {.m_ID = SHRINE, .m_Category = Buf, .m_ObjName = "祠", .m_BuffParamID = 6}}),
              MakeTable<TownObjectLevelUpDB>(
                  "TownObjectLevelUp",
                  {{.m_ID = 20, .m_TargetLv = 1, .m_WakeTime = 600, .m_LimitNum = 3},
                   {.m_ID = 20, .m_TargetLv = 2, .m_WakeTime = 600, .m_LimitNum = 5},
                   {.m_ID = 30, .m_TargetLv = 1, .m_WakeTime = 0, .m_LimitNum = 4, .m_ResultNo = {COINS}},
                   {.m_ID = 30, .m_TargetLv = 2, .m_WakeTime = 300, .m_LimitNum = 4, .m_ResultNo = {COINS}},
                   {.m_ID = 40, .m_TargetLv = 1, .m_ExtensionKey = 1000},
                   {.m_ID = 40, .m_TargetLv = 2, .m_ExtensionKey = 2000}}),
              MakeTable<TownObjectBuffDB>(
                  "TownObjectBuff",
                  {{9,
                    {{eTownObjectBuffTargetConditionType::None, 0, Buff::Luck, {1.5f, 2}},
                     {eTownObjectBuffTargetConditionType::None, 0, Buff::ResistSun, {3, 4}}}},
                   {8, {{Target::ClassType, 2, Buff::Atk, {3, 5}}}},
                   {7, {{Target::TitleType, 3, Buff::Hp, {1}}, {Target::ClassType, 0, Buff::Def, {1}}}},
                   {6, {{Target::ElementType, 3, Buff::Hp, {1}}}}}),
              MakeTable<TitleListDB>("TitleList", {{.m_TitleType = eTitleType(3), .m_DisplayName = "風見坂"}}),
              MakeTable<FieldItemDropListDB>("FieldItemDropList", {{COINS, {20}, {1}, {0}}}),
              MakeTable<Text_CommonDB>("Text_Common", {{eText_CommonDB::TownBuildInfoItem, "{0}分ごと {1}個"},
                                                       {eText_CommonDB::TownBuildInfoGold, "{0} {1} {2}"},
                                                       {eText_CommonDB::TownBuildInfoRoom, "{0}人"},
                                                       {eText_CommonDB::ClassPriest, "僧侶"},
                                                       {eText_CommonDB::ElementWind, "風"}}),
          }) {
        const Handle<Node> root = Node::Create("Info");
        info = root->AddComponent<TownObjInfo>();
        name = Field<Handle<Text>>(*info, "m_NameText") = Node::Create("Name", root)->AddComponent<Text>();
        effect = Field<Handle<Text>>(*info, "m_EffectText") = Node::Create("Effect", root)->AddComponent<Text>();
        effectPanel = Field<Handle<Node>>(*info, "m_EffectObj") = Node::Create("EffectPanel", root);
        buffPanel = Field<Handle<Node>>(*info, "m_BuffObj") = Node::Create("BuffPanel", root);
        condition = Field<Handle<Text>>(*info, "m_BuffConditionText") =
            Node::Create("Condition", root)->AddComponent<Text>();
        level = Field<Handle<TextField>>(*info, "m_LvText") = MakeField(root, "Lv");
        levelChange = Field<Handle<TextFieldValueChange>>(*info, "m_LvValueChange") = MakeChange(root, "LvChange");
        // Twelve slots cover the indices 0 to 11 that BuffTypeToIdx() is checked for, with the sun
        // resistance in the last.
        for (int i = 0; i < 12; ++i) {
            status.push_back(MakeField(buffPanel, fmt::format("Status{}", i)));
            changes.push_back(MakeChange(buffPanel, fmt::format("Change{}", i)));
        }
        // The panel gets copies of the vectors, so they have to be filled before this point; the
        // handles inside still refer to the same nodes.
        Field<std::vector<Handle<TextField>>>(*info, "m_StatusTexts") = status;
        Field<std::vector<Handle<TextFieldValueChange>>>(*info, "m_ValueChanges") = changes;
    }

    // The text goes on the field's own node, so a case can read it with GetComponent on the field.
    static Handle<TextField> MakeField(const Handle<Node>& parent, const std::string& name) {
        const Handle<TextField> field = Node::Create(name, parent)->AddComponent<TextField>();
        Field<Handle<Text>>(*field, "m_Value") = field->GetNode()->AddComponent<Text>();
        return field;
    }

    // The two texts sit on child nodes named Before and After, and Values() finds them by those
    // names. Rename them in both places or not at all.
    static Handle<TextFieldValueChange> MakeChange(const Handle<Node>& parent, const std::string& name) {
        const Handle<TextFieldValueChange> change = Node::Create(name, parent)->AddComponent<TextFieldValueChange>();
        Field<Handle<Text>>(*change, "m_BeforeValue") = Node::Create("Before", change->GetNode())->AddComponent<Text>();
        Field<Handle<Text>>(*change, "m_AfterValue") = Node::Create("After", change->GetNode())->AddComponent<Text>();
        return change;
    }

    static std::pair<std::string, std::string> Values(const Handle<TextFieldValueChange>& change) {
        return {change->GetNode()->Find("Before")->GetComponent<Text>()->GetText(),
                change->GetNode()->Find("After")->GetComponent<Text>()->GetText()};
    }

    GameSystem& game;
    const TestTables tables;
    Handle<TownObjInfo> info;
    Handle<Text> name, effect, condition;
    Handle<TextField> level;
    Handle<TextFieldValueChange> levelChange;
    Handle<Node> effectPanel, buffPanel;
    std::vector<Handle<TextField>> status;
    std::vector<Handle<TextFieldValueChange>> changes;
};

// Needs no fixture, because the mapping depends on the type alone and reads neither tables nor
// player data.
TEST(TownObjInfoSlots, LuckSharesTheSpeedSlotAndTheResistancesFollow) {
    const struct {
        eTownObjectBuffType type;
        int slot;
    } cases[] = {{Buff::Hp, 0}, {Buff::Spd, 5}, {Buff::Luck, 5}, {Buff::ResistFire, 6}, {Buff::ResistSun, 11}};
    for (const auto& c : cases) {
        EXPECT_EQ(TownObjInfo::BuffTypeToIdx(c.type), c.slot) << ToInt(c.type);
    }
}

TEST_F(TownObjInfoTest, AnAreaIsToldByItsContentBuildingWithItsBuffsAtALevel) {
    // The area's row has no buffs of its own. The panel goes over to the content building of the
    // same title type and takes both its name and its buffs.
    info->Apply(AREA, 0);
    EXPECT_EQ(name->GetText(), "風見坂郵便局");
    EXPECT_FALSE(effectPanel->IsActiveSelf());
    EXPECT_TRUE(buffPanel->IsActiveSelf());
    // The post office's two buffs fill slots 5 and 11; slot 6, the fire resistance, has nothing to
    // show and stays hidden.
    EXPECT_TRUE(status[5]->GetNode()->IsActiveSelf()) << "luck";
    EXPECT_TRUE(status[11]->GetNode()->IsActiveSelf()) << "the sun";
    EXPECT_FALSE(status[6]->GetNode()->IsActiveSelf());
    EXPECT_EQ(status[5]->GetComponentInChildren<Text>()->GetText(), "+1.5%") << "level 0 reads level 1";
    EXPECT_TRUE(level->GetNode()->IsActiveSelf());
    EXPECT_FALSE(levelChange->GetNode()->IsActiveSelf());
    // Only the buff lookup treats level 0 as level 1; the level text shows the number it was
    // given.
    EXPECT_EQ(level->GetComponent<Text>()->GetText(), "0");
}

TEST_F(TownObjInfoTest, AFacilitysLevelUpShowsBothLevelsAndEachBuffBeforeAndAfter) {
    game.UserDataMng()->SetUserTownObjDatas({MakeRef<UserTownObjectData>(DUMMY, 78)});
    // With one argument Apply() takes a management id and looks up the player's copy; with two it
    // takes an object id and a level.
    info->Apply(78);
    EXPECT_TRUE(buffPanel->IsActiveSelf());
    EXPECT_FALSE(effectPanel->IsActiveSelf());
    EXPECT_TRUE(status[1]->GetNode()->IsActiveSelf()) << "attack";
    EXPECT_EQ(status[1]->GetComponent<Text>()->GetText(), "+3%");

    // The dummy's attack values are 3 for level 1 and 5 for level 2. The rise puts the second
    // number in green, on the level as well as on the buff.
    info->ApplyLvUp(78, 1, 2);
    EXPECT_FALSE(level->GetNode()->IsActiveSelf());
    ASSERT_TRUE(levelChange->GetNode()->IsActiveSelf());
    EXPECT_EQ(Values(levelChange), Pair("1", "<color=#00C882>2</color>"));
    EXPECT_FALSE(status[1]->GetNode()->IsActiveSelf()) << "the single values give way to the changes";
    ASSERT_TRUE(changes[1]->GetNode()->IsActiveSelf());
    EXPECT_EQ(Values(changes[1]), Pair("+3%", "<color=#00C882>+5%</color>"));
    // Only the attack slot may be in use, so a pair shown for a buff the dummy lacks would be
    // caught here.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(changes[size_t(i)]->GetNode()->IsActiveSelf(), i == 1) << i;
    }
    // The buff row targets class 2, and the name in the note comes from the fixture's text for the
    // priest class.
    EXPECT_EQ(condition->GetText(), "※「僧侶」のキャラクターにのみ効果が適用されます。");
    // The row has two values, so level 3 counts as 0. That is lower than 5, and the after value
    // turns red instead of green.
    info->ApplyLvUp(78, 2, 3);
    EXPECT_EQ(Values(changes[1]), Pair("+5%", "<color=#FF4141>+0%</color>")) << "a level that the row lacks gives none";

    info->Apply(78);
    EXPECT_TRUE(level->GetNode()->IsActiveSelf()) << "the one level again";
    EXPECT_FALSE(levelChange->GetNode()->IsActiveSelf());
    EXPECT_FALSE(changes[1]->GetNode()->IsActiveSelf());
}

TEST_F(TownObjInfoTest, TheFirstBuffsTargetNamesWhoGetsThemAndAProducerNamesNobody) {
    // The smithy has no buff row, so the note is empty rather than left at some default.
    info->Apply(SMITHY, 1);
    EXPECT_EQ(condition->GetText(), "");
    // The statue's first buff is aimed at a title and its second at a class, and only the first
    // may name the target. The post office comes last on purpose of the check: its buffs have no
    // condition, so the shrine's note must be cleared.
    const struct {
        int objID;
        std::string text;
    } cases[] = {
        {STATUE, "※「風見坂」のキャラクターにのみ効果が適用されます。"},
        {DUMMY, "※「僧侶」のキャラクターにのみ効果が適用されます。"},
        {SHRINE, "※「風」のキャラクターにのみ効果が適用されます。"},
        {POST, ""},
    };
    for (const auto& c : cases) {
        info->Apply(c.objID, 1);
        EXPECT_EQ(condition->GetText(), c.text) << c.objID;
    }
}

TEST_F(TownObjInfoTest, ProductionShowsTheBetterNextLevelWithAnArrow) {
    // The drop row's 20 times the level's limit of 4 gives 80. The first level has a wake time of
    // 0, so a speed per interval cannot be worked out and is shown as 0.
    info->Apply(MARKET, 1);
    EXPECT_TRUE(effectPanel->IsActiveSelf());
    EXPECT_EQ(effect->GetText(), "80 0 0") << "no interval: no speed";

    game.UserDataMng()->SetUserTownObjDatas({MakeRef<UserTownObjectData>(SMITHY, 77)});
    // A wake time of 600 seconds reads as 10 minutes at both levels, so it stays a single number.
    // The limit rises from 3 to 5 and gets the arrow and the green.
    info->ApplyLvUp(77, 1, 2);
    EXPECT_EQ(effect->GetText(), "10分ごと 3→" + std::string("<color=#00C882>5</color>") + "個")
        << "the same interval shows no arrow";

    game.UserDataMng()->SetUserTownObjDatas({MakeRef<UserTownObjectData>(INN, 79)});
    // The inn's count comes from m_ExtensionKey, 1000 at level 1 and 2000 at level 2.
    info->ApplyLvUp(79, 1, 2);
    EXPECT_EQ(effect->GetText(), "1,000→<color=#00C882>2,000</color>人") << "a room's count with its separators";
    // The single level writes the same count without separators, so the two calls format it
    // differently.
    info->Apply(79);
    EXPECT_EQ(effect->GetText(), "1000人");
}

} // namespace
