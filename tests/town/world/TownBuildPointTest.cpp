/*
 * Checks the pieces that run a build point in the town: the package that hands a point from one
 * handler to the next, the tree of points, an area's table of hit nodes, the package of running
 * actions with its timed events, the canvas conversion and the empty point. Most of it works by
 * request and frame: a call only queues or records something, and later updates carry it out, so
 * the tests count frames with care. ProbeHandler and Step record what they are told, which lets a
 * test check order as well as result.
 */
#include "platform/collision/Collider.h"
#include "platform/scene/Screen.h"
#include "support/ServedGame.h"
#include "support/WorldTest.h"
#include "town/actions/TownPartsActions.h"
#include "town/handlers/TownObjHandleArea.h"
#include "town/world/FldUICamera.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildTree.h"

namespace {

/// A handler that records what it hears and becomes usable when told.
class ProbeHandler : public ITownObjectHandler {
    COMPONENT(ProbeHandler, ITownObjectHandler);

public:
    bool RecvEvent(const Ref<ITownHandleAction>& action) override {
        heard.push_back(action->m_Type);
        return false;
    }
    void DestroyRequest() override { ++endings; }
    void MakeAvailable() { m_IsAvailable = true; }

    std::vector<eTownEventAct> heard;
    int endings = 0;
};

} // namespace

FIELDS(ProbeHandler);

namespace {

using enum eTownEventAct;

// The package is added to the node in its own initialiser, so node has to stay declared first.
// Handlers go on child nodes and can be destroyed without taking the point along.
struct Point {
    Handle<Node> node = Node::Create("LOC_01");
    Handle<TownBuildPakage> package = node->AddComponent<TownBuildPakage>();

    Handle<ProbeHandler> Handler(const char* name) const {
        return Node::Create(name, node)->AddComponent<ProbeHandler>();
    }
};

} // namespace

TEST(TownBuildPoint, ANewHandlerTakesThePointOnlyOnceUsableAndTheOldOneSleepsBehindIt) {
    Point point;
    const auto free = point.Handler("Free");
    free->MakeAvailable();
    point.package->SetLinkHandle(free);
    RunFrames(2);
    EXPECT_EQ(free->heard, (std::vector{StepIn}));
    EXPECT_FALSE(point.package->IsEnabled()) << "with nothing to do the package rests";

    // Not usable yet: the package must keep the request open and the old handler in place, so the
    // point is never left without one. The old handler is told of the change but stays awake until
    // the new one is ready.
    const auto building = point.Handler("Building");
    point.package->SetLinkHandle(building);
    RunFrames(3);
    EXPECT_EQ(free->heard, (std::vector{StepIn, StateChange})) << "no StepOut while the new one loads";
    EXPECT_EQ(point.package->GetBackNode(), free);
    building->MakeAvailable();
    RunFrames(1);
    EXPECT_EQ(free->heard, (std::vector{StepIn, StateChange, StepOut}));
    EXPECT_EQ(building->heard, (std::vector{StepIn}));

    // A removed building gives the point back to the free point, which wakes.
    point.package->BackBuildMode();
    // The old handler was kept behind the building and not ended, so it can be woken with another
    // StepIn instead of being made again.
    RunFrames(1);
    EXPECT_EQ(building->endings, 1);
    EXPECT_EQ(point.package->GetHandle(), free);
    EXPECT_EQ(free->heard.back(), StepIn);
    EXPECT_FALSE(point.package->GetBackNode());
}

TEST(TownBuildPoint, ANewHandlerDestroyedBeforeItIsUsableLetsTheNextRequestGoOn) {
    Point point;
    const auto free = point.Handler("Free");
    free->MakeAvailable();
    point.package->SetLinkHandle(free);
    RunFrames(2);
    const auto building = point.Handler("Building");
    point.package->SetLinkHandle(building);
    point.package->BackBuildMode();
    RunFrames(2);
    // The first request waits for this handler to become usable, which can no longer happen.
    // Unless the package notices that it has gone, the queued return to the free point would wait
    // for ever.
    building->GetNode()->Destroy();
    RunFrames(5);
    EXPECT_EQ(point.package->GetHandle(), free) << "the free point has its point back";
    EXPECT_EQ(free->heard.back(), StepIn);
    EXPECT_FALSE(point.package->IsEnabled());
}

