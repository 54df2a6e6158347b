/*
 * Puts canvases through changes of screen, camera, scaler and tree, and checks where their nodes
 * end up, how often they are placed and what a touch at a point hits. Many tests change something,
 * run frames and compare the node with a fit worked out anew from the screen or the camera. The
 * static counters of Canvas run on, so a test reads one first and judges later readings against
 * it. Changer makes its change in a frame's update and RectHook makes it inside the fit, which
 * separates changes made before a fit from those made during it.
 */
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectUtility.h"
#include "support/Interface.h"
#include "support/WorldTest.h"

namespace {

// Joins the names in the order RaycastAll gives them, so one string checks both what is hit and
// what lies on top. A point that hits nothing gives an empty string.
std::string HitsAt(Vector2 point) {
    std::vector<std::string> names;
    for (const GraphicHit& hit : GraphicRaycaster::RaycastAll(point)) {
        names.push_back(hit.node->Name());
    }
    return Strings::Join(names, " ");
}

TEST(Canvas, FillsTheScreenOrItsCameraInEveryMode) {
    const auto canvas = MakeCanvas();
    const Handle<Node> root = canvas->GetNode();
    const auto scaler = root->AddComponent<CanvasScaler>();
    // In the canvas's units. The root comes out at 1334 by 1000 on a screen of 2668 by 2000, a
    // scale of 2, so this box covers the pixels from (200, 100) with a size of 400 by 200.
    const auto box = MakeBox(root, {100, 50, 200, 100});
    Screen::SetSize(2668, 2000);
    RunFrames();
    EXPECT_TRUE(IsNear(root->Size(), {1334, 1000}));

    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->GetNode()->SetPosition({3, 4, -5});
    camera->GetNode()->SetEulerAngles({10, 30, 0});
    canvas->SetMode(CanvasMode::Camera);
    // Camera mode without a camera, then with a perspective one, then with an orthographic one.
    // The expected pixels are the same for the three. No frame runs after the setters, so the new
    // place has to show at the next reading.
    for (const auto& [eye, orthographic] : {std::pair(Handle<Camera>(), false), {camera, false}, {camera, true}}) {
        camera->SetOrthographic(orthographic);
        canvas->SetCamera(eye);
        const Rect place = RectUtility::ScreenRect(box->GetNode());
        EXPECT_TRUE(IsNear(place.Min(), {200, 100}, 0.1f));
        EXPECT_TRUE(IsNear(place.Size(), {400, 200}, 0.1f));
        // Five pixels inside the box's corner at (200, 100), then five to the left of its edge.
        EXPECT_EQ(HitsAt({205, 105}), "Box");
        EXPECT_EQ(HitsAt({195, 105}), "");
    }

    // Letterboxed to 16:9, with the reference size widened to match.
    camera->SetViewport({0, 0.125f, 1, 0.75f});
    // The scale is taken from the height of the whole screen: the reference becomes about 1779 by
    // 1000, and 2000 / 1000 gives 2. The size comes from the viewport, which leaves 2668 by 1500
    // pixels, so the root is 1334 by 750.
    scaler->SetReferenceResolution(Vector2(1334, 750) / 0.75f);
    scaler->SetMatch(1);
    EXPECT_TRUE(IsNear(root->Size(), {1334, 750}, 0.1f));
}

TEST(Canvas, ANestedOneLooksForItsRootOnlyAfterTheTreeChanged) {
    const auto first = MakeCanvas(2);
    const auto second = MakeCanvas(5);
    const auto nested = Node::Create("Nested", first->GetNode())->AddComponent<Canvas>();
    // An offset that a fit as a root would overwrite with the screen's centre, so finding it
    // intact shows that the nested canvas was left alone.
    nested->GetNode()->SetLocalPosition({10, 20, 0});
    Screen::SetSize(2668, 1500);
    RunFrames();
    EXPECT_EQ(nested->GetNode()->LocalPosition(), Vector3(10, 20, 0)) << "a nested canvas is not placed as a root";
    // Read after the first frames, so the searches that the setup itself needed do not count.
    const int64_t still = Canvas::searches;
    RunFrames(3);
    EXPECT_EQ(nested->SortingOrder(), 2);
    EXPECT_EQ(Canvas::searches, still) << "fitted and asked every frame, but nothing moved";

    // No frame runs before the next checks: order and root have to follow the new parent at once.
    // The counter at the end shows that this took a new search.
    nested->GetNode()->SetParent(second->GetNode());
    EXPECT_EQ(nested->SortingOrder(), 5);
    EXPECT_EQ(nested->RootCanvas(), second.Get());
    EXPECT_EQ(nested->ScaleFactor(), 1);
    second->GetNode()->AddComponent<CanvasScaler>();
    RunFrames();
    // 2668 / 1334 and 1500 / 750 both give 2. The nested canvas has no scaler of its own and takes
    // the factor of its root.
    EXPECT_EQ(nested->ScaleFactor(), 2);
    EXPECT_TRUE(IsNear(second->GetNode()->Size(), {1334, 750}));
    EXPECT_GT(Canvas::searches, still);
}

TEST(Canvas, ARootIsPlacedAgainOnlyOnceWhatItFitsOrItsNodeChanged) {
    const auto canvas = MakeCanvas();
    const Handle<Node> root = canvas->GetNode();
    const auto scaler = root->AddComponent<CanvasScaler>();
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    Screen::SetSize(2668, 1500);
    RunFrames();
    // Works out the fit afresh from the current mode, scaler and camera, so the same check serves
    // after the changes below. With a camera it looks at the position alone; on the screen it also
    // covers size, scale, turn, anchors and pivot.
    const auto isFitted = [&]() -> bool {
        if (canvas->Mode() == CanvasMode::Camera) {
            const Node& eye = *camera->GetNode();
            return IsNear(root->Position(), eye.Position() + eye.Forward() * canvas->PlaneDistance(), 1e-3f);
        }
        // A scaler that is switched off counts as a factor of 1. At 2668 by 1500 the factor 2
        // gives a size of 1334 by 750 and a local scale of 2, which multiply back to the screen's
        // pixels.
        const float factor = scaler->IsEnabled() ? scaler->ScaleFor(Screen::Size()) : 1;
        const Vector2 centre(0.5f, 0.5f);
        return IsNear(root->Size(), Screen::Size() / factor) && IsNear(root->Position().XY(), Screen::Size() / 2) &&
               IsNear(root->LocalScale(), Vector3::One() * factor) && root->LocalRotation() == Quaternion() &&
               root->AnchorMin() == centre && root->AnchorMax() == centre && root->Pivot() == centre;
    };
    ASSERT_TRUE(isFitted());
    int64_t placed = Canvas::placements;
    RunFrames(3);
    EXPECT_EQ(Canvas::placements, placed) << "fitted twice a frame to a screen that did not change";

    // Each is a change that the fit of the next frame undoes, as it did when every root was placed at every fit.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"the scaler switched off", [&] { scaler->SetEnabled(false); }},
        {"the screen's size", [] { Screen::SetSize(1334, 1000); }},
        {"the node moved",
         [&] {
             root->SetLocalPosition({5, 6, 7});
         }},
        {"the node turned",
         [&] {
             root->SetLocalEulerAngles({0, 0, 30});
         }},
        {"the node scaled", [&] { root->SetLocalScale(Vector3::One() * 3); }},
        {"the node's size",
         [&] {
             root->SetSizeDelta({10, 10});
         }},
        {"the node's anchors", [&] { root->SetAnchors({}, Vector2::One()); }},
        {"the node's pivot", [&] { root->SetPivot({}); }},
        {"the camera's mode",
         [&] {
             canvas->SetMode(CanvasMode::Camera);
             canvas->SetCamera(camera);
         }},
        {"the camera moved",
         [&] {
             camera->GetNode()->SetPosition({3, 4, -5});
         }},
        {"the camera turned",
         [&] {
             camera->GetNode()->SetEulerAngles({10, 30, 0});
         }},
    };
    // The changes pile up: the scaler stays off from the first one on, and the camera entries need
    // the mode set before them. The order of the table is therefore part of the test.
    for (const auto& [what, change] : changes) {
        change();
        RunFrames();
        EXPECT_TRUE(isFitted()) << what;
        // Asks for more than the last reading, not for exactly one more, so a change may take
        // several placements. The reading is then renewed, and the quiet frames are judged by
        // themselves.
        EXPECT_GT(Canvas::placements, placed) << what;
        placed = Canvas::placements;
        RunFrames(2);
        EXPECT_EQ(Canvas::placements, placed) << what << ", then nothing";
    }
}

