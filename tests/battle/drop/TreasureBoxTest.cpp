/*
 * Drops treasure boxes and follows them until their items are reported at the counter. Through the
 * manager, several boxes fly at once and their drops arrive in order; a single handler is also
 * stepped by hand to check which model shows and how the flight eases. Running frames moves the
 * world but not the boxes, so each test calls Update as well. When no box can be shown, the drop
 * is reported at once, so an item is never lost for want of a picture. The last test reads the
 * enemy resource table alone.
 */
#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "battle/BattleDefine.h"
#include "battle/action/BattleBG.h"
#include "battle/drop/BattleDropObjectManager.h"
#include "battle/tables/EnemyResourceListDB.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbObjectHandler.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/Png.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "support/GameRoot.h"
#include "support/ScreenLooks.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"

namespace {

using Drop = CommonLogic::BattleDropItem;

/// A drop whose rarest item gives the box of that grade: Star2, Star3 and Star5 items.
Drop DropOfGrade(int grade) {
    // The grade is the index, so it has to be 0, 1 or 2. The IDs also tell the boxes apart in the
    // list of arrivals.
    static constexpr std::array<int, 3> ITEMS = {1000, 1001, 3100};
    return Drop{{{ITEMS[grade], 1, 0}}};
}

// Reads the visibility of the model named for the grade inside the box's effect. The box must
// still hold its effect, so this can be asked only while it plays.
bool IsShown(const BattleTreasureBoxHandler& box, int grade) {
    const Handle<CsbHandler>& model = box.EffectHndl()->GetCsbHandler();
    return model->GetCsbObjectHandlerByName(BattleTreasureBoxHandler::TARGET_NAMES[grade])->GetWork()->m_bVisibility;
}

class TreasureBoxTest : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1334, 750);
        const Ref<SceneOperation> load = Scenes::Load("BattleStage", SceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
        EffectManager& effects = *game.EffectMng();
        // The boxes are drawn with effects from this pack; without it they are not shown, as a
        // later test checks by unloading it.
        effects.LoadPack("btl_always");
        ASSERT_TRUE(RunUntil([&] { return !effects.IsLoadingAny(); }));
        root = Node::Create("BattleRoot");
        manager.Setup(root);
    }

    // Inside the fixture this name hides the alias Drop, which is why the callback below spells
    // out the full type. Each drop holds one item, whose ID is noted on arrival.
    void Drop(int grade, Vector3 from) {
        manager.PlayTreasureBox(DropOfGrade(grade), from, COUNTER, root, 5,
                                Bind(root.Get(), [this](const CommonLogic::BattleDropItem& drop) {
                                    arrived.push_back(drop.Datas.front().ID);
                                }));
    }

    /// As the battle's driver runs the boxes, once a frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The world moves first and the boxes after it, so they work with the time of the
            // frame just run.
            RunFrames(1);
            manager.Update();
        }
    }

    static constexpr Vector3 COUNTER = {6, 4.4f, 0};
    GameSystem& game = StartGameRoot();
    Handle<Node> root;
    BattleDropObjectManager manager;
    std::vector<int> arrived;
};

} // namespace

TEST_F(TreasureBoxTest, EachBoxShowsItsGradeFallsAndFliesToTheCounterInOrder) {
    ABResourceLoader loader;
    const Ref<ABResourceObjectHandler> bundle = loader.Load("Battle/BattleBG/BattleBG_1.cuast");
    // This loader belongs to the test, so the wait has to update it for the load to go on.
    ASSERT_TRUE(RunUntil([&] {
        loader.Update();
        return bundle->IsDone();
    }));
    const Handle<Node> bg = bundle->FindObj("BattleBG_1", true).As<LayoutAsset>()->Instantiate();
    bg->SetPosition(BattleDefine::BG_POS);
    bg->SetEulerAngles({0, 180, 0});
    bg->GetComponent<BattleBG>()->Play();

    Drop(0, {2.5f, -1.8f, 0});
    // The gaps put the boxes at different stages: at the screenshot the first has had 4 + 4 + 14 =
    // 22 updates, the second 18 and the third 14.
    Frames(4);
    Drop(1, {4.5f, -1.2f, 0});
    Frames(4);
    Drop(2, {6.5f, -1.9f, 0});
    EXPECT_FALSE(manager.ScoopCache(BattleDropObjectManager::eDropObjType::TreasureBox)) << "all three boxes fly";
    Frames(14);
    EXPECT_TRUE(manager.IsPlayingTreasureBox());
    const Ref<Texture> screen = Graphics::Screenshot();
    const std::string picture = Format("{0}/build/screens/battle/treasure_boxes.png", TSUDOI_SOURCE_DIR);
    SavePng(*screen, picture);
    ScreenLooks::Check("battle/treasure_boxes", *screen, picture, std::source_location::current());

    // A fourth box while three fly cannot be shown, but its drop still counts, at once.
    Drop(0, {3, -1.5f, 0});
    // None of the three flying boxes has arrived, so this 1000 is the fourth box's item, reported
    // during the call itself.
    EXPECT_EQ(arrived, std::vector<int>{1000});
    ASSERT_TRUE(RunUntil(
        [&] {
            manager.Update();
            return !manager.IsPlayingTreasureBox();
        },
        120));
    // The fourth box's item comes first, then those of the three boxes in the order they were
    // dropped.
    EXPECT_EQ(arrived, (std::vector<int>{1000, 1000, 1001, 3100}));
}