TEST(TownBuildPoint, AFifthRequestIsDroppedAndDestroyingEndsBothHandlers) {
    Point point;
    const auto first = point.Handler("First");
    const auto second = point.Handler("Second");
    // No frame runs between these calls, so no request is taken off the queue and the fifth finds
    // it full.
    for (int i = 0; i < 5; ++i) {
        point.package->StackReq(TownBuildPakage::eStep::BackHandle, {});
    }
    EXPECT_EQ(point.package->RequestNum(), TownBuildPakage::MAX_TABLE);

    Point other;
    const auto a = other.Handler("A");
    const auto b = other.Handler("B");
    a->MakeAvailable(), b->MakeAvailable();
    // Two links and the ending are queued in one go and carried out in order over the next frames.
    // By then one handler is in front and the other behind it, and both must be told to end
    // exactly once.
    other.package->SetLinkHandle(a);
    other.package->SetLinkHandle(b);
    other.package->DestroyBuildMode();
    RunFrames(4);
    EXPECT_EQ(a->endings, 1);
    EXPECT_EQ(b->endings, 1);
    EXPECT_FALSE(other.package->GetHandle());
    (void)first, (void)second;
}

using TownBuildTreeTest = ServedGame;

// The suite is named apart from the TownBuildTree tests below, because googletest wants all tests
// of a suite to share one fixture class.
TEST_F(TownBuildTreeTest, NodesStandInTheOrderOfTheirIdsAndAreFoundByObjectOrPoint) {
    TownBuildTree tree({});
    // Added out of order on purpose: the tree sorts by id as nodes come in, so an index follows
    // the ids and not the order of adding.
    for (const int id : {0x40010003, 3, 0x20000003}) {
        const auto node = MakeRef<TownBuildLinkPoint>(eBuildPointCategory::Buf);
        node->m_AccessID = id;
        node->m_AccessMngID = id == 3 ? 77 : -1;
        tree.AddBuildPoint(node);
    }
    std::vector<int> order;
    for (int i = 0; i < tree.GetTreeNodeNum(); ++i) {
        order.push_back(tree.GetIndexToNode(i)->GetAccessID());
    }
    EXPECT_EQ(order, (std::vector{3, 0x20000003, 0x40010003}));

    EXPECT_EQ(tree.GetBuildMngIDTreeNode(77, -1)->GetAccessID(), 3);
    EXPECT_FALSE(tree.GetBuildMngIDTreeNode(5, -1)) << "an unknown id without a point finds nothing";
    // With -1 for the object the lookup falls back to the point's id. It also writes: node 3 went
    // in with 77, so after this call a search for 77 no longer has it to find.
    const auto byPoint = tree.GetBuildMngIDTreeNode(-1, 3);
    ASSERT_TRUE(byPoint);
    EXPECT_EQ(byPoint->GetAccessMngID(), -1) << "found by its point, the node takes the id given";

    tree.DeletePoint(0x20000003);
    EXPECT_EQ(tree.GetTreeNodeNum(), 2) << "a node without a package only leaves the tree";
    EXPECT_FALSE(tree.GetBuildPointTreeNode(0x20000003));
}

TEST(TownBuildTree, APointMovesToItsRowsOffsetsWhereTheyAreSetAndAlwaysToItsLayer) {
    struct Case {
        float x, y;
        int layer;
        Vector3 expected;
    };
    // The point stands at (5, 6, 7) in its model.
    const Case cases[] = {
        {0, 0, 3, {5, 6, 3}},
        {-2, 0, 0, {-2, 6, 0}},
        {0, 1.5f, -4, {5, 1.5f, -4}},
        {-2, 1.5f, 1, {-2, 1.5f, 1}},
    };
    for (const Case& c : cases) {
        const Handle<Node> point = Node::Create("Point");
        point->SetLocalPosition({5, 6, 7});
        TownBuildPointUtil::RepointBuildKey({.m_ObjOffsetX = c.x, .m_ObjOffsetY = c.y, .m_Layer = c.layer}, point);
        EXPECT_TRUE(IsNear(point->LocalPosition(), c.expected)) << c.x << ", " << c.y << ", " << c.layer;
    }
}

