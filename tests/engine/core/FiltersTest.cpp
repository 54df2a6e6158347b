#include "engine/core/CameraUtility.h"
#include "engine/core/filters/FilterRendererBase.h"
#include "engine/core/filters/PixelCrashRenderer.h"
#include "engine/core/filters/PixelCrashWrapper.h"
#include "engine/core/filters/PostProcessRenderer.h"
#include "engine/core/filters/SaveAreaCamera.h"
#include "engine/core/filters/ScrollDistortionRenderer.h"
#include "engine/core/filters/ScrollDistortionWrapper.h"
#include "engine/core/filters/ShadeOffRenderer.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"
#include "support/Drawing.h"
#include "support/Interface.h"

namespace {

/// The left half of the screen is orange and the right half black.
class Filters : public DrawingTest {
protected:
    static constexpr Color ORANGE{0.8f, 0.4f, 0.2f};

    template <class Filter>
    Handle<Filter> AddFilter() {
        const Handle<Filter> filter = camera->GetNode()->AddComponent<Filter>();
        RunFrames();
        return filter;
    }

    /// Moves the orange half out of the main camera's sight and into a capture camera's.
    Handle<SaveAreaCamera> Capture() {
        const auto captureCamera = AddCamera(-1, ClearMode::Color);
        captureCamera->SetCullingMask(LayerMask::Of("SaveArea"));
        camera->SetCullingMask(~LayerMask::Of("SaveArea"));
        orange->GetNode()->SetLayer(Layers::IndexOf("SaveArea"));
        return captureCamera->GetNode()->AddComponent<SaveAreaCamera>();
    }

    int ChangedPixels() const { return CountDifferentPixels(*Graphics::Screenshot(), *plain); }

    Handle<MeshRenderer> orange = AddQuad(LEFT, ORANGE);
    Ref<Texture> plain = Graphics::Screenshot();
};

TEST_F(Filters, EachCorrectionChangesTheColourOnlyWhileItIsOn) {
    const auto filter = AddFilter<PostProcessRenderer>();
    filter->SetCorrectContrastLevel(0.5f);
    filter->SetCorrectBrightnessLevel(-0.1f);
    filter->SetCorrectChromaLevel(-1);
    filter->SetCorrectBlendLevel(0.5f);
    filter->SetCorrectBlendColor(BLUE);
    const std::pair<void (PostProcessFilter::*)(bool), Color> cases[] = {
        {&PostProcessFilter::SetEnableCorrectToneCurve, {0.743f, 0.3f, 0.127f}},
        {&PostProcessFilter::SetEnableCorrectContrast, {0.95f, 0.35f, 0.05f}},
        {&PostProcessFilter::SetEnableCorrectBrightness, {0.7f, 0.3f, 0.1f}},
        {&PostProcessFilter::SetEnableCorrectChroma, {0.5f, 0.5f, 0.5f}},
        {&PostProcessFilter::SetEnableCorrectColorBlend, {0.4f, 0.2f, 0.6f}},
    };
    for (const auto& [enable, expected] : cases) {
        (*filter.*enable)(true);
        EXPECT_TRUE(Shows(8, 8, expected));
        EXPECT_EQ(Graphics::LastFrame().blits, 1) << "a fixed white point needs no measurement";
        (*filter.*enable)(false);
        EXPECT_EQ(ChangedPixels(), 0);
        EXPECT_EQ(Graphics::LastFrame().blits, 0);
    }
}

TEST_F(Filters, BloomSpillsOnlyWhatIsAboveTheThreshold) {
    camera->SetAllowHDR(true);
    const auto filter = AddFilter<MultiCameraPostProcessFilter>();
    filter->SetEnableBloom(true);
    filter->SetBloomBrightThresholdOffset(1.5f);
    EXPECT_TRUE(Shows(35, 8, BLACK));

    orange->SharedMaterial()->SetFloat("_HDRFactor", 3);
    const Color spill = Graphics::Screenshot()->GetPixel(35, 8);
    EXPECT_GT(spill.r, 0.2f);
    EXPECT_EQ(spill.b, 0);
    EXPECT_EQ(Graphics::LastFrame().blits, 6) << "a bright pass, two blurs twice, and no luminance";
    filter->SetBlurIterationNum(0);
    EXPECT_TRUE(Shows(35, 8, BLACK));

    orange->SharedMaterial()->SetFloat("_HDRFactor", 1);
    filter->SetEnableBloom(false);
    EXPECT_EQ(ChangedPixels(), 0);
}

// The story's filter sits on a camera of its own above those that draw the story, drawing and clearing nothing. While
// every stage is off it is left out as the model scenes' filter is: no copy of the screen, no pass over it, no pixel
// filled that the frame without it does not fill. A stage on, even at a level that changes nothing, takes the image
// through both.
TEST_F(Filters, TheStorysFilterIsLeftOutWhileEveryStageIsOff) {
    const Handle<Camera> last = AddCamera(1, ClearMode::Nothing);
    last->SetCullingMask({});
    Graphics::CountFilledPixels(true);
    Graphics::DrawFrame();
    const double bare = Graphics::LastFrame().filledPixels;
    const auto filter = last->GetNode()->AddComponent<MultiCameraPostProcessFilter>();
    RunFrames();
    Graphics::DrawFrame();
    ASSERT_GT(bare, SIZE * SIZE / 2);
    EXPECT_EQ(Graphics::LastFrame().blits, 0);
    EXPECT_EQ(Graphics::LastFrame().filledPixels, bare);
    EXPECT_EQ(ChangedPixels(), 0);

    filter->SetEnableCorrectContrast(true);
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().blits, 2) << "the copy of what the cameras drew, and the correction";
    EXPECT_GT(Graphics::LastFrame().filledPixels, bare);
    EXPECT_EQ(ChangedPixels(), 0);
    Graphics::CountFilledPixels(false);
}

