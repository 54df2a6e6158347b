#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/animation/CorvelAnimEventNotifier.h"
#include "engine/core/animation/DifferentialAnimHandler.h"
#include "engine/core/filters/PostProcessRenderer.h"
#include "engine/core/model/CsbArticulatedDynamicsHandler.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbHndlWrapper.h"
#include "engine/core/shading/CorvelShaderUtility.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "platform/animation/Ease.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "support/Drawing.h"

using testing::ElementsAre;

namespace {

class ModelTest : public DrawingTest {
protected:
    ModelTest() {
        controller->Open();
        for (const Handle<CorvelAnimClipHolder>& holder : root->GetComponentsInChildren<CorvelAnimClipHolder>())
            controller->AddClip(model, holder);
        controller->Close();
        model->GetAnimEventNotifier()->AddNotify(
            Unowned([this](const CabAnimEvent& event) { events.push_back(event.m_iParam[0]); }));
    }

    Handle<Node> Joint(std::string_view name) const { return root->FindDescendant(name); }
    float AngleOf(std::string_view name) const { return DeltaAngle(0, Joint(name)->LocalEulerAngles().z); }
    Handle<Renderer> RendererOf(std::string_view name) const { return Joint(name)->GetComponent<Renderer>(); }

    Handle<Node> root = Resources::Load<LayoutAsset>("engine/Puppet")->Instantiate();
    Handle<CsbHandler> model = root->GetComponent<CsbHandler>();
    Handle<CorvelAnimCtrl> controller = root->GetComponent<CorvelAnimCtrl>();
    std::vector<int> events;
};

TEST_F(ModelTest, JointsAndKeyframesStayInStep) {
    controller->Play("wave", 0, WrapMode::ClampForever);
    RunFrames(15);
    EXPECT_FALSE(RendererOf("Badge")->IsEnabled());
    RunFrames();
    EXPECT_TRUE(RendererOf("Badge")->IsEnabled());
    EXPECT_NEAR(AngleOf("Arm"), 20 + 30, 0.1f);
    EXPECT_TRUE(IsNear(CorvelShaderUtility::GetMeshColor(*RendererOf("Hand")->GetMaterial()), Color(0.5f, 0.5f, 1)));
    const Matrix4 uv = CorvelShaderUtility::GetUVMatrix(*RendererOf("Coat")->GetMaterial(), eTextureType_Albedo, 0);
    EXPECT_TRUE(IsNear(uv.Translation(), {0.1f, 0.15f, 0}));

    controller->Pause();
    RunFrames(5);
    EXPECT_NEAR(AngleOf("Arm"), 20 + 30, 0.1f);
    // A model that stands still leaves its materials as they are, so that nothing is sent to the shader again.
    const uint64_t revision = RendererOf("Coat")->GetMaterial()->Revision();
    RunFrames(5);
    EXPECT_EQ(RendererOf("Coat")->GetMaterial()->Revision(), revision);
}

TEST_F(ModelTest, AStillTextureIsNotWrittenAgainButAMovingOneIs) {
    const Material& coat = *RendererOf("Coat")->GetMaterial();
    RunFrames(2);
    const uint64_t still = coat.Revision();
    RunFrames(3);
    EXPECT_EQ(coat.Revision(), still);

    controller->Play("wave", 0, WrapMode::ClampForever);
    RunFrames(16);
    EXPECT_NE(coat.Revision(), still);
    const Matrix4 uv = CorvelShaderUtility::GetUVMatrix(coat, eTextureType_Albedo, 0);
    EXPECT_TRUE(IsNear(uv.Translation(), {0.1f, 0.15f, 0}));
}

TEST_F(ModelTest, ACrossFadeEndsInThePoseOfTheNewClip) {
    controller->Play("wave", 0, WrapMode::ClampForever);
    RunFrames(40);
    controller->Play("hop", 10 * FRAME_SECONDS, WrapMode::ClampForever);
    RunFrames(5);
    EXPECT_NEAR(AngleOf("Arm"), 50, 0.1f);
    RunFrames(6);
    EXPECT_NEAR(AngleOf("Arm"), 20, 0.1f) << "hop leaves the arm alone, so it holds it at rest";
    EXPECT_TRUE(model->GetParticleEmitter(0)->isActive());
}

TEST_F(ModelTest, BakedKeysFollowTheirEases) {
    controller->Play("hop", 0, WrapMode::ClampForever);
    for (int frame = 0; frame <= 30; ++frame) {
        RunFrames();
        const float lift =
            frame <= 15 ? ApplyEase(Ease::OutBack, frame / 15.0f) : 1 - ApplyEase(Ease::OutBounce, frame / 15.0f - 1);
        EXPECT_NEAR(Joint("Hips")->LocalPosition().y, 1 + lift / 2, 0.005f) << frame;
    }
}

TEST_F(ModelTest, EachEventFiresOnceInEachPass) {
    controller->Play("wave", 0, WrapMode::ClampForever);
    RunFrames(50);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(1, 2, 3, 4));
    controller->Play("wave", 0, WrapMode::Loop);
    RunFrames(50);
    EXPECT_THAT(events, ElementsAre(1, 2, 3, 1, 2, 3));
}

