/*
 * Checks what tweens and clip players leave on nodes and components as frames go by. A test starts
 * a tween or plays clips on a node, lets frames or seconds run, and reads back the pose, the
 * events heard and the states still playing. The Lamp counts what it is told, while the Stagehand
 * and the Doorman change a player from inside a frame, since the moment of a change decides which
 * sample first sees it. Many clips hold one value, so that the pose shows which clip won.
 */
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"

namespace {

// Stands for a component that clips reach: tracks write its tint, events call Blink, and the
// counters show how often it was told of a written field or a move.
class Lamp : public Component {
    COMPONENT(Lamp, Component);

public:
    // The sum and the order are both kept, so a test can give its events different numbers and
    // tell them apart.
    void Blink(int times) {
        blinks += times;
        heard.push_back(times);
    }
    void OnFieldsSet() override { ++fieldsSet; }
    void OnMoved() override {
        ++moves;
        // Read, so that the next move tells again.
        GetNode()->LocalToWorld();
    }

    Color tint;
    int blinks = 0;
    std::vector<int> heard;
    int fieldsSet = 0;
    int moves = 0;
};
// Gives clips the names to go by: the track "Lamp.tint.r" finds the field, and the event "Blink"
// finds the method.
FIELDS(Lamp, tint);
METHODS(Lamp, Blink);

/// Does what it is given once: in the second frame's update, or when a clip calls it.
class Stagehand : public Component {
    COMPONENT(Stagehand, Component);

public:
    void Cue(int) {
        if (!isCuedByUpdate && task) {
            // The task is taken out before it runs, so a looping clip's next call does nothing,
            // and an empty task afterwards proves that it ran.
            std::exchange(task, {})();
        }
    }
    void Update() override {
        // Frames are counted in either mode. Waiting for the second lets a test check the first
        // one unchanged.
        if (++frames == 2 && isCuedByUpdate && task) {
            std::exchange(task, {})();
        }
    }

    std::function<void()> task;
    bool isCuedByUpdate = false;
    int frames = 0;
};
FIELDS(Stagehand);
METHODS(Stagehand, Cue);

/// Does what it is given once, when its node is first shown.
class Doorman : public Component {
    COMPONENT(Doorman, Component);

public:
    void OnEnable() override {
        if (task) {
            std::exchange(task, {})();
        }
    }

    std::function<void()> task;
};
FIELDS(Doorman);

// Makes a clip of one second with a single straight track. At time t it gives from + (to - from) *
// t, so a clip from 0 to 4 gives 2.4 at 0.6; equal ends give a constant.
Ref<AnimationClip> MakeClip(const char* property, float from, float to, WrapMode wrapMode) {
    const auto clip = MakeRef<AnimationClip>();
    clip->tracks = {{"", property, Curve::Linear(0, from, 1, to)}};
    clip->wrapMode = wrapMode;
    return clip;
}

} // namespace

TEST(Tween, EveryEaseIsContinuousFromZeroToOne) {
    for (int ease = 0; ease <= ToInt(Ease::Spring); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            // The last step compares 0.999 with 1. Neighbours a thousandth apart may differ by up
            // to 0.05, which lets steep eases pass but catches a jump.
            ASSERT_NEAR(ApplyEase(Ease(ease), step / 1000.0f), ApplyEase(Ease(ease), (step + 1) / 1000.0f), 0.05f)
                << EnumName(Ease(ease));
        }
    }
}

TEST(Tween, MovesBySpeedAfterItsDelayAndANewMoveReplacesIt) {
    const Handle<Node> node = Node::Create("Node");
    node->SetLocalPosition({0, 5, 0});
    // One second of delay leaves one second at speed 30, so x is 30 of 60 after 2 seconds, and y,
    // not given, stays 5. The move would arrive after 3 seconds, so its completion, which fails
    // the test, would show that the next move had not replaced it.
    Tween::MoveTo(node, TweenAxes{.x = 60}, {.speed = 30, .delay = 1, .onComplete = Unowned([] { FAIL(); })});
    RunSeconds(2);
    EXPECT_TRUE(IsNear(node->LocalPosition(), {30, 5, 0}, 0.01f));
    Tween::MoveBy(node, {0, 10, 0}, {.time = 0.5f, .loop = TweenLoop::PingPong});
    RunSeconds(2.5f);
    // Five legs of half a second end at the far point, y 15. x is 31 and not 30 because the old
    // move takes one more step, 1/30 second at speed 30, before the new one takes over.
    EXPECT_TRUE(IsNear(node->LocalPosition(), {31, 15, 0}, 0.01f));
}

