/*
 * Draws small scenes and compares pixels with what the rules of order, depth, stencil, textures,
 * meshes and filters give. Shows and Screenshot draw a fresh frame, so a change made between two
 * checks is seen by the later one. Tests of cost read Graphics::LastFrame right after the frame
 * they mean, as the next one replaces it. KeepStillStarts and CountFilledPixels switch Graphics
 * itself for the frames that follow, and the tests that turn them set them back.
 */
#include "support/Drawing.h"

#include "support/FrameWatch.h"
#include "support/Interface.h"
#include "support/ProcessCosts.h"

#include "platform/render/ImageFilter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace {

using Drawing = DrawingTest;

TEST_F(Drawing, OrdersBySortingOrderThenQueueThenDepth) {
    const auto red = AddQuad(WHOLE, RED);
    const auto green = AddQuad(WHOLE, GREEN);
    // Equal in the rest, the quad added later lies on top. Each step below overrules the one
    // before: nearness to the camera, then a higher queue, then a higher sorting order.
    EXPECT_TRUE(Shows(8, 8, GREEN));
    red->GetNode()->SetPosition({0, 0, -1});
    EXPECT_TRUE(Shows(8, 8, RED));
    green->SharedMaterial()->SetRenderQueue(3001);
    EXPECT_TRUE(Shows(8, 8, GREEN));
    red->SetSortingOrder(1);
    EXPECT_TRUE(Shows(8, 8, RED));
    red->SetEnabled(false);
    EXPECT_TRUE(Shows(8, 8, GREEN));
    green->GetNode()->DestroyNow();
    EXPECT_TRUE(Shows(8, 8, BLACK));
}

TEST_F(Drawing, DepthHidesWhatIsBehindUntilACameraClearsIt) {
    AddQuad(LEFT, RED, ShaderName::OPAQUE);
    const auto behind = AddQuad(WHOLE, GREEN);
    behind->GetNode()->SetPosition({0, 0, 5});
    EXPECT_TRUE(Shows(8, 8, RED));
    EXPECT_TRUE(Shows(40, 8, GREEN));

    behind->GetNode()->SetLayer(Layers::IndexOf("UI"));
    camera->SetCullingMask(~LayerMask::Of("UI"));
    const auto second = AddCamera(1, ClearMode::Nothing);
    second->SetCullingMask(LayerMask::Of("UI"));
    // The second camera now draws the green quad, and the depth that the first left still hides
    // it, until the second clears that depth.
    EXPECT_TRUE(Shows(8, 8, RED));
    second->SetClearMode(ClearMode::Depth);
    EXPECT_TRUE(Shows(8, 8, GREEN));
}

TEST_F(Drawing, BackFacesAreCulledButMirroredFrontsAreNot) {
    const Handle<Node> node = AddQuad({-16, 0, 32, 32}, RED, ShaderName::OPAQUE)->GetNode();
    node->SetPosition({32, 0, 0});
    // The quad reaches 16 to both sides of its node, so mirrored or turned it still covers x 32.
    // Mirroring flips the winding of its corners, which must not pass for a back face; the half
    // turn truly shows the back.
    node->SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Shows(32, 8, RED));
    node->SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(Shows(32, 8, BLACK));
}

TEST_F(Drawing, StencilPropertiesClipAndStartClearEachFrame) {
    const auto mask = AddQuad(LEFT, BLUE);
    mask->SharedMaterial()->SetInt("_StencilComp", ToInt(CompareFunc::Always));
    mask->SharedMaterial()->SetInt("_StencilOp", ToInt(StencilOp::Replace));
    mask->SharedMaterial()->SetInt("_Stencil", 255);
    const Ref<Material> clipped = AddQuad(WHOLE, RED)->SharedMaterial();
    clipped->SetInt("_StencilComp", ToInt(CompareFunc::Equal));
    clipped->SetInt("_Stencil", 255);
    EXPECT_TRUE(Shows(8, 8, RED));
    EXPECT_TRUE(Shows(40, 8, BLACK));
    mask->SetEnabled(false);
    // The 255 of the frame before must be gone, or red would still show here.
    EXPECT_TRUE(Shows(8, 8, BLACK));
}

