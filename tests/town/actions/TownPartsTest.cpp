/*
 * Checks the short-lived parts shown over the town: item pop-ups, the build bar, the icon bubble,
 * the group fade and a character's spoken line. The parts take their scene objects from the
 * builder's general pool, and many checks compare the pool's active count before and after to
 * prove that an object went back. Pop-ups and lines are driven by a TownPartsActionPakage, which
 * the test must update once a frame; the build bar is updated by hand. The fixture therefore waits
 * for the pool before any test body runs.
 */
#include "town/actions/TownPartsBuildAnime.h"
#include "town/actions/TownPartsBuildGauge.h"
#include "town/actions/TownPartsCharaHud.h"
#include "town/actions/TownPartsGetItem.h"
#include "town/actions/TownPartsPopObject.h"

#include "data/player/UserDataManager.h"
#include "platform/audio/Mixer.h"
#include "platform/ui/Text.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"
#include "system/GameSystem.h"
#include "town/ScheduleTimeUtil.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/tables/TownObjectListDB.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownResourceObjectData.h"

namespace {

// SMITHY is the facility's object id, by which its table row is found; BUILDING is the managed id
// of the one that is built.
constexpr int SMITHY = 30;
constexpr int64_t BUILDING = 401;

/// A builder whose pool of the town's general objects has arrived, and one facility under construction.
class TownPartsTest : public testing::Test {
protected:
    void SetUp() override {
        StartGameRoot();
        builder = Node::Create("TownBuilder")->AddComponent<TownBuilder>();
        RunFrames(1);
        builder->Initialize();
        // The pool fills over several frames, and parts made earlier would have nothing to take. A
        // failed assertion here also keeps the test body from running.
        ASSERT_TRUE(RunUntil([&] { return builder->GeneralPool().IsReady(); }, 1000));
    }

    /// The facility's build began `elapsedMs` ago.
    void Building(int64_t elapsedMs, bool open = false) {
        auto& town = *GameSystem::Inst()->UserDataMng()->GetUserTownData();
        // The start is set back from the present, so a negative elapsedMs puts it in the future.
        const int64_t now = ScheduleTimeUtil::GetSystemTimeMs();
        town.AddBuildObjectData(
            MakeRef<UserTownData::BuildObjectData>(3, SMITHY, open, now - elapsedMs, BUILDING, now - elapsedMs));
    }

    // The actions do not update themselves, so each frame is one PakageUpdate followed by one
    // frame of the world. The tests count 30 frames to a second.
    static void Run(TownPartsActionPakage& actions, int frames) {
        for (int i = 0; i < frames; ++i) {
            actions.PakageUpdate();
            RunFrames(1);
        }
    }