TEST(Tween, TimeZeroCompletesAndACompletionMayStopTheRest) {
    const Handle<Node> node = Node::Create("Node");
    float value = -1;
    Time::SetScale(0);
    // A time of 0 finishes even with the clock's scale at 0. The completion stops the node's
    // tweens, so the scaling started after it never gets to write its zero scale.
    Tween::ValueTo(node, 0, 7, Unowned([&](float now) { value = now; }),
                   {.time = 0, .onComplete = Unowned([&] { Tween::Stop(node); })});
    Tween::ScaleTo(node, Vector3(), {.time = 0});
    RunFrames(2);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(node->LocalScale(), Vector3::One());
    EXPECT_FALSE(Tween::IsPlaying(node));
}

TEST(ClipPlayer, CrossFadesAndLetsAHigherLayerWin) {
    const Handle<Node> node = Node::Create("Node");
    const Handle<ClipPlayer> player = node->AddComponent<ClipPlayer>();
    player->AddClip(MakeClip("position.x", 10, 10, WrapMode::Loop), "left");
    player->AddClip(MakeClip("position.x", 20, 20, WrapMode::Loop), "right");
    player->AddClip(MakeClip("position.x", 0, 4, WrapMode::Once), "top")->SetLayer(1);
    player->Play("left");
    player->CrossFade("right", 1);
    RunSeconds(0.5f);
    // Halfway through the fade of one second both clips weigh the same: (10 + 20) / 2 = 15.
    EXPECT_NEAR(node->LocalPosition().x, 15, 0.01f);
    player->Play("top");
    RunSeconds(0.6f);
    EXPECT_NEAR(node->LocalPosition().x, 2.4f, 0.01f);
    // After 1.1 seconds the fade is over and has stopped the clip it came from.
    EXPECT_FALSE(player->IsPlaying("left"));
    RunSeconds(0.6f);
    // The top clip ended after its one second, which uncovers the faded-in clip below at full
    // weight.
    EXPECT_EQ(node->LocalPosition().x, 20);
}

TEST(ClipPlayer, FiresEachEventOnceARoundInEitherDirection) {
    const Handle<Lamp> lamp = Node::Create("Lamp")->AddComponent<Lamp>();
    const Handle<ClipPlayer> player = lamp->GetNode()->AddComponent<ClipPlayer>();
    const Ref<AnimationClip> clip = MakeClip("Lamp.tint.a", 0, 1, WrapMode::Loop);
    clip->events = {{0, "Blink", 1}, {0.45f, "Blink", 10}};
    const Ref<ClipState> state = player->AddClip(clip, "glow");
    player->Play("glow");
    RunSeconds(2.2f);
    // The moments 0, 1 and 2 give 1 each, and 0.45 and 1.45 give 10 each, 23 in all. Backwards
    // from 2.2 to 1.2 the clock passes 2 and 1.45 again, which adds 11.
    EXPECT_EQ(lamp->blinks, 23);
    state->speed = -1;
    RunSeconds(1);
    EXPECT_EQ(lamp->blinks, 34);
    state->speed = 0;
    // With the speed at 0 the time can be set by hand, and Sample poses it without running a
    // frame.
    state->time = 0.25f;
    player->Sample();
    EXPECT_FLOAT_EQ(lamp->tint.a, 0.25f);
}

TEST(ClipPlayer, EachWrapModeEndsARoundItsOwnWay) {
    struct Case {
        WrapMode mode;
        float x;
        bool isPlaying;
    };
    // At 1.25 seconds a clip of one second from 0 to 4 has stopped at 4, is a quarter into its
    // second round at 1, is a quarter of the way back at 3, or holds 4 while it still counts as
    // playing.
    for (const Case& c : {Case{WrapMode::Once, 4, false}, Case{WrapMode::Loop, 1, true},
                          Case{WrapMode::PingPong, 3, true}, Case{WrapMode::ClampForever, 4, true}}) {
        const Handle<Node> node = Node::Create("Node");
        const Handle<ClipPlayer> player = node->AddComponent<ClipPlayer>();
        player->AddClip(MakeClip("position.x", 0, 4, c.mode), "move");
        player->Play("move");
        RunSeconds(1.25f);
        EXPECT_NEAR(node->LocalPosition().x, c.x, 0.15f) << EnumName(c.mode);
        EXPECT_EQ(player->IsPlaying("move"), c.isPlaying) << EnumName(c.mode);
        node->DestroyNow();
    }
}

