/*
 * Draws through cameras and holds their points, rays, filters, target textures and costs against
 * the pixels that come out. The tests use the camera of the DrawingTest fixture, and add a second
 * where one draws over another. Shows draws the frame it judges, so Graphics::LastFrame tells of
 * that same frame afterwards.
 */
#include "platform/render/ImageFilter.h"
#include "support/Drawing.h"

namespace {

using Cameras = DrawingTest;

struct TintFilter : ImageFilter {
    Material material{ShaderName::OPAQUE};
    bool works = true;

    bool ChangesImage() const override { return works; }
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        Graphics::Blit(source, destination, material);
    }
};

TEST_F(Cameras, PointsAndRaysAgreeWithThePicture) {
    const auto quad = AddQuad({-2, -2, 4, 4}, RED);
    const Vector3 place(44, 20, 3);
    quad->GetNode()->SetPosition(place);
    camera->SetViewport({0.25f, 0, 0.75f, 1});
    camera->GetNode()->SetLocalEulerAngles({5, 3, 20});
    camera->SetFieldOfView(40);
    for (const bool orthographic : {true, false}) {
        camera->SetOrthographic(orthographic);
        const Vector3 onScreen = camera->WorldToScreenPoint(place);
        EXPECT_TRUE(Shows(TruncToInt(onScreen.x), TruncToInt(onScreen.y), RED));
        // The z of the screen point carries the depth, which tells which point along the pixel's
        // ray is meant.
        EXPECT_TRUE(IsNear(camera->ScreenToWorldPoint(onScreen), place));
        const Ray ray = camera->ScreenPointToRay(onScreen.XY());
        EXPECT_TRUE(IsNear(ray.At(Distance(ray.origin, place)), place));
    }
}

TEST_F(Cameras, FiltersChainOverEarlierCamerasWithinTheViewport) {
    camera->SetBackgroundColor(Color::White());
    const auto filtered = AddCamera(1, ClearMode::Depth);
    filtered->SetViewport({0.5f, 0, 0.5f, 1});
    const auto first = filtered->GetNode()->AddComponent<TintFilter>();
    const auto second = filtered->GetNode()->AddComponent<TintFilter>();
    first->material.SetMainColor({1, 0.5f, 1});
    second->material.SetMainColor({0, 0.5f, 1});
    // White from the earlier camera, which a clear of depth alone leaves, goes through both tints
    // in turn: green is 1 * 0.5 * 0.5 = 0.25.
    EXPECT_TRUE(Shows(40, 8, {0, 0.25f, 1}));
    const size_t pooled = RenderTexture::PoolSize();
    EXPECT_TRUE(Shows(8, 8, Color::White()));
    EXPECT_LE(RenderTexture::PoolSize(), pooled);

    first->SetEnabled(false);
    second->works = false;
    EXPECT_TRUE(Shows(40, 8, Color::White()));
    // With one filter off and the other changing nothing, the camera draws without a copy.
    EXPECT_EQ(Graphics::LastFrame().blits, 0);
}

TEST_F(Cameras, OneThatIsPaintedOverCostsNothing) {
    AddQuad(WHOLE, RED);
    AddCamera(1, ClearMode::Color);
    EXPECT_TRUE(Shows(8, 8, RED));
    // Two cameras see the quad, yet it is drawn once: the second clears the whole screen, so
    // nothing of the first would stay.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
    EXPECT_EQ(Graphics::LastFrame().clears, 1);
}

TEST_F(Cameras, ATargetTextureKeepsCoverageAndLeavesTheScreenAlone) {
    AddQuad({0, 0, SIZE, SIZE / 2}, RED.WithAlpha(0.5f));
    const auto texture = MakeRef<RenderTexture>(8, 8);
    camera->SetTargetTexture(texture);
    EXPECT_TRUE(Shows(8, 8, BLACK));
    const Ref<Texture> picture = Graphics::ReadPixels(texture);
    // Red at half alpha over clear: the colour comes out times its alpha, and the alpha channel
    // holds the coverage, 0.5.
    EXPECT_TRUE(IsNear(picture->GetPixel(4, 1), {0.5f, 0, 0, 0.5f}));
    EXPECT_TRUE(IsNear(picture->GetPixel(4, 6), Color::Clear()));
}

TEST_F(Cameras, PostRenderComesAlsoInFramesThatAreNotDrawn) {
    struct Counter : Component, PostRenderListener {
        int calls = 0;
        void OnPostRender() override { ++calls; }
    };
    const auto counter = camera->GetNode()->AddComponent<Counter>();
    RunFrames(2);
    camera->SetEnabled(false);
    RunFrames();
    // Still the two from before: the disabled camera does not call the listener in the third
    // frame.
    EXPECT_EQ(counter->calls, 2);
}

} // namespace
