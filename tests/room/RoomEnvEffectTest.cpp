/*
 * Checks how the environment effect manager turns table rows into running effects. A row's
 * condition strings are alternatives, each made of units joined by &, and a row with a met
 * alternative puts an effect on a matching piece or character of the main floor. In the fixture's
 * tests Use has to come first, since it supplies the rows before Setup and creates the floor that
 * Add attaches to. The tests then change pieces or clips, run frames and read EffectList. An
 * effect whose rule stops holding is switched off but stays listed while it is alive.
 */
#include <functional>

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
    // Sets the flag that decides how long a switched-off effect stays in the manager's list: it
    // goes only after this turns false.
    void SetAlive(bool alive) { m_isAlive = alive; }
};

/// A piece that plays a clip a test names.
class EffectPiece : public TestPiece {
    COMPONENT(EffectPiece, TestPiece);

public:
    // Clip rules are matched against this value, so a test changes what a character plays by
    // assigning clip.
    std::string GetPlayingAnim() const override { return clip; }
    std::string clip;
};

class RoomEnvEffects : public testing::Test {
protected:
    // The table is in place before Setup runs, and the fixture holds it for the whole test. The
    // single dormant template sits at index 0, so a row with m_EffectID 0 finds it and a row with
    // 7 finds none.
    void Use(std::vector<RoomEnvEffectDB_Param> rows) {
        tables.emplace(std::vector<Ref<Asset>>{MakeTable<RoomEnvEffectDB>("RoomEnvEffect", std::move(rows))});
        builder = Node::Create("Builder")->AddComponent<TestBuilder>();
        floor = &builder->AddFloor(8, 8, 3);
        manager = Node::Create("Effects")->AddComponent<RoomEnvEffectManager>();
        const auto ripple = Node::CreateDormant("Ripple");
        ripple->AddComponent<Ripple>();
        manager->m_EffectTemplates = {ripple};
        ASSERT_TRUE(manager->Setup(builder));
        // Setup refuses a second call once the first has succeeded.
        EXPECT_FALSE(manager->Setup(builder));
    }

    // Manage ID and identity are set before the piece joins the floor. Rules name a piece by
    // category * 100000 + id, so Goods 10 is 500010, while the effect on it is found by mngID.
    Handle<EffectPiece> Add(C category, int id, int64_t mngID) {
        const auto piece = Node::Create("Piece")->AddComponent<EffectPiece>();
        piece->SetManageID(mngID);
        piece->SetIdentity(category, id);
        floor->AttachSortObject(piece, 0, false);
        return piece;
    }

    // Declared first and so destroyed last, after the handles to the objects that were set up with
    // it.
    std::optional<TestTables> tables;
    Handle<TestBuilder> builder;
    IRoomFloorManager* floor = nullptr;
    Handle<RoomEnvEffectManager> manager;
};

TEST(RoomEnvEffectRules, UnitsAndAlternativesAreParsedOnce) {
    // Text that is no known unit becomes a null entry instead of being dropped, so three strings
    // give three lists. Within an ID list only the unreadable abc is left out, but a second colon
    // leaves the whole list empty.
    const auto set = RoomEnvEffectManager::Parse({"exist_obj:12,abc,13&play_anim:walk", "nonsense", "exist_obj:1:2"});
    ASSERT_EQ(set.list.size(), 3u);
    ASSERT_EQ(set.list[0].size(), 2u);
    const auto& exist = static_cast<const RoomEnvEffectManager::Condition_ExistObj&>(*set.list[0][0]);
    EXPECT_EQ(exist.m_ResourceIDList, (std::vector<int>{12, 13}));
    const auto& anim = static_cast<const RoomEnvEffectManager::Condition_PlayAnim&>(*set.list[0][1]);
    // The right and left variants count as the bare clip name; the _B variant does not.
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
    // The test takes its own handle because the list entry will be gone by the time the effect's
    // destruction is checked. Marking the effect alive is what keeps it listed after its rule
    // fails.
    const auto effect = shown.effect().As<Ripple>();
    effect->SetAlive(true);

    floor->DetachObject(set.Get());
    // Goods 11 is 500011, which neither alternative names, so the rule fails although the same
    // piece is back on the floor.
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
    // The sleeper's clip matches the rules too, but it stands on the second floor; counting it
    // would add to the two entries expected below.
    sleep.AttachSortObject(sleeper, 0, true);
    RunFrames(1);
    // The second row names no template: it is kept and shows nothing.
    ASSERT_EQ(manager->EffectList().size(), 2u);
    EXPECT_TRUE(manager->EffectList()[0]->effect());
    EXPECT_FALSE(manager->EffectList()[1]->effect());
    EXPECT_EQ(manager->EffectList()[0]->target().Get(), sitter->GetNode());
}