TEST(ClipPlayer, AStoppedClockHoldsAClipAndABackwardOneRewindsIt) {
    const Handle<Node> node = Node::Create("Node");
    const Handle<ClipPlayer> player = node->AddComponent<ClipPlayer>();
    const Ref<ClipState> state = player->AddClip(MakeClip("position.x", 0, 4, WrapMode::ClampForever), "move");
    player->Play("move");
    RunSeconds(0.5f);
    state->speed = 0;
    RunSeconds(1);
    EXPECT_NEAR(node->LocalPosition().x, 2, 0.15f);
    // Half a second at speed -2 takes the clock from 0.5 to about -0.5; the clamp holds the clip's
    // start there, so x is 0.
    state->speed = -2;
    RunSeconds(0.5f);
    EXPECT_NEAR(node->LocalPosition().x, 0, 0.15f);
}

TEST(ClipPlayer, AJointIsMovedAndItsComponentsToldOnlyOfAValueThatChanged) {
    const Handle<Node> node = Node::Create("Node");
    const Handle<Lamp> joint = Node::Create("Joint", node)->AddComponent<Lamp>();
    const Handle<ClipPlayer> player = node->AddComponent<ClipPlayer>();
    const auto clip = MakeRef<AnimationClip>();
    clip->tracks = {{"Joint", "rotation.z", Curve::Linear(0, 0, 1, 90)},
                    {"Joint", "position.y", Curve::Linear(0, 1, 1, 1)},
                    {"Joint", "Lamp.tint.r", Curve::Linear(0, 0.5f, 1, 0.5f)}};
    clip->wrapMode = WrapMode::ClampForever;
    const Ref<ClipState> state = player->AddClip(clip, "turn");
    player->Play("turn");
    // A node tells of a move only if its world matrix has been read since the last one. This is
    // the first read; the Lamp repeats it in OnMoved.
    joint->GetNode()->LocalToWorld();
    RunSeconds(0.5f);
    EXPECT_GT(joint->moves, 2);

    // Paused, the clip moves and tells nothing.
    state->speed = 0;
    // One frame passes before the counts are taken, so that anything still told of the last step
    // is not counted as told while paused.
    RunFrames(1);
    const int movesPaused = joint->moves, setPaused = joint->fieldsSet;
    RunFrames(5);
    EXPECT_EQ(joint->moves, movesPaused);
    EXPECT_EQ(joint->fieldsSet, setPaused);

    // It still holds its pose against other writers, as a playing one does.
    joint->GetNode()->SetLocalEulerAngles({0, 0, 10});
    joint->GetNode()->SetLocalPosition({0, 3, 0});
    joint->tint.r = 0;
    RunFrames(1);
    EXPECT_NEAR(joint->GetNode()->LocalEulerAngles().z, 45, 2);
    EXPECT_FLOAT_EQ(joint->GetNode()->LocalPosition().y, 1);
    EXPECT_FLOAT_EQ(joint->tint.r, 0.5f);
    // Three values were put back, but only the tint is a component's field, so the Lamp is told
    // once.
    EXPECT_EQ(joint->fieldsSet, setPaused + 1);

    // Playing on after standing still moves and tells again, and held at its end it stands still once more.
    const int movesBefore = joint->moves;
    state->speed = 1;
    RunFrames(3);
    EXPECT_GT(joint->moves, movesBefore);
    RunSeconds(1);
    EXPECT_NEAR(joint->GetNode()->LocalEulerAngles().z, 90, 0.01f);
    const int movesAtEnd = joint->moves, setAtEnd = joint->fieldsSet;
    RunFrames(5);
    EXPECT_EQ(joint->moves, movesAtEnd);
    EXPECT_EQ(joint->fieldsSet, setAtEnd);

    // A clip that writes another value later is written, and heard of.
    const auto dim = MakeRef<AnimationClip>();
    dim->tracks = {{"Joint", "Lamp.tint.r", Curve::Linear(0, 0.25f, 1, 0.25f)}};
    player->AddClip(dim, "dim");
    player->Play("dim");
    RunFrames(1);
    EXPECT_FLOAT_EQ(joint->tint.r, 0.25f);
    EXPECT_EQ(joint->fieldsSet, setAtEnd + 1);
}

