/*
 * Checks the small core helpers one by one: maths, frame pace, text and path parsing, deep copies
 * and field accessors, trophies, pinch input, shaking and screen bars. CopiedLink is the
 * registered record that the copy and accessor tests act on. The trophy tests queue requests
 * before any sign-in, provide an account, then run frames until the last request is answered.
 * PinchTest feeds two fake fingers through InputTouch into a PinchEvent, and that order matters
 * because the gesture is read from the touches of the same update.
 */
#include "engine/core/Accessors.h"
#include "engine/core/CorvelUtility.h"
#include "engine/core/Extensions.h"
#include "engine/core/Frame.h"
#include "engine/core/Helper.h"
#include "engine/core/MathFunc.h"
#include "engine/core/PDBUtility.h"
#include "engine/core/PathUtility.h"
#include "engine/core/PinchEvent.h"
#include "engine/core/StableAspect.h"
#include "engine/core/TransformShaker.h"
#include "engine/core/account/CTrophyController.h"
#include "engine/core/account/IAcountController.h"
#include "engine/core/animation/AnimSettings.h"
#include "platform/core/Xml.h"
#include "platform/device/Files.h"
#include "platform/render/Camera.h"
#include "support/Finger.h"
#include "support/TestDevice.h"
#include "system/InputTouch.h"

using testing::ElementsAre;

// A record that can hold references to its own kind, so a test can build a graph with a shared
// child and a cycle.
struct CopiedLink {
    RECORD(CopiedLink);

    int number = 0;
    std::vector<Ref<CopiedLink>> links;
};
// The accessor lookups below go by the names registered here: "number" is found, while "numbers"
// is refused.
FIELDS(CopiedLink, number, links);