TEST(TownBuildTree, AnAreasHitTableFindsPlotsByKeyAndKindAndKeepsOneEntryPastItsSize) {
    const Handle<Node> root = Node::Create("LOC_AREA_00_1");
    const auto hits = root->AddComponent<TownHitNodeState>();
    // Room for one entry, while two are added below: the table must grow and not drop the second.
    hits->CreateHitTable(1);
    const Handle<Node> sign = Node::Create("HitContent1", root);
    const Handle<Node> plot = Node::Create("HitBuf01", root);
    hits->AddHitNode(sign, root, eTownOption::HitContent, 0);
    hits->AddHitNode(plot, root, eTownOption::HitBuf, 1);
    hits->AddLocNode(root, eTownOption::Point, 20);
    EXPECT_EQ(hits->GetHitNode(1), plot);
    EXPECT_EQ(hits->GetHitType(eTownOption::HitContent)->m_Model, sign);
    EXPECT_EQ(hits->GetLocNode(20), root);
    EXPECT_FALSE(hits->GetLocNode(21));
    // Switches by kind and not by key, so the sign with its other kind stays as it was.
    hits->SetHitActive(eTownOption::HitBuf, false);
    EXPECT_FALSE(plot->IsActiveSelf());
    EXPECT_TRUE(sign->IsActiveSelf());
}

namespace {

// Runs for the given number of updates. PartsUpdate returns true while there is more to do, so a
// Step of 1 is finished on its very first update. The log may be left out.
struct Step : ITownPartsAction {
    explicit Step(int frames, std::vector<int>* log = nullptr, int tag = 0) : left(frames), log(log), tag(tag) {}
    bool PartsUpdate() override {
        if (log) {
            log->push_back(tag);
        }
        return --left > 0;
    }
    int left;
    std::vector<int>* log;
    int tag;
};
// A class of its own that is still a Step by inheritance. A lookup that accepted derived classes
// would find it when asked for a Step.
struct OtherStep : Step {
    using Step::Step;
};

} // namespace

TEST(TownPartsPackage, AnUnkeyedActionReplacesOneOfItsClassAndANinthIsDropped) {
    TownPartsActionPakage package;
    std::vector<int> log;
    package.EntryAction(MakeRef<Step>(5, &log, 1), 0);
    package.EntryAction(MakeRef<OtherStep>(5, &log, 2), 0);
    package.EntryAction(MakeRef<Step>(1, &log, 3), 0);
    EXPECT_EQ(package.Num(), 2) << "the new step took the first one's slot";
    package.PakageUpdate();
    // The new step stands in the first slot, so it runs ahead of the other, and the replaced one
    // never ran at all.
    EXPECT_EQ(log, (std::vector{3, 2}));
    EXPECT_EQ(package.Num(), 1) << "a finished action leaves";
    EXPECT_TRUE(package.GetAction<OtherStep>());
    EXPECT_FALSE(package.GetAction<Step>()) << "classes match exactly";

    // One slot is still held by the OtherStep, so keys 1 to 7 fill the package to 8 and key 8
    // finds no room. Actions with different keys stand side by side even when they share a class.
    for (int uid = 1; uid <= 8; ++uid) {
        package.EntryAction(MakeRef<Step>(9), uid);
    }
    EXPECT_EQ(package.Num(), TownPartsActionPakage::MAX_ACTION);
    EXPECT_FALSE(package.GetAction(8)) << "the ninth was dropped";
    EXPECT_TRUE(package.GetAction(7));
    package.Release();
    EXPECT_TRUE(package.IsEmpty());
}