    // Members are built before SetUp runs, so the table is already in place when the game root and
    // the builder start.
    const TestTables tables{{MakeTable<TownObjectListDB>(
        "TownObjectList", {{.m_ID = SMITHY, .m_Category = eTownObjectCategory::Item, .m_BuildTime = 600}})}};
    Handle<TownBuilder> builder;
};

TEST_F(TownPartsTest, TheDigitsOfAnAmountStandFromTheLeftAndHopOneAfterAnother) {
    // Digits stand 18 apart with the ones furthest right: in 1234 the 4 is at 4 * 18 = 72 and the
    // 1 at 18. Zero still shows one digit, and a negative amount shows none.
    const struct {
        int amount;
        std::vector<std::pair<std::string, float>> digits; // name and x, ones first
    } cases[] = {
        {0, {{"0", 18}}},
        {1234, {{"4", 72}, {"3", 54}, {"2", 36}, {"1", 18}}},
        {-5, {}},
    };
    for (const auto& c : cases) {
        const TownPartsGetItem popup(builder, ComItemUpState::eUpCategory::Money, c.amount, {}, 0.5f);
        ASSERT_TRUE(popup.Object());
        EXPECT_FALSE(popup.Object()->IsActiveSelf()) << "hidden until its delay has passed";
        ASSERT_EQ(Count(popup.Numbers()), Count(c.digits)) << c.amount;
        for (int g = 0; g < Count(c.digits); ++g) {
            const TownPartsGetItem::NumberState& digit = popup.Numbers()[size_t(g)];
            EXPECT_EQ(digit.m_Number->Name(), c.digits[size_t(g)].first) << c.amount;
            EXPECT_FLOAT_EQ(digit.m_BasePos.x, c.digits[size_t(g)].second) << c.amount;
            // The ones start at the delay of 0.5, and the thousands of 1234 follow at 0.5 + 3 *
            // 0.09 = 0.77.
            EXPECT_NEAR(digit.m_Time, 0.5f + 0.09f * float(g), 1e-5f) << "each hops 0.09 s after the one before";
        }
    }
}

TEST_F(TownPartsTest, AHeldPopUpStaysWhereItIsAndGoesBackToThePoolOnceLetGo) {
    TownPartsActionPakage actions;
    // The test keeps its own reference, so that the step can still be read while the package runs
    // the action.
    const auto popup = MakeRef<TownPartsGetItem>(builder, ComItemUpState::eUpCategory::Stamina, 12, Vector3(), 0.f);
    actions.EntryAction(popup, 1);
    Run(actions, 10);
    ASSERT_EQ(popup->Step(), 4) << "shown and waiting";
    // This count includes the pop-up itself, which is why the end is expected at taken - 1.
    const int taken = builder->GeneralPool().ActiveNum();
    popup->IsEnableUpdate = false;
    // 120 frames are enough for the pop-up to finish once it is let go below, so staying at step 4
    // for as long shows that it is really held.
    Run(actions, 120);
    EXPECT_EQ(popup->Step(), 4);
    EXPECT_TRUE(popup->Object() && popup->Object()->IsActiveSelf()) << "still shown while held";
    popup->IsEnableUpdate = true;
    Run(actions, 120);
    EXPECT_TRUE(actions.IsEmpty()) << "it rose, faded and ended";
    EXPECT_EQ(builder->GeneralPool().ActiveNum(), taken - 1);

    // Let go of before its end, with its handler, it gives its object back too.
    actions.EntryAction(MakeRef<TownPartsGetItem>(builder, ComItemUpState::eUpCategory::Point, 3, Vector3(), 0.f), 2);
    EXPECT_EQ(builder->GeneralPool().ActiveNum(), taken);
    // No frame runs between entry and release, so the object must go back at once and not at a
    // later update.
    actions.Release();
    EXPECT_EQ(builder->GeneralPool().ActiveNum(), taken - 1);
}

TEST_F(TownPartsTest, TheBuildBarFollowsTheTimeAndStopsFullOrAtAnOpenBuilding) {
    const int64_t total = UserTownUtil::GetBuildUpTime(SMITHY, 0);
    ASSERT_GT(total, 0);
    // The full bar is 61 wide, so half the time gives 30.5. A start in the future is held at 0,
    // and twice the build time is held at 61.
    const struct {
        double share; // of the build time that has passed
        bool open;
        float bar;
        TownPartsBuildGauge::eCalcStep step;
    } cases[] = {
        {-0.1, false, 0, TownPartsBuildGauge::eCalcStep::BuildGauge},
        {0.5, false, 30.5f, TownPartsBuildGauge::eCalcStep::BuildGauge},
        {2, false, 61, TownPartsBuildGauge::eCalcStep::Stop_ST},
        // An open building stops at once and leaves the bar as it stood.
        {0.5, true, 0, TownPartsBuildGauge::eCalcStep::Stop_ST},
    };
    for (const auto& c : cases) {
        GameSystem::Inst()->UserDataMng()->GetUserTownData()->ClearData(-1, 0);
        Building(int64_t(c.share * double(total)), c.open);
        const Handle<Node> site = Node::Create("Site");
        TownPartsBuildGauge gauge(builder, site, BUILDING, 15, 0, true, false);
        ASSERT_TRUE(gauge.Model() && gauge.Gauge()) << "the scaffolding with its bar";
        // True means the part lives on. It is returned even when the step is Stop_ST, since a
        // stopped bar keeps its scaffolding.
        EXPECT_TRUE(gauge.PartsUpdate());
        EXPECT_EQ(gauge.Step(), c.step) << c.share;
        // The clock moves on between setting the start and reading the bar, and the tolerance
        // leaves room for that.
        EXPECT_NEAR(gauge.Gauge()->LocalScale().x, c.bar, 0.01f) << c.share;
        // SetTerm only marks the end; the next PartsUpdate gives up the model and returns false.
        gauge.SetTerm();
        EXPECT_FALSE(gauge.PartsUpdate()) << "a building that goes takes its scaffolding";
        EXPECT_FALSE(gauge.Model());
    }
}

TEST_F(TownPartsTest, TheBubbleShowsItsIconsCountsAndFullStateButNothingForNewOrAtHome) {
    const Handle<Node> object = builder->GetGeneralObj(eTownObjectType::BUILD_ITEM_POP);
    ASSERT_TRUE(object);
    const Handle<TownPartsPopObject> bubble = object->AddComponent<TownPartsPopObject>();
    bubble->SetPopObject(builder, object, {}, {0, 0.5f, 0});
    using enum TownPartsPopObject::eIcon;
    // Icons are listed in the fixed order of this loop, and only their own active flag is read, so
    // hiding the whole bubble would not show up here.
    const auto shown = [&] {
        std::vector<TownPartsPopObject::eIcon> icons;
        for (const auto icon : {Money, Item, New, MoneyMax, ItemMax}) {
            if (bubble->PopIcon(icon)->IsActiveSelf()) {
                icons.push_back(icon);
            }
        }
        return icons;
    };
    bubble->ChangeIcon(int(Item));
    bubble->ChangePer(3, false);
    EXPECT_EQ(shown(), std::vector{Item});
    EXPECT_EQ(bubble->Message()->GetText(), "3");
    // Being full swaps Item for ItemMax and clears the number. The bubble remembers its kind, so
    // ChangePer alone brings Item back below.
    bubble->ChangePer(5, true);
    EXPECT_EQ(shown(), std::vector{ItemMax}) << "full";
    EXPECT_EQ(bubble->Message()->GetText(), "");
    bubble->ChangePer(4, false);
    EXPECT_EQ(shown(), std::vector{Item}) << "below the limit again";
    bubble->ChangeIcon(int(New));
    EXPECT_TRUE(shown().empty()) << "the new-missions bubble shows no icon";

    // Over the home view ChangeIcon hides the bubble's whole object, not just its icons.
    builder->SetMainMode(1);
    bubble->ChangeIcon(int(Money));
    EXPECT_FALSE(object->IsActiveSelf()) << "hidden over the home view";
}

} // namespace

