/*
 * Fills one line of the battle status window and checks its texts and the node under its icon
 * parent. The fixture serves the item, sphere and passive tables, then builds the line and its
 * child nodes by hand. Filling the line looks up names and descriptions by ID and replaces the
 * icon held before, whether that was a copy of a template or a node lent by a pool.
 */
#include "battle/passive/BattlePassiveSkill.h"
#include "battle/tables/PassiveSkillListDB.h"
#include "battle/ui/BattleIcons.h"
#include "battle/ui/BattleStatusWindowStatusChange.h"
#include "data/master/tables/ItemListDB.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/ServedGame.h"
#include "weapon/tables/AbilitySpheresDB.h"

namespace {

constexpr int QUICK_SPHERE = 9001;

class StatusChangeLine : public ServedGame {
protected:
    StatusChangeLine() {
        // The three rows form a chain: item 9001 gives the name, its sphere row points to passive
        // 50, and that passive's last text is the description the tests expect.
        UseTables({
            MakeTable<ItemListDB>("ItemList",
                                  {{.m_ID = QUICK_SPHERE, .m_Name = "疾風の珠", .m_Type = eItemType::AbilitySphere}}),
            MakeTable<AbilitySpheresDB>("AbilitySpheres", {{1, QUICK_SPHERE, eAbilitySphereType::Passive, 50}}),
            MakeTable<PassiveSkillListDB>("PassiveSkillList_ABL", {{50, "", "行動が少しはやくなる"}}),
        });
        const Handle<Node> root = Node::Create("Line");
        line = root->AddComponent<BattleStatusWindowStatusChange>();
        // Members are reached by name through Field, so these strings have to match the members of
        // the line.
        Field<Handle<Node>>(*line, "m_IconParent") = iconParent = Node::Create("Icon", root);
        Field<Handle<Text>>(*line, "m_NameText") = name = Node::Create("Name", root)->AddComponent<Text>();
        Field<Handle<Text>>(*line, "m_DescriptText") = detail = Node::Create("Detail", root)->AddComponent<Text>();
        icon = Node::CreateDormant("SphereIcon");
        // A copy that kept the template's offset or scale would fail the checks for position zero
        // and scale one.
        icon->SetLocalPosition({5, 5, 0});
        icon->SetLocalScale({2, 2, 2});
    }

    Handle<BattleStatusWindowStatusChange> line;
    Handle<Node> iconParent;
    Handle<Text> name;
    Handle<Text> detail;
    Handle<Node> icon;
};

TEST_F(StatusChangeLine, ASphereShowsItsIconNameAndPassiveOnceHoweverOftenItIsFilled) {
    // The second pass finds an icon already there; it has to be replaced, or the parent would end
    // with two children.
    for (int fill = 0; fill < 2; ++fill) {
        line->ApplyAbilityForStatusUI({.m_ItemID = QUICK_SPHERE, .m_PassiveSkillID = 50}, icon);
        RunFrames();
    }
    EXPECT_EQ(name->GetText(), "【疾風の珠】");
    EXPECT_EQ(detail->GetText(), "行動が少しはやくなる");
    ASSERT_EQ(iconParent->ChildCount(), 1);
    const Node& shown = *iconParent->Child(0);
    EXPECT_TRUE(shown.IsActiveInHierarchy());
    EXPECT_TRUE(IsNear(shown.LocalPosition(), {}));
    EXPECT_TRUE(IsNear(shown.LocalScale(), Vector3::One()));

    // Without a template the icon stays, and an unknown sphere has no description.
    line->ApplyAbilityForStatusUI({.m_ItemID = -1}, nullptr);
    EXPECT_EQ(iconParent->ChildCount(), 1);
    EXPECT_EQ(detail->GetText(), "");
}

TEST_F(StatusChangeLine, AnIconFromAPoolGoesBackThereWhenTheLineShowsASphere) {
    const Handle<Node> poolNode = Node::Create("Pool");
    const Handle<PassiveIconOwner> pool = poolNode->AddComponent<PassiveIconOwner>();
    const Handle<Node> poolIcon = Node::CreateDormant("PoolIcon");
    poolIcon->SetParent(poolNode);
    // Template and cache size go in before Setup, so that it finds both.
    Field<Handle<Node>>(*pool, "m_IconTemplate") = poolIcon;
    Field<int>(*pool, "m_DefaultCacheSize") = 1;
    pool->Setup();
    line->ApplyPassive(BattlePassiveSkill::Source{.m_SourceType = BattlePassiveSkill::eSourceType::Ability,
                                                  .m_SourceValue = QUICK_SPHERE},
                       pool);
    ASSERT_EQ(iconParent->ChildCount(), 1);
    // The handle is kept across the next fill: it still has to be valid afterwards, which shows
    // that the pooled node was handed back and not destroyed.
    const Handle<Node> pooled = iconParent->Child(0);
    line->ApplyAbilityForStatusUI({.m_ItemID = QUICK_SPHERE, .m_PassiveSkillID = 50}, icon);
    RunFrames();
    ASSERT_TRUE(pooled);
    EXPECT_EQ(pooled->Parent(), poolNode);
    // The pooled node is under the pool again, so this one child is the sphere's own icon.
    EXPECT_EQ(iconParent->ChildCount(), 1);
}

} // namespace
