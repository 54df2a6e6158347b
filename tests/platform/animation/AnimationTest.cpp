#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"

namespace {

class Lamp : public Component {
    COMPONENT(Lamp, Component);

public:
    void Blink(int times) { blinks += times; }

    Color tint;
    int blinks = 0;
};
FIELDS(Lamp, tint);
METHODS(Lamp, Blink);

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
            ASSERT_NEAR(ApplyEase(Ease(ease), step / 1000.0f), ApplyEase(Ease(ease), (step + 1) / 1000.0f), 0.05f)
                << EnumName(Ease(ease));
        }
    }
}

TEST(Tween, MovesBySpeedAfterItsDelayAndANewMoveReplacesIt) {
    const Handle<Node> node = Node::Create("Node");
    node->SetLocalPosition({0, 5, 0});
    Tween::MoveTo(node, TweenAxes{.x = 60}, {.speed = 30, .delay = 1, .onComplete = Unowned([] { FAIL(); })});
    RunSeconds(2);
    EXPECT_TRUE(IsNear(node->LocalPosition(), {30, 5, 0}, 0.01f));
    Tween::MoveBy(node, {0, 10, 0}, {.time = 0.5f, .loop = TweenLoop::PingPong});
    RunSeconds(2.5f);
    EXPECT_TRUE(IsNear(node->LocalPosition(), {31, 15, 0}, 0.01f));
}

TEST(Tween, TimeZeroCompletesAndACompletionMayStopTheRest) {
    const Handle<Node> node = Node::Create("Node");
    float value = -1;
    Time::SetScale(0);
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
    player->AddClip(MakeClip("position.x", 0, 4, WrapMode::Once), "top")->layer = 1;
    player->Play("left");
    player->CrossFade("right", 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(node->LocalPosition().x, 15, 0.01f);
    player->Play("top");
    RunSeconds(0.6f);
    EXPECT_NEAR(node->LocalPosition().x, 2.4f, 0.01f);
    EXPECT_FALSE(player->IsPlaying("left"));
    RunSeconds(0.6f);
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
    EXPECT_EQ(lamp->blinks, 23);
    state->speed = -1;
    RunSeconds(1);
    EXPECT_EQ(lamp->blinks, 34);
    state->speed = 0;
    state->time = 0.25f;
    player->Sample();
    EXPECT_FLOAT_EQ(lamp->tint.a, 0.25f);
}
