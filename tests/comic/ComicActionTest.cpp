/*
 * Checks that a keyed animation is a plain function of time: keys go into an action, and a
 * property's value or shake offset is then read back for any second asked for. The early tests
 * cover the curves between keys, the order of keys and the defaults used before a first key. The
 * later ones cover elements with too many values and shakes, and the last puts position, rotation,
 * scale and shake together on a real node.
 */
#include "comic/stage/ComicAction.h"
#include "platform/core/Random.h"
#include "support/WorldTest.h"

namespace {

using Type = eComicActionElementType;
using Curve = eComicActionCurveType;

ActionElement Element(Type type, std::vector<float> values) {
    return {type, std::move(values)};
}

TEST(ComicActionTest, CurvesShapeTheWayBetweenKeys) {
    struct Case {
        Curve curve;
        float half;
    };
    // The way to the first key starts from the default (0, 0) at second 0. Halfway, ease-in has
    // covered 0.5 * 0.5 = 0.25 of it and ease-out 1 - 0.25 = 0.75. None holds the start value
    // until the key's own time.
    for (const auto& [curve, half] : {Case{Curve::Linear, 50}, Case{Curve::EaseIn, 25}, Case{Curve::EaseOut, 75},
                                      Case{Curve::EaseInOut, 50}, Case{Curve::None, 0}}) {
        ComicAction action;
        action.AddKey(1, curve, Element(Type::Position, {100, -100}));
        EXPECT_NEAR(action.GetCalcedElement(Type::Position, 0.5f).ToPosition().x, half, 1e-3f) << ToInt(curve);
        EXPECT_NEAR(action.GetCalcedElement(Type::Position, 0.5f).ToPosition().y, -half, 1e-3f) << ToInt(curve);
        // On its own second a key's value is exact for each curve, and it holds after the last
        // key.
        EXPECT_EQ(action.GetCalcedElement(Type::Position, 1).ToPosition(), Vector2(100, -100)) << ToInt(curve);
        EXPECT_EQ(action.GetCalcedElement(Type::Position, 3).ToPosition(), Vector2(100, -100)) << ToInt(curve);
    }
}

TEST(ComicActionTest, EachPropertyStartsFromItsDefaultAndKeysStayInTimeOrder) {
    ComicAction action;
    action.AddKey(2, Curve::Linear, Element(Type::Rotate, {90}));
    action.AddKey(1, Curve::Linear, Element(Type::Rotate, {30}));
    // Of two keys at one time, the later in the table holds from then on.
    action.AddKey(1, Curve::None, Element(Type::Rotate, {60}));
    // The keys were added out of order but play by time. Half a second lies between the default 0
    // and the first key's 30, so 15; from second 1 the 60 holds, and 1.5 is midway from 60 to 90,
    // so 75.
    EXPECT_FLOAT_EQ(action.GetCalcedElement(Type::Rotate, 0.5f).ToRotate(), 15);
    EXPECT_FLOAT_EQ(action.GetCalcedElement(Type::Rotate, 1).ToRotate(), 60);
    EXPECT_FLOAT_EQ(action.GetCalcedElement(Type::Rotate, 1.5f).ToRotate(), 75);
    EXPECT_FLOAT_EQ(action.GetMaxSec(), 2);

    // Rotation keys leave the other properties at their own defaults, which for scale and colour
    // are not zero.
    EXPECT_EQ(action.GetCalcedElement(Type::Scale, 1).ToScale(), Vector3(1, 1, 1));
    EXPECT_EQ(action.GetCalcedElement(Type::Color, 1).ToColor(), Color::White());
    EXPECT_EQ(action.GetCalcedElement(Type::Position, 1).ToPosition(), Vector2());
}

TEST(ComicActionTest, ValuesBeyondWhatThePropertyHasAreLeftOut) {
    const ActionElement lerped =
        ActionElement::Lerp(Element(Type::Rotate, {0, 5, 5}), Element(Type::Rotate, {10}), 0.5f);
    // Only the first value counts for a rotation: 0 to 10 at half gives 5. The surplus 5s are
    // dropped, so argument 1 reads as 0, not 5 or 2.5.
    EXPECT_FLOAT_EQ(lerped.ToRotate(), 5);
    EXPECT_FLOAT_EQ(lerped.Arg(1), 0);

    ActionElement color;
    color.SetupColor(1, 0.5f, 0, 1);
    // Colours go in and come out as 0 to 1 but are kept as 0 to 255, unrounded: 0.5 becomes 127.5.
    EXPECT_FLOAT_EQ(color.Arg(1), 127.5f);
    EXPECT_NEAR(color.ToColor().g, 0.5f, 1e-6f);
}

TEST(ComicActionTest, AShakeHoldsWithinACycleRepeatsOnEveryPlayAndLeavesTheRandomSourceAlone) {
    ComicAction action;
    // The values are amplitude and cycle length in seconds, so 0.12 and 0.18 share the cycle from
    // 0.1 to 0.2, while 0.25 falls in the next.
    action.AddKey(0, Curve::None, Element(Type::ShakeX, {10, 0.1f}));
    Random::Seed(77);
    const Random::State before = Random::Save();
    const Vector2 first = action.GetShakeOffset(Type::ShakeX, 0.12f);
    EXPECT_EQ(Random::Save(), before);
    EXPECT_EQ(action.GetShakeOffset(Type::ShakeX, 0.18f), first) << "the same cycle";
    EXPECT_EQ(action.GetShakeOffset(Type::ShakeX, 0.12f), first) << "played again";
    EXPECT_EQ(first.y, 0);
    EXPECT_LE(std::abs(first.x), 10);
    EXPECT_NE(action.GetShakeOffset(Type::ShakeX, 0.25f), first) << "the next cycle";

    ComicAction round;
    round.AddKey(0, Curve::None, Element(Type::ShakeRandom, {10, 0.1f}));
    // This kind is bounded by the length of its offset, not by each axis; the extra 0.001 allows
    // for float rounding.
    EXPECT_LE(round.GetShakeOffset(Type::ShakeRandom, 0.3f).Length(), 10.001f);
}

TEST(ComicActionTest, AShakeWithoutCycleOrAmplitudeStandsStill) {
    // In turn: no cycle length, no amplitude, and no values at all.
    for (const std::vector<float>& values : {std::vector<float>{10, 0}, {0, 0.1f}, {}}) {
        ComicAction action;
        action.AddKey(0, Curve::None, Element(Type::ShakeY, values));
        EXPECT_EQ(action.GetShakeOffset(Type::ShakeY, 0.5f), Vector2());
    }
}

TEST(ComicActionTest, AppliedToANodeTheShakeAddsToThePosition) {
    ComicAction action;
    action.AddKey(0, Curve::None, Element(Type::Position, {30, 40}));
    action.AddKey(0, Curve::None, Element(Type::Rotate, {90}));
    action.AddKey(0, Curve::None, Element(Type::Scale, {2, 3}));
    action.AddKey(0, Curve::None, Element(Type::ShakeY, {5, 1}));
    const Handle<Node> node = Node::Create("Acted");
    action.ApplyToRectTransform(*node, 0.5f);
    // Asking again gives the very offset the node received, because a shake depends on the time
    // and not on earlier calls.
    const Vector2 shake = action.GetShakeOffset(Type::ShakeY, 0.5f);
    EXPECT_TRUE(IsNear(node->LocalPosition(), {30, 40 + shake.y, 0}));
    EXPECT_NEAR(node->LocalEulerAngles().z, 90, 1e-3f);
    // The key names only x and y, so z stays 1.
    EXPECT_EQ(node->LocalScale(), Vector3(2, 3, 1));
}

} // namespace
