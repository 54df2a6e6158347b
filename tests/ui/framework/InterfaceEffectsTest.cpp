/*
 * Checks the effects that animate interface nodes: keyed timelines, blinking, cross-fading,
 * scrolling strips, tweened moves and soft masks. Most tests set a component up by Field or its
 * setters, run a known stretch of time and compare the result with a value worked out from speed
 * and duration. The mask test draws a screen and reads pixels instead. Tests that loop over
 * settings reset the world in each pass, so that clocks and nodes start afresh.
 */
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/Drawing.h"
#include "support/Fields.h"
#include "support/Interface.h"
#include "support/WorldTest.h"
#include "ui/framework/effects/AeUILayer.h"
#include "ui/framework/effects/Blink.h"
#include "ui/framework/effects/SoftMask.h"
#include "ui/framework/effects/SwitchFade.h"
#include "ui/framework/tween/TweenWrapper.h"
#include "ui/framework/tween/UIScrollAnim.h"

namespace {

using TimeLine = AeUILayer::TimeLine;
using enum AeUIAnim::eInterpolation;

TEST(AeUIAnim, EasesBetweenKeysAndHoldsBeyondThem) {
    // The curve is shaped by the earlier key's outgoing side and the later key's incoming side. At
    // t = 0.25, two Bezier sides give 3t² - 2t³ = 0.15625, Bezier out alone gives t² = 0.0625, and
    // Bezier in alone gives 1 - (1 - t)² = 0.4375, each times 100. The first row spells out its
    // tuple because the list's element type is deduced from it.
    for (const auto& [out, in, value] : {std::tuple(Linear, Linear, 25.0f),
                                         {Bezier, Bezier, 15.625f},
                                         {Linear, Bezier, 43.75f},
                                         {Bezier, Linear, 6.25f}}) {
        const TimeLine line{.m_Keys = {{0, {0}, Linear, out}, {1, {100}, in, Linear}}};
        EXPECT_EQ(line.GetValues(0.25f), std::vector{value});
        EXPECT_EQ(line.GetValues(-1), std::vector{0.0f});
        EXPECT_EQ(line.GetValues(2), std::vector{100.0f});
    }
    // Keys with unlike counts of values mix those that both have; the earlier key's count decides.
    EXPECT_EQ(TimeLine::LerpKey(0.25f, {0, {0, 10}, Linear, Linear}, {1, {100}, Linear, Linear}),
              (std::vector{25.0f, 10.0f}));
    // Here the later key's 50 has no partner and is dropped, whereas above the earlier key's
    // unmatched 10 was kept unmixed.
    EXPECT_EQ(TimeLine::LerpKey(0.25f, {0, {0}, Linear, Linear}, {1, {100, 50}, Linear, Linear}), std::vector{25.0f});
}

TEST(AeUIAnim, ShowsItsLayersOnlyWhilePlaying) {
    const auto anim = Node::Create("Anim")->AddComponent<AeUIAnim>();
    const auto image = MakeBox(anim->GetNode(), {});
    const Handle<Node> node = image->GetNode();
    const auto layer = node->AddComponent<AeUILayer>();
    layer->SetImage(image);
    layer->SetTimeLine({TimeLine::eType::Position, {{9, {0, 0}, Linear, Linear}}});
    // A second line of the same type takes the place of the first; with the old key at 9 the layer
    // would stay at (0, 0).
    layer->SetTimeLine({TimeLine::eType::Position, {{0, {10, 20}, Linear, Linear}}});
    layer->SetTimeLine({TimeLine::eType::Rotate, {{0, {90}, Linear, Linear}}});
    layer->SetTimeLine({TimeLine::eType::Opacity, {{0.49f, {50}, Linear, Linear}}});
    RunFrames();
    EXPECT_FALSE(node->IsActiveSelf());

    anim->Play();
    // At thirty frames a second, 14 frames are 0.467 s, just short of the last key at 0.49 s. The
    // next frame reaches 0.5 s, which ends the play and hides the layer.
    RunFrames(14);
    EXPECT_TRUE(node->IsActiveSelf());
    // Timeline y counts downwards and rotation runs clockwise: 20 becomes -20, and a turn of 90
    // degrees points the node's up to the right.
    EXPECT_TRUE(IsNear(node->AnchoredPosition(), {10, -20}));
    EXPECT_TRUE(IsNear(node->Up(), Vector3::Right()));
    EXPECT_EQ(image->GetColor(), Color(1, 1, 1, 0.5f));
    RunFrames();
    EXPECT_FALSE(anim->IsPlaying() || node->IsActiveSelf());
}

TEST(Blink, PulsesFromTheRecordedLookAndGivesItBack) {
    const auto image = MakeBox({}, {}, Color::Black());
    const auto color = image->GetNode()->AddComponent<BlinkColor>();
    Field<Handle<Graphic>>(*color, "m_TargetGraphic") = image;
    Field<float>(*color, "m_Speed") = PI / 2;
    const auto group = image->GetNode()->AddComponent<CanvasGroup>();
    const auto fade = image->GetNode()->AddComponent<BlinkCanvasGroup>();
    Field<float>(*fade, "m_MinValue") = 0.2f;
    Field<float>(*fade, "m_Speed") = 3 * PI / 2;
    color->Reset();

    // Thirty frames make one second. The colour's phase is then pi / 2, where the sine is 1 and
    // the look is fully white; the fade's is 3 pi / 2, where the sine is -1 and alpha is at its
    // minimum.
    RunFrames(30);
    EXPECT_NEAR(image->GetColor().r, 1, 1e-3f);
    EXPECT_NEAR(group->Alpha(), 0.2f, 1e-3f);
    // Reset gives the recorded black back at once, as no frame runs before the check, while the
    // alpha is read a frame after Stop.
    color->Reset();
    fade->Stop();
    EXPECT_EQ(image->GetColor(), Color::Black());
    RunFrames();
    EXPECT_EQ(group->Alpha(), 1);
}

TEST(Blink, BlendsTheAlphaAsItBlendsTheColour) {
    const auto image = MakeBox({}, {}, {0, 0, 0, 0.2f});
    const auto color = image->GetNode()->AddComponent<BlinkColor>();
    Field<Handle<Graphic>>(*color, "m_TargetGraphic") = image;
    Field<bool>(*color, "m_Sync") = false;
    RunFrames();
    // With its own clock set back to zero, the blink stands midway: black and white meet at 0.5,
    // and an alpha of 0.2 meets 1 at 0.6.
    color->Reset();
    // At the clock's start, halfway between the two looks in every channel.
    color->ForceUpdate(false);
    EXPECT_TRUE(IsNear(image->GetColor(), Color(0.5f, 0.5f, 0.5f, 0.6f)));
}

TEST(SwitchFade, TakesTurnsOnItsOwnClockOrTheScenes) {
    for (const bool sync : {true, false}) {
        World::Reset();
        const auto fade = Node::Create("Fade")->AddComponent<SwitchFade>();
        Field<bool>(*fade, "m_Sync") = sync;
        std::vector<Handle<CanvasGroup>> targets(3);
        // The generator runs once per element, so the three handles lead to three separate nodes.
        // Filling the vector with one handle would make the targets share a node.
        std::ranges::generate(targets, [] { return Node::Create("Target")->AddComponent<CanvasGroup>(); });
        fade->SetTarget(targets);
        // After 2.5 s the turn has passed to the second target; the first has faded out and been
        // switched off.
        RunSeconds(2.5f);
        EXPECT_EQ(targets[1]->Alpha(), 1);
        EXPECT_LT(targets[0]->Alpha(), 0.2f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(targets[i]->GetNode()->IsActiveSelf(), i == 1);
        }
    }
}

TEST(SwitchFade, ATargetListTooShortForItsPlaceStartsOverFromItsFirst) {
    const auto fade = Node::Create("Fade")->AddComponent<SwitchFade>();
    Field<bool>(*fade, "m_Sync") = false;
    std::vector<Handle<CanvasGroup>> targets(3);
    std::ranges::generate(targets, [] { return Node::Create("Target")->AddComponent<CanvasGroup>(); });
    fade->SetTarget(targets);
    RunSeconds(4.5f);
    ASSERT_TRUE(targets[2]->GetNode()->IsActiveSelf());

    // The third target is showing when the list shrinks to two, so its index no longer exists.
    // SetTarget has to return to the first and apply the look itself, since no frame follows.
    targets.pop_back();
    fade->SetTarget(targets);
    EXPECT_TRUE(targets[0]->GetNode()->IsActiveSelf());
    EXPECT_EQ(targets[0]->Alpha(), 1);
    EXPECT_FALSE(targets[1]->GetNode()->IsActiveSelf());
}

TEST(UIScrollAnim, AStripGivenNoTimeToCrossItsWidthStandsStill) {
    // A strip 100 wide that takes 2 s to cross its width moves 50 in one second. Zero and negative
    // durations must leave it in place.
    for (const auto& [duration, moved] : {std::pair(2.0f, 50.0f), {0.0f, 0.0f}, {-1.0f, 0.0f}}) {
        World::Reset();
        const Handle<Node> strip = MakeRect(MakeCanvas()->GetNode(), {10, 0, 100, 20});
        const Vector2 start = strip->AnchoredPosition();
        Field<float>(*strip->AddComponent<UIScrollAnim>(), "m_Duration") = duration;
        RunSeconds(1);
        EXPECT_TRUE(IsNear(strip->AnchoredPosition(), start + Vector2(moved, 0), 1)) << duration;
    }
}

TEST(UIScrollAnim, AStripJumpsBackAfterEachWidthAndRunsLeftWhenReversed) {
    for (const auto& [reverse, moved] : {std::pair(false, 25.0f), {true, -25.0f}}) {
        World::Reset();
        const Handle<Node> strip = MakeRect(MakeCanvas()->GetNode(), {10, 0, 100, 20});
        const Vector2 start = strip->AnchoredPosition();
        const auto scroll = strip->AddComponent<UIScrollAnim>();
        Field<float>(*scroll, "m_Duration") = 2;
        Field<bool>(*scroll, "m_Reverse") = reverse;
        // At 50 units a second the strip is 95 out after 1.9 s. By 2.5 s it has covered 125, which
        // less one width of 100 leaves 25, to the left when reversed.
        RunSeconds(1.9f);
        EXPECT_GT(std::abs(strip->AnchoredPosition().x - start.x), 90) << reverse;
        // A quarter of the way into its second crossing.
        RunSeconds(0.6f);
        EXPECT_TRUE(IsNear(strip->AnchoredPosition(), start + Vector2(moved, 0), 1)) << reverse;
    }
}

TEST(TweenWrapper, ALocalMoveGoesByItsOffsetFromWhereTheTargetStandsWhateverItsAnchors) {
    const Handle<Node> parent = MakeRect(MakeCanvas()->GetNode(), {0, 0, 200, 100}, "Parent");
    // The parent's pivot is its centre, 100 and 50 units from the corner where the target is
    // anchored. Local and anchored positions differ by that much, so taking one for the other
    // would throw the target far off.
    parent->SetPivot({0.5f, 0.5f});
    // Anchored at the parent's lower left corner, 20 and 30 units in.
    const Handle<Node> target = MakeRect(parent, {20, 30, 10, 10}, "Target");
    target->SetPivot({0, 0});
    const Vector2 start = target->AnchoredPosition();
    const auto wrapper = target->AddComponent<TweenLocalMoveAddWrapper>();
    TweenWrapperPlayArgument argument(target);
    argument.AddXParameter(10).AddYParameter(5);
    argument.time = 0.5f;
    bool ended = false;
    // The callback writes to a local by reference, so the tween has to finish inside this test; 1
    // s is ample for a move of 0.5 s.
    argument.oncompletecallback = Unowned([&] { ended = true; });
    wrapper->Play(argument);
    EXPECT_TRUE(wrapper->IsPlaying());
    RunSeconds(1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(wrapper->IsPlaying());
    EXPECT_TRUE(IsNear(target->AnchoredPosition(), start + Vector2(10, 5), 0.01f));
}

TEST(SoftMask, FadesImagesAndTextsByTheMasksAlpha) {
    Screen::SetSize(200, 100);
    const Handle<Node> root = MakeCanvas()->GetNode();
    MakeBox(root, {0, 0, 200, 100}, Color::Black());
    // The mask spans x from 80 to 120. Its two texels split it at 100 into a half with alpha 1 and
    // a half with alpha 0.5, and point filtering keeps that step sharp. The mask's own colour is
    // clear, so it adds nothing to the picture.
    const auto alpha = MakeRef<Texture>(2, 1);
    alpha->SetFilterMode(FilterMode::Point);
    alpha->SetPixel(0, 0, Color::White());
    alpha->SetPixel(1, 0, {1, 1, 1, 0.5f});
    const auto mask = MakeBox(root, {80, 0, 40, 100}, Color::Clear());
    mask->SetSprite(MakeRef<Sprite>(alpha));
    const auto image = MakeBox(mask->GetNode(), {-70, 0, 160, 10});
    const auto text = MakeRect(mask->GetNode(), {-80, 10, 200, 100})->AddComponent<Text>();
    text->SetFontSize(100);
    text->SetText("■");
    const auto parent = mask->GetNode()->AddComponent<SoftMaskParent>();
    RunFrames();

    const auto screen = Graphics::Screenshot();
    // Row 5 crosses the image and row 60 the text. The columns lie 3 pixels outside and inside the
    // mask's edges, and over black the red channel reads directly as the alpha let through.
    for (const int y : {5, 60}) {
        for (const auto& [x, shown] : {std::pair(77, 0.0f), {83, 1.0f}, {117, 0.5f}, {123, 0.0f}}) {
            EXPECT_NEAR(screen->GetPixel(x, y).r, shown, 0.02f) << x << ", " << y;
        }
    }
    parent->RemoveChild(image->GetComponent<SoftMask>());
    parent->RemoveChild(text->GetComponent<SoftMask>());
    RunFrames();
    EXPECT_EQ(Graphics::Screenshot()->GetPixel(77, 5).r, 1);
    EXPECT_EQ(Graphics::Screenshot()->GetPixel(77, 60).r, 1) << "a text gives its mask material back too";
}

TEST(SoftMask, AParentMasksItsHiddenImagesButNotItsHiddenTexts) {
    const Handle<Node> root = MakeCanvas()->GetNode();
    const auto mask = MakeBox(root, {0, 0, 40, 40});
    const auto image = MakeBox(mask->GetNode(), {0, 0, 10, 10});
    const auto text = MakeRect(mask->GetNode(), {0, 0, 10, 10})->AddComponent<Text>();
    const auto shown = MakeRect(mask->GetNode(), {0, 0, 10, 10})->AddComponent<Text>();
    // Both are hidden before the parent component exists, so it meets them already inactive. The
    // image still gets a mask and the text doesn't; the shown text proves that texts are handled
    // at all.
    image->GetNode()->SetActive(false);
    text->GetNode()->SetActive(false);
    mask->GetNode()->AddComponent<SoftMaskParent>();
    RunFrames();
    EXPECT_TRUE(image->GetComponent<SoftMask>());
    EXPECT_FALSE(text->GetComponent<SoftMask>());
    EXPECT_TRUE(shown->GetComponent<SoftMask>());
    EXPECT_FALSE(mask->GetComponent<SoftMask>()) << "the mask itself";
}

} // namespace