/// Runs a change in its next update, once.
class Changer : public Component {
    COMPONENT(Changer, Component);

public:
    std::function<void()> change;

private:
    void Update() override {
        if (change) {
            // The member is emptied before the call, so the function runs once and may itself set
            // a new change for a later update.
            std::exchange(change, {})();
        }
    }
};
FIELDS(Changer);

/// Has the field that `property` names written by a paused clip on the node, which writes it once.
void WriteByClip(const Handle<Node>& node, const char* property, float value) {
    const auto clip = MakeRef<AnimationClip>();
    // The curve has the same value at both ends, so it does not matter at which time the paused
    // clip is read.
    clip->tracks = {{"", property, Curve::Linear(0, value, 1, value)}};
    // One player serves a node for several properties, with each clip going by the name of its
    // property. The canvas's root needs this, as its scaler and its canvas both have a field
    // written this way.
    const auto player =
        node->GetComponent<ClipPlayer>() ? node->GetComponent<ClipPlayer>() : node->AddComponent<ClipPlayer>();
    player->AddClip(clip, property)->speed = 0;
    player->Play(property);
}

TEST(Canvas, ARootUnderAParentIsPlacedAgainInTheFrameOfEachChangeAboveIt) {
    // Placed through the place, size and pivot of the nodes above, which are not its own: a change of any of them,
    // made in a frame's updates, is fitted before that frame is drawn, and the frames after place nothing. Nor do
    // they look at the canvas's node, its scaler or its camera again: the fit hears of each change, or reads it from
    // the screen and the camera.
    const Handle<Node> top = Node::Create("Top");
    const Handle<Node> above = Node::Create("Above", top);
    above->SetSizeDelta({200, 100});
    const Handle<Node> elsewhere = Node::Create("Elsewhere");
    const auto canvas = MakeCanvas();
    const Handle<Node> root = canvas->GetNode();
    root->SetParent(above);
    const auto scaler = root->AddComponent<CanvasScaler>();
    const Handle<Node> rig = Node::Create("Rig");
    const auto camera = Node::Create("Camera", rig)->AddComponent<Camera>();
    const auto target = MakeRef<RenderTexture>(640, 360);
    const auto changer = Node::Create("Changer")->AddComponent<Changer>();
    Screen::SetSize(2668, 1500);
    RunFrames();
    // Takes the canvas as a parameter because the end of the test checks a nested one with it as
    // well. Position, turn and scale are read in the world, so the root's local values have to
    // cancel those of the nodes above it.
    const auto isFittedAs = [&](const Canvas& fitted) -> bool {
        const Node& node = *fitted.GetNode();
        const auto scale = fitted.GetComponent<CanvasScaler>();
        if (fitted.Mode() == CanvasMode::Camera) {
            const Node& eye = *camera->GetNode();
            // Height of the view at the canvas's plane. An orthographic size of 3 gives 6; a field
            // of view of 50 degrees at a distance of 60 gives 2 * 60 * tan(25 degrees), about
            // 55.96.
            const float viewHeight = camera->IsOrthographic() ? 2 * camera->OrthographicSize()
                                                              : 2 * fitted.PlaneDistance() *
                                                                    std::tan(camera->FieldOfView() * DEG_TO_RAD / 2);
            // The scale follows the whole target or screen, while the size follows the pixel
            // rectangle that the viewport leaves of it, so letterboxing the camera changes the
            // size and not the factor.
            const Vector2 whole = camera->TargetTexture() ? camera->TargetTexture()->Size() : Screen::Size();
            const float factor = scale && scale->IsEnabled() ? scale->ScaleFor(whole) : 1;
            return IsNear(node.Position(), eye.Position() + eye.Forward() * fitted.PlaneDistance(), 1e-2f) &&
                   IsNear(node.Size(), camera->PixelRect().Size() / factor, 1e-2f) &&
                   std::abs(node.Size().y * node.WorldScale().y - viewHeight) < 1e-3f;
        }
        const float factor = scale && scale->IsEnabled() ? scale->ScaleFor(Screen::Size()) : 1;
        // A quaternion and its negative are the same turn. With x, y and z near zero there is no
        // turn left, whichever sign w has.
        const Quaternion turn = node.Rotation();
        return IsNear(node.Size(), Screen::Size() / factor) &&
               IsNear(node.Position(), Vector3(Screen::Size() / 2), 1e-2f) &&
               std::abs(node.WorldScale().y - factor) < 1e-4f && IsNear(Vector3(turn.x, turn.y, turn.z), {}, 1e-5f);
    };
    const auto isFitted = [&] { return isFittedAs(*canvas); };
    ASSERT_TRUE(isFitted());
    int64_t placed = Canvas::placements;
    // A look at what the root depends on may end without a placement, so the two are counted and
    // compared separately.
    int64_t looked = Canvas::fits;
    RunFrames(3);
    EXPECT_EQ(Canvas::placements, placed) << "fitted twice a frame under a parent that did not move";
    EXPECT_EQ(Canvas::fits, looked) << "nothing that the fit reads changed";

    // The entries build on one another: the parent keeps its turn and scale while its pivot and
    // size change, and the camera entries rely on the mode set earlier. Moving an entry changes
    // what it tests.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"the parent moved",
         [&] {
             above->SetLocalPosition({100, 20, 0});
         }},
        {"the parent turned",
         [&] {
             above->SetLocalEulerAngles({0, 0, 30});
         }},
        {"the parent scaled",
         [&] {
             above->SetLocalScale({2, 3, 1});
         }},
        {"the top moved",
         [&] {
             top->SetLocalPosition({-7, 9, 1});
         }},
        {"the top turned",
         [&] {
             top->SetLocalEulerAngles({0, 20, 0});
         }},
        {"the parent's pivot",
         [&] {
             above->SetPivot({0, 1});
         }},
        // With the pivot off the centre, a new size of the parent moves the node.
        {"the parent's size",
         [&] {
             above->SetSizeDelta({300, 200});
         }},
        {"the window's size", [] { Screen::SetSize(1334, 1000); }},
        {"the scale's reference",
         [&] {
             scaler->SetReferenceResolution({800, 600});
         }},
        {"the scale's reference written by a clip", [&] { WriteByClip(root, "CanvasScaler.reference.x", 1000); }},
        {"the scaler switched off", [&] { scaler->SetEnabled(false); }},
        {"the scaler switched on", [&] { scaler->SetEnabled(true); }},
        {"a new parent", [&] { root->SetParent(elsewhere, Keep::Local); }},
        {"the new parent moved",
         [&] {
             elsewhere->SetLocalPosition({50, 50, 50});
         }},
        {"the node moved",
         [&] {
             root->SetLocalPosition({5, 6, 7});
         }},
        {"moved while disabled, then enabled",
         [&] {
             // The move happens while the canvas is disabled, so enabling it has to bring it up to
             // date with what it missed.
             canvas->SetEnabled(false);
             elsewhere->SetLocalPosition({-50, 0, 0});
             canvas->SetEnabled(true);
         }},
        {"the camera's mode",
         [&] {
             canvas->SetMode(CanvasMode::Camera);
             canvas->SetCamera(camera);
         }},
        {"the camera moved",
         [&] {
             camera->GetNode()->SetPosition({3, 4, -5});
         }},
        {"the camera turned",
         [&] {
             camera->GetNode()->SetEulerAngles({10, 30, 0});
         }},
        {"the camera's parent moved",
         [&] {
             rig->SetLocalPosition({1, 2, 3});
         }},
        {"the camera's field of view", [&] { camera->SetFieldOfView(40); }},
        {"the camera's field of view written by a clip",
         [&] { WriteByClip(camera->GetNode(), "Camera.m_FieldOfView", 50); }},
        {"the plane's distance written by a clip", [&] { WriteByClip(root, "Canvas.planeDistance", 60); }},
        {"the camera made orthographic", [&] { camera->SetOrthographic(true); }},
        {"the camera's orthographic size", [&] { camera->SetOrthographicSize(3); }},
        {"the camera's viewport",
         [&] {
             camera->SetViewport({0, 0.125f, 1, 0.75f});
         }},
        {"the camera's target", [&] { camera->SetTargetTexture(target); }},
        {"the target resized", [&] { target->Resize(800, 600); }},
        {"the camera's target taken away", [&] { camera->SetTargetTexture({}); }},
        {"the camera switched off, moved and on again",
         [&] {
             // Off and on within one update: the camera is on again by the time of the checks, and
             // the move made in between must still be noticed.
             camera->SetEnabled(false);
             rig->SetLocalPosition({-1, 0, 0});
             camera->SetEnabled(true);
         }},
        {"the camera switched off and moved",
         [&] {
             // The camera stays off here, yet the canvas has to follow its rig all the same. This
             // is the one entry that takes the second branch of the check on looks below.
             camera->SetEnabled(false);
             rig->SetLocalPosition({4, 5, 6});
         }},
        {"the camera switched on and moved",
         [&] {
             camera->SetEnabled(true);
             rig->SetLocalPosition({0, 0, 0});
         }},
        {"the parent moved, with a camera",
         [&] {
             elsewhere->SetLocalPosition({0, 10, 0});
         }},
        {"back to the screen", [&] { canvas->SetMode(CanvasMode::Overlay); }},
    };
    for (const auto& [what, change] : changes) {
        // Copied into the changer and run by its update, so the change falls inside a frame, ahead
        // of that frame's fit, and not between two frames.
        changer->change = change;
        RunFrames();
        EXPECT_TRUE(isFitted()) << what;
        EXPECT_GT(Canvas::placements, placed) << what;
        placed = Canvas::placements;
        looked = Canvas::fits;
        RunFrames(2);
        EXPECT_EQ(Canvas::placements, placed) << what << ", then nothing";
        // A camera switched off tells nothing of its changes: the fit looks at every frame until it is on again.
        if (camera->IsEnabled()) {
            EXPECT_EQ(Canvas::fits, looked) << what << ", then nothing looked at";
        } else {
            EXPECT_GT(Canvas::fits, looked) << what;
        }
    }

    // A nested canvas taken from under its root is a root from then on, fitted in that frame.
    const auto nested = Node::Create("Nested", root)->AddComponent<Canvas>();
    nested->GetNode()->SetLocalPosition({1, 2, 3});
    RunFrames();
    // Confirms the starting point: under its root the canvas is not fitted to the screen, so the
    // check after the move cannot pass by itself.
    ASSERT_FALSE(isFittedAs(*nested));
    changer->change = [&] { nested->GetNode()->SetParent(top, Keep::Local); };
    RunFrames();
    EXPECT_TRUE(isFittedAs(*nested));

    // A root nested for a while under a canvas whose placement moved nothing (its node held that already) is fitted
    // to what changed meanwhile once it is a root again.
    nested->SetMode(CanvasMode::Camera);
    nested->SetCamera(camera);
    // Gives the node by hand the turn, anchors, pivot, size and place that a root without a scaler
    // has. On the screen of 1334 by 1000 that is a position of (667, 500).
    top->SetLocalEulerAngles({});
    top->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    top->SetPivot({0.5f, 0.5f});
    top->SetSizeDelta(Screen::Size());
    top->SetLocalPosition(Vector3(Screen::Size() / 2));
    RunFrames();
    ASSERT_TRUE(isFittedAs(*nested));
    const int64_t still = Canvas::placements;
    // Placed as it is added, without a frame. The nested canvas stops being a root here, so the
    // plane distance set below has to be caught up with once the outer canvas is gone.
    const auto outer = top->AddComponent<Canvas>();
    ASSERT_EQ(Canvas::placements, still + 1);
    ASSERT_FALSE(nested->IsRoot());
    nested->SetPlaneDistance(30);
    changer->change = [&] { outer->DestroyComponentNow(); };
    RunFrames();
    EXPECT_TRUE(isFittedAs(*nested));
}