TEST_F(Drawing, AModelStandsInsideTheStencilThatACanvasPictureWrote) {
    const Handle<Canvas> canvas = MakeCanvas();
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetCamera(camera);
    const Handle<Image> frame = MakeBox(canvas->GetNode(), LEFT, BLUE);
    const auto writer = MakeRef<Material>(ShaderName::SPRITE);
    writer->SetInt("_StencilComp", ToInt(CompareFunc::Always));
    writer->SetInt("_StencilOp", ToInt(StencilOp::Replace));
    writer->SetInt("_Stencil", 255);
    frame->SetMaterial(writer);

    const Handle<MeshRenderer> model = AddQuad(WHOLE, RED);
    model->SetSortingOrder(canvas->SortingOrder() + 1);
    model->SharedMaterial()->SetInt("_StencilComp", ToInt(CompareFunc::Equal));
    model->SharedMaterial()->SetInt("_Stencil", 255);
    EXPECT_TRUE(Shows(8, 8, RED));
    EXPECT_TRUE(Shows(40, 8, BLACK));
    frame->SetEnabled(false);
    EXPECT_TRUE(Shows(8, 8, BLACK));
}

TEST_F(Drawing, AStencilMaskWritesTheShapeOfItsPictureEvenWhenTintedClear) {
    const Handle<Canvas> canvas = MakeCanvas();
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetCamera(camera);
    const auto shape = MakeRef<Texture>(2, 1);
    shape->SetPixel(0, 0, Color::White());
    shape->SetPixel(1, 0, Color(1, 1, 1, 0));
    shape->SetFilterMode(FilterMode::Point);
    const Handle<Image> mask = MakeBox(canvas->GetNode(), WHOLE, Color(1, 1, 1, 0));
    mask->SetSprite(MakeRef<Sprite>(shape));
    // The stencil options are not set here, as this shader brings its own; the model below counts
    // on its writing 255.
    mask->SetMaterial(MakeRef<Material>(ShaderName::STENCIL_MASK));

    const Handle<MeshRenderer> model = AddQuad(WHOLE, RED);
    model->SetSortingOrder(canvas->SortingOrder() + 1);
    model->SharedMaterial()->SetInt("_StencilComp", ToInt(CompareFunc::Equal));
    model->SharedMaterial()->SetInt("_Stencil", 255);
    EXPECT_TRUE(Shows(8, 8, RED));
    EXPECT_TRUE(Shows(40, 8, BLACK));
    model->SetEnabled(false);
    // Without the model there is black where the mask lies: it leaves a stencil but no colour.
    EXPECT_TRUE(Shows(8, 8, BLACK));
}

TEST_F(Drawing, OverlayCallsAreInPixelsAndClipped) {
    struct Overlay : DrawSource {
        Mesh quad;
        Overlay() { SetDrawn(true); }
        void Collect(DrawList& list) override {
            // The overlay is collected with no camera, and its coordinates are then pixels of the
            // screen; a camera collecting from this source gets nothing.
            if (list.GetCamera())
                return;
            quad.SetQuad({0, 0, 64, 16});
            // The quad of 64 by 16, cut by the clip, leaves x 8 to 15 and y 0 to 15; the checks
            // take pixels at those edges and just past them. The list gets the mesh by address,
            // hence a member and not a local.
            list.Add({.mesh = &quad, .material = Material::Default().Get(), .tint = RED, .clip = Rect{8, 0, 8, 64}});
        }
    } overlay;
    AddQuad(WHOLE, BLUE, ShaderName::OPAQUE);
    EXPECT_TRUE(Shows(8, 15, RED));
    EXPECT_TRUE(Shows(15, 0, RED));
    for (const auto [x, y] : {std::pair{7, 8}, {16, 8}, {8, 16}})
        EXPECT_TRUE(Shows(x, y, BLUE));
}

TEST_F(Drawing, MaterialsOfOneShaderDoNotLeakIntoEachOther) {
    const auto stripes = MakeRef<Texture>(2, 1);
    stripes->SetPixel(0, 0, RED);
    stripes->SetPixel(1, 0, GREEN);
    stripes->SetFilterMode(FilterMode::Point);
    stripes->SetWrap(TextureWrap::Repeat);
    const Ref<Material> shifted = AddQuad(LEFT, Color::White())->SharedMaterial();
    shifted->SetMainTexture(stripes);
    shifted->SetTextureOffset("_MainTex", {0.5f, 0});
    AddQuad(RIGHT, Color::White())->SharedMaterial()->SetMainTexture(stripes);
    // Near a quad's left edge u is close to 0, in the red texel; the offset of 0.5 moves it into
    // the green one. The second quad shares shader and texture and must still start at red.
    EXPECT_TRUE(Shows(4, 8, GREEN));
    EXPECT_TRUE(Shows(36, 8, RED));
}