TEST(ClipPlayer, AStateFoundByAHintIsTheOneASearchFindsWhateverTheListBecame) {
    // Asked for every frame through a hint, after each change of the list: the state a search by name finds, or none.
    const Handle<ClipPlayer> player = Node::Create("Node")->AddComponent<ClipPlayer>();
    const auto add = [&](const char* name, int layer = 0) {
        player->AddClip(MakeClip("position.x", 0, 1, WrapMode::Loop), name)->SetLayer(layer);
    };
    add("a");
    add("b");
    ClipPlayer::StateHint hint;
    // Starts at the wrong place on purpose: "a" is at 0, so an index alone must not be believed.
    ClipPlayer::StateHint elsewhere{.index = 1};
    const auto expectFound = [&](const std::string& after) {
        // The first call may have to search and correct the hint; the second goes by what the
        // first left in it.
        EXPECT_EQ(player->FindState("b", hint), player->State("b").Get()) << after;
        EXPECT_EQ(player->FindState("b", hint), player->State("b").Get()) << after << ", asked again";
        EXPECT_EQ(player->FindState("a", elsewhere), player->State("a").Get()) << after << ", a";
    };
    expectFound("the first asking");
    EXPECT_EQ(hint.index, 1);
    // With "a" gone, "b" moves from index 1 to 0, and the next asking must correct the hint to
    // match.
    player->RemoveClip("a");
    expectFound("a state before it taken out");
    EXPECT_EQ(hint.index, 0);
    add("b");
    expectFound("replaced under its name");
    add("a");
    add("c", 1);
    RunFrames(1); // the states are put in their layers' order: c first
    expectFound("the list sorted");
    EXPECT_EQ(player->States().front()->name, "c");
    player->RemoveClip("b");
    expectFound("taken out");
    EXPECT_EQ(hint.index, -1);
    add("b");
    expectFound("added again");
    // Another state made at the freed one's place in the list, and likely at its address: it is not the one asked for.
    for (int round = 0; round < 8; ++round) {
        // The list is c, a, b here. Once b is out, d takes index 2, just where the hint points,
        // and StateAt must still answer null.
        player->RemoveClip("b");
        add("d");
        EXPECT_EQ(player->StateAt(hint), nullptr) << round;
        expectFound("another state where it stood, round " + std::to_string(round));
        player->RemoveClip("d");
        add("b");
        expectFound("back, round " + std::to_string(round));
    }
}

