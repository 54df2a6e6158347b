/*
 * Checks the window that adds up the buffs of the facilities standing in the town and lists them
 * in rows. The fixture starts the game root, supplies its own facility and buff tables, and builds
 * a window from bare nodes by filling its private fields by name. A case places buildings in the
 * player's town data, calls Apply() and reads the list back through Rows(). Buildings have to be
 * placed before Apply(), because the list is read straight after that call.
 */
#include "town/ui/TownBufWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "town/UserTownData.h"
#include "town/tables/TownObjectBuffDB.h"
#include "town/tables/TownObjectListDB.h"

namespace {

using Condition = eTownObjectBuffTargetConditionType;
using enum eTownObjectBuffType;
enum { DUMMY = 30, SHIELD = 33, BELL = 32, POST = 100 };

/// A window with rows made of a title and a value, over facilities whose buffs the cases give.
class TownBufWindowTest : public testing::Test {
protected:
    // The row templates share one shape and differ in whether they have a value text. The heading
    // and the no-effect row get none, so m_ValueTextObj stays empty on them, and Rows() uses that
    // to tell a heading from a buff.
    TownBufWindowTest() {
        const Handle<Node> root = Node::Create("TownBuf");
        window = root->AddComponent<TownBufWindow>();
        list = Field<Handle<Node>>(*window, "m_Parent") = Node::Create("List", root);
        const auto row = [&](const char* name, bool value) {
            const Handle<Node> node = Node::Create(name, root);
            node->SetActive(false);
            const auto item = node->AddComponent<TownBuffItem>();
            item->m_TitleTextObj = Node::Create("Title", node)->AddComponent<Text>();
            if (value) {
                item->m_ValueTextObj = Node::Create("Value", node)->AddComponent<Text>();
            }
            return node;
        };
        Field<Handle<Node>>(*window, "m_TownBuffItemTitleTemplate") = row("Heading", false);
        Field<Handle<Node>>(*window, "m_TownBuffItemTemplate") = row("Row", true);
        Field<Handle<Node>>(*window, "m_NoEffectTemplate") = row("NoEffect", false);
    }

    // The running number serves both as the building's own id and as the management id in the
    // fifth argument, so two buildings in one case do not collide.
    void Place(int objID, int lv) {
        const int64_t id = ++lastID;
        const auto building = MakeRef<UserTownData::BuildObjectData>(int(id), objID, true, 0, id, 0);
        building->m_Lv = lv;
        GameSystem::Inst()->UserDataMng()->GetUserTownData()->AddBuildObjectData(building);
    }

    /// Each row as its title and value, "|" between, in order.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // The no-effect row is recognised by the start of its node name, so the rest of the name
        // may differ from the template's. This test comes first, since such a row has no value
        // text either and would pass for a heading.
        for (const Handle<Node>& node : window->ItemList()) {
            const auto item = node->GetComponent<TownBuffItem>();
            rows.push_back(node->Name().starts_with("NoEffect") ? "(none)"
                           : item->m_ValueTextObj
                               ? item->m_TitleTextObj->GetText() + "|" + item->m_ValueTextObj->GetText()
                               : item->m_TitleTextObj->GetText());
        }
        return rows;
    }

    static std::string Common(eText_CommonDB id) { return DatabaseManager::Current().GetTextCommon(id); }

    GameSystem& game = StartGameRoot();
    // Facilities point to their buffs through m_BuffParamID, and a buff lists one value per level,
    // starting at level 1. The dummy and the shield both raise a knight's attack, by 1.5 and 0.5,
    // so one sum has two sources.
    const TestTables tables{{
        MakeTable<TownObjectListDB>("TownObjectList",
                                    {{.m_ID = DUMMY, .m_Category = eTownObjectCategory::Buf, .m_BuffParamID = 1},
                                     {.m_ID = SHIELD, .m_Category = eTownObjectCategory::Buf, .m_BuffParamID = 2},
                                     {.m_ID = BELL, .m_Category = eTownObjectCategory::Buf, .m_BuffParamID = 3}}),
        MakeTable<TownObjectBuffDB>("TownObjectBuff",
                                    {{1, {{Condition::ClassType, ToInt(eClassType::Knight), Atk, {1.5f, 2}}}},
                                     {2,
                                      {{Condition::ClassType, ToInt(eClassType::Knight), Atk, {0.5f}},
                                       {Condition::ClassType, ToInt(eClassType::Knight), Def, {2}}}},
                                     {3, {{Condition::None, 0, ResistFire, {3}}}}}),
    }};
    Handle<TownBufWindow> window;
    Handle<Node> list;
    int64_t lastID = 0;
};

TEST_F(TownBufWindowTest, ATownWithoutBuffsShowsOnlyTheNoEffectRow) {
    window->Apply();
    EXPECT_EQ(Rows(), std::vector<std::string>{"(none)"});
    EXPECT_EQ(list->ChildCount(), 1);
}

TEST_F(TownBufWindowTest, AClassGetsOneRowForEachKindWithItsSumAndTheResistanceNamesItsElement) {
    Place(DUMMY, 1);
    Place(SHIELD, 1);
    Place(BELL, 1);
    window->Apply();
    const std::string knight = Common(eText_CommonDB::TownBuffWindowClassKnight);
    // Attack adds up to 1.5 + 0.5 = 2 from two facilities, while defence has the shield's 2 alone.
    // The bell's buff has no class condition and goes under the element heading.
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          Common(eText_CommonDB::TownBuffWindowCategoryClass),
                          knight + "|" + Common(eText_CommonDB::StatusAtk) + "+2%",
                          knight + "|" + Common(eText_CommonDB::StatusDef) + "+2%",
                          Common(eText_CommonDB::TownBuffWindowCategoryElement),
                          Common(eText_CommonDB::TownBuffWindowElementFire) + "|" +
                              Common(eText_CommonDB::ElementFire) + "耐性+3%",
                      }));

    // Opened again, the rows are made anew rather than added to.
    window->Apply();
    // Two headings and three buff rows; leftovers from the first call would make it ten.
    EXPECT_EQ(Count(Rows()), 5);
}

TEST_F(TownBufWindowTest, AValueShowsItsShortestDecimals) {
    EXPECT_EQ(TownBufWindow::BuffValueText({Luck, 1.5f}), Common(eText_CommonDB::StatusLuck) + "+1.5%");
    EXPECT_EQ(TownBufWindow::BuffValueText({Hp, 2}), Common(eText_CommonDB::StatusHp) + "+2%");
}

} // namespace