TEST_F(Drawing, SpritesShowTheirPartOfATextureAndItsEdits) {
    int unpackings = 0;
    // The pixels come from a callback that has not run when the sprite is set; two drawn frames
    // then run it once between them.
    const auto sheet = MakeRef<Texture>(2, 3, PixelFormat::Alpha8, [&] {
        ++unpackings;
        return Bytes{0, 0, 255, 0, 0, 0};
    });
    sheet->SetFilterMode(FilterMode::Point);
    const auto renderer = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
    renderer->GetNode()->SetPosition({32, 0, 0});
    renderer->SetSprite(MakeRef<Sprite>(sheet, Rect{0, 1, 2, 2}, Vector2(0, 0), 1.0f / 16));
    renderer->SetColor(RED);
    EXPECT_EQ(unpackings, 0);

    // A texel spans 16 units from x 32 on, and the sprite's rectangle begins at row 1. Pixel (40,
    // 8) is thus texel (0, 1), as 8 / 16 gives 0 both ways, and (40, 24) is texel (0, 2).
    EXPECT_TRUE(Shows(40, 8, RED));
    EXPECT_TRUE(Shows(40, 24, BLACK));
    EXPECT_EQ(unpackings, 1);
    sheet->SetPixel(1, 2, Color::White());
    renderer->SetFlipX(true);
    // The flip turns the sprite about its pivot at x 32, so it now covers 0 to 32. Pixel (24, 8)
    // lies 8 from the pivot, in column 0, and (8, 24) lies 24 from it, in column 1, where the
    // edited texel is.
    EXPECT_TRUE(Shows(24, 8, RED));
    EXPECT_TRUE(Shows(8, 24, RED));
    EXPECT_TRUE(Shows(8, 8, BLACK));
}