TEST_F(ModelTest, TheTimeWrapsByItsMode) {
    for (const auto& [mode, seconds, position] : {std::tuple{WrapMode::Default, 2.5f, 0.5f},
                                                  {WrapMode::Once, 1.25f, 0},
                                                  {WrapMode::ClampForever, 1.25f, 1},
                                                  {WrapMode::PingPong, 1.25f, 0.75f}}) {
        controller->Play("wave", 0, mode);
        controller->UpdateAnimation(seconds);
        EXPECT_FLOAT_EQ(controller->m_NormalizedPlayTime, position) << EnumName(mode);
    }
}

TEST_F(ModelTest, ClipsMayComeLateFromAnotherFileOrBeEmptyButNotUnknown) {
    const Handle<Node> bow = Resources::Load<LayoutAsset>("engine/puppet_moves/puppet@bow")->Root();
    controller->AddClip(model, bow->GetComponent<CorvelAnimClipHolder>());
    controller->Play("wave");
    RunFrames(10);
    controller->Play("bow", 0, WrapMode::ClampForever);
    {
        const CapturedLog log;
        controller->Play("dance");
        EXPECT_TRUE(log.Has("dance"));
    }
    RunFrames(20);
    EXPECT_NEAR(AngleOf("Hips"), -30, 0.1f);
    EXPECT_NEAR(AngleOf("Arm"), 20, 0.1f);

    controller->AddClip(model, root->AddComponent<CorvelAnimClipHolder>());
    controller->Play("");
    RunFrames(2);
    EXPECT_EQ(controller->m_NormalizedPlayTime, 0);
}

TEST_F(ModelTest, ATailTrailsBehindAndSettlesAlsoWhenMirrored) {
    const auto lag = [&] { return Joint("Tip")->Position().x - Joint("Tail")->Position().x; };
    for (const float facing : {1, -1}) {
        root->SetLocalScale({facing, 1, 1});
        RunSeconds(5);
        for (int frame = 0; frame < 4; ++frame) {
            root->SetLocalPosition(root->LocalPosition() + Vector3(0.05f, 0, 0));
            RunFrames();
        }
        EXPECT_LT(lag(), -0.05f) << facing;
        RunSeconds(5);
        EXPECT_NEAR(lag(), 0, 0.02f) << facing;
        EXPECT_TRUE(model->m_CsbADHandlerArray[0]->GetJoint(2).IsStable());
    }
}

TEST_F(ModelTest, ADiscardedMovementCarriesTheTailWithoutASwing) {
    model->m_CsbADHandlerArray[0]->SetDiscardTranslate(true, false, false);
    RunFrames(2);
    root->SetLocalPosition({0.2f, 0, 0});
    RunFrames();
    EXPECT_NEAR(AngleOf("Tail"), 0, 0.01f);
}