/// Runs a change once, when its node's rectangle changes: inside the fit that places its node.
class RectHook : public Component {
    COMPONENT(RectHook, Component);

public:
    std::function<void()> change;

private:
    void OnRectChanged() override {
        if (change) {
            // Emptied before the call: if the change alters the rectangle again, the hook finds
            // nothing left to run. The tests also read the empty member as proof that it ran.
            std::exchange(change, {})();
        }
    }
};
FIELDS(RectHook);

TEST(Canvas, AFitReachesTheRootsThatItsOwnHooksMakeAndNotThoseTheyDestroy) {
    // Placing a root reaches the components on its node; one that changes the tree there leaves the list of roots
    // stale: a root that it makes is fitted in the same pass, and one that it destroys is not reached.
    Screen::SetSize(2668, 1500);
    const auto first = MakeCanvas();
    const auto hook = first->GetNode()->AddComponent<RectHook>();
    const auto doomed = MakeCanvas();
    const auto holder = MakeCanvas();
    const auto nested = Node::Create("Nested", holder->GetNode())->AddComponent<Canvas>();
    RunFrames();
    ASSERT_FALSE(IsNear(nested->GetNode()->Size(), Screen::Size()));
    // Takes one root away and makes another while the pass is going over the roots. Keep::Local
    // leaves the nested node's own values as they are, so it has to get the screen's size from the
    // fit.
    hook->change = [&] {
        doomed->GetNode()->DestroyNow();
        nested->GetNode()->SetParent({}, Keep::Local);
    };
    Screen::SetSize(1334, 750);
    // Called directly instead of through a frame, so a second pass cannot make up for what the
    // first one missed.
    Canvas::FitAll();
    ASSERT_FALSE(hook->change) << "the hook ran in the fit";
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(nested->IsRoot());
    EXPECT_TRUE(IsNear(nested->GetNode()->Size(), Screen::Size())) << "the new root fitted in the pass that made it";
    // A root that the hook left alone is still reached after the set of roots has changed.
    EXPECT_TRUE(IsNear(holder->GetNode()->Size(), Screen::Size()));
}