TEST_F(Drawing, SpritesDrawAsTheirWholeQuadsDoWhetherFramedOrCutToWhatShows) {
    camera->SetBackgroundColor({0.1f, 0.5f, 0.7f});
    // A wall with a pane in it, drawn as the opaque frame around the pane; and a diamond on clear, as what shows.
    const auto wall = MakeRef<Texture>(40, 30);
    const auto diamond = MakeRef<Texture>(40, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool isPane = x >= 12 && x < 30 && y >= 8 && y < 22;
            const Color shade{0.2f + 0.02f * static_cast<float>(x), 0.6f, 0.1f * static_cast<float>(y % 5)};
            wall->SetPixel(x, y, shade.WithAlpha(isPane ? 0.3f + 0.03f * static_cast<float>(x - 12) : 1));
            const float inside =
                1 - std::abs(static_cast<float>(x) - 20) / 20 - std::abs(static_cast<float>(y) - 15) / 15;
            // Clear up to an inside of 0.2 and opaque from about 0.53 on, as (0.53 - 0.2) * 3 is
            // about 1: a soft edge, and clear corners that need no filling.
            diamond->SetPixel(x, y, shade.WithAlpha(Clamp01((inside - 0.2f) * 3)));
        }
    }
    struct Case {
        Ref<Texture> picture;
        int calls;
        /// Of the pixels that the whole quad fills, at most.
        double filling;
    };
    for (const auto& [picture, calls, filling] : {Case{wall, 2, 1}, Case{diamond, 1, 0.8}}) {
        const auto sprite = Node::Create("Wall")->AddComponent<SpriteRenderer>();
        sprite->GetNode()->SetPosition({31, 33, 0});
        sprite->GetNode()->SetLocalEulerAngles({0, 0, 11});
        sprite->SetSprite(MakeRef<Sprite>(picture, Rect{0, 0, 40, 30}, Vector2(0.5f, 0.5f), 1.0f / 1.4f));
        Graphics::CountFilledPixels(true);
        const Ref<Texture> drawn = Graphics::Screenshot();
        const double filled = Graphics::LastFrame().filledPixels;
        EXPECT_EQ(Graphics::LastFrame().drawCalls, calls);
        sprite->GetNode()->DestroyNow();

        // The same picture on a plain quad, blended all over.
        const auto quad = AddQuad({-28, -21, 56, 42}, Color::White());
        // At 1.4 units to a texel the picture of 40 by 30 is 56 by 42, the size of the quad,
        // centred as the pivot centres the sprite.
        quad->GetNode()->SetPosition({31, 33, 0});
        quad->GetNode()->SetLocalEulerAngles({0, 0, 11});
        quad->SharedMaterial()->SetMainTexture(picture);
        const Ref<Texture> whole = Graphics::Screenshot();
        // Beside the camera's clear.
        EXPECT_LE(filled - SIZE * SIZE, (Graphics::LastFrame().filledPixels - SIZE * SIZE) * filling + 1);
        Graphics::CountFilledPixels(false);
        quad->GetNode()->DestroyNow();
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x)
                EXPECT_TRUE(IsNear(drawn->GetPixel(x, y), whole->GetPixel(x, y), 1.01f / 255)) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, MeshesAreRebuiltForEachCameraAndBadIndicesDrawNothing) {
    struct Rebuilder : Component, WillRenderListener {
        void OnWillRender(Camera& viewer) override {
            // The fixture's camera, of depth 0, gets red and the added one green. Each must draw
            // its own colours within one frame, though they share the mesh.
            GetComponent<MeshFilter>()->GetMesh()->EditColors().assign(4, viewer.Depth() == 0 ? RED : GREEN);
        }
    };
    const auto quad = AddQuad(WHOLE, BLUE);
    quad->GetNode()->AddComponent<Rebuilder>();
    AddCamera(1, ClearMode::Color)->SetViewport({0.5f, 0, 0.5f, 1});
    EXPECT_TRUE(Shows(8, 8, RED));
    EXPECT_TRUE(Shows(40, 8, GREEN));

    const Ref<Mesh> mesh = quad->GetComponent<MeshFilter>()->GetMesh();
    mesh->SetPositions({{0, 8.5f, 0}, {64, 8.5f, 0}, {32.5f, 32.5f, 0}});
    mesh->SetIndices({0, 1}, Topology::Lines);
    EXPECT_TRUE(Shows(8, 8, RED));
    EXPECT_TRUE(Shows(8, 12, BLACK));
    mesh->SetIndices({2}, Topology::Points);
    // The second camera looks at the same middle, x 32, but its viewport is the right half, whose
    // middle is pixel 48: there the point is green. Its colour clear took away the one that the
    // first camera drew at 32.
    EXPECT_TRUE(Shows(16 + 16, 32, BLACK));
    EXPECT_TRUE(Shows(48, 32, GREEN));
    for (const int bad : {3, -1}) {
        // With three corners the indices run from 0 to 2. Pixel (24, 12) lies inside the first
        // triangle, which is sound by itself, yet one bad index drops the whole mesh.
        mesh->SetIndices({0, 1, 2, 0, 1, bad});
        EXPECT_TRUE(Shows(24, 12, BLACK));
    }
}

TEST_F(Drawing, SkinFollowsWhicheverBonesItIsGiven) {
    const auto mesh = MakeRef<Mesh>();
    mesh->SetQuad({0, 0, 8, 8});
    const BoneWeights fixed{{0}, {1}};
    const BoneWeights halfway{{0, 1}, {0.5f, 0.5f}};
    mesh->SetBoneWeights({fixed, fixed, halfway, halfway});
    mesh->SetBindPoses({{}, Matrix4::TRS({0, -8, 0}, {}, Vector3::One())});
    const auto skin = Node::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetMaterial(Material::Default());
    EXPECT_TRUE(Shows(4, 12, BLACK));

    const Handle<Node> tip = Node::Create("Tip");
    tip->SetPosition({0, 40, 0});
    // The tip's bind pose takes 8 off and its place adds 40, so it would carry the upper corners
    // from y 8 to 40. The first bone leaves them at 8, and half of each is 24: pixel 23 is filled
    // and 25 is not.
    skin->SetBones({skin->GetNode(), tip});
    EXPECT_TRUE(Shows(4, 23, Color::White()));
    EXPECT_TRUE(Shows(4, 25, BLACK));
    EXPECT_EQ(mesh->Positions()[2].y, 8);
}

