/*
 * Steps the small timed actions that animate room pieces and characters, first inside the package
 * that owns them and then one kind at a time. An action advances by the current frame's length on
 * each PartsUpdate and returns false once it has finished, which is when the package drops it. The
 * tests set the frame length through Step and call the update themselves; those with a real voice
 * or the lift marker run whole frames instead, since other parts of the game must move as well.
 */
#include "assets/sound/VoiceController.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/core/Time.h"
#include "room/chara/IRoomCharaHud.h"
#include "room/parts/RoomObjectPickMatch.h"
#include "room/parts/RoomPartsActionPakage.h"
#include "room/parts/RoomPartsActions.h"
#include "support/ServedGame.h"
#include "support/WorldTest.h"

namespace {

/// Ends after a number of frames.
class Frames : public IRoomPartsAction {
public:
    explicit Frames(int frames) : m_Frames(frames) {}
    // Counts down before it answers, so Frames(1) ends on its first update and Frames(3) survives
    // two.
    bool PartsUpdate() override { return --m_Frames > 0; }
    int m_Frames;
};
class OtherFrames : public Frames {
public:
    using Frames::Frames;
};

/// One frame of that length; frames are capped at a third of a second.
void Step(float seconds) {
    Time::Advance(seconds);
}

TEST(RoomPartsPackage, OneActionOfAClassRunsAtATimeBindingsAsideUpToEight) {
    RoomPartsActionPakage package;
    package.EntryAction(std::make_unique<Frames>(5), 7);
    package.EntryAction(std::make_unique<Frames>(9), 8);
    ASSERT_EQ(package.Num(), 1);
    // The later entry replaces the running one of its class, so 9 remains, not 5.
    EXPECT_EQ(package.GetAction<Frames>()->m_Frames, 9);
    EXPECT_EQ(package.GetAction(8u), nullptr); // the replacement keeps no id
    EXPECT_EQ(package.GetAction<OtherFrames>(), nullptr);

    const auto node = Node::Create("Seat");
    // Bindings do not replace each other. With the Frames action already in, ids 100 to 106 fill
    // the eight places, and 107 and 108 are turned away.
    for (int i = 0; i < 9; ++i) {
        package.EntryAction(std::make_unique<RoomPartsBind>(node, Node::Create("Sitter")), 100 + i);
    }
    EXPECT_EQ(package.Num(), 8);
    EXPECT_NE(package.GetAction(106u), nullptr);
    EXPECT_EQ(package.GetAction(107u), nullptr);
    package.EntryAction(std::make_unique<OtherFrames>(1), 1);
    // A full package also refuses a class it does not hold yet.
    EXPECT_EQ(package.GetAction<OtherFrames>(), nullptr);
}

TEST(RoomPartsPackage, FinishedActionsLeaveAndTheOthersKeepTheirOrder) {
    RoomPartsActionPakage package;
    package.EntryAction(std::make_unique<Frames>(3), 1);
    package.EntryAction(std::make_unique<OtherFrames>(1), 2);
    package.EntryAction(std::make_unique<RoomPartsBind>(Node::Create("A"), Node::Create("B")), 3);
    package.PakageUpdate();
    // One update leaves the first action two frames, ends the second and keeps the binding, which
    // moves up to index 1.
    ASSERT_EQ(package.Num(), 2);
    EXPECT_EQ(package.At(0)->m_UID, 1u);
    EXPECT_EQ(package.At(1)->m_UID, 3u);
    package.CancelAction();
    EXPECT_EQ(package.Num(), 0);
    package.EntryAction(std::make_unique<Frames>(3), 1);
    package.Release();
    package.EntryAction(std::make_unique<Frames>(3), 1);
    // Release shuts the package for good: it is emptied, and later entries are not taken.
    EXPECT_EQ(package.Num(), 0);
}

TEST(RoomPartsKinds, TheTweenRunsToItsEndColourAndBack) {
    RoomPartsTweenColor tween({}, Color::White(), Color(0.5f, 0.5f, 0.5f), 0.6f);
    for (int i = 0; i < 6; ++i) {
        Step(0.1f);
        tween.PartsUpdate();
    }
    EXPECT_EQ(tween.Step(), 1);
    EXPECT_NEAR(tween.Time(), 0.6f, 1e-4f);
    for (int i = 0; i < 5; ++i) {
        Step(0.1f);
        tween.PartsUpdate();
    }
    Step(0.11f);
    tween.PartsUpdate();
    // A leg lasts 0.6 s. Since the start 1.21 s have passed, two legs and 0.01 s, so the overshoot
    // is carried into the next leg instead of being lost.
    EXPECT_EQ(tween.Step(), 2);
    EXPECT_NEAR(tween.Time(), 0.01f, 1e-4f);
    Step(0.29f);
    tween.PartsUpdate();
    tween.ChangeColor(Color::White(), Color(0.7f, 0.1f, 0.1f));
    EXPECT_NEAR(tween.Time(), 0.3f, 1e-4f);
    // The clock stands at 0.3 of 0.6, so 0.3 s remain: the first 0.2 s keep the tween alive and
    // the second end it.
    tween.SetEndStep();
    Step(0.2f);
    EXPECT_TRUE(tween.PartsUpdate());
    Step(0.2f);
    EXPECT_FALSE(tween.PartsUpdate());
}

TEST(RoomPartsKinds, MovesAndBouncesEndExactlyOnTheirTargets) {
    const auto node = Node::Create("Piece");
    RoomPartsMove lift(node, {}, {0, 0.1f, 0}, 0.12f, RoomPartsMove::ePathType::LocalLinear);
    Step(0.06f);
    EXPECT_TRUE(lift.PartsUpdate());
    EXPECT_TRUE(IsNear(node->LocalPosition(), {0, 0.05f, 0}));
    Step(0.1f);
    EXPECT_FALSE(lift.PartsUpdate());
    // 0.16 s is past the 0.12 s duration, and the position is the target itself, compared exactly,
    // not a point beyond it.
    EXPECT_EQ(node->LocalPosition(), Vector3(0, 0.1f, 0));

    RoomPartsMove curve(node, {}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 0.5f);
    Step(0.25f);
    curve.PartsUpdate();
    // The four points form a cubic Bezier curve. At half time the weights are 1, 3, 3, 1 over 8,
    // which gives x = (3 + 1) / 8 = 0.5 and y = (3 + 3) / 8 = 0.75.
    EXPECT_TRUE(IsNear(node->Position(), {0.5f, 0.75f, 0}));

    RoomPartsMove stray(node, {}, {1, 0, 0}, 0.1f, RoomPartsMove::ePathType(7));
    Step(1);
    // A path type without a case never reports its end, even with its 0.1 s long gone.
    EXPECT_TRUE(stray.PartsUpdate());

    RoomPartsBoundScale bounce(node, {1, 1, 1}, {1.2f, 1.2f, 1.2f}, 0.15f);
    Step(0.075f);
    bounce.PartsUpdate();
    // The larger scale is reached at half the duration; the second half leads back to the first
    // scale.
    EXPECT_TRUE(IsNear(node->LocalScale(), {1.2f, 1.2f, 1.2f}));
    Step(0.1f);
    EXPECT_FALSE(bounce.PartsUpdate());
    EXPECT_EQ(node->LocalScale(), Vector3(1, 1, 1));
}

TEST(RoomPartsKinds, ABindingFollowsThenReturnsToWhereItBegan) {
    const auto seat = Node::Create("Seat");
    const auto sitter = Node::Create("Sitter");
    sitter->SetPosition({3, 0, 0});
    seat->SetPosition({1, 1, 0});
    RoomPartsBind bind(seat, sitter, true);
    EXPECT_EQ(sitter->LocalScale(), Vector3(-1, 1, 1));
    Step(0.1f);
    EXPECT_TRUE(bind.PartsUpdate());
    // The default offset puts the sitter 0.1 lower in z than the seat; SetOffsetAnime below
    // replaces it, which is why z is 0 from then on.
    EXPECT_TRUE(IsNear(sitter->Position(), {1, 1, -0.1f}));
    bind.SetOffsetAnime({}, {0, 1, 0}, 0.5f);
    Step(0.25f);
    bind.PartsUpdate();
    EXPECT_TRUE(IsNear(sitter->Position(), {1, 1.5f, 0}));
    bind.ReverseOffsetAnime(0.5f);
    Step(0.25f);
    bind.PartsUpdate();
    // The way back starts from the full offset, (1, 2, 0), not from the point reached so far.
    // Halfway to the starting place (3, 0, 0) is (2, 1, 0).
    EXPECT_TRUE(IsNear(sitter->Position(), {2, 1, 0}));
    Step(0.3f);
    EXPECT_FALSE(bind.PartsUpdate());
    EXPECT_TRUE(IsNear(sitter->Position(), {3, 0, 0}));
}

class Hud : public Tracked, public IRoomCharaHud {
public:
    void CloseTweet() override { ++closed; }
    Handle<IRoomCharaHud> Link() { return {this, GetLifeline()}; }
    int closed = 0;
};

TEST(RoomPartsKinds, ABubbleWithoutAVoiceClosesAtItsTime) {
    Hud hud;
    RoomPartsPopUp popup(hud.Link(), 10, -1);
    // The frame length stays 0.3 until time is advanced again, so each update below counts 0.3 s:
    // 33 make 9.9 s and the 34th passes 10.
    Step(0.3f);
    for (int i = 0; i < 33; ++i) { // 9.9 s
        popup.PartsUpdate();
    }
    EXPECT_EQ(hud.closed, 0);
    popup.PartsUpdate();
    EXPECT_EQ(hud.closed, 1);
    EXPECT_FALSE(popup.m_Active);
    // Cancelling a bubble that has already closed must not close it a second time.
    popup.PartsCancel();
    EXPECT_EQ(hud.closed, 1);
}

class RoomPartsVoice : public ServedGame {
protected:
    /// A line of the shipped voices, already sounding.
    int Speak() {
        const int voice = game.VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_003, "voice_215");
        EXPECT_TRUE(RunUntil([&] { return game.VoiceCtrl()->IsPlaying(voice); }, 30)) << "the line plays";
        return voice;
    }
};

