#include "engine/effects/EffectComponentBase.h"
#include "room/TestBuilder.h"
#include "room/TestPiece.h"
#include "room/effect/RoomEnvEffectManager.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/tables/RoomEnvEffectDB.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"

namespace {

using Cond = eRoomEnvEffectConnectCond;
using C = eRoomObjectCategory;

/// An effect that plays for as long as a test says.
class Ripple : public EffectComponentBase {
    COMPONENT(Ripple, EffectComponentBase);

public:
    void SetAlive(bool alive) { m_isAlive = alive; }
};

/// A piece that plays a clip a test names.
class EffectPiece : public TestPiece {
    COMPONENT(EffectPiece, TestPiece);

public:
    std::string GetPlayingAnim() const override { return clip; }
    std::string clip;
};

class RoomEnvEffects : public testing::Test {
protected:
    void Use(std::vector<RoomEnvEffectDB_Param> rows) {
        tables.emplace(std::vector<Ref<Asset>>{MakeTable<RoomEnvEffectDB>("RoomEnvEffect", std::move(rows))});
        builder = Node::Create("Builder")->AddComponent<TestBuilder>();
        floor = &builder->AddFloor(8, 8, 3);
        manager = Node::Create("Effects")->AddComponent<RoomEnvEffectManager>();
        const auto ripple = Node::CreateDormant("Ripple");
        ripple->AddComponent<Ripple>();
        manager->m_EffectTemplates = {ripple};
        ASSERT_TRUE(manager->Setup(builder));
        EXPECT_FALSE(manager->Setup(builder));
    }

    Handle<EffectPiece> Add(C category, int id, int64_t mngID) {
        const auto piece = Node::Create("Piece")->AddComponent<EffectPiece>();
        piece->SetManageID(mngID);
        piece->SetIdentity(category, id);
        floor->AttachSortObject(piece, 0, false);
        return piece;
    }

    std::optional<TestTables> tables;
    Handle<TestBuilder> builder;
    IRoomFloorManager* floor = nullptr;
    Handle<RoomEnvEffectManager> manager;
};

TEST(RoomEnvEffectRules, UnitsAndAlternativesAreParsedOnce) {
    const auto set = RoomEnvEffectManager::Parse({"exist_obj:12,abc,13&play_anim:walk", "nonsense", "exist_obj:1:2"});
    ASSERT_EQ(set.list.size(), 3u);
    ASSERT_EQ(set.list[0].size(), 2u);
    const auto& exist = static_cast<const RoomEnvEffectManager::Condition_ExistObj&>(*set.list[0][0]);
    EXPECT_EQ(exist.m_ResourceIDList, (std::vector<int>{12, 13}));
    const auto& anim = static_cast<const RoomEnvEffectManager::Condition_PlayAnim&>(*set.list[0][1]);
    EXPECT_TRUE(anim.IsMeet("walk_R"));
    EXPECT_TRUE(anim.IsMeet("walk_L"));
    EXPECT_FALSE(anim.IsMeet("walk_B"));
    EXPECT_FALSE(anim.IsMeet(""));
    EXPECT_EQ(set.list[1][0], nullptr);
    EXPECT_TRUE(static_cast<const RoomEnvEffectManager::Condition_ExistObj&>(*set.list[2][0]).m_ResourceIDList.empty());
}

TEST_F(RoomEnvEffects, AnEffectShowsWhileItsRuleHoldsAndPlaysOutBeforeItGoes) {
    const int tea = 5 * 100000 + 10;
    Use({{.m_EffectID = 0,
          .m_Conditions = {"exist_obj:1", "exist_obj:" + std::to_string(tea)},
          .m_ConnectCondition = Cond::Object,
          .m_ConnectTarget = std::to_string(tea),
          .m_ScaleX = 1,
          .m_ScaleY = 1,
          .m_ScaleZ = 1},
         {.m_EffectID = 0, .m_Conditions = {"exist_obj:" + std::to_string(tea)}, .m_ConnectCondition = Cond::None}});
    const auto desk = Add(C::Desk, 2, 41);
    const auto set = Add(C::Goods, 10, 42);
    RunFrames(1);
    ASSERT_EQ(manager->EffectList().size(), 1u); // on the tea set alone, and never for the None row
    const auto& shown = *manager->EffectList()[0];
    EXPECT_EQ(shown.uniqueID(), 42);
    ASSERT_TRUE(shown.effect());
    EXPECT_TRUE(shown.effect()->isActive());
    const auto effect = shown.effect().As<Ripple>();
    effect->SetAlive(true);

    floor->DetachObject(set.Get());
    set->SetIdentity(C::Goods, 11);
    floor->AttachSortObject(set, 0, false);
    RunFrames(1);
    ASSERT_EQ(manager->EffectList().size(), 1u); // still playing out, inactive
    EXPECT_FALSE(manager->EffectList()[0]->active());
    effect->SetAlive(false);
    RunFrames(2);
    EXPECT_TRUE(manager->EffectList().empty());
    EXPECT_FALSE(effect);
}

TEST_F(RoomEnvEffects, CharacterRulesFollowAClipAndOnlyTheMainFloorCounts) {
    Use({{.m_EffectID = 0, .m_Conditions = {"play_anim:sit"}, .m_ConnectCondition = Cond::Chara},
         {.m_EffectID = 7, .m_Conditions = {"play_anim:sit"}, .m_ConnectCondition = Cond::Chara}});
    const auto sitter = Add(C::Num, 0, 9);
    sitter->clip = "sit_L";
    auto& sleep = builder->AddFloor(6, 4, 0);
    const auto sleeper = Node::Create("Sleeper")->AddComponent<EffectPiece>();
    sleeper->SetIdentity(C::Num, 0);
    sleeper->clip = "sit";
    sleep.AttachSortObject(sleeper, 0, true);
    RunFrames(1);
    // The second row names no template: it is kept and shows nothing.
    ASSERT_EQ(manager->EffectList().size(), 2u);
    EXPECT_TRUE(manager->EffectList()[0]->effect());
    EXPECT_FALSE(manager->EffectList()[1]->effect());
    EXPECT_EQ(manager->EffectList()[0]->target().Get(), sitter->GetNode());
}

} // namespace

FIELDS(Ripple);
FIELDS(EffectPiece);