TEST_F(Drawing, TrailsRunFromTheHeadBackAndExpire) {
    const auto trail = Node::Create("Trail")->AddComponent<TrailRenderer>();
    trail->SetStartWidth(16);
    trail->SetEndWidth(2);
    trail->SetTime(0.5f);
    // 0 is the head and 1 the tail: the fresh end is red and reaches 8 to each side of y 32, while
    // the old end is blue and reaches 1.
    trail->SetGradient({{1, BLUE}, {0.75f, BLUE}, {0.25f, RED}, {0, RED}});
    for (const float x : {0, 16, 32, 48, 64}) {
        trail->GetNode()->SetPosition({x, 32, 0});
        RunFrames();
    }
    EXPECT_TRUE(Shows(60, 37, RED));
    EXPECT_TRUE(Shows(4, 32, BLUE));
    EXPECT_TRUE(Shows(4, 37, BLACK));
    RunSeconds(1);
    EXPECT_TRUE(Shows(60, 32, BLACK));
}

TEST_F(Drawing, AStillStartIsCopiedWhileItDrawsAsBeforeAndDrawnAgainWhenAnythingOfItChanges) {
    camera->SetBackgroundColor({0.1f, 0.5f, 0.7f});
    // An opaque land, turned a little so that its filtering shows, and a figure over it that moves every frame.
    const auto land = MakeRef<Texture>(48, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 48; ++x)
            land->SetPixel(x, y,
                           {0.02f * static_cast<float>(x), 0.3f + 0.01f * static_cast<float>(y), (x ^ y) % 3 / 2.0f});
    }
    const auto backdrop = Node::Create("Land")->AddComponent<SpriteRenderer>();
    backdrop->GetNode()->SetPosition({32, 32, 0});
    backdrop->GetNode()->SetLocalEulerAngles({0, 0, 3});
    backdrop->SetSprite(MakeRef<Sprite>(land, Rect{0, 0, 48, 40}, Vector2(0.5f, 0.5f), 1.0f / 1.7f));
    // Drawn on the model's shader with its blending turned off, as a mesh of its own that can be edited.
    const auto hill = AddQuad({0, 0, 20, 12}, GREEN.WithAlpha(0.6f), "Corvel/Model");
    hill->SharedMaterial()->SetInt("_BlendSrc", ToInt(BlendFactor::One));
    hill->SharedMaterial()->SetInt("_BlendDst", ToInt(BlendFactor::Zero));
    // The orders put the two still ones first and the moving figure last, since the part that can
    // be kept ends at the first thing that moves.
    hill->SetSortingOrder(1);
    Handle<MeshRenderer> figure = AddQuad({0, 0, 10, 10}, RED.WithAlpha(0.5f));
    figure->SetSortingOrder(2);
    int frame = 0;
    // Each frame drawn with the start kept where it can be and drawn whole, which must be the same.
    const auto drawn = [&](std::string_view what) {
        // Both pictures are taken with the figure at the same place. It moves at each call, since
        // standing still it would join the start and raise the count.
        figure->GetNode()->SetPosition({static_cast<float>(frame++ % 40), 20, 0});
        const Ref<Texture> kept = Graphics::Screenshot();
        const int keptDraws = Graphics::LastFrame().keptDraws;
        Graphics::KeepStillStarts(false);
        const Ref<Texture> whole = Graphics::Screenshot();
        Graphics::KeepStillStarts(true);
        EXPECT_EQ(CountDifferentPixels(*kept, *whole), 0) << what << ", frame " << frame;
        return keptDraws;
    };
    const auto settle = [&](std::string_view what) {
        // Three frames in which nothing but the figure changes are enough for the start to be kept
        // in the fourth.
        for (int i = 0; i < 3; ++i)
            drawn(what);
    };
    settle("still");
    EXPECT_EQ(drawn("still"), 2);

    struct Change {
        std::string_view what;
        std::function<void()> make;
    };
    // Each change stays in force for those after it. Three of them are picked by index further
    // down, so a new entry belongs at the end.
    const Change changes[] = {
        {"a texel of the land", [&] { land->SetPixel(20, 20, BLUE); }},
        {"the land's colour",
         [&] {
             backdrop->SetColor({0.8f, 1, 0.9f});
         }},
        {"the land's material",
         [&] {
             backdrop->GetMaterial()->SetMainColor({1, 0.7f, 1});
         }},
        {"the land's filtering", [&] { land->SetFilterMode(FilterMode::Point); }},
        {"the land's place",
         [&] {
             backdrop->GetNode()->SetPosition({33, 31, 0});
         }},
        {"the land's picture",
         [&] {
             backdrop->SetSprite(MakeRef<Sprite>(land, Rect{2, 1, 44, 38}, Vector2(0.5f, 0.5f), 1.0f / 1.8f));
         }},
        {"the hill's corners",
         [&] { hill->GetNode()->GetComponent<MeshFilter>()->GetMesh()->EditPositions()[3].x = 24; }},
        {"the hill's colour", [&] { hill->SharedMaterial()->SetColor("_MeshColor", BLUE); }},
        // Changes that reach the device before the next frame that keeps could see them pending.
        {"a texel of the land sent between frames",
         [&] {
             land->SetPixel(21, 20, RED);
             Graphics::Upload(*land);
         }},
        {"the hill's corners drawn in a frame that keeps nothing",
         [&] {
             hill->GetNode()->GetComponent<MeshFilter>()->GetMesh()->EditPositions()[2].x = 2;
             Graphics::KeepStillStarts(false);
             Graphics::DrawFrame();
             Graphics::KeepStillStarts(true);
         }},
        {"the camera's place",
         [&] {
             camera->GetNode()->SetPosition({SIZE / 2 + 2, SIZE / 2, -100});
         }},
        {"the camera's size", [&] { camera->SetOrthographicSize(SIZE / 2 - 3); }},
    };
    for (const Change& change : changes) {
        change.make();
        // The first frame after a change keeps nothing, as a copy would show the old state; once
        // settled, land and hill are kept again.
        EXPECT_EQ(drawn(change.what), 0) << change.what;
        settle(change.what);
        EXPECT_EQ(drawn(change.what), 2) << change.what;
    }

    // A figure that comes to stand still over the start joins it; once it is gone, the start is drawn without it.
    const Handle<MeshRenderer> still = figure;
    still->GetNode()->SetPosition({5, 5, 0});
    still->SetSortingOrder(1);
    hill->SetSortingOrder(2);
    // The lambda takes this variable by reference and moves whatever it holds, so the old figure
    // rests from here on.
    figure = AddQuad({0, 0, 6, 6}, BLUE.WithAlpha(0.5f));
    figure->SetSortingOrder(3);
    settle("a still figure");
    EXPECT_EQ(drawn("a still figure"), 3);
    still->GetNode()->DestroyNow();
    EXPECT_EQ(drawn("a still figure gone"), 0);
    settle("a still figure gone");
    EXPECT_EQ(drawn("a still figure gone"), 2);

    // A camera that draws over the screen without clearing it keeps its start over what the cameras before drew, as
    // long as all of that is as it was.
    const Handle<Camera> over = AddCamera(1, ClearMode::Depth);
    over->SetCullingMask(LayerMask::Of("UI"));
    camera->SetCullingMask(~LayerMask::Of("UI"));
    const auto veil = AddQuad(WHOLE, BLUE.WithAlpha(0.4f));
    veil->GetNode()->SetLayer(Layers::IndexOf("UI"));
    settle("a veil over a moving figure");
    // The veil is still too, but it blends over a figure that moves, so the land and the hill are
    // what can be kept.
    EXPECT_EQ(drawn("a veil over a moving figure"), 2);
    figure->GetNode()->SetLayer(Layers::IndexOf("UI"));
    settle("a veil under a moving figure");
    // In the second camera the veil, of the lower sorting order, now comes before the figure, so
    // land, hill and veil are kept: 3.
    EXPECT_EQ(drawn("a veil under a moving figure"), 3);
    // A texel of the land, its picture and the hill's corners. The first camera draws them, and
    // they must drop what the second keeps as well. The texel and the corner already have these
    // values from the first round: the edit itself counts.
    for (const Change& change : {changes[0], changes[5], changes[6]}) {
        change.make();
        EXPECT_EQ(drawn(change.what), 0) << change.what << ", under a veil";
        settle(change.what);
        EXPECT_EQ(drawn(change.what), 3) << change.what << ", under a veil";
    }
}