TEST_F(TreasureBoxTest, ABoxShowsOnlyItsGradeAndItsFlightEasesInAndShrinks) {
    BattleTreasureBoxHandler box;
    int reported = 0;
    const Vector3 start(1, -1, 0);
    box.SetParameters(DropOfGrade(2), start, COUNTER,
                      Bind(root.Get(), [&](const CommonLogic::BattleDropItem&) { ++reported; }));
    ASSERT_TRUE(box.Play(root, 0));
    const Vector3 from = start + Vector3(0, BattleTreasureBoxHandler::POS_OFFSET_Y, 0);
    EXPECT_TRUE(IsNear(box.EffectHndl()->CacheTransform()->Position(), from));
    // Runs the box up to its flight. The check that it is still playing ends the test if the box
    // finishes early, where the loop would otherwise go on forever.
    while (box.Step() != BattleTreasureBoxHandler::eStep::GoToUI_Wait) {
        ASSERT_TRUE(box.IsPlaying());
        RunFrames(1);
        box.Update();
        EXPECT_FALSE(IsShown(box, 0));
        EXPECT_FALSE(IsShown(box, 1));
    }
    EXPECT_TRUE(IsShown(box, 2));
    // Half the flight's seconds divided by the length of a frame, rounded to the nearest whole
    // frame, counted from the start of the flight.
    const int halfway = static_cast<int>(std::lround(BattleTreasureBoxHandler::GO_TO_UI_SEC / 2 / Time::Delta()));
    for (int i = 0; i < halfway; ++i) {
        RunFrames(1);
        box.Update();
    }
    // Half of the flight's time brings it a quarter of the way, at three quarters of its size.
    const Node& flying = *box.EffectHndl()->CacheTransform();
    // This fits a square of the time, 0.5 * 0.5 = 0.25. The size loses the same share, 1 - 0.25 =
    // 0.75, in x and y only. The path starts at the raised point and not at the position passed
    // in.
    EXPECT_TRUE(IsNear(flying.Position(), from + (COUNTER - from) * 0.25f, 1e-3f));
    EXPECT_NEAR(flying.LocalScale().x, 0.75f, 1e-3f);
    EXPECT_NEAR(flying.LocalScale().y, 0.75f, 1e-3f);
    EXPECT_FLOAT_EQ(flying.LocalScale().z, 1);
    while (box.IsPlaying()) {
        // Checked before each update, so the report has to come from the very update that ends the
        // flight.
        EXPECT_EQ(reported, 0);
        RunFrames(1);
        box.Update();
    }
    EXPECT_EQ(reported, 1) << "on the frame it arrives";
    EXPECT_FALSE(box.EffectHndl());
}

TEST_F(TreasureBoxTest, WithoutItsEffectABoxStillBringsItsDrop) {
    game.EffectMng()->UnloadPack("btl_always");
    // Gives the unloading two frames before the box asks for its effect.
    RunFrames(2);
    Drop(1, {0, 0, 0});
    EXPECT_EQ(arrived, std::vector<int>{1001});
    EXPECT_FALSE(manager.IsPlayingTreasureBox());
}

TEST(EnemyResourceList, AnUnknownEnemyHasAnEmptyRow) {
    const auto db = MakeTable<EnemyResourceListDB>(
        "EnemyResourceList", {{.m_ResourceID = 100, .m_ShadowScale = 1.4f, .m_AttachEffectIDs = {"ef_glow"}}});
    EXPECT_TRUE(EnemyResourceListDB_Ext::IsExistParam(*db, 100));
    EXPECT_FLOAT_EQ(EnemyResourceListDB_Ext::GetParam(*db, 100).m_ShadowScale, 1.4f);
    EXPECT_FALSE(EnemyResourceListDB_Ext::IsExistParam(*db, 7));
    // An unknown ID gives a row of zeros and empty lists, so the row alone does not say whether
    // the enemy exists; IsExistParam does.
    const EnemyResourceListDB_Param& none = EnemyResourceListDB_Ext::GetParam(*db, 7);
    EXPECT_EQ(none.m_ShadowScale, 0);
    EXPECT_TRUE(none.m_AttachEffectIDs.empty());
    EXPECT_EQ(none.m_IsBoss, 0);
}