TEST(Tween, PunchAndShakeComeBackAndLoopsCompleteEachRound) {
    const Handle<Node> node = Node::Create("Node");
    node->SetLocalPosition({1, 2, 3});
    Tween::PunchScale(node, {0.5f, 0.5f, 0}, {.time = 0.5f});
    Tween::ShakePosition(node, {4, 4, 0}, {.time = 0.5f});
    RunSeconds(0.25f);
    EXPECT_NE(node->LocalPosition(), Vector3(1, 2, 3));
    RunSeconds(0.4f);
    // Compared exactly: at their end both tweens put back the value they began with, not one that
    // is merely close.
    EXPECT_EQ(node->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(node->LocalScale(), Vector3::One());

    int rounds = 0;
    float unscaled = 0;
    // Two value tweens on one node run side by side. After one second at half scale the first has
    // had 0.5 seconds, which is two full rounds of 0.2; the second ignores the scale and is done
    // after 0.5.
    Tween::ValueTo(node, 0, 1, {}, {.time = 0.2f, .loop = TweenLoop::Loop, .onComplete = Unowned([&] { ++rounds; })});
    Tween::ValueTo(node, 0, 1, Unowned([&](float value) { unscaled = value; }),
                   {.time = 0.5f, .ignoreTimeScale = true});
    Time::SetScale(0.5f);
    RunSeconds(0.25f);
    EXPECT_NEAR(unscaled, 0.5f, 0.07f);
    RunSeconds(0.75f);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(unscaled, 1);
}

TEST(Tween, StoppingOneKindLeavesTheOthersAndCallsNoCompletion) {
    const Handle<Node> node = Node::Create("Node");
    bool isCompleted = false;
    // The options are shared, so a completion of either tween would show.
    const TweenOptions options{.time = 1, .onComplete = Unowned([&] { isCompleted = true; })};
    Tween::MoveTo(node, Vector3(10, 0, 0), options);
    Tween::ScaleTo(node, Vector3(2, 2, 2), options);
    RunSeconds(0.5f);
    // From here x stays near 5, while the scale goes on growing until the second Stop, at 0.8
    // seconds and short of 2.
    Tween::Stop(node, TweenKind::Move);
    EXPECT_FALSE(Tween::IsPlaying(node, TweenKind::Move));
    EXPECT_TRUE(Tween::IsPlaying(node, TweenKind::Scale));
    RunSeconds(0.3f);
    EXPECT_NEAR(node->LocalPosition().x, 5, 0.4f);
    Tween::Stop(node);
    RunSeconds(1);
    EXPECT_FALSE(isCompleted);
    EXPECT_LT(node->LocalScale().x, 2);
}

TEST(ClipPlayer, EveryTrackGivesItsCurvesValueBitForBitAtEveryMomentOfEveryWayOfPlaying) {
    // Kinds of curves that a clip's layout treats apart: those that hold one value are not read at all. The keys'
    // times are sums of sixteenths, so that a clock that steps by one lands on them and on the clip's end exactly.
    constexpr float STEP = std::numeric_limits<float>::infinity();
    const Curve oneValueBySlopes = Curve::Linear(0, 0.1f, 1, 0.1f);
    const std::vector<Curve> curves = {
        {},
        {{{0.5f, -3}}},
        {{{0, 2, 0, STEP}, {0.375f, 2, STEP, STEP}, {1, 2, 0, 0}}},
        {{{0, 2, 0, STEP}, {0.375f, 5, STEP, STEP}, {1, 5, 0, 0}}},
        oneValueBySlopes,
        Curve::EaseInOut(0.25f, -1, 0.875f, 7),
        {{{0, 0, 0, 1},
          {0.125f, 1, 2, -3},
          {0.3125f, -2, 0, 0},
          {0.375f, 4, 1, 1},
          {0.8125f, 0.5f, -1, 0},
          {1.25f, 3, 0, 0}}},
    };
    // The last curve's last key gives the clip its length. It is 20 sixteenths, so stepping by
    // sixteenths lands on it exactly in the twentieth frame.
    constexpr float LENGTH = 1.25f;
    struct Way {
        const char* name;
        WrapMode mode;
        float speed;
        float step;
        /// Where the clock starts; with a speed of 0, the moments it is set to, one a frame.
        std::vector<float> times;
    };
    const Way ways[] = {
        {"onwards on the keys, held past the end", WrapMode::ClampForever, 1, 1.0f / 16, {0}},
        {"looped on the keys and the end", WrapMode::Loop, 1, 1.0f / 16, {0}},
        {"looped", WrapMode::Loop, 1, 1.0f / 30, {0}},
        {"back and forth, faster", WrapMode::PingPong, 1.5f, 1.0f / 30, {0}},
        {"played once, twice as fast", WrapMode::Once, 2, 1.0f / 30, {0}},
        {"backwards on the keys, held before the start", WrapMode::ClampForever, -1, 1.0f / 16, {LENGTH}},
        {"looped backwards", WrapMode::Loop, -1, 1.0f / 30, {LENGTH}},
        {"stood still, the clock set by hand",
         WrapMode::ClampForever,
         0,
         1.0f / 30,
         {0.9f, 0.9f, 0.05f, 0.375f, 0.37f, 0.3125f, 1.3f, 0, 0.4f, 0.4f, LENGTH, -0.5f}},
    };
    // Set once the blend of 0.1 with 0.1 gives other bits than 0.1, which shows that such a curve
    // may not be treated as a constant.
    bool isBlendNotExact = false;
    for (const Way& way : ways) {
        const Handle<Node> node = Node::Create("Node");
        const auto clip = MakeRef<AnimationClip>();
        clip->wrapMode = way.mode;
        for (size_t i = 0; i < curves.size(); ++i) {
            Node::Create(fmt::format("Joint{}", i), node);
            // One curve drives two axes of its joint, and both tracks must give the same bits.
            for (const char* axis : {"position.x", "position.y"}) {
                clip->tracks.push_back({fmt::format("Joint{}", i), axis, curves[i]});
            }
            // A joint that this model lacks, between the others.
            clip->tracks.push_back({"Missing", "position.z", curves.back()});
        }
        const Handle<ClipPlayer> player = node->AddComponent<ClipPlayer>();
        const Ref<ClipState> state = player->AddClip(clip, "all");
        player->Play("all");
        state->speed = way.speed;
        state->time = way.times[0];
        // The clock as the state keeps it, step by step.
        float time = way.times[0];
        // The condition is read before the step, so the frame in which a clip played once ends is
        // still compared, with its moment clamped to the end.
        for (int frame = 0; frame < 90 && state->IsEnabled(); ++frame) {
            if (way.speed == 0) {
                state->time = time = way.times[size_t(frame) % way.times.size()];
            }
            // Added up step by step as the state's own clock is; frame * step could round
            // differently, and the bits would no longer match.
            time += way.step * way.speed;
            player->Advance(way.step);
            // A loop whose clock lands exactly on the length shows its end, not its start: 1.25
            // gives 1.25, and the next step, 1.3125, gives 0.0625. A later round's end gets no
            // such treatment: 2.5 gives 0.
            const float moment = way.mode == WrapMode::Loop       ? (time == LENGTH ? time : Repeat(time, LENGTH))
                                 : way.mode == WrapMode::PingPong ? PingPong(time, LENGTH)
                                                                  : Clamp(time, 0, LENGTH);
            for (size_t i = 0; i < curves.size(); ++i) {
                const Vector3 position = node->Find(fmt::format("Joint{}", i))->LocalPosition();
                // Compared as bits, since a float comparison would take -0 for 0.
                const uint32_t expected = std::bit_cast<uint32_t>(curves[i].Evaluate(moment));
                ASSERT_EQ(std::bit_cast<uint32_t>(position.x), expected) << way.name << ": " << i << " at " << moment;
                ASSERT_EQ(std::bit_cast<uint32_t>(position.y), expected) << way.name << ": " << i << " at " << moment;
            }
            isBlendNotExact = isBlendNotExact || oneValueBySlopes.Evaluate(moment) != 0.1f;
        }
        node->DestroyNow();
    }
    // Otherwise the case of one value joined by slopes would show nothing.
    EXPECT_TRUE(isBlendNotExact);
}

TEST(ClipPlayer, StatesOutOfTheirLayersOrderAreMovedOnInTheirOwnOrderAndThenSorted) {
    const Handle<Lamp> lamp = Node::Create("Lamp")->AddComponent<Lamp>();
    const Handle<ClipPlayer> player = lamp->GetNode()->AddComponent<ClipPlayer>();
    for (const int layer : {0, 2, 1}) {
        const Ref<AnimationClip> clip = MakeClip("position.x", 0, 1, WrapMode::Loop);
        // The event's number is the layer, so the list heard reads as an order of layers.
        clip->events = {{0, "Blink", layer}};
        player->AddClip(clip, fmt::format("glow{}", layer))->SetLayer(layer);
        player->Play(fmt::format("glow{}", layer));
    }
    RunSeconds(1.1f);
    // The first round's events in the order the states were added, the next in their layers' from the top down.
    EXPECT_EQ(lamp->heard, (std::vector<int>{0, 2, 1, 2, 1, 0}));
}

TEST(ClipPlayer, TheFrameThatPutsStatesInTheirLayersOrderPosesThemFromTheTopDown) {
    const Handle<Node> node = Node::Create("Node");
    const Handle<ClipPlayer> player = node->AddComponent<ClipPlayer>();
    player->AddClip(MakeClip("position.x", 1, 1, WrapMode::Loop), "low");
    player->AddClip(MakeClip("position.x", 5, 5, WrapMode::Loop), "high")->SetLayer(1);
    player->Play("low");
    player->Play("high");
    RunFrames(1);
    // The states were added lowest first, against their layers' order, and already the first frame
    // poses "high" over "low".
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 5);
    // Raised above it while both play, the other takes the pose on that very frame.
    player->State("low")->SetLayer(2);
    RunFrames(1);
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 1);
}

