/*
 * Checks how BindTownCharaMap lays out the characters bound to a building. SentChara stands in for
 * a town character and keeps the last position it was sent, the number of moves and the drawn
 * flag. The tests link a map to a building, bind characters, then ask for the layout, which
 * reaches each character as a MovePos event. Binding alone sends no move, so the counts show
 * exactly what the layout did.
 */
#include "town/world/BindTownCharaMap.h"
#include "town/world/ITownObjectHandler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A character in the town that remembers where it was last sent and whether it is drawn.
class SentChara : public ITownObjectHandler {
    COMPONENT(SentChara, ITownObjectHandler);

public:
    bool RecvEvent(const Ref<ITownHandleAction>& action) override {
        if (action->m_Type == eTownEventAct::MovePos) {
            // The cast relies on the type tested above: a MovePos action is a
            // TownHandleActionMovePos. Other events are accepted and ignored.
            m_At = static_cast<const TownHandleActionMovePos&>(*action).m_MovePos;
            ++m_Moves;
        }
        return true;
    }
    void SetEnableRender(bool enable) override { m_Drawn = enable; }

    Vector3 m_At;
    int m_Moves = 0;
    bool m_Drawn = false;
};

struct Row {
    int count;
    /// Where each icon stands, from the building's base, in the order the icons were bound.
    std::vector<Vector2> at;
};

class BindTownCharaMapRows : public ::testing::TestWithParam<Row> {};

TEST_P(BindTownCharaMapRows, IconsLineUpInRowsOfFiveAboveTheBuilding) {
    const Row& row = GetParam();
    const Handle<Node> building = Node::Create("Building");
    building->SetPosition({10, 2, 50});
    BindTownCharaMap map(7, {});
    constexpr float OFFSET = 1.5f;
    map.SetLinkBindKey(building, 35, OFFSET);
    std::vector<Handle<SentChara>> charas;
    for (int i = 0; i < row.count; ++i) {
        charas.push_back(Node::Create("Chara")->AddComponent<SentChara>());
        map.BindSceneObject(charas.back());
    }
    ASSERT_EQ(map.BindNum(), row.count);

    map.CalcCharaPopIconPos(7, 35, OFFSET);
    for (int i = 0; i < row.count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(charas[size_t(i)]->m_Moves, 1);
        EXPECT_NEAR(charas[size_t(i)]->m_At.x, row.at[size_t(i)].x, 1e-4f);
        // Height is the building's 2 plus the offset of 1.5, and a second row adds 0.7, giving
        // 4.2. Depth is the building's 50, less 3 for the layer, less 1, giving 46.
        EXPECT_NEAR(charas[size_t(i)]->m_At.y, 2 + OFFSET + row.at[size_t(i)].y, 1e-4f);
        // Layer 35 counts as three whole tens, and the icons stand one further in front of the building.
        EXPECT_FLOAT_EQ(charas[size_t(i)]->m_At.z, 46);
        EXPECT_TRUE(charas[size_t(i)]->m_Drawn);
    }
}

// Icons stand 0.7 apart and each row is centred on the building's x of 10, so the first of n
// stands at 10 + 0.7 * (n - 1) / 2: four give 11.05, five give 11.4. The first row runs towards
// smaller x. With seven, the two left over form a row of their own that runs the other way, from
// 9.65 to 10.35.
INSTANTIATE_TEST_SUITE_P(
    , BindTownCharaMapRows,
    ::testing::Values(Row{1, {{10, 0}}}, Row{3, {{10.7f, 0}, {10, 0}, {9.3f, 0}}},
                      Row{4, {{11.05f, 0}, {10.35f, 0}, {9.65f, 0}, {8.95f, 0}}},
                      Row{5, {{11.4f, 0}, {10.7f, 0}, {10, 0}, {9.3f, 0}, {8.6f, 0}}},
                      Row{7, {{11.4f, 0}, {10.7f, 0}, {10, 0}, {9.3f, 0}, {8.6f, 0}, {9.65f, 0.7f}, {10.35f, 0.7f}}}));

TEST(BindTownCharaMap, ACharaBoundTwiceStandsOnceAndOneLeavingClosesTheRow) {
    const Handle<Node> building = Node::Create("Building");
    building->SetPosition({10, 0, 0});
    BindTownCharaMap map(7, {});
    map.SetLinkBindKey(building, 0, 0);
    const auto a = Node::Create("A")->AddComponent<SentChara>();
    const auto b = Node::Create("B")->AddComponent<SentChara>();
    const auto c = Node::Create("C")->AddComponent<SentChara>();
    map.BindSceneObject(a);
    map.BindSceneObject(a);
    EXPECT_EQ(map.BindNum(), 1);
    map.BindSceneObject(b);
    map.BindSceneObject(c);
    EXPECT_EQ(map.BindNum(), 3) << "the third grows the map past its first two";

    // Takes the character out, whatever the name suggests: the count falls from 3 to 2. The two
    // left are centred as a pair, 0.35 to each side of 10, with no gap where the middle one stood.
    map.ReBindSceneObject(b);
    ASSERT_EQ(map.BindNum(), 2);
    map.CalcCharaPopIconPos(7, 0, 0);
    EXPECT_FLOAT_EQ(a->m_At.x, 10.35f);
    EXPECT_FLOAT_EQ(c->m_At.x, 9.65f);
    EXPECT_EQ(b->m_Moves, 0);

    map.SetViewActive(false);
    EXPECT_FALSE(a->m_Drawn);
    EXPECT_FALSE(c->m_Drawn);
}

} // namespace

FIELDS(SentChara);