namespace {

TEST(MathFuncTest, RangesIncludeBothEnds) {
    std::set<int> seen;
    // Each range has two values, so a hundred draws miss an end only with a vanishing chance. The
    // second call passes its bounds in reverse, 5 before 4, and must still yield both.
    for (int i = 0; i < 100; ++i)
        seen.insert({MathFunc::RandomRange(0, 1), Helper::GetIRandom(5, 4), MathFunc::RandomRangeToOtherThread(8, 9)});
    EXPECT_THAT(seen, ElementsAre(0, 1, 4, 5, 8, 9));
}

TEST(MathFuncTest, OddInputsEndAndStayInBounds) {
    // Angles are brought into half a turn either way before the conversion: 540 - 360 = 180 gives
    // PI, and -190 + 360 = 170.
    EXPECT_FLOAT_EQ(MathFunc::DegToRad(540), PI);
    EXPECT_FLOAT_EQ(MathFunc::DegToRad(-190), 170 * DEG_TO_RAD);
    // At this size a float no longer changes when 360 is subtracted, so wrapping by repeated
    // subtraction would never end.
    EXPECT_LE(std::abs(MathFunc::DegToRad(1e30f)), PI);
    // A zero vector has no direction; the angle must come back as 0 and not as NaN.
    EXPECT_EQ(MathFunc::Angle(Vector2(), Vector2(1, 0)), 0);
    // The value climbs to 1 and turns back by the remaining 0.25, which leaves 0.75.
    EXPECT_FLOAT_EQ(MathFunc::PingPong(1.25f, 1), 0.75f);
    EXPECT_FALSE(Helper::CollisionDetectionByScreenRayScattering({}, {{}, {0, 0, 1}}, {{}, {1, 0, 0}}, 0, {}));

    // Filled with nines so that the zero expected in the unused last place can only come from the
    // call.
    std::array digits{9, 9, 9, 9};
    int count = 0;
    // Digits are stored from the ones upwards: 305 becomes 5, 0, 3, and the place left over is
    // cleared.
    MathFunc::CalcDigits(305, count, digits);
    EXPECT_THAT(digits, ElementsAre(5, 0, 3, 0));
    MathFunc::CalcDigits(123456, count, digits);
    // Six digits meet an array of four, so the count stops at the array's size.
    EXPECT_EQ(count, 4);
}

TEST(MathFuncTest, TheBezierTangentIsItsOwnSumAndNotTheDerivative) {
    // Callers expect this sum, which the true derivative, 2 (1 - t) (pt - st) + 2 t (ed - pt), is not.
    const Vector2 st(1, 0), ed(0, 4), pt(2, 2);
    // Both expected values fit 2 (1 - t) st + (1 - 2 t) pt + 2 t ed. At 0.25 that is (1.5, 0) +
    // (1, 1) + (0, 2) = (2.5, 3), where the derivative would be (0.5, 4).
    EXPECT_TRUE(IsNear(MathFunc::BezierTangent(st, ed, pt, 0.25f), Vector2(1.5f + 1, 2 + 1)));
    EXPECT_TRUE(IsNear(MathFunc::BezierTangent(st, ed, pt, 0), Vector2(4, 2)));
}

TEST(MathFuncTest, LinesMeetRectangles) {
    const auto meets = [](Vector2 from, Vector2 to) {
        return MathFunc::IsLineInRectangle(Vector3(from), Vector3(to), {0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0});
    };
    EXPECT_TRUE(meets({-1, 1}, {5, 1}));
    // Starting exactly on the right edge counts as meeting the rectangle.
    EXPECT_TRUE(meets({4, 1}, {9, 1}));
    // Extended downwards this line would cross the rectangle, but the segment starts above it at y
    // = 3, so it must not count.
    EXPECT_FALSE(meets({2, 3}, {2, 9}));
    EXPECT_FALSE(meets({-1, 3}, {5, 3}));
}

TEST(FrameTest, ALongFrameCountsAsThree) {
    World::SetTargetFrameRate(30);
    Frame::Create();
    // One second at a target of 30 is thirty frames' worth of time. Delta is capped at 3, and the
    // rate follows from the capped value: 30 / 3 = 10.
    World::RunFrame(1);
    Frame::Instance()->LateUpdate();
    EXPECT_FLOAT_EQ(Frame::Instance()->Delta(), 3);
    EXPECT_FLOAT_EQ(Frame::Instance()->Fps(), 10);
    EXPECT_EQ(Frame::Instance()->SecondToFrame(0.05f), 1);
}

TEST(HelperTest, TextsAreReadOrRefused) {
    EXPECT_EQ(Helper::ParseColorCode("#FF8000"), Color::FromBytes(255, 128, 0));
    // Eight digits carry the alpha last: 0x80 is 128.
    EXPECT_EQ(Helper::ParseColorCode("#00000080"), Color::FromBytes(0, 0, 0, 128));
    // Refused for being empty, lacking the hash sign, holding letters that are no hex digits, and
    // being too long. A refusal gives white and does not throw.
    for (const char* code : {"", "red", "#12zz56", "#1234567890"})
        EXPECT_EQ(Helper::ParseColorCode(code), Color::White()) << code;

    int number = 0;
    // Only the text after the last separator is read, and as decimal: "012" is 12, where an octal
    // reading would give 10.
    EXPECT_TRUE(String_Ext::RightConvertToInt("a_chara_012", "_", number) && number == 12);
    // The variable still holds 12 from the call above, so this also shows that a failed conversion
    // sets it to 0.
    EXPECT_FALSE(String_Ext::RightConvertToInt("a_", "_", number) || number != 0);

    EXPECT_EQ(CorvelUtility::MakeEnumFromXmlNode(*Xml::Parse("<a>3:Fire</a>")), 3);
    EXPECT_EQ(CorvelUtility::MakeRectFromXmlNode(*Xml::Parse("<a>v:1,2,3,4</a>")), (Rect{1, 2, 3, 4}));
    // Two numbers are too few for a vector, and here the helper throws instead of falling back to
    // a default.
    EXPECT_THROW(CorvelUtility::MakeVectorFromXmlNode(*Xml::Parse("<a>v:1,2</a>")), ValueError);
}

TEST(HelperTest, OnlyTheLaterAlphaStagesAreShiftedInTheQueue) {
    EXPECT_EQ(CorvelUtility::RenderStageToRenderQueue(eRenderStage_Opaque, 130), 880);
    EXPECT_EQ(CorvelUtility::RenderStageToRenderQueue(eRenderStage_Alpha_High, 0), 2625);
    EXPECT_EQ(CorvelUtility::RenderStageToRenderQueue(eRenderStage_Alpha, 0), 2751);
}

TEST(HelperTest, AScrambledBlockIsReadOnlyWhenWhole) {
    // A sixteen-byte head comes before the text: the 7 is the seed passed to GetRand below, and
    // the 5 is the number of text bytes that follow.
    Bytes block{7, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0};
    // Each letter is raised by one byte of the seed's number, lowest byte first. The shift repeats
    // every four letters, so the fifth uses the first byte again, and the sum wraps within a byte.
    for (int i = 0; i < 5; ++i)
        block.push_back("hello"[i] + (PDBUtility::GetRand(7) >> i % 4 * 8));
    EXPECT_EQ(PDBUtility::Serialize(block), "hello");
    // Now four bytes follow a head that promises five, so the result must be empty and not a
    // shortened text.
    block.pop_back();
    EXPECT_FALSE(PDBUtility::Serialize(block));
}

TEST(HelperTest, PathsComeBackWithForwardSlashes) {
    EXPECT_EQ(PathUtility::Combine("a\\", "b", "c.txt"), "a/b/c.txt");
    // The dot in the folder name must stay; only the last part of the path has its extension
    // replaced, or gets one if it had none.
    EXPECT_EQ(PathUtility::ChangeExtension("a.b\\c", "txt"), "a.b/c.txt");
    EXPECT_EQ(AnimSettings("idle", "anim/x@idle").m_ObjectNameWithoutExt, "x@idle");

    const TemporaryFolder folder;
    const std::string top = folder.Path();
    for (const char* name : {"/a.txt", "/b.png", "/in/c.txt"})
        ASSERT_TRUE(Files::WriteText(top + name, ""));
    // The question mark stands for exactly one character and the search stays in the top folder,
    // so neither b.png nor in/c.txt is listed.
    EXPECT_THAT(PathUtility::GetFiles(top, "?.t*"), ElementsAre(top + "/a.txt"));
    EXPECT_THAT(PathUtility::GetFiles(top, "*.txt", PathUtility::SearchOption::AllDirectories),
                ElementsAre(top + "/a.txt", top + "/in/c.txt"));
}

TEST(HelperTest, ADeepCopyKeepsWhatWasShared) {
    const auto top = MakeRef<CopiedLink>(), shared = MakeRef<CopiedLink>();
    // The same child twice and the record itself: the copy must repeat both the sharing and the
    // cycle, and must not recurse for ever.
    top->links = {shared, shared, top};
    const Ref<CopiedLink> copy = DeepCopy(top);
    // Written through the first link and read through the second: one copied child behind both
    // gives 5, two separate copies would leave 0.
    FieldAccessorUtil::GetPropertyAccessor<CopiedLink>("number")->SetValue(copy->links[0].Get(), Value(5));
    EXPECT_EQ(copy->links[1]->number, 5);
    EXPECT_EQ(shared->number, 0);
    EXPECT_TRUE(copy->links[2] == copy);
    // Each top record refers to itself, so its count would never reach zero unless the links are
    // cleared by hand.
    top->links.clear();
    copy->links.clear();
}

TEST(HelperTest, AnAccessorLetsAnAbsentValuePassAndRefusesAWrongOneOrAnUnknownName) {
    const PropertyAccessor<CopiedLink, Ref<CopiedLink>> first(
        [](const CopiedLink& link) { return link.links.at(0); },
        [](CopiedLink& link, Ref<CopiedLink> value) { link.links.at(0) = std::move(value); });
    CopiedLink link;
    link.links = {MakeRef<CopiedLink>()};
    for (const std::any& absent : {std::any(), std::any(nullptr)}) {
        // Filled again in each pass, so that the second kind of absent value also has something to
        // clear.
        link.links[0] = MakeRef<CopiedLink>();
        first.SetValue(&link, absent);
        EXPECT_FALSE(link.links[0]);
        // An absent record passes the cast too, and then has no member to reach.
        EXPECT_THROW(first.GetValue(absent), EmptyReferenceError);
        EXPECT_THROW(first.SetValue(absent, absent), EmptyReferenceError);
    }
    // The any holds a pointer to the accessor and not to a CopiedLink, so the cast fails before
    // any member is touched.
    EXPECT_THROW(first.GetValue(std::any(&first)), std::bad_any_cast);
    EXPECT_THROW(first.SetValue(&link, std::any(5)), std::bad_any_cast);
    EXPECT_THROW(FieldAccessorUtil::GetPropertyAccessor<CopiedLink>("numbers"), std::invalid_argument);
}

TEST(TrophyTest, RequestsWaitForTheSignInAndAreServedInOrder) {
    TestDevice& device = TestDevice::Get();
    // An id is matched to the digits in a key: "ab1c2" answers to 12 and "t7" to 7. The second
    // trophy is already unlocked from the start.
    device.trophies.trophies = {{"ab1c2", false}, {"t7", true}};
    CTrophyController::Create();
    std::vector<Ref<TrophyHandlerUnlock>> requests;
    // The repeated 12 must find the trophy unlocked by the request before it, and no key makes 99.
    for (const int id : {12, 12, 7, 99})
        CTrophyController::Unlock(requests.emplace_back(MakeRef<TrophyHandlerUnlock>()), id);
    RunFrames();
    // There is no account yet, so the sign-in ends in SignOut and the requests must go on waiting
    // instead of failing.
    IAcountController::ResetCallback();
    RunFrames(10);
    EXPECT_EQ(IAcountController::GetState(), IAcountController::eState::SignOut);
    EXPECT_FALSE(requests[0]->m_isAvailable);

    device.signIn.account = {"id", "こはる"};
    IAcountController::ResetCallback();
    // Requests are served in order, so once the last is available the ones before it are too.
    ASSERT_TRUE(RunUntil([&] { return requests.back()->m_isAvailable; }));
    std::vector<eTrophyResult> results;
    for (const auto& request : requests)
        results.push_back(request->m_result);
    using enum eTrophyResult;
    EXPECT_THAT(results, ElementsAre(Success, Unlocked, Unlocked, ErrorInvalidTrophyID));
    EXPECT_THAT(device.trophies.reported, ElementsAre("ab1c2"));
}

TEST(TrophyTest, ACustomNameIsReportedAndATrophyItLeavesUnnamedReportsItsOwnKey) {
    TestDevice& device = TestDevice::Get();
    device.trophies.trophies = {{"ab1c2", false}, {"t7", false}};
    device.signIn.account = {"id", "こはる"};
    CTrophyController::Create();
    // The callback names only trophy 12. For 7 the name stays unset, and the trophy's own key is
    // reported.
    CTrophyController::EntryTrophyCustom(Unowned([](TTrophyCusotmInfo& info) {
        if (info.m_TrophyID == 12)
            info.m_TrophyApiName = "named";
    }));
    std::vector<Ref<TrophyHandlerUnlock>> requests;
    for (const int id : {12, 7})
        CTrophyController::Unlock(requests.emplace_back(MakeRef<TrophyHandlerUnlock>()), id);
    RunFrames();
    IAcountController::ResetCallback();
    ASSERT_TRUE(RunUntil([&] { return requests.back()->m_isAvailable; }));
    EXPECT_THAT(device.trophies.reported, ElementsAre("named", "t7"));
}

TEST(TrophyTest, AKeyIsTheNumberOfItsDigitsAndOneTooLongForAnIntIsFoundByNoId) {
    const struct {
        const char* key;
        int number;
    } cases[] = {
        {"ab12c3", 123},
        {"letters", 0},
        {"t2147483647", std::numeric_limits<int>::max()},
        {"t2147483648", CTrophyController::NO_ACCESS_KEY},
        {"4294967303", CTrophyController::NO_ACCESS_KEY},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTrophyController::ChangeNumberKey(c.key), c.number) << c.key;

    // Wrapped round, the long key would have made 7.
    TestDevice& device = TestDevice::Get();
    // The key is 2 to the 32nd plus 7, which cut to 32 bits would be 7.
    device.trophies.trophies = {{"4294967303", false}};
    device.signIn.account = {"id", "こはる"};
    CTrophyController::Create();
    std::vector<Ref<TrophyHandlerUnlock>> requests;
    // The marker for an unusable key is itself asked for as an id, and must not match the trophy
    // that was given that marker.
    for (const int id : {7, CTrophyController::NO_ACCESS_KEY})
        CTrophyController::Unlock(requests.emplace_back(MakeRef<TrophyHandlerUnlock>()), id);
    RunFrames();
    IAcountController::ResetCallback();
    ASSERT_TRUE(RunUntil([&] { return requests.back()->m_isAvailable; }));
    for (const auto& request : requests)
        EXPECT_EQ(request->m_result, eTrophyResult::ErrorInvalidTrophyID);
    EXPECT_THAT(device.trophies.reported, testing::IsEmpty());
}

// Holds a gesture and two fingers that have not touched yet. InputTouch is created in the
// constructor, before any test body calls Look.
class PinchTest : public testing::Test {
protected:
    PinchTest() { InputTouch::Create(); }