// What leaving it out rests on: with every stage off, the correction's passes drawn one after another, each over the
// whole image, give a picture back exactly as it was.
TEST_F(Filters, EveryPassOfTheCorrectionGivesThePictureBackWithEveryStageOff) {
    const int side = static_cast<int>(SIZE);
    const auto picture = MakeRef<Texture>(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            picture->SetPixel(x, y, {x / SIZE, y / SIZE, (x + y) % 7 / 6.0f, 1});
    }
    const Material correction("Hidden/Corvel/CorvelPostProcessShader");
    ASSERT_EQ(correction.GetShader()->Passes().size(), 3u);
    const auto through = MakeRef<RenderTexture>(side, side);
    Graphics::Blit(picture, through, correction);
    EXPECT_EQ(CountDifferentPixels(*Graphics::ReadPixels(through), *picture), 0);
}

TEST_F(Filters, AnAdaptingToneCurveBrightensADarkPictureAndSettles) {
    const auto filter = AddFilter<PostProcessRenderer>();
    filter->SetEnableCorrectToneCurve(true);
    filter->SetToneMapWhitePoint(eToneMapWhitePoint_ToneLuminanceValueMax);
    filter->SetAdaptationRateSpeed(0.5f);
    const float dazzled = Graphics::Screenshot()->GetPixel(8, 8).b;
    for (int frame = 0; frame < 8; ++frame)
        Graphics::DrawFrame();
    // The greatest luminance is one half, which doubles the colour before the curve.
    EXPECT_NEAR(Graphics::Screenshot()->GetPixel(8, 8).b, 0.3f, 0.02f);
    EXPECT_GT(dazzled, 0.6f);
}

TEST_F(Filters, TheBlurAveragesItsFirstSixteenOffsets) {
    const auto blur = AddFilter<ShadeOffRenderer>();
    blur->SetLevel(4 / SIZE);
    EXPECT_TRUE(Shows(33, 8, (ORANGE * 0.5f).WithAlpha(1)));
    std::vector<Vector4> offsets(16, {-1, 0, 0, 1});
    offsets.resize(20, {1, 0, 0, 1});
    blur->SetOffsetArray(offsets);
    EXPECT_TRUE(Shows(33, 8, ORANGE));
    blur->SetLevel(0);
    EXPECT_EQ(ChangedPixels(), 0);
}

TEST_F(Filters, DistortionNeedsNoiseAndALevelAndScrolls) {
    const auto haze = AddFilter<ScrollDistortionRenderer>();
    haze->SetLevel(0.25f);
    RunFrames();
    EXPECT_EQ(ChangedPixels(), 0);
    haze->SetNoiseTexture(SolidTexture({0, 0.5f, 0}));
    EXPECT_TRUE(Shows(38, 8, ORANGE));
    haze->SetLevelTexture(SolidTexture(Color::Gray()));
    EXPECT_TRUE(Shows(38, 8, BLACK));
    EXPECT_TRUE(Shows(34, 8, ORANGE));
    haze->SetLevel(0);
    EXPECT_EQ(ChangedPixels(), 0);

    haze->SetNoiseParam({0.9f, -0.9f, 1, 1});
    haze->SetNoiseSpeed({1, -1});
    World::RunFrame(0.2f);
    EXPECT_TRUE(IsNear(haze->NoiseParam().XYZ(), Vector3(0.1f, -0.1f, 1)));
}