TEST_F(Drawing, AStillStartHoldsNoPictureThatTheDeviceCannotTakeNorOneLongUnused) {
    const auto land = AddQuad(WHOLE, GREEN, "Corvel/Model");
    land->SharedMaterial()->SetInt("_BlendSrc", ToInt(BlendFactor::One));
    land->SharedMaterial()->SetInt("_BlendDst", ToInt(BlendFactor::Zero));
    const auto figure = AddQuad({0, 0, 10, 10}, RED.WithAlpha(0.5f));
    figure->SetSortingOrder(1);
    int frame = 0;
    const auto draw = [&] {
        figure->GetNode()->SetPosition({static_cast<float>(frame++ % 40), 20, 0});
        Graphics::DrawFrame();
        return Graphics::LastFrame().keptDraws;
    };
    for (int i = 0; i < 3; ++i)
        draw();
    EXPECT_EQ(draw(), 1);
    // Counted while the start's picture is held, so one less later means that this picture was let
    // go.
    const int held = Texture::LiveCount();

    // A land that moves for good: its picture goes once it has long gone unused.
    for (int i = 0; i < 70; ++i) {
        // Changing place in each frame, the land leaves no still start, and 70 such frames outlast
        // the time that an unused picture is held.
        land->GetNode()->SetPosition({static_cast<float>(i % 2), 0, 0});
        draw();
    }
    EXPECT_EQ(Texture::LiveCount(), held - 1);
    // As where the start is long drawn without it.
    land->GetNode()->SetPosition({0, 0, 0});
    for (int i = 0; i < 3; ++i)
        draw();
    EXPECT_EQ(draw(), 1);
    Graphics::KeepStillStarts(false);
    for (int i = 0; i < 70; ++i)
        draw();
    Graphics::KeepStillStarts(true);
    EXPECT_EQ(Texture::LiveCount(), held - 1);

    // A device that takes no picture of the view's size: the start is drawn each frame.
    Graphics::LimitTextureSide(static_cast<int>(SIZE) - 1);
    const CapturedLog log;
    // The fourth frame kept 1 above; here the view is one pixel too large for a texture. That must
    // be noticed before a picture is made, or the log would tell of it.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(draw(), 0) << "frame " << i;
    EXPECT_FALSE(log.Has("passes the largest side"));
}

