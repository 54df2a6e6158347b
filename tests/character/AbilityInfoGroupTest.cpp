/*
 * Checks the window that lists the passive abilities of the spheres set in a character's board.
 * The fixture serves small item, sphere and skill tables and wires the window by hand with dormant
 * templates for its lines and icons. Each test passes a board to SetUp, runs frames, and reads the
 * lines back from the parent node as pairs of name and detail.
 */
#include "character/info/AbilityInfoGroup.h"
#include "battle/tables/PassiveSkillListDB.h"
#include "battle/ui/BattleStatusWindowStatusChange.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserInventory.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/ServedGame.h"
#include "weapon/tables/AbilitySpheresDB.h"

namespace {

constexpr int QUICK_SPHERE = 9001;
constexpr int GUARD_SPHERE = 9002;
constexpr int HP_SPHERE = 9003;

// The path to a line runs from the equipped item ID to its sphere, from a passive sphere to its
// skill (50 or 51), and from the skill to the text shown as detail.
class AbilityWindow : public ServedGame {
protected:
    AbilityWindow() {
        // The sort numbers run against the IDs: the guard sphere has 10 and the quick one 20, so a
        // window that listed by ID or by slot would be caught.
        UseTables({
            MakeTable<ItemListDB>(
                "ItemList",
                {
                    {.m_ID = QUICK_SPHERE, .m_sortID = 20, .m_Name = "疾風の珠", .m_Type = eItemType::AbilitySphere},
                    {.m_ID = GUARD_SPHERE, .m_sortID = 10, .m_Name = "守りの珠", .m_Type = eItemType::AbilitySphere},
                    {.m_ID = HP_SPHERE, .m_sortID = 5, .m_Name = "体力の珠", .m_Type = eItemType::AbilitySphere},
                }),
            MakeTable<AbilitySpheresDB>("AbilitySpheres", {{1, QUICK_SPHERE, eAbilitySphereType::Passive, 50},
                                                           {2, GUARD_SPHERE, eAbilitySphereType::Passive, 51},
                                                           {3, HP_SPHERE, eAbilitySphereType::Hp, 100}}),
            MakeTable<PassiveSkillListDB>("PassiveSkillList_ABL",
                                          {{50, "", "行動が少しはやくなる"}, {51, "", "受けるダメージが少し減る"}}),
        });
        const Handle<Node> root = Node::Create("Ability");
        group = root->AddComponent<AbilityInfoGroup>();
        // One assignment sets both the window's private parent field and the fixture's handle, so
        // Shown reads the very node the window fills.
        Field<Handle<Node>>(*group, "m_parent") = lines = Node::Create("Lines", root);
        // The template is dormant, so a line copied from it is visible only if the window
        // activates it; Shown checks for that.
        const Handle<Node> line = Node::CreateDormant("Line");
        const auto status = line->AddComponent<BattleStatusWindowStatusChange>();
        Field<Handle<Node>>(*status, "m_IconParent") = Node::Create("Icon", line);
        Field<Handle<Text>>(*status, "m_NameText") = Node::Create("Name", line)->AddComponent<Text>();
        Field<Handle<Text>>(*status, "m_DescriptText") = Node::Create("Detail", line)->AddComponent<Text>();
        Field<Handle<Node>>(*group, "m_ExSkillTemplate") = line;
        Field<Handle<Node>>(*group, "m_AbilityIconTemplate") = Node::CreateDormant("SphereIcon");
    }

    // Builds a board from item IDs in slot order, where -1 stands for an empty slot.
    static Ref<UserAbilityData> Board(std::vector<int> equipped) {
        const auto ability = MakeRef<UserAbilityData>();
        ability->Param()->SetAbilityBoardID(1);
        ability->Param()->SetEquipItemIDs(std::move(equipped));
        return ability;
    }

    /// Each line's name and detail, in the order shown.
    std::vector<std::pair<std::string, std::string>> Shown() const {
        std::vector<std::pair<std::string, std::string>> shown;
        for (const Handle<Node>& line : lines->Children()) {
            EXPECT_TRUE(line->IsActiveSelf());
            // Exactly one icon per line: none would mean it was not made, two that a line was
            // filled twice.
            EXPECT_EQ(line->FindDescendant("Icon")->ChildCount(), 1);
            shown.emplace_back(line->FindDescendant("Name")->GetComponent<Text>()->GetText(),
                               line->FindDescendant("Detail")->GetComponent<Text>()->GetText());
        }
        return shown;
    }

    Handle<AbilityInfoGroup> group;
    Handle<Node> lines;
};

TEST_F(AbilityWindow, ListsEachPassiveSphereOnceInItemOrderHoweverOftenItIsSetUp) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"【守りの珠】", "受けるダメージが少し減る"},
        {"【疾風の珠】", "行動が少しはやくなる"},
    };
    // A stat sphere and an empty slot give no line.
    for (int setUp = 0; setUp < 2; ++setUp) {
        group->SetUp(Board({QUICK_SPHERE, -1, HP_SPHERE, GUARD_SPHERE}));
        // The second round repeats the same board. After the frames have run, the first round's
        // lines must be gone, or the list would hold four instead of two.
        RunFrames();
        EXPECT_EQ(Shown(), expected);
    }
    // A board without passives, or none at all, leaves the window empty.
    group->SetUp(Board({HP_SPHERE}));
    RunFrames();
    EXPECT_TRUE(Shown().empty());
    // The filled board is replaced by none before any frame runs, so lines that were only just
    // made have to go as well.
    group->SetUp(Board({GUARD_SPHERE}));
    group->SetUp(nullptr);
    RunFrames();
    EXPECT_TRUE(Shown().empty());
}

} // namespace