TEST_F(Filters, TheDistortionWrapperSwapsMaterialsAndGivesThemBack) {
    const Handle<Node> root = MakeRect(MakeCanvas()->GetNode(), WHOLE);
    const auto wrapper = root->AddComponent<ScrollDistortionWrapper>();
    RunFrames(2);
    EXPECT_FALSE(wrapper->IsAvailable());

    const auto own = root->AddComponent<Image>();
    const auto child = MakeBox(root, WHOLE);
    own->SetSprite(MakeRef<Sprite>(SolidTexture(RED)));
    child->SetSprite(MakeRef<Sprite>(SolidTexture(GREEN)));
    own->SetMaterial(Material::Default());
    RunFrames(2);
    EXPECT_EQ(own->GetMaterial()->GetFloat("_DistortionLevel"), 0) << "there is no noise";
    EXPECT_FALSE(child->GetMaterial());

    wrapper->SetChildrenAlsoAffect(true);
    RunFrames(2);
    EXPECT_TRUE(Shows(8, 8, RED)) << "the first image draws last";
    wrapper->DestroyComponentNow();
    EXPECT_TRUE(Shows(8, 8, GREEN));
    EXPECT_EQ(own->GetMaterial(), Material::Default());
    EXPECT_FALSE(child->GetMaterial());
}

TEST_F(Filters, ACaptureOnTheScreenQuadLooksLikeTheRealThing) {
    camera->SetBackgroundColor(BLUE);
    orange->SharedMaterial()->SetMainColor({1, 1, 1, 0.5f});
    const Color direct = Graphics::Screenshot()->GetPixel(8, 8);
    const auto capture = Capture();
    const auto quad = Node::Create("Quad")->AddComponent<FilterRendererBase>();
    quad->GetNode()->SetPosition({SIZE / 2, SIZE / 2, 0});
    quad->SetMaterial(Resources::Load<Material>("materials/CaptureQuad")->Copy());
    quad->GetMaterial()->SetTexture("_Texture_Albedo", capture->GetRenderTexture());
    EXPECT_FALSE(quad->Setup());
    quad->SetTargetCamera(capture->GetCamera());
    RunFrames();
    EXPECT_TRUE(Shows(8, 8, BLUE));
    quad->SetEnableRender(true);
    EXPECT_TRUE(Shows(8, 8, direct));

    quad->SetEnabled(false);
    Screen::SetSize(128, 64);
    RunFrames();
    EXPECT_TRUE(Shows(30, 8, BLUE));
    EXPECT_TRUE(Shows(34, 8, direct));
    EXPECT_FALSE(Node::Create("No camera")->AddComponent<SaveAreaCamera>()->Setup());
}

TEST_F(Filters, ThePixelCrashBreaksFromTheTopUntilNothingIsLeft) {
    const auto crash = AddFilter<PixelCrashRenderer>();
    crash->m_Param.m_LifeSpanSec = 1;
    ASSERT_TRUE(crash->Play(0));
    EXPECT_FALSE(crash->Play(0.5f));
    EXPECT_EQ(ChangedPixels(), 0);
    World::RunFrame(0.3f);
    EXPECT_GT(ChangedPixels(), 300);
    EXPECT_TRUE(Shows(8, 2, ORANGE));

    RunSeconds(0.8f);
    EXPECT_FALSE(crash->IsAlive());
    EXPECT_EQ(crash->Rate(), 1);
    EXPECT_EQ(ChangedPixels(), 32 * 64);
    crash->EnableRender(false);
    EXPECT_EQ(ChangedPixels(), 0);
}

TEST_F(Filters, TheCrashWrapperGathersACaptureWhenRunBackwards) {
    const auto capture = Capture();
    const auto crash =
        Resources::Load<LayoutAsset>("effects/PixelCrashWrapper")->Instantiate()->GetComponent<PixelCrashWrapper>();
    crash->GetNode()->SetPosition({SIZE / 2, SIZE / 2, 0});
    EXPECT_FALSE(crash->Setup());
    crash->m_RenderCamera = camera;
    crash->m_CrashTargetCamera = camera;
    ASSERT_TRUE(crash->Setup());
    EXPECT_FALSE(crash->Play(0)) << "that camera captures nothing";

    crash->m_CrashTargetCamera = capture->GetCamera();
    crash->m_Param.m_LifeSpanSec = -1;
    crash->m_Param.m_RateMove = PixelCrash::eMove::Acceleration;
    ASSERT_TRUE(crash->Play(0));
    EXPECT_TRUE(Shows(8, 8, BLACK));
    const Material& material = *crash->GetComponent<MeshRenderer>()->SharedMaterial();
    World::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(material.GetFloat("_ProgressRate"), 0.75f * 0.75f);
    EXPECT_TRUE(crash->Kill());
    EXPECT_FLOAT_EQ(material.GetFloat("_ProgressRate"), 0.75f);

    const uint64_t revision = material.Revision();
    crash->SetBaseAddColor();
    EXPECT_EQ(material.Revision(), revision);
    crash->Play(0);
    RunSeconds(1.1f);
    EXPECT_EQ(ChangedPixels(), 0);
}

TEST(CameraUtility, FitsTheSideThatWouldStickOut) {
    Screen::SetSize(2000, 1000);
    EXPECT_FLOAT_EQ(CameraUtility::CalcFitOrthographic(1334, 750, 100), 3.75f);
    Screen::SetSize(1334, 1000);
    EXPECT_FLOAT_EQ(CameraUtility::CalcFitOrthographic(1334, 750, 100), 5);
}

} // namespace