TEST(Canvas, AChangeThatAHookMakesInsideTheFitIsFittedInTheFramesAfter) {
    // The hooks that a placement runs may change what the fit reads and is told of: the fit that ran them does not
    // take its reading as still holding.
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    const std::pair<std::string_view, std::function<void(Canvas&)>> changes[] = {
        {"the scaler switched off", [](Canvas& canvas) { canvas.GetComponent<CanvasScaler>()->SetEnabled(false); }},
        {"the scale's reference",
         [](Canvas& canvas) {
             canvas.GetComponent<CanvasScaler>()->SetReferenceResolution({800, 600});
         }},
        {"the plane's distance", [](Canvas& canvas) { canvas.SetPlaneDistance(30); }},
    };
    for (const auto& [what, change] : changes) {
        Screen::SetSize(2668, 1500);
        const auto canvas = MakeCanvas();
        canvas->SetMode(CanvasMode::Camera);
        canvas->SetCamera(camera);
        const auto scaler = canvas->GetNode()->AddComponent<CanvasScaler>();
        const auto hook = canvas->GetNode()->AddComponent<RectHook>();
        RunFrames();
        // Set after the first frames, so that settling the new canvas does not use the hook up.
        hook->change = [&, change] { change(*canvas); };
        // A change of shape, not just of scale: a proportional screen would leave the root at the
        // same size in its own units, and the hook runs on a change of the rectangle.
        Screen::SetSize(2001, 1500);
        // The hook runs inside a fit, and the frame after it is there to correct a placement made
        // with the old reading.
        RunFrames(2);
        ASSERT_FALSE(hook->change) << what << ": the hook ran in the fit";
        const Node& node = *canvas->GetNode();
        const float factor = scaler->IsEnabled() ? scaler->ScaleFor(Screen::Size()) : 1;
        const Node& eye = *camera->GetNode();
        EXPECT_TRUE(IsNear(node.Size(), Screen::Size() / factor, 1e-2f)) << what;
        EXPECT_TRUE(IsNear(node.Position(), eye.Position() + eye.Forward() * canvas->PlaneDistance(), 1e-2f)) << what;
        const float viewHeight = 2 * canvas->PlaneDistance() * std::tan(camera->FieldOfView() * DEG_TO_RAD / 2);
        EXPECT_NEAR(node.Size().y * node.WorldScale().y, viewHeight, 1e-3f) << what;
        canvas->GetNode()->DestroyNow();
    }
}