TEST(TownPartsPackage, FrameEventsCallInTimeOrderOnTheirFramesAndACallNotYetDoneHoldsBackTheRest) {
    std::vector<int> keys;
    // Counts down only when key 1 is called: it refuses at 2 and at 1 and is done at 0, which
    // makes three calls in all. Other keys are done at once.
    int refusals = 2;
    const auto owner = Node::Create("Owner");
    const auto frames = MakeRef<TownPartsFrameEvent>();
    // Key 1 is not done on its first two calls.
    const auto call = Bind(&*owner, [&](int key) {
        keys.push_back(key);
        return key != 1 || refusals-- <= 0;
    });
    // The latest call is stacked first to show that time decides the order and not the stacking.
    // The two for frame 0 keep the order they were stacked in.
    frames->Stack(3, call, 2);
    frames->Stack(0, call, 0);
    frames->Stack(0, call, 1);
    frames->Play();
    TownPartsActionPakage package;
    package.EntryAction(frames, 0);
    package.PakageUpdate();
    EXPECT_EQ(keys, (std::vector{0, 1}));
    RunFrames(1);
    package.PakageUpdate();
    EXPECT_EQ(keys, (std::vector{0, 1, 1})) << "tried again, and nothing after it";
    // The limit of ten keeps a call that never finishes from hanging the test; the check after the
    // loop then fails instead.
    for (int i = 0; i < 10 && !package.IsEmpty(); ++i) {
        RunFrames(1);
        package.PakageUpdate();
    }
    EXPECT_EQ(keys, (std::vector{0, 1, 1, 1, 2}));
    EXPECT_TRUE(package.IsEmpty());

    // A call for a late frame comes on that frame, however the frames' times add up.
    std::vector<int> late;
    const auto later = MakeRef<TownPartsFrameEvent>();
    for (const int frame : {43, 48, 72}) {
        later->Stack(frame,
                     Bind(&*owner,
                          [&, frame](int) {
                              late.push_back(frame);
                              return true;
                          }),
                     0);
    }
    later->Play();
    std::vector<int> calledAt;
    for (int frame = 0; frame <= 72; ++frame) {
        const size_t before = late.size();
        // Updated before the frame is run, so the first pass is frame 0 and the call for 43 is due
        // on the pass that has 43 frames behind it. Comparing the size before and after tells
        // which pass made the call.
        later->PartsUpdate();
        if (late.size() > before) {
            calledAt.push_back(frame);
        }
        RunFrames(1);
    }
    EXPECT_EQ(calledAt, (std::vector{43, 48, 72}));

    // Once the owner has gone its calls count as done, and the event ends.
    const auto orphan = MakeRef<TownPartsFrameEvent>();
    // This call never reports itself done, so only the loss of its owner can end the event. The
    // owner is destroyed last because the earlier calls are bound to it too.
    orphan->Stack(0, Bind(&*owner, [](int) { return false; }), 0);
    orphan->Play();
    owner->Destroy();
    RunFrames(1);
    EXPECT_FALSE(orphan->PartsUpdate());
}

TEST(TownFieldCanvas, ScreenPointsLandOnACanvas1334Wide) {
    // 1334 x 750 at the reference shape: the corners and the centre.
    EXPECT_FLOAT_EQ(FldUICamera::CanvasHeight(), 750.0f * Screen::Height() / Screen::Width() * 1334.0f / 750.0f);
    const Vector3 corner = FldUICamera::CalcScreenCanvasPos({0, 0});
    EXPECT_FLOAT_EQ(corner.x, -667);
    EXPECT_FLOAT_EQ(corner.y, -FldUICamera::CanvasHeight() / 2);
    const Vector3 centre = FldUICamera::CalcScreenCanvasPos(Screen::Size() / 2);
    EXPECT_FLOAT_EQ(centre.x, 0);
    EXPECT_FLOAT_EQ(centre.y, 0);
}

TEST(TownEmptyPoint, TakesTouchesOnItsPlotAndHidesItWhileAsleep) {
    const Handle<Node> point = Node::Create("LOC_05");
    const Handle<Node> plot = Node::Create("HitBuf05", point);
    const auto collider = plot->AddComponent<SphereCollider>();
    // Starts switched off, so finding it on shows that SetupLink did it.
    collider->SetEnabled(false);
    const auto free = point->AddComponent<TownObjHandleBufFree>();
    free->SetupLink(0x40050002, plot);
    EXPECT_TRUE(collider->IsEnabled()) << "the free area had switched it off";
    EXPECT_TRUE(free->IsAvailable());
    RunFrames(1);
    EXPECT_EQ(free->State(), TownObjHandleBufFree::eState::Main);

    free->RecvEvent(ITownHandleAction::CreateAction(eTownEventAct::StepOut));
    RunFrames(1);
    EXPECT_FALSE(plot->IsActiveSelf());
    EXPECT_FALSE(free->IsEnabled()) << "asleep until woken";
    // The handler has switched itself off, so its own update cannot bring it back; the event has
    // to enable it again before the next frame can show the plot.
    free->RecvEvent(ITownHandleAction::CreateAction(eTownEventAct::StepIn));
    RunFrames(1);
    EXPECT_TRUE(plot->IsActiveSelf());
    EXPECT_EQ(free->State(), TownObjHandleBufFree::eState::Main);
}