namespace {

TEST_F(TownPartsTest, AGroupFadeTakesItsPooledGroupUnderTheTargetAndGivesItBack) {
    EXPECT_FALSE(TownPartsBuildAnime::CreateBuildAnime(builder, Node::Create("Bare"), 4)) << "needs a child";
    const Handle<Node> target = Node::Create("Target");
    // The model is made before the fade, so it is the target's first child, the one that receives
    // the component. The group becomes the second child.
    const Handle<Node> model = Node::Create("Model", target);
    const int taken = builder->GeneralPool().ActiveNum();
    const Handle<TownPartsBuildAnime> anime =
        TownPartsBuildAnime::CreateBuildAnime(builder, target, ToInt(eTownObjectType::BUILD_ANIME_GROUP));
    ASSERT_TRUE(anime);
    EXPECT_EQ(anime->GetNode(), model.Get()) << "on the target's first child";
    EXPECT_EQ(builder->GeneralPool().ActiveNum(), taken + 1);
    EXPECT_EQ(target->ChildCount(), 2) << "the group under the target";
    EXPECT_FALSE(anime->IsPlaying(TownPartsBuildAnime::eType::FadeIn)) << "a group without clips plays nothing";
    // The builder is passed in because the group goes back to its pool.
    anime->DestroyObj(builder);
    EXPECT_EQ(builder->GeneralPool().ActiveNum(), taken);
}

} // namespace

