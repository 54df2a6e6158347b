/*
 * Plays clips on a puppet model and checks what reaches its joints, materials, events, camera and
 * pixels. Clips and game code write into working blocks held by the mesh and material handlers; a
 * block's revision tells that it was written, and the next frame pushes it to the renderer's
 * material. Several tests therefore write, run one frame, and compare with a model that has never
 * pushed before. The last tests need no puppet and check texture matrices, curves, clip loading
 * and walk measurement directly.
 */
#include "engine/core/Helper.h"
#include "engine/core/animation/CabAnimNodeHandler.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/animation/CorvelAnimEventNotifier.h"
#include "engine/core/animation/DifferentialAnimHandler.h"
#include "engine/core/filters/PostProcessRenderer.h"
#include "engine/core/model/CsbArticulatedDynamicsHandler.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbHierarchyNode.h"
#include "engine/core/model/CsbHndlWrapper.h"
#include "engine/core/shading/CorvelShaderUtility.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "platform/animation/Ease.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "support/Drawing.h"

using testing::ElementsAre;

namespace {

// Gives each test its own puppet whose clips are already registered and whose events are
// collected. Nothing plays until a test calls Play.
class ModelTest : public DrawingTest {
protected:
    ModelTest() {
        // The puppet's own clips are added in one batch between Open and Close. A single clip can
        // also be added later without them, as a test below does.
        controller->Open();
        for (const Handle<CorvelAnimClipHolder>& holder : root->GetComponentsInChildren<CorvelAnimClipHolder>())
            controller->AddClip(model, holder);
        controller->Close();
        // Keeps the first integer of each event, which is how the tests tell the events apart. The
        // callback captures the fixture, so it must not be called once the fixture is gone.
        model->GetAnimEventNotifier()->AddNotify(
            Unowned([this](const CabAnimEvent& event) { events.push_back(event.m_iParam[0]); }));
    }

    Handle<Node> Joint(std::string_view name) const { return root->FindDescendant(name); }
    // Euler angles may be read as 330 where a clip wrote -30; measuring the difference from 0
    // gives the signed angle that the tests expect.
    float AngleOf(std::string_view name) const { return DeltaAngle(0, Joint(name)->LocalEulerAngles().z); }
    Handle<Renderer> RendererOf(std::string_view name) const { return Joint(name)->GetComponent<Renderer>(); }