TEST(Canvas, RaycastGivesTheTopmostFirst) {
    const Rect place{0, 0, 100, 100};
    const auto high = MakeCanvas(5);
    // A clear colour is still hit: being invisible does not take a box out of the raycast.
    MakeBox(high->GetNode(), place, Color::Clear(), "High");
    const Handle<Node> root = MakeCanvas()->GetNode();
    const Handle<Node> raised = MakeBox(root, place, Color::White(), "Raised")->GetNode();
    const Handle<Node> parent = MakeBox(root, place, Color::White(), "Parent")->GetNode();
    MakeBox(parent, place, Color::White(), "Child");
    // The canvas of order 5 comes first. Within the other one, a later sibling lies above an
    // earlier one and a child above its parent.
    EXPECT_EQ(HitsAt({50, 50}), "High Child Parent Raised");

    const auto nested = raised->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(9);
    // The nested canvas takes its node out of the outer raycaster's reach, so the box is not hit
    // until it has a raycaster of its own. Then its order of 9 puts it before the canvas of 5.
    EXPECT_EQ(HitsAt({50, 50}), "High Child Parent");
    raised->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitsAt({50, 50}), "Raised High Child Parent");

    high->SetCamera(Node::Create("Camera")->AddComponent<Camera>());
    high->SetMode(CanvasMode::Camera);
    // A canvas shown through a camera lies behind those laid over the screen: its order of 5 no
    // longer lifts it above the plain canvas.
    EXPECT_EQ(HitsAt({50, 50}), "Raised Child Parent High");
}