    // One step of input: the touches are refreshed first, then the gesture reads them. The other
    // way round the gesture would lag one step behind the fingers.
    const PinchEvent& Look() {
        InputTouch::Inst()->Update();
        pinch.Update();
        return pinch;
    }

    PinchEvent pinch;
    Finger first{0}, second{1};
};

TEST_F(PinchTest, ADragBecomesAPinch) {
    first.Press({100, 100});
    Look();
    // Two units are too small a move to count as a drag; the 8 that follow bring the total to 10,
    // which does.
    first.MoveBy({2, 0});
    EXPECT_FALSE(Look().IsDragging());
    first.MoveBy({8, 0});
    EXPECT_TRUE(Look().IsDragging());
    first.MoveBy({10, 0});
    // The move is measured since the previous look, so it is the last 10 and not the 20 since the
    // press.
    EXPECT_TRUE(IsNear(Look().vDraggingMove(), {10, 0}));

    // The first finger has reached x = 120, so the middle is (120 + 220) / 2 = 170 and the
    // starting gap is 100.
    second.Press({220, 100});
    EXPECT_EQ(Look().FocusedPos(), Vector2(170, 100));
    // The gap grows from 100 to 200, hence a ratio of 2, and the pinch takes over from the drag.
    second.MoveBy({100, 0});
    EXPECT_FLOAT_EQ(Look().PinchRatio(), 2);
    EXPECT_FALSE(pinch.IsDragging());
    second.Release();
    RunFrames();
    // -1 is the ratio's value while there is no pinch.
    EXPECT_EQ(Look().PinchRatio(), -1);
}

TEST_F(PinchTest, FingersThatStartAtOnePointKeepTheRatioAtOne) {
    first.Press({100, 100});
    second.Press({100, 100});
    Look();
    // The starting gap is 0 and cannot be divided by, so the ratio stays at 1 however far the
    // fingers part.
    second.MoveBy({50, 0});
    EXPECT_EQ(Look().PinchRatio(), 1);
}

TEST_F(PinchTest, AwayFromAPinchTheFocusIsWhereThePointerIs) {
    EXPECT_EQ(PinchEvent::CalcFocusPos(), Vector2(0, 0)) << "before the pointer has been seen";
    first.Press({100, 100});
    EXPECT_EQ(PinchEvent::CalcFocusPos(), Vector2(100, 100));
    first.MoveBy({20, 0});
    first.Release();
    EXPECT_EQ(PinchEvent::CalcFocusPos(), Vector2(120, 100)) << "where the finger left";
    // A mouse that moves with no button down touches nothing, and still moves the pointer.
    InputFeed::Move(-1, {300, 40});
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(PinchEvent::CalcFocusPos(), Vector2(300, 40));
}

TEST(TransformShakerTest, WithNothingToShakeItRefusesAndLaterShakesWhatItIsGiven) {
    const auto shaker = Node::Create("Shaker")->AddComponent<TransformShaker>();
    {
        const CapturedLog log;
        shaker->Play(2, 1, {});
        RunFrames();
        EXPECT_TRUE(log.Has("nothing to shake"));
    }
    const Handle<Node> target = Node::Create("Target");
    target->SetLocalPosition({5, 5, 5});
    shaker->Play(2, 1, target);
    RunFrames();
    EXPECT_NE(target->LocalPosition(), Vector3(5, 5, 5));
    // The shake stays within the 1 passed to Play, measured from where the target stood.
    EXPECT_LE(Distance(target->LocalPosition(), Vector3(5, 5, 5)), 1);
}

TEST(StableAspectTest, AWideScreenGetsBarsAtTheSides) {
    Screen::SetSize(2436, 1125);
    const Handle<Node> node = Node::Create("Camera");
    const auto camera = node->AddComponent<Camera>();
    // The camera reaches the component through its registered field, and must be set before the
    // first frame runs.
    const auto aspect = node->AddComponent<StableAspect>();
    *static_cast<Handle<Camera>*>(StableAspect::StaticType().FindField("m_Camera")->In(aspect.Get())) = camera;
    RunFrames();
    // A 16:9 picture 1125 high is 2000 wide: 2000 / 2436 = 0.821 of the screen, with (1 - 0.821) /
    // 2 = 0.0895 left at each side.
    EXPECT_TRUE(IsNear(camera->Viewport().Min(), {0.0895f, 0}));
    EXPECT_TRUE(IsNear(camera->Viewport().Size(), {0.821f, 1}));
}

} // namespace
