#include "town/ui/TownObjInfo.h"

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
using Buff = eTownObjectBuffType;
enum { AREA = 1, MARKET = 3, SMITHY = 2, POST = 10001, COINS = 500 };

class TownObjInfoTest : public testing::Test {
protected:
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
                    .m_BuffParamID = 9}}),
              MakeTable<TownObjectLevelUpDB>(
                  "TownObjectLevelUp",
                  {{.m_ID = 20, .m_TargetLv = 1, .m_WakeTime = 600, .m_LimitNum = 3},
                   {.m_ID = 20, .m_TargetLv = 2, .m_WakeTime = 600, .m_LimitNum = 5},
                   {.m_ID = 30, .m_TargetLv = 1, .m_WakeTime = 0, .m_LimitNum = 4, .m_ResultNo = {COINS}},
                   {.m_ID = 30, .m_TargetLv = 2, .m_WakeTime = 300, .m_LimitNum = 4, .m_ResultNo = {COINS}}}),
              MakeTable<TownObjectBuffDB>("TownObjectBuff",
                                          {{9,
                                            {{eTownObjectBuffTargetConditionType::None, 0, Buff::Luck, {1.5f, 2}},
                                             {eTownObjectBuffTargetConditionType::None, 0, Buff::ResistSun, {3, 4}}}}}),
              MakeTable<FieldItemDropListDB>("FieldItemDropList", {{COINS, {20}, {1}, {0}}}),
              MakeTable<Text_CommonDB>("Text_Common", {{eText_CommonDB::TownBuildInfoItem, "{0}分ごと {1}個"},
                                                       {eText_CommonDB::TownBuildInfoGold, "{0} {1} {2}"}}),
          }) {
        const Handle<Node> root = Node::Create("Info");
        info = root->AddComponent<TownObjInfo>();
        name = Field<Handle<Text>>(*info, "m_NameText") = Node::Create("Name", root)->AddComponent<Text>();
        effect = Field<Handle<Text>>(*info, "m_EffectText") = Node::Create("Effect", root)->AddComponent<Text>();
        effectPanel = Field<Handle<Node>>(*info, "m_EffectObj") = Node::Create("EffectPanel", root);
        buffPanel = Field<Handle<Node>>(*info, "m_BuffObj") = Node::Create("BuffPanel", root);
        for (int i = 0; i < 12; ++i) {
            const Handle<Node> slot = Node::Create(fmt::format("Status{}", i), buffPanel);
            status.push_back(slot->AddComponent<TextField>());
            Field<Handle<Text>>(*status.back(), "m_Value") = slot->AddComponent<Text>();
            const Handle<Node> change = Node::Create(fmt::format("Change{}", i), buffPanel);
            changes.push_back(change->AddComponent<TextFieldValueChange>());
        }
        Field<std::vector<Handle<TextField>>>(*info, "m_StatusTexts") = status;
        Field<std::vector<Handle<TextFieldValueChange>>>(*info, "m_ValueChanges") = changes;
    }

    GameSystem& game;
    const TestTables tables;
    Handle<TownObjInfo> info;
    Handle<Text> name, effect;
    Handle<Node> effectPanel, buffPanel;
    std::vector<Handle<TextField>> status;
    std::vector<Handle<TextFieldValueChange>> changes;
};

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
    info->Apply(AREA, 0);
    EXPECT_EQ(name->GetText(), "風見坂郵便局");
    EXPECT_FALSE(effectPanel->IsActiveSelf());
    EXPECT_TRUE(buffPanel->IsActiveSelf());
    EXPECT_TRUE(status[5]->GetNode()->IsActiveSelf()) << "luck";
    EXPECT_TRUE(status[11]->GetNode()->IsActiveSelf()) << "the sun";
    EXPECT_FALSE(status[6]->GetNode()->IsActiveSelf());
    EXPECT_EQ(status[5]->GetComponentInChildren<Text>()->GetText(), "+1.5%") << "level 0 reads level 1";
}

TEST_F(TownObjInfoTest, ProductionShowsTheBetterNextLevelWithAnArrow) {
    info->Apply(MARKET, 1);
    EXPECT_TRUE(effectPanel->IsActiveSelf());
    EXPECT_EQ(effect->GetText(), "80 0 0") << "no interval: no speed";

    game.UserDataMng()->SetUserTownObjDatas({MakeRef<UserTownObjectData>(SMITHY, 77)});
    info->ApplyLvUp(77, 1, 2);
    EXPECT_EQ(effect->GetText(), "10分ごと 3→" + std::string("<color=#00C882>5</color>") + "個")
        << "the same interval shows no arrow";
}

} // namespace