TEST_F(ModelTest, AFadeCompoundsAndHidesEveryMaterialOfAnObject) {
    RendererOf("Coat")->SetMaterials(
        {RendererOf("Coat")->SharedMaterial(), RendererOf("Coat")->SharedMaterial()->Copy()});
    model->Init();
    root->SetLocalScale({20, 20, 1});
    root->SetLocalPosition({32, 12, 0});
    RunFrames();
    EXPECT_TRUE(Shows(32, 32, RED));

    CsbHndlWrapper wrapper;
    wrapper.Setup(model);
    wrapper.Fade(1, 0, 0.3f);
    wrapper.Update();
    wrapper.Update();
    EXPECT_NEAR(model->GetCsbObjectHandlerByName("Coat")->GetWork()->m_MeshColor.a, 8 / 9.0f * 7 / 9.0f, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return wrapper.Update(), !wrapper.IsFading(); }));
    RunFrames();
    EXPECT_TRUE(Shows(32, 32, BLACK));
    EXPECT_EQ(CorvelShaderUtility::GetMeshColor(*model->GetParticleEmitter(0)->m_Material).a, 0);

    wrapper.ResetMeshColor();
    RunFrames();
    EXPECT_TRUE(Shows(32, 32, RED));
}

TEST_F(ModelTest, AFadeOfNoTimeTakesItsStartFactorOnceAndStopsTheFadeUnderWay) {
    CsbHndlWrapper wrapper;
    wrapper.Setup(model);
    const auto alpha = [&] { return model->GetCsbObjectHandlerByName("Coat")->GetWork()->m_MeshColor.a; };
    for (const float seconds : {0.0f, -1.0f}) {
        wrapper.ResetMeshColor();
        wrapper.Fade(1, 0, 0.3f);
        wrapper.Fade(0.5f, 0, seconds);
        EXPECT_FALSE(wrapper.IsFading()) << seconds;
        for (int frame = 0; frame < 3; ++frame)
            wrapper.Update();
        EXPECT_EQ(alpha(), 0.5f) << seconds;
    }
}

TEST_F(ModelTest, ALensDrivesTheCameraUntilItIsDetached) {
    model->AttachCamera(1, camera);
    model->AttachCamera(0, camera);
    controller->Play("hop", 0, WrapMode::ClampForever);
    RunFrames(40);
    EXPECT_TRUE(IsNear(camera->GetNode()->Position(), {0, 0, 5}));
    EXPECT_TRUE(IsNear(camera->GetNode()->Forward(), {0, 0, -1}));
    EXPECT_NEAR(camera->OrthographicSize(), 1, 1e-4f);
    const auto filter = camera->GetComponent<PostProcessRenderer>();
    EXPECT_TRUE(filter->IsEnabled() && filter->EnableBloom());

    model->DetachCamera();
    RunFrames();
    EXPECT_FALSE(filter->IsEnabled());
    EXPECT_NEAR(CsbCameraHandler::CalcHorizontalFov(50, 36), 23.96f, 0.01f);
}

TEST(TextureParamTest, TheMatrixIsTheProductOfItsSteps) {
    CsbTextureParam texture{
        .m_CoverageUV = {2, 0.5f}, .m_TranslationUV = {0.1f, 0.25f}, .m_OffsetUV = {0.5f, -0.3f}, .m_RotateUV = 30};
    texture.UpdateParam();
    const Quaternion turn = Quaternion::Euler(0, 0, 30);
    const Vector3 scale(0.5f, 2, 1), centre(0.25f, 1, 0), point(0.7f, 0.2f, 0);
    const Vector3 shifted = point + turn * Vector3(0.5f, -0.3f, 0) + turn * Vector3(-0.1f, -0.25f, 0);
    EXPECT_TRUE(IsNear(texture.GetMatrix().TransformPoint(point), scale * (centre + turn * (shifted - centre))));
}