TEST_F(RoomEnvEffects, TheListIsKeptWhileNothingItReadsChangesAndMadeAgainWhenAnEffectComesGoesOrChanges) {
    const int tea = 5 * 100000 + 10;
    Use({{.m_EffectID = 0,
          .m_Conditions = {"exist_obj:" + std::to_string(tea)},
          .m_ConnectCondition = Cond::Object,
          .m_ConnectTarget = std::to_string(tea),
          .m_ScaleX = 1,
          .m_ScaleY = 1,
          .m_ScaleZ = 1},
         {.m_EffectID = 0,
          .m_Conditions = {"play_anim:sit"},
          .m_ConnectCondition = Cond::Chara,
          .m_OffsetPosX = 1,
          .m_ScaleX = 1,
          .m_ScaleY = 1,
          .m_ScaleZ = 1}});
    const auto set = Add(C::Goods, 10, 42);
    const auto sitter = Add(C::Num, 0, 9);
    sitter->clip = "sit";
    // What each frame shows: the effects' objects, in order, with whether each is on.
    const auto shown = [&] {
        std::vector<std::pair<int64_t, bool>> list;
        for (const auto& effect : manager->EffectList()) {
            // An entry without an effect object reads as off.
            list.emplace_back(effect->uniqueID(), effect->effect() && effect->effect()->isActive());
        }
        return list;
    };
    using Shown = std::vector<std::pair<int64_t, bool>>;
    const auto playing = [&](int64_t id, bool alive) {
        for (const auto& effect : manager->EffectList()) {
            if (effect->uniqueID() == id) {
                effect->effect().As<Ripple>()->SetAlive(alive);
            }
        }
    };
    RunFrames(3);
    EXPECT_EQ(shown(), (Shown{{42, true}, {9, true}}));
    playing(42, true);
    playing(9, true);
    RunFrames(2);
    // The count is taken after the frames that follow the marking, so the comparison covers just
    // the five quiet frames.
    const int made = manager->ListsMade();
    RunFrames(5);
    EXPECT_EQ(manager->ListsMade(), made); // nothing changed: kept
    // The kept list's effects still follow what they are on.
    sitter->GetNode()->SetPosition({3, 0, 0});
    RunFrames(1);
    // The character's 3 plus the row's m_OffsetPosX of 1.
    EXPECT_FLOAT_EQ(manager->EffectList()[1]->effect()->GetNode()->Position().x, 4);

    // The steps build on one another, so their order matters. Entries come in row order, tea sets
    // before the character, and within a row in the order the pieces joined the floor: the first
    // set returns behind 43.
    struct Step {
        const char* what;
        std::function<void()> change;
        Shown then;
    };
    // Empty until the step that adds the second tea set; later steps reach it through the
    // reference capture.
    Handle<EffectPiece> second;
    const Step steps[] = {
        {"the clip changes: the effect goes off, still playing",
         [&] { sitter->clip = "walk"; },
         {{42, true}, {9, false}}},
        {"it stops playing: it goes", [&] { playing(9, false); }, {{42, true}}},
        {"the clip's right-facing variant: a new one", [&] { sitter->clip = "sit_R"; }, {{42, true}, {9, true}}},
        {"a second tea set comes", [&] { second = Add(C::Goods, 10, 43); }, {{42, true}, {43, true}, {9, true}}},
        {"the first is taken away", [&] { floor->DetachObject(set.Get()); }, {{43, true}, {9, true}}},
        {"the second becomes another piece in place: no tea set stands",
         [&] { second->SetIdentity(C::Goods, 11); },
         {{43, false}, {9, true}}},
        {"and a tea set again", [&] { second->SetIdentity(C::Goods, 10); }, {{43, true}, {9, true}}},
        {"the first comes back", [&] { floor->AttachSortObject(set, 0, false); }, {{43, true}, {42, true}, {9, true}}},
    };
    for (const auto& step : steps) {
        step.change();
        RunFrames(2);
        EXPECT_EQ(shown(), step.then) << step.what;
        // Marks the tea set effects as playing for the next step. That is why 43 stays listed as
        // off, rather than going, when its piece becomes Goods 11. An ID that is not in the list
        // is passed over.
        playing(42, true);
        playing(43, true);
        if (step.then.back().second) {
            playing(9, true);
        }
    }
}

} // namespace

FIELDS(Ripple);
FIELDS(EffectPiece);