    // Must stay ahead of the next two members: they are initialised in the order of declaration
    // and look their components up on this node.
    Handle<Node> root = Resources::Load<LayoutAsset>("engine/Puppet")->Instantiate();
    Handle<CsbHandler> model = root->GetComponent<CsbHandler>();
    Handle<CorvelAnimCtrl> controller = root->GetComponent<CorvelAnimCtrl>();
    std::vector<int> events;
};

TEST_F(ModelTest, JointsAndKeyframesStayInStep) {
    controller->Play("wave", 0, WrapMode::ClampForever);
    // The first frame run shows the clip's frame 0, so after fifteen the clip stands at 14. The
    // single frame after it reaches 15, where the badge appears.
    RunFrames(15);
    EXPECT_FALSE(RendererOf("Badge")->IsEnabled());
    RunFrames();
    EXPECT_TRUE(RendererOf("Badge")->IsEnabled());
    // The joint rests at 20 and the clip adds 30 by this frame.
    EXPECT_NEAR(AngleOf("Arm"), 20 + 30, 0.1f);
    EXPECT_TRUE(IsNear(CorvelShaderUtility::GetMeshColor(*RendererOf("Hand")->GetMaterial()), Color(0.5f, 0.5f, 1)));
    const Matrix4 uv = CorvelShaderUtility::GetUVMatrix(*RendererOf("Coat")->GetMaterial(), eTextureType_Albedo, 0);
    EXPECT_TRUE(IsNear(uv.Translation(), {0.1f, 0.15f, 0}));

    controller->Pause();
    // Paused, the arm must keep its angle over these frames and neither move on nor fall back to
    // rest.
    RunFrames(5);
    EXPECT_NEAR(AngleOf("Arm"), 20 + 30, 0.1f);
    // A model that stands still leaves its materials as they are, so that nothing is sent to the shader again.
    const uint64_t revision = RendererOf("Coat")->GetMaterial()->Revision();
    RunFrames(5);
    EXPECT_EQ(RendererOf("Coat")->GetMaterial()->Revision(), revision);
}

TEST_F(ModelTest, AStillTextureIsNotWrittenAgainButAMovingOneIs) {
    const Material& coat = *RendererOf("Coat")->GetMaterial();
    // Lets the first push of the blocks pass, so that the revision read next belongs to a model at
    // rest.
    RunFrames(2);
    const uint64_t still = coat.Revision();
    RunFrames(3);
    EXPECT_EQ(coat.Revision(), still);

    controller->Play("wave", 0, WrapMode::ClampForever);
    // Sixteen frames bring the clip to frame 15, the same place as in the test above, hence the
    // same offset below.
    RunFrames(16);
    EXPECT_NE(coat.Revision(), still);
    const Matrix4 uv = CorvelShaderUtility::GetUVMatrix(coat, eTextureType_Albedo, 0);
    EXPECT_TRUE(IsNear(uv.Translation(), {0.1f, 0.15f, 0}));
}

/// Everything that a mesh's first material gives its draw: each of the model shader's properties, its keywords, its
/// queue, and whether the mesh is drawn at all.
struct Look {
    bool shown = false;
    int queue = 0;
    uint32_t keywords = 0;
    std::vector<std::vector<float>> numbers;
    std::vector<const Texture*> textures;
    // Numbers are compared by value and textures by address, so two looks match only if both
    // materials use the very same texture objects.
    bool operator==(const Look&) const = default;
};

Look LookOf(Renderer& renderer) {
    using CorvelShaderUtility::eShaderPropertyID;
    // A hidden mesh draws nothing, whatever its material holds.
    if (!renderer.IsEnabled())
        return {};
    const Material& material = *renderer.GetMaterial();
    Look look{true, material.GetRenderQueue(), material.KeywordBits()};
    // Walks the property ids from 0 up to the last one. An id added after that end would not be
    // compared unless the bound moves with it.
    for (int id = 0; id <= int(eShaderPropertyID::OutlineSteancilReadMask); ++id) {
        const PropertyId property =
            CorvelShaderUtility::GetPropertyID(CorvelShaderUtility::GetShaderPropertyName(eShaderPropertyID(id)));
        const std::span<const float> numbers = material.GetNumbers(property);
        // Copied, because the span refers to the material's own storage, and a look must keep its
        // values when the material is written later.
        look.numbers.emplace_back(numbers.begin(), numbers.end());
        look.textures.push_back(material.GetTexture(property).Get());
    }
    return look;
}

/// What a playing clip writes: the clip's node for a target of the model, holding one value.
void ClipWrites(const CsbHandler& model, eAnimTargetType type, std::string target, float value) {
    CabAnimNodeHandler node;
    node.m_Target = {type, std::move(target), 0, 0, eTextureType_Albedo, 0};
    // A single constant key at frame 0, so Animate at frame 0 writes exactly the value given.
    node.m_Curves.emplace_back().m_ComponentCurves.emplace_back().m_KeyDatas = {{eAnimControl_Constant, 0, value}};
    TargetInstance slot;
    // Setup ties the slot to the named target in this model, and must come before Animate, which
    // writes through the slot.
    node.Setup(slot, model);
    node.Animate(slot, 0);
}

TEST_F(ModelTest, AClipsValueIsInItsMaterialAtEveryFrameWhateverWroteItBetween) {
    // A node whose values never change is not written again while its material's block stands as it left it: the
    // game's write, another clip's, a write of the same value and a block made anew must each be put right at the next
    // frame, and a node whose values move is written at every frame.
    const auto coat = model->GetCsbObjectHandlerByName("Coat");
    const Ref<CsbMaterialHandler> material =
        model->GetCsbMaterialHandlerByName(Helper::GetOriginalName(*coat->GetRenderer()->GetMaterial()));
    const int texture = material->m_Src.SearchTexIndex(eTextureType_Albedo, 0);
    // The texture target below uses this as an index, so a missing texture has to stop the test
    // here.
    ASSERT_GE(texture, 0);
    struct Target {
        std::string_view name;
        eAnimTargetType type;
        // Picks the tested float out of a block. The same function serves to overwrite it and to
        // read it back, so both concern the same number.
        std::function<float&(CsbMaterialParam&)> number;
    };
    const Target targets[] = {
        {"colour", eAnimTarget_MatColor_B, [](CsbMaterialParam& work) -> float& { return work.m_Diffuse[2]; }},
        {"texture's turn", eAnimTarget_TexRotateUV,
         [&](CsbMaterialParam& work) -> float& { return work.m_Texture[size_t(texture)].m_RotateUV; }},
    };
    using Keys = std::vector<CabKeyData>;
    // Three curves hold a single value throughout, and three can move. The cubic one has equal
    // values at both keys but may leave them in between, so equal keys alone do not prove that a
    // curve is still.
    const std::pair<std::string_view, Keys> curves[] = {
        {"one key", {{eAnimControl_Constant, 0, 0.25f}}},
        {"steps of one value",
         {{eAnimControl_Constant, 0, 0.25f}, {eAnimControl_Bool, 5, 0.25f}, {eAnimControl_Constant, 10, 0.25f}}},
        {"a line of one value", {{eAnimControl_Linear, 0, 0.25f}, {eAnimControl_Linear, 10, 0.25f}}},
        {"a line", {{eAnimControl_Linear, 0, 0}, {eAnimControl_Linear, 10, 1}}},
        {"a curve between equal values", {{eAnimControl_Cubic, 0, 0.25f, 0, 1}, {eAnimControl_Cubic, 10, 0.25f, 1, 0}}},
        {"steps",
         {{eAnimControl_Constant, 0, 0.25f}, {eAnimControl_Constant, 5, 0.75f}, {eAnimControl_Constant, 10, 1}}},
    };
    for (const Target& target : targets) {
        // The revision of the block as the node last left it.
        uint64_t leftRevision = 0;
        // What happens to the block between two frames of the node. The entries capture
        // leftRevision by reference, so the last one sees the revision of the latest step.
        const std::pair<std::string_view, std::function<void()>> between[] = {
            {"nothing", [] {}},
            {"the game's write", [&] { target.number(material->EditWork()) = 0.9f; }},
            {"nothing", [] {}},
            {"a write of the same value", [&] { material->EditWork(); }},
            {"another clip's", [&] { ClipWrites(*model, target.type, material->m_Name, 0.6f); }},
            {"nothing", [] {}},
            {"the block made anew", [&] { material->Init(); }},
            {"the block made anew and written until its revision is the one left",
             [&] {
                 // Init starts the block afresh, and the writes then raise its revision to the one
                 // the node left. A check by revision alone would take this block for the
                 // untouched one and keep the 0.9.
                 material->Init();
                 while (material->GetWork()->m_Revision < leftRevision)
                     target.number(material->EditWork()) = 0.9f;
             }},
        };
        for (const auto& [curveName, keys] : curves) {
            CabAnimNodeHandler node;
            node.m_Target = {target.type, material->m_Name, 0, 0, eTextureType_Albedo, 0};
            node.m_Curves.emplace_back().m_ComponentCurves.emplace_back().m_KeyDatas = keys;
            // The same keys evaluated with no node around them give the value to expect.
            CabCurve alone;
            alone.m_KeyDatas = keys;
            TargetInstance slot;
            node.Setup(slot, *model);
            // Three rounds of the eight events make 24 steps, so each event falls at several
            // places on the curve.
            for (int step = 0; step < 3 * Count(between); ++step) {
                const auto& [what, write] = between[size_t(step) % std::size(between)];
                write();
                // Half frames from 0 to 11.5 land on keys, between keys and past the last key at
                // 10.
                const float frame = float(step) * 0.5f;
                node.Animate(slot, frame);
                // Taken right after the node has run and before the next event writes, so it is
                // the revision that the node itself left.
                leftRevision = material->GetWork()->m_Revision;
                // Read from a copy, because asking for the block through EditWork counts as a
                // write and would disturb the next step.
                CsbMaterialParam held = *material->GetWork();
                // Compared bit by bit, which is stricter than ==: even 0 and -0 would differ.
                EXPECT_EQ(std::bit_cast<uint32_t>(target.number(held)), std::bit_cast<uint32_t>(alone.CalcValue(frame)))
                    << target.name << ", " << curveName << ", after " << what << " at frame " << frame;
            }
        }
    }
}

TEST_F(ModelTest, EveryWriteOfAWorkingBlockIsDrawnInTheFrameThatItIsMade) {
    // A mesh's materials are pushed only once its block, its material's block or its scale changed, and only the
    // pieces listed since the last push are visited: each kind of writer, with what a model that has never pushed
    // draws after the same write.
    const auto coat = [](CsbHandler& model) { return model.GetCsbObjectHandlerByName("Coat"); };
    const auto coatMaterial = [&](CsbHandler& model) {
        return model.GetCsbMaterialHandlerByName(Helper::GetOriginalName(*coat(model)->GetRenderer()->GetMaterial()));
    };
    const auto material = [&](CsbHandler& model) { return coatMaterial(model)->m_Name; };
    // Each write takes the model as a parameter because it is carried out twice, once on the model
    // that has pushed and once on the fresh one. The handlers must be looked up from that
    // parameter, not from the fixture's puppet.
    const std::pair<std::string_view, std::function<void(CsbHandler&)>> writes[] = {
        {"a clip's mesh colour", [](CsbHandler& model) { ClipWrites(model, eAnimTarget_MeshColor_R, "Coat", 0.25f); }},
        {"a clip's visibility", [](CsbHandler& model) { ClipWrites(model, eAnimTarget_MeshVisibility, "Coat", 0); }},
        {"a clip's material colour",
         [&](CsbHandler& model) { ClipWrites(model, eAnimTarget_MatColor_B, material(model), 0.5f); }},
        {"a clip's texture offset",
         [&](CsbHandler& model) { ClipWrites(model, eAnimTarget_TexOffsetUV_V, material(model), 0.3f); }},
        {"a clip's texture turn",
         [&](CsbHandler& model) { ClipWrites(model, eAnimTarget_TexRotateUV, material(model), 45); }},
        {"a clip's texture coverage",
         [&](CsbHandler& model) { ClipWrites(model, eAnimTarget_TexCoverageUV_U, material(model), 2); }},
        {"the game's mesh colour", [&](CsbHandler& model) { coat(model)->EditWork().m_MeshColor = Color(0, 1, 0); }},
        {"the game's half colour", [&](CsbHandler& model) { coat(model)->EditWork().m_bHalfVertexColor = true; }},
        {"the game's visibility", [&](CsbHandler& model) { coat(model)->EditWork().m_bVisibility = false; }},
        {"the game's brightness", [&](CsbHandler& model) { coat(model)->EditWork().m_HDRFactor = 2; }},
        {"the game's fog", [&](CsbHandler& model) { coat(model)->EditWork().m_bFogEnable = true; }},
        {"the game's order", [&](CsbHandler& model) { coat(model)->EditWork().m_RenderOrder = 7; }},
        {"the game's outline",
         [&](CsbHandler& model) {
             // One reference is enough for several fields: the block is marked by EditWork, and
             // the fields are set before the next push reads them.
             CsbObjectParam& work = coat(model)->EditWork();
             work.m_OutlineColor = Color(0, 0, 1);
             work.m_OutlineWidth = 0.5f;
             work.m_OutlineDepthOffset = 0.25f;
             work.m_OutlineType = eOutlineType_MulBaseColor;
         }},
        {"the game's material colour",
         [&](CsbHandler& model) { coatMaterial(model)->EditWork().m_Diffuse = Color(1, 1, 0); }},
        {"the game's blend", [&](CsbHandler& model) { coatMaterial(model)->EditWork().m_BlendMode = eBlendMode_Add; }},
        {"the game's alpha test",
         [&](CsbHandler& model) { coatMaterial(model)->EditWork().m_AlphaTestRefValue = 0.5f; }},
        {"the game's texture",
         [&](CsbHandler& model) { coatMaterial(model)->EditWork().m_Texture.at(0).m_TranslationUV.x = 0.5f; }},
        {"the game's faded colours",
         [](CsbHandler& model) {
             CsbHndlWrapper wrapper;
             wrapper.Setup(model.GetNode()->GetComponent<CsbHandler>());
             wrapper.SetMeshColor(Color(0.5f, 0.5f, 0.5f, 0.5f));
         }},
        {"the visibility made as it came",
         [&](CsbHandler& model) {
             // Changes the source and not the working block; the call after it has to carry the
             // value into the block and get it noticed.
             coat(model)->m_Src.m_bVisibility = false;
             model.SetDefaultVisibility();
         }},
        {"the mesh's scale",
         [](CsbHandler& model) {
             model.GetNode()->SetLocalScale({3, 3, 1});
         }},
        {"a joint's scale above a mesh",
         [](CsbHandler& model) {
             // The arm is not a mesh itself. Its change of scale must still reach the meshes below
             // it, whose own scale was not touched.
             model.GetCsbHierarchyNodeByName("Arm")->GetNode()->SetLocalScale({2, 2, 1});
         }},
        {"a joint turned, then scaled, above a mesh",
         [](CsbHandler& model) {
             Node& arm = *model.GetCsbHierarchyNodeByName("Arm")->GetNode();
             // The turn comes before the scale, so a joint that has already reported one change
             // must not lose the second.
             arm.SetLocalEulerAngles({0, 0, 35});
             arm.SetLocalScale({2, 0.5f, 1});
         }},
        {"the model put under a scaled node",
         [](CsbHandler& model) {
             const Handle<Node> stand = Node::Create("Stand");
             stand->SetLocalScale({0.5f, 0.5f, 1});
             // Keeping the local transform lets the model take on the stand's half size, although
             // none of its own values change.
             model.GetNode()->SetParent(stand, Keep::Local);
         }},
        {"a renderer switched off by another",
         [&](CsbHandler& model) { coat(model)->GetRenderer()->SetEnabled(false); }},
        // A renderer that is not live tells no switch.
        {"a renderer switched off by another while its node is inactive",
         [&](CsbHandler& model) {
             Node& mesh = *coat(model)->GetRenderer()->GetNode();
             mesh.SetActive(false);
             coat(model)->GetRenderer()->SetEnabled(false);
             mesh.SetActive(true);
         }},
        {"a renderer switched off by another while the model is inactive",
         [&](CsbHandler& model) {
             model.GetNode()->SetActive(false);
             coat(model)->GetRenderer()->SetEnabled(false);
             model.GetNode()->SetActive(true);
         }},
    };
    for (const auto& [what, write] : writes) {
        const Handle<Node> pushed = Resources::Load<LayoutAsset>("engine/Puppet")->Instantiate();
        const Handle<CsbHandler> model = pushed->GetComponent<CsbHandler>();
        // Two frames put the first full push behind this model, so from here on it has to notice
        // changes by itself.
        RunFrames(2);
        // Its first frame pushes all that its blocks hold.
        const Handle<Node> fresh = Resources::Load<LayoutAsset>("engine/Puppet")->Instantiate();
        const Handle<CsbHandler> unpushed = fresh->GetComponent<CsbHandler>();

        write(*model);
        write(*unpushed);
        // Exactly one frame: a push that came a frame late would show up as a difference.
        RunFrames();
        // All three meshes are compared, since a write to a joint or to the whole model reaches
        // more than the coat.
        for (const std::string_view mesh : {"Coat", "Badge", "Hand"})
            EXPECT_EQ(LookOf(*model->GetCsbObjectHandlerByName(mesh)->GetRenderer()),
                      LookOf(*unpushed->GetCsbObjectHandlerByName(mesh)->GetRenderer()))
                << what << ", " << mesh;
        // Both models go at once, so that nothing of this write is left in the scene for the next
        // one.
        pushed->DestroyNow();
        fresh->DestroyNow();
    }
}

TEST_F(ModelTest, AMeshSwitchedByAnotherWhileItsNodeIsInactiveTakesItsShownStateWhenTheNodeComesBack) {
    // A renderer tells no switch while its node is inactive, however many frames that lasts.
    const Handle<Renderer> coat = RendererOf("Coat");
    const Handle<Node> mesh = coat->GetNode();
    // Switches the renderer while its node is away, with frames before and after the switch, so it
    // cannot be caught by a check that only looks at the frame next to it. One frame after the
    // return must be enough to correct it.
    const auto switchWhileAway = [&](bool enabled) {
        mesh->SetActive(false);
        RunFrames(3);
        coat->SetEnabled(enabled);
        RunFrames(3);
        mesh->SetActive(true);
        RunFrames();
    };
    RunFrames(2);
    switchWhileAway(false);
    // The working block still says visible, and it wins over the switch made from outside.
    EXPECT_TRUE(coat->IsEnabled()) << "a shown mesh switched off";
    // Now the block itself hides the mesh, so the second switch tests the opposite direction.
    model->GetCsbObjectHandlerByName("Coat")->EditWork().m_bVisibility = false;
    RunFrames();
    switchWhileAway(true);
    EXPECT_FALSE(coat->IsEnabled()) << "a hidden mesh switched on";
}

TEST_F(ModelTest, PiecesThatFaceTheCameraTurnInTheModelsOrderWhicheverWasWrittenFirst) {
    // A piece that turns toward the camera turns the pieces below it, so the one above must turn first, as a push of
    // every piece in the model's order turns them: here the flame, which turns in every frame, is listed long before
    // its lantern is shown, while the camera moves in every frame.
    camera->SetMain(true);
    const Handle<Node> pushed = Resources::Load<LayoutAsset>("engine/Lanterns")->Instantiate();
    const Handle<CsbHandler> model = pushed->GetComponent<CsbHandler>();
    RunFrames(2);
    const Handle<Node> fresh = Resources::Load<LayoutAsset>("engine/Lanterns")->Instantiate();
    const Handle<CsbHandler> unpushed = fresh->GetComponent<CsbHandler>();
    // Written to both models before the same frame. The pushed one already has its flame listed
    // from earlier frames and adds the lantern only now, while the fresh one pushes its pieces in
    // the model's order.
    for (CsbHandler* lanterns : {model.Get(), unpushed.Get()})
        lanterns->GetCsbObjectHandlerByName("Lantern")->EditWork().m_bVisibility = true;
    const Vector3 from = camera->GetNode()->Position();
    for (int frame = 1; frame <= 3; ++frame) {
        // The camera moves on from its start by 40 and 25 per frame, up to (120, 75), so a facing
        // kept from the frame before would be off.
        camera->GetNode()->SetPosition(from + Vector3(40.0f * float(frame), 25.0f * float(frame), 0));
        RunFrames();
        const auto facing = [](const CsbHandler& lanterns) {
            // Compares the direction a piece faces and not its quaternion, since a quaternion and
            // its negative stand for the same turn.
            return lanterns.GetCsbObjectHandlerByName("Flame")->Transform()->Rotation() * Vector3(0, 0, 1);
        };
        EXPECT_LT(Distance(facing(*model), facing(*unpushed)), 1e-4f) << "frame " << frame;
    }
    pushed->DestroyNow();
    fresh->DestroyNow();
}

TEST_F(ModelTest, ACrossFadeEndsInThePoseOfTheNewClip) {
    controller->Play("wave", 0, WrapMode::ClampForever);
    RunFrames(40);
    // The second argument is the length of the fade in seconds, here ten frames.
    controller->Play("hop", 10 * FRAME_SECONDS, WrapMode::ClampForever);
    RunFrames(5);
    // Five frames in, the arm is still on its way from the pose of wave to the 20 at which it
    // rests.
    EXPECT_NEAR(AngleOf("Arm"), 50, 0.1f);
    // Eleven frames have now run since Play, which is past the end of the fade.
    RunFrames(6);
    EXPECT_NEAR(AngleOf("Arm"), 20, 0.1f) << "hop leaves the arm alone, so it holds it at rest";
    EXPECT_TRUE(model->GetParticleEmitter(0)->isActive());
}

TEST_F(ModelTest, BakedKeysFollowTheirEases) {
    controller->Play("hop", 0, WrapMode::ClampForever);
    for (int frame = 0; frame <= 30; ++frame) {
        // Runs before the check because the first frame after Play shows frame 0 of the clip.
        RunFrames();
        // Fifteen frames up with OutBack, then fifteen down with OutBounce. At frame 15 the lift
        // is 1 and the hips stand at 1.5; at frame 30 it is back to 0 and they stand at 1.
        const float lift =
            frame <= 15 ? ApplyEase(Ease::OutBack, frame / 15.0f) : 1 - ApplyEase(Ease::OutBounce, frame / 15.0f - 1);
        EXPECT_NEAR(Joint("Hips")->LocalPosition().y, 1 + lift / 2, 0.005f) << frame;
    }
}

TEST_F(ModelTest, EachEventFiresOnceInEachPass) {
    controller->Play("wave", 0, WrapMode::ClampForever);
    RunFrames(50);
    // Reads the events and empties the list in one go, so the looped run below starts from
    // nothing.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(1, 2, 3, 4));
    controller->Play("wave", 0, WrapMode::Loop);
    RunFrames(50);
    // Fifty frames carry the loop into its second pass, and the first three events fire again. The
    // fourth shows up only in the clamped run, which stays at the end of the clip.
    EXPECT_THAT(events, ElementsAre(1, 2, 3, 1, 2, 3));
}

TEST_F(ModelTest, TheTimeWrapsByItsMode) {
    for (const auto& [mode, seconds, position] : {std::tuple{WrapMode::Default, 2.5f, 0.5f},
                                                  {WrapMode::Once, 1.25f, 0},
                                                  {WrapMode::ClampForever, 1.25f, 1},
                                                  {WrapMode::PingPong, 1.25f, 0.75f}}) {
        controller->Play("wave", 0, mode);
        // Moves the time by hand in one step. The clip lasts one second, so 2.5 wraps to 0.5, and
        // 1.25 becomes 0 when played once, 1 when clamped and 1 - 0.25 = 0.75 when it turns back.
        controller->UpdateAnimation(seconds);
        EXPECT_FLOAT_EQ(controller->m_NormalizedPlayTime, position) << EnumName(mode);
    }
}

TEST_F(ModelTest, ClipsMayComeLateFromAnotherFileOrBeEmptyButNotUnknown) {
    const Handle<Node> bow = Resources::Load<LayoutAsset>("engine/puppet_moves/puppet@bow")->Root();
    // The holder belongs to another layout, which is not instantiated, and it is added after the
    // constructor has closed the controller.
    controller->AddClip(model, bow->GetComponent<CorvelAnimClipHolder>());
    controller->Play("wave");
    RunFrames(10);
    controller->Play("bow", 0, WrapMode::ClampForever);
    {
        const CapturedLog log;
        // An unknown name is logged and changes nothing: the bow started before it has to play on,
        // as the angles below show.
        controller->Play("dance");
        EXPECT_TRUE(log.Has("dance"));
    }
    RunFrames(20);
    EXPECT_NEAR(AngleOf("Hips"), -30, 0.1f);
    // The arm was moved by wave before, and must be back at its rest of 20 while the bow plays.
    EXPECT_NEAR(AngleOf("Arm"), 20, 0.1f);

    controller->AddClip(model, root->AddComponent<CorvelAnimClipHolder>());
    // The holder added here has no name and no clip of any length, so the position must stay 0
    // instead of coming from a division by zero.
    controller->Play("");
    RunFrames(2);
    EXPECT_EQ(controller->m_NormalizedPlayTime, 0);
}

TEST_F(ModelTest, ATailTrailsBehindAndSettlesAlsoWhenMirrored) {
    // Measured in world space and not in the model's: below zero means that the tip hangs behind a
    // model moving right, whichever way the model faces.
    const auto lag = [&] { return Joint("Tip")->Position().x - Joint("Tail")->Position().x; };
    for (const float facing : {1, -1}) {
        root->SetLocalScale({facing, 1, 1});
        // Setting the scale can throw the tail about, most of all when it mirrors the model, so it
        // gets time to settle before the walk.
        RunSeconds(5);
        for (int frame = 0; frame < 4; ++frame) {
            // Four steps of 0.05 move the model 0.2 to the right, also when it is mirrored.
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
    // Only the first axis is discarded, which is the one that the model moves along below.
    model->m_CsbADHandlerArray[0]->SetDiscardTranslate(true, false, false);
    RunFrames(2);
    // The same 0.2 as the whole walk in the test above, taken in one jump; without the discard the
    // tail would be left behind.
    root->SetLocalPosition({0.2f, 0, 0});
    RunFrames();
    EXPECT_NEAR(AngleOf("Tail"), 0, 0.01f);
}

TEST_F(ModelTest, AFadeCompoundsAndHidesEveryMaterialOfAnObject) {
    RendererOf("Coat")->SetMaterials(
        {RendererOf("Coat")->SharedMaterial(), RendererOf("Coat")->SharedMaterial()->Copy()});
    // The handlers were set up with the old list of materials, so the model is initialised again
    // for the fade to find the second one.
    model->Init();
    // Enlarged and shifted so that the coat covers the pixel at (32, 32) that is looked at below.
    root->SetLocalScale({20, 20, 1});
    root->SetLocalPosition({32, 12, 0});
    RunFrames();
    EXPECT_TRUE(Shows(32, 32, RED));

    CsbHndlWrapper wrapper;
    wrapper.Setup(model);
    wrapper.Fade(1, 0, 0.3f);
    wrapper.Update();
    wrapper.Update();
    // The fade takes nine updates. Each one multiplies the alpha that is already there by its own
    // factor, so two give 8/9 times 7/9, about 0.69, and not 7/9.
    EXPECT_NEAR(model->GetCsbObjectHandlerByName("Coat")->GetWork()->m_MeshColor.a, 8 / 9.0f * 7 / 9.0f, 1e-3f);
    // The comma runs one update of the fade per frame before asking whether it has ended; without
    // that call the fade would never advance.
    ASSERT_TRUE(RunUntil([&] { return wrapper.Update(), !wrapper.IsFading(); }));
    RunFrames();
    EXPECT_TRUE(Shows(32, 32, BLACK));
    EXPECT_EQ(CorvelShaderUtility::GetMeshColor(*model->GetParticleEmitter(0)->m_Material).a, 0);

    // A fade to 0 cannot be undone by another factor, since 0 times anything stays 0, so the
    // colour has to be reset.
    wrapper.ResetMeshColor();
    RunFrames();
    EXPECT_TRUE(Shows(32, 32, RED));
}

TEST_F(ModelTest, AFadeOfNoTimeTakesItsStartFactorOnceAndStopsTheFadeUnderWay) {
    CsbHndlWrapper wrapper;
    wrapper.Setup(model);
    const auto alpha = [&] { return model->GetCsbObjectHandlerByName("Coat")->GetWork()->m_MeshColor.a; };
    for (const float seconds : {0.0f, -1.0f}) {
        // Factors multiply what is there, so the 0.5 left by the pass before must be cleared
        // first.
        wrapper.ResetMeshColor();
        wrapper.Fade(1, 0, 0.3f);
        // Replaces the fade begun on the line above. With no time to spread over, its start factor
        // of 0.5 is applied at once and its end factor of 0 is not reached.
        wrapper.Fade(0.5f, 0, seconds);
        EXPECT_FALSE(wrapper.IsFading()) << seconds;
        // Further updates must leave the alpha alone: a second application would give 0.25, and
        // the old fade would pull it towards 0.
        for (int frame = 0; frame < 3; ++frame)
            wrapper.Update();
        EXPECT_EQ(alpha(), 0.5f) << seconds;
    }
}

TEST_F(ModelTest, ALensDrivesTheCameraUntilItIsDetached) {
    // The same camera is attached twice under different indices, and the single DetachCamera below
    // must still let go of it.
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
    // The filter is switched off by the frame that follows the detaching.
    RunFrames();
    EXPECT_FALSE(filter->IsEnabled());
    EXPECT_NEAR(CsbCameraHandler::CalcHorizontalFov(50, 36), 23.96f, 0.01f);
}

TEST(TextureParamTest, TheMatrixIsTheProductOfItsSteps) {
    CsbTextureParam texture{
        .m_CoverageUV = {2, 0.5f}, .m_TranslationUV = {0.1f, 0.25f}, .m_OffsetUV = {0.5f, -0.3f}, .m_RotateUV = 30};
    texture.UpdateParam();
    const Quaternion turn = Quaternion::Euler(0, 0, 30);
    // The scale is one over the coverage, 1 / 2 and 1 / 0.5, and the centre is half of that scale.
    // The steps are written out here as plain vector sums, independent of the matrix code.
    const Vector3 scale(0.5f, 2, 1), centre(0.25f, 1, 0), point(0.7f, 0.2f, 0);
    // Offset and translation are both turned before they are applied, the offset added and the
    // translation subtracted.
    const Vector3 shifted = point + turn * Vector3(0.5f, -0.3f, 0) + turn * Vector3(-0.1f, -0.25f, 0);
    // The turn goes about the centre and the scale comes last; in another order the result would
    // differ.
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
        // The second call finds nothing changed, so the matrix kept from the first is in use when
        // the change arrives.
        texture.UpdateParam();
        change(texture);
        CsbTextureParam fresh = texture;
        // Clears what the copy remembers of its last matrix, which forces a full calculation from
        // the changed values to compare with.
        fresh.m_Made.reset();
        fresh.UpdateParam();
        texture.UpdateParam();
        EXPECT_EQ(texture.GetMatrix(), fresh.GetMatrix()) << what;
    }
}

TEST(KeyframeClipTest, CurvesAreReadInAnyOrder) {
    CabCurve curve;
    // A key's type governs the stretch from that key to the next, so each of the first three
    // shapes ten frames. The 9 of the last key is not expected at any frame.
    curve.m_KeyDatas = {{eAnimControl_Linear, 0, 0},
                        {eAnimControl_Cubic, 10, 1},
                        {eAnimControl_Constant, 20, 2},
                        {eAnimControl_Linear, 30, 9}};
    // Frames jump back and forth so that the result cannot depend on the frame read before. At 12
    // the cubic stretch is at 0.2, and 3 x 0.04 - 2 x 0.008 = 0.104 is added to the 1 it starts
    // from. Before the first key its value holds, and 99 still gives 2.
    for (const auto& [frame, value] :
         {std::pair{25.0f, 2.0f}, {2.5f, 0.25f}, {12, 1.104f}, {30, 2}, {-5, 0}, {15, 1.5f}, {99, 2}})
        EXPECT_NEAR(curve.CalcValue(frame), value, 1e-4f) << frame;
}

TEST(KeyframeClipTest, ClipsThatCannotBePlayedAreRefused) {
    // Builds a clip with one node that moves a texture offset, gives it the same curve once per
    // component, and reports whether OnLoaded accepts it.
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
    // A texture offset has two directions, so a third component has nothing to drive.
    EXPECT_FALSE(loads({0, 5}, 3));
    // Two keys on the same frame would leave a stretch of no length, and frames must rise from key
    // to key.
    EXPECT_FALSE(loads({0, 5, 5}, 1));
    EXPECT_FALSE(loads({-5, 0}, 1));
    // A curve without keys has no value to give.
    EXPECT_FALSE(loads({}, 1));
}

TEST(DifferentialAnimTest, MeasuresTheWalkAcrossALoop) {
    const auto clip = MakeRef<AnimationClip>();
    // Four units in one second, so a step is four times the clip time that passed.
    clip->tracks.push_back({"", "position.x", Curve::Linear(0, 0, 1, 4)});
    const Handle<Node> node = Node::Create("Walker");
    node->AddComponent<ClipPlayer>()->AddClip(clip, "walk");
    const auto handler = node->AddComponent<DifferentialAnimHandler>();
    // The clip is named before the first sample; the steps are then measured from its start, where
    // x is 0.
    handler->UpdateAnim("walk", WrapMode::Loop);
    for (const auto& [time, step] : {std::pair{0.5f, 2.0f}, {0.75f, 1}, {1.25f, 1}}) {
        Vector3 moved, turned;
        // Each round samples first and then takes the movement since the round before: x reaches 2
        // at 0.5, and 3 at 0.75, which is a step of 1.
        handler->Sample(time);
        handler->Calculate(moved, turned, *node);
        EXPECT_NEAR(moved.x, step, 1e-4f) << time;
    }
}

} // namespace