/// Copies the camera's picture through a texture of the pool.
struct CopyFilter : ImageFilter {
    Material material{ShaderName::OPAQUE};

    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        Graphics::Blit(source, destination, material);
    }
};

TEST_F(Drawing, AScreenWithoutAWindowKeepsNoPictureOfTheSizesThatItLeft) {
    AddQuad(WHOLE, RED);
    // As a window dragged by its corner: every frame at a new size, of some 4 MB of colour and as much of depth.
    const auto drag = [] {
        for (int size = 0; size < 300; ++size) {
            Screen::SetSize(Screen::DEFAULT_WIDTH - size, Screen::DEFAULT_HEIGHT - size / 2);
            Graphics::DrawFrame();
        }
        Graphics::Finish();
    };
    Graphics::DrawFrame();
    const PeakMemory peak;
    // At some 8 MB a size, keeping 300 of them would take about 2.4 GB.
    drag();
    EXPECT_TRUE(WithinTheGrowth(peak.GrowthBytes()));

    // A filter draws through a picture of the screen's size, from the pool.
    camera->GetNode()->AddComponent<CopyFilter>();
    drag();
    EXPECT_LE(RenderTexture::PoolSize(), 2u);
}

TEST_F(Drawing, ATextureThatPassesTheDevicesLargestSideIsReportedAsItIsSent) {
    Graphics::LimitTextureSide(64);
    // A side equal to the limit is taken, and one texel more in either direction is reported.
    for (const auto& [width, height] : {std::pair{64, 64}, {65, 8}, {8, 65}}) {
        const CapturedLog log;
        Graphics::Upload(Texture(width, height, PixelFormat::Alpha8));
        EXPECT_EQ(log.Has("passes the largest side that the device takes, 64"), width > 64 || height > 64)
            << width << " x " << height;
    }
}

} // namespace