namespace {

constexpr int SUZU = 10100;

/// One of her lines without a voice.
constexpr int SILENT_LINE = 21000;
/// One of her lines in the town, which she says aloud.
constexpr int VOICED_LINE = 31000;

TEST_F(TownPartsTest, ACharacterSaysItsLineForFourSecondsAndANewLineEndsTheOneBefore) {
    const Handle<Node> icon = Node::Create("Icon");
    const int taken = builder->GeneralPool().ActiveNum();
    TownPartsActionPakage first;
    const auto line = MakeRef<TownPartsCharaHud>(builder, icon, Vector3(-0.3f, 0.3f, 0), SUZU, SILENT_LINE);
    first.EntryAction(line, 0);
    ASSERT_TRUE(line->HudObject());
    EXPECT_EQ(line->HudObject()->Parent(), icon);
    EXPECT_EQ(line->HudObject()->GetComponentInChildren<Text>()->GetText(),
              "速達はあたしの担当。誰より先に届けてみせる。");
    // At 30 frames a second this is three of the line's four seconds. The 60 frames after it reach
    // five, which covers the line and its fading.
    Run(first, 30 * 3);
    EXPECT_FALSE(first.IsEmpty()) << "still said after three seconds";
    Run(first, 30 * 2);
    EXPECT_TRUE(first.IsEmpty()) << "gone after four, and its going";
    EXPECT_EQ(builder->GeneralPool().ActiveNum(), taken);

    // A line said aloud stays while its voice sounds, and half a second after.
    first.EntryAction(MakeRef<TownPartsCharaHud>(builder, icon, Vector3(), SUZU, VOICED_LINE), 0);
    // The voice does not sound at once, so up to 30 frames are allowed for it to start. The count
    // carries on into the next loop, which puts a limit of 120 frames on both together.
    int frames = 0;
    for (; Mixer::Main().SoundingCues("Voice").empty() && frames < 30; ++frames) {
        Run(first, 1);
    }
    ASSERT_FALSE(Mixer::Main().SoundingCues("Voice").empty()) << "her voice";
    for (; !Mixer::Main().SoundingCues("Voice").empty() && frames < 30 * 4; ++frames) {
        EXPECT_FALSE(first.IsEmpty()) << "while she speaks, frame " << frames;
        Run(first, 1);
    }
    // Ten frames fall short of the half second that the line stays after the voice; the next 30 go
    // past it and leave time for the fade.
    Run(first, 10);
    EXPECT_FALSE(first.IsEmpty()) << "a third of a second after";
    Run(first, 30);
    EXPECT_TRUE(first.IsEmpty()) << "gone after her voice and the half second";

    first.EntryAction(MakeRef<TownPartsCharaHud>(builder, icon, Vector3(), SUZU, SILENT_LINE), 0);
    // The first line is half a second old when the second begins. After 20 more frames it is
    // little over a second old, far from its four, so only the second line can have ended it.
    Run(first, 15);
    TownPartsActionPakage second;
    second.EntryAction(MakeRef<TownPartsCharaHud>(builder, icon, Vector3(), SUZU, SILENT_LINE), 0);
    // Both packages must be updated before each frame, which Run cannot do, as it drives only one.
    for (int i = 0; i < 20; ++i) {
        first.PakageUpdate();
        second.PakageUpdate();
        RunFrames(1);
    }
    EXPECT_TRUE(first.IsEmpty()) << "one line at a time";
    EXPECT_FALSE(second.IsEmpty());
    // The second line is still showing, so it has to be released before the count can return to
    // taken.
    second.Release();
    EXPECT_EQ(builder->GeneralPool().ActiveNum(), taken);
}

} // namespace