TEST(ClipPlayer, AStateGivenAnotherClipWhilePlayingPlaysThatClip) {
    const Handle<Node> node = Node::Create("Node");
    const Handle<Node> arm = Node::Create("Arm", node);
    const Handle<Node> leg = Node::Create("Leg", node);
    const Handle<ClipPlayer> player = node->AddComponent<ClipPlayer>();
    const auto wave = MakeRef<AnimationClip>();
    wave->tracks = {{"Arm", "position.x", Curve::Linear(0, 0, 1, 1)}};
    wave->wrapMode = WrapMode::Loop;
    const Ref<ClipState> state = player->AddClip(wave, "move");
    player->Play("move");
    RunSeconds(0.5f);
    ASSERT_NEAR(arm->LocalPosition().x, 0.5f, 0.05f);

    // Another shape of clip: more tracks, on a joint the first did not move, and keys of their own.
    const auto kick = MakeRef<AnimationClip>();
    kick->tracks = {{"Leg", "position.y", Curve::Linear(0, 5, 1, 6)},
                    {"Arm", "position.x", {{{0, 10}, {0.5f, 20}, {1, 10}}}},
                    {"Arm", "position.z", {{{0, 3}}}}};
    kick->wrapMode = WrapMode::Loop;
    // Swapped in the state itself, without AddClip: its clock runs on, and nothing worked out for
    // the old clip's tracks may be used for the new one.
    state->clip = kick;
    RunFrames(1);
    // Both clips last one second, so the fraction of the state's time is the moment that was
    // sampled.
    const float moment = state->time - std::floor(state->time);
    EXPECT_EQ(leg->LocalPosition().y, kick->tracks[0].curve.Evaluate(moment));
    EXPECT_EQ(arm->LocalPosition().x, kick->tracks[1].curve.Evaluate(moment));
    EXPECT_EQ(arm->LocalPosition().z, 3);

    // And back to the first, whose one track plays again; the joint that only the second moved stays where it was.
    state->clip = wave;
    RunFrames(1);
    EXPECT_EQ(arm->LocalPosition().x, wave->tracks[0].curve.Evaluate(state->time - std::floor(state->time)));
    EXPECT_EQ(leg->LocalPosition().y, kick->tracks[0].curve.Evaluate(moment));
}