TEST_F(RoomPartsVoice, ABubbleWithAVoiceClosesAMomentAfterItOrWithALineThatOutlastsIt) {
    constexpr float FRAME = 1.0f / 30;
    const struct Case {
        float bubble;
        float afterLine;
    } cases[] = {{10, 0.75f}, {0.1f, 0}};
    for (const Case& c : cases) {
        Hud hud;
        const int voice = Speak();
        RoomPartsPopUp popup(hud.Link(), c.bubble, voice);
        float lineEnded = -1;
        float closed = -1;
        for (float t = FRAME; closed < 0 && t < 20; t += FRAME) {
            // A whole frame is run because the voice has to play on; advancing the clock alone
            // would not be enough to see it end.
            World::RunFrame(FRAME);
            popup.PartsUpdate();
            if (lineEnded < 0 && !game.VoiceCtrl()->IsPlaying(voice)) {
                lineEnded = t;
            }
            if (hud.closed > 0) {
                closed = t;
            }
        }
        ASSERT_GT(lineEnded, 0);
        // The line ends well within the long bubble, and after the short one.
        ASSERT_TRUE(c.bubble > 1 ? lineEnded < c.bubble - 0.75f : lineEnded > c.bubble) << lineEnded << " s";
        // Both moments are seen at frame ends only, so the gap may be off by about a frame.
        EXPECT_NEAR(closed - lineEnded, c.afterLine, 1.5f * FRAME) << "a bubble of " << c.bubble << " s";
        EXPECT_FALSE(popup.m_Active);
    }

    // Taken away while it speaks, the bubble closes and its line stops.
    Hud hud;
    const int voice = Speak();
    RoomPartsPopUp popup(hud.Link(), 10, voice);
    World::RunFrame(FRAME);
    EXPECT_TRUE(popup.PartsUpdate());
    popup.PartsCancel();
    EXPECT_EQ(hud.closed, 1);
    EXPECT_FALSE(game.VoiceCtrl()->IsPlaying(voice));
}

TEST(RoomPartsKinds, TheLiftMarkerFadesAwayAndRemovesItself) {
    const auto node = Node::Create("PickMatch");
    const auto match = node->AddComponent<RoomObjectPickMatch>();
    // The rise on leaving follows this curve, so it must be set before Disappear; here it climbs
    // by 0.3.
    match->m_curveDisappaerMoveY = Curve::Linear(0, 0, 0.3f, 0.3f);
    match->Appear();
    EXPECT_EQ(match->State(), RoomObjectPickMatch::eState::Appaer);
    RunSeconds(0.4f);
    EXPECT_EQ(match->State(), RoomObjectPickMatch::eState::None);
    match->Disappear();
    RunFrames(3);
    EXPECT_GT(node->LocalPosition().y, 0);
    RunSeconds(0.4f);
    // The marker destroys its own node when the fade is over, which empties the handle.
    EXPECT_FALSE(node);
}

} // namespace