TEST(TextureParamTest, AMatrixIsMadeAgainOnceAnyOfItsStepsChanged) {
    // Each a change that a clip makes between two frames.
    const std::pair<std::string_view, std::function<void(CsbTextureParam&)>> changes[] = {
        {"coverage", [](CsbTextureParam& texture) { texture.m_CoverageUV.y = 4; }},
        {"translation", [](CsbTextureParam& texture) { texture.m_TranslationUV.x = -0.2f; }},
        {"offset", [](CsbTextureParam& texture) { texture.m_OffsetUV.y = 0.75f; }},
        {"turn", [](CsbTextureParam& texture) { texture.m_RotateUV = 90; }},
    };
    for (const auto& [what, change] : changes) {
        CsbTextureParam texture{
            .m_CoverageUV = {2, 0.5f}, .m_TranslationUV = {0.1f, 0.25f}, .m_OffsetUV = {0.5f, -0.3f}, .m_RotateUV = 30};
        texture.UpdateParam();
        texture.UpdateParam();
        change(texture);
        CsbTextureParam fresh = texture;
        fresh.m_Made.reset();
        fresh.UpdateParam();
        texture.UpdateParam();
        EXPECT_EQ(texture.GetMatrix(), fresh.GetMatrix()) << what;
    }
}

TEST(KeyframeClipTest, CurvesAreReadInAnyOrder) {
    CabCurve curve;
    curve.m_KeyDatas = {{eAnimControl_Linear, 0, 0},
                        {eAnimControl_Cubic, 10, 1},
                        {eAnimControl_Constant, 20, 2},
                        {eAnimControl_Linear, 30, 9}};
    for (const auto& [frame, value] :
         {std::pair{25.0f, 2.0f}, {2.5f, 0.25f}, {12, 1.104f}, {30, 2}, {-5, 0}, {15, 1.5f}, {99, 2}})
        EXPECT_NEAR(curve.CalcValue(frame), value, 1e-4f) << frame;
}

TEST(KeyframeClipTest, ClipsThatCannotBePlayedAreRefused) {
    const auto loads = [](std::vector<float> frames, int components) {
        CabCurve curve;
        for (const float frame : frames)
            curve.m_KeyDatas.push_back({.m_Frame = frame});
        CabHandler clip;
        CabAnimNodeHandler& node = clip.m_AnimNodeHandlerArray.emplace_back();
        node.m_Target.m_TargetType = eAnimTarget_TexOffsetUV;
        node.m_Curves.emplace_back().m_ComponentCurves.assign(components, curve);
        return static_cast<bool>(clip.OnLoaded());
    };
    EXPECT_TRUE(loads({0, 5}, 2));
    EXPECT_FALSE(loads({0, 5}, 3));
    EXPECT_FALSE(loads({0, 5, 5}, 1));
    EXPECT_FALSE(loads({-5, 0}, 1));
    EXPECT_FALSE(loads({}, 1));
}

TEST(DifferentialAnimTest, MeasuresTheWalkAcrossALoop) {
    const auto clip = MakeRef<AnimationClip>();
    clip->tracks.push_back({"", "position.x", Curve::Linear(0, 0, 1, 4)});
    const Handle<Node> node = Node::Create("Walker");
    node->AddComponent<ClipPlayer>()->AddClip(clip, "walk");
    const auto handler = node->AddComponent<DifferentialAnimHandler>();
    handler->UpdateAnim("walk", WrapMode::Loop);
    for (const auto& [time, step] : {std::pair{0.5f, 2.0f}, {0.75f, 1}, {1.25f, 1}}) {
        Vector3 moved, turned;
        handler->Sample(time);
        handler->Calculate(moved, turned, *node);
        EXPECT_NEAR(moved.x, step, 1e-4f) << time;
    }
}

} // namespace