TEST(ClipPlayer, AStateChangedInAFramesUpdateOrByAClipsOwnEventIsPosedAsItIsInTheNextSample) {
    // "low" (x 1, layer 0) always plays, and calls the stagehand at its start; "high" (x 5, layer 1) plays where the
    // case says; "under" (x 3, layer -1) never does. The change comes in the second frame's update, or from that
    // call in the first frame, after its sample: either way the second frame's sample is the first to see it.
    using Change = std::function<void(ClipPlayer&)>;
    struct Case {
        const char* name;
        bool isHighPlaying;
        Change change;
        float x;
        // Whether the clock of "high" moves in the second frame, which shows that a change starts
        // or ends its progress in that same frame.
        bool isHighMovedOn;
        // The list afterwards, highest layer first. Equal layers keep the order they had: "high"
        // lowered to -1 stays before "under", while a "high" added anew comes behind "low".
        std::vector<std::string> states;
    };
    const auto clipAt = [](float x) { return MakeClip("position.x", x, x, WrapMode::Loop); };
    const Case cases[] = {
        {"high enabled",
         false,
         [](ClipPlayer& player) {
             // The state is enabled without Play here, so the case gives it its weight itself.
             player.State("high")->weight = 1;
             player.State("high")->SetEnabled(true);
         },
         5,
         true,
         {"high", "low", "under"}},
        {"high played", false, [](ClipPlayer& player) { player.Play("high"); }, 5, true, {"high", "low", "under"}},
        {"high disabled",
         true,
         [](ClipPlayer& player) { player.State("high")->SetEnabled(false); },
         1,
         false,
         {"high", "low", "under"}},
        {"high stopped", true, [](ClipPlayer& player) { player.Stop("high"); }, 1, false, {"high", "low", "under"}},
        {"low raised above high",
         true,
         [](ClipPlayer& player) { player.State("low")->SetLayer(2); },
         1,
         true,
         {"low", "high", "under"}},
        {"high lowered under low",
         true,
         [](ClipPlayer& player) { player.State("high")->SetLayer(-1); },
         1,
         true,
         {"low", "high", "under"}},
        {"under raised while it stands still",
         true,
         [](ClipPlayer& player) { player.State("under")->SetLayer(5); },
         5,
         true,
         {"under", "high", "low"}},
        {"high removed", true, [](ClipPlayer& player) { player.RemoveClip("high"); }, 1, false, {"low", "under"}},
        {"high replaced by a clip that does not play",
         true,
         [&](ClipPlayer& player) { player.AddClip(clipAt(7), "high"); },
         1,
         false,
         {"low", "high", "under"}},
        {"a clip added behind under",
         true,
         [&](ClipPlayer& player) { player.AddClip(clipAt(7), "behind"); },
         5,
         true,
         {"high", "low", "behind", "under"}},
        {"a clip added on top and played",
         true,
         [&](ClipPlayer& player) {
             player.AddClip(clipAt(9), "top")->SetLayer(3);
             player.Play("top");
         },
         9,
         true,
         {"top", "high", "low", "under"}},
    };
    for (const Case& c : cases) {
        for (const bool isCuedByUpdate : {true, false}) {
            const std::string name = fmt::format("{}, {}", c.name, isCuedByUpdate ? "in an update" : "by an event");
            const Handle<Node> node = Node::Create("Node");
            const Handle<Stagehand> stagehand = node->AddComponent<Stagehand>();
            const Handle<ClipPlayer> player = node->AddComponent<ClipPlayer>();
            const Ref<AnimationClip> low = clipAt(1);
            low->events = {{0, "Cue", 0}};
            player->AddClip(low, "low");
            // Held here, so that its clock can still be read after the player has removed or
            // replaced it.
            const Ref<ClipState> high = player->AddClip(clipAt(5), "high");
            high->SetLayer(1);
            player->AddClip(clipAt(3), "under")->SetLayer(-1);
            player->Play("low");
            if (c.isHighPlaying) {
                player->Play("high");
            }
            stagehand->isCuedByUpdate = isCuedByUpdate;
            stagehand->task = [&] { c.change(*player); };
            RunFrames(1);
            EXPECT_FLOAT_EQ(node->LocalPosition().x, c.isHighPlaying ? 5 : 1) << name;
            const float highTime = high->time;
            RunFrames(1);
            // An empty task shows that the change really ran; otherwise the cases that expect the
            // same x as before could pass without it.
            EXPECT_FALSE(stagehand->task) << name;
            EXPECT_FLOAT_EQ(node->LocalPosition().x, c.x) << name;
            EXPECT_EQ(high->time > highTime, c.isHighMovedOn) << name;
            std::vector<std::string> states;
            for (const Ref<ClipState>& state : player->States()) {
                states.push_back(state->name);
            }
            EXPECT_EQ(states, c.states) << name;
            node->DestroyNow();
        }
    }
}