TEST(Canvas, TouchesPassWhatIsMaskedOrSwitchedOff) {
    const std::function<void(Node & parent, Image & box)> ways[] = {
        [](Node& parent, Image&) { parent.AddComponent<RectMask>(); },
        [](Node& parent, Image&) { parent.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
        [](Node& parent, Image&) { parent.SetLocalScale({}); },
        [](Node& parent, Image&) { parent.Parent()->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
        [](Node& parent, Image&) { parent.Parent()->GetComponent<Canvas>()->SetEnabled(false); },
        [](Node&, Image& box) { box.SetRaycastTarget(false); },
        [](Node&, Image& box) { box.SetEnabled(false); },
    };
    for (int i = 0; const auto& way : ways) {
        // The parent covers 50 by 50 and the box 100 by 100, so (75, 75) is on the box but outside
        // its parent. Without a mask that hit goes through, which is what the mask's entry has to
        // stop.
        const auto parent = MakeRect(MakeCanvas()->GetNode(), {0, 0, 50, 50});
        const auto box = MakeBox(parent, {0, 0, 100, 100});
        // Canvases of earlier rounds are still standing, so finding exactly one box also shows
        // that theirs stay silent.
        ASSERT_EQ(HitsAt({75, 75}), "Box");
        way(*parent, *box);
        EXPECT_EQ(HitsAt({75, 75}), "") << i++;
    }
}

} // namespace