TEST(ClipPlayer, AStateChangedWhileTheSampleWritesThePoseIsStoppedOrLeftAsTheFrameFindsIt) {
    // "open" shows a door, whose doorman then changes the player in the middle of the frame's sample, after the
    // states were walked: the frame's end still stops what it would stop and leaves alone what the player no
    // longer holds.
    struct Case {
        const char* name;
        std::function<void(ClipPlayer&)> change;
        bool isBackEnabled;
        bool isEndingEnabled;
    };
    const Case cases[] = {
        // Played backwards from its start, it is at its end at once: stopped in that frame, never posed.
        {"a clip played backwards from its start", [](ClipPlayer& player) { player.Play("back"); }, false, false},
        // Removed in the frame that it ends, it is no longer the player's to stop or rewind.
        {"a clip removed in the frame it ends", [](ClipPlayer& player) { player.RemoveClip("ending"); }, false, true},
    };
    for (const Case& c : cases) {
        const Handle<Node> node = Node::Create("Node");
        const Handle<Node> door = Node::Create("Door", node);
        // Hidden before the Doorman is added, so that OnEnable waits until the clip's "active"
        // track shows the door.
        door->SetActive(false);
        const Handle<Doorman> doorman = door->AddComponent<Doorman>();
        const Handle<ClipPlayer> player = node->AddComponent<ClipPlayer>();
        const auto open = MakeRef<AnimationClip>();
        open->tracks = {{"Door", "active", Curve::Linear(0, 1, 1, 1)}, {"", "position.x", Curve::Linear(0, 1, 1, 1)}};
        open->wrapMode = WrapMode::Loop;
        player->AddClip(open, "open");
        const Ref<ClipState> back = player->AddClip(MakeClip("position.x", 7, 7, WrapMode::Once), "back");
        back->SetLayer(1);
        // At speed -1 from time 0 the clock falls below the start at once, so this clip, played
        // once, is over in its first frame, and its 7 must not reach x.
        back->speed = -1;
        // Moves y alone, so it does not compete for the x checked below.
        const Ref<ClipState> ending = player->AddClip(MakeClip("position.y", 0, 1, WrapMode::Once), "ending");
        ending->SetLayer(2);
        player->Play("open");
        player->Play("ending");
        // Set to its end, so that the very next step takes it past and the frame has a clip to
        // stop.
        ending->time = ending->Length();
        doorman->task = [&] { c.change(*player); };
        RunFrames(1);
        EXPECT_TRUE(door->IsActiveSelf()) << c.name;
        EXPECT_FALSE(doorman->task) << c.name;
        EXPECT_EQ(back->IsEnabled(), c.isBackEnabled) << c.name;
        EXPECT_EQ(ending->IsEnabled(), c.isEndingEnabled) << c.name;
        // A stopped clip is rewound, so its time no longer lies past the end; a removed one keeps
        // its time and stays enabled.
        EXPECT_EQ(ending->time > ending->Length(), c.isEndingEnabled) << c.name;
        RunFrames(1);
        EXPECT_FLOAT_EQ(node->LocalPosition().x, 1) << c.name;
        node->DestroyNow();
    }
}
