/*
 * Checks how a town model's handler loads, attaches, shows and tints its model. The fixture makes
 * a handler at PLACE, and loading takes two parts: Prepare starts it, then PrepareMain is polled
 * once a frame until it reports that the model is up. Tests that are not about loading skip this
 * and hand over a ready puppet, through AttachModel or directly to the tint component. Whether the
 * model is shown is kept by the handler, so it can be set before there is a model.
 */
#include "town/handlers/TownObjModelHandle.h"
#include "assets/InstalledBundle.h"
#include "assets/ObjectResourceManager.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "support/Drawing.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"

namespace {

constexpr int SORTING_ORDER = 40;
// An upper limit for a load that should succeed; the polling stops as soon as the model is up.
constexpr int LOAD_FRAMES = 3000;
constexpr Vector3 PLACE{3, 1, 2};

/// A model handler on its own, at PLACE: with no category of its own it loads the town's day field.
class TownModel : public testing::Test {
protected:
    TownModel() {
        StartGameRoot();
        // The resource manager has to be set up before a handler asks for its model.
        ObjectResourceManager::SetUpManager(Node::Create("Resources"));
        handler = MakeHandler();
    }

    static Handle<TownObjModelHandle> MakeHandler() {
        const Handle<Node> node = Node::Create("Building");
        node->SetPosition(PLACE);
        const auto made = node->AddComponent<TownObjModelHandle>();
        made->SetupHandle(0, 0, 1, SORTING_ORDER, 0, true);
        return made;
    }

    /// Polls the loading once a frame, as the builder does, until the model is up.
    static bool Loads(const Handle<TownObjModelHandle>& loading, int frames) {
        // PrepareMain does a step of the loading as well as reporting on it, so the condition
        // itself moves the load forward.
        return RunUntil([&] { return loading->PrepareMain(); }, frames);
    }

    static Handle<Node> Puppet() { return Resources::Load<LayoutAsset>("engine/Puppet")->Instantiate(); }

    Handle<TownObjModelHandle> handler;
};

} // namespace

TEST_F(TownModel, AnAttachedModelTurnsRoundStandsOnItsHandlerAndDrawsItsEmittersAbove) {
    const Handle<Node> model = Puppet();
    // The model starts away from PLACE, so that finding it there afterwards shows that attaching
    // moved it.
    model->SetPosition({9, 9, 9});
    handler->AttachModel(model);

    EXPECT_EQ(model->Parent().Get(), handler->GetNode());
    EXPECT_TRUE(IsNear(model->Position(), PLACE));
    // Turning x to -x while y stays as it is leaves only the half turn about y.
    EXPECT_TRUE(IsNear(model->LocalRotation() * Vector3(1, 0, 0), {-1, 0, 0})) << "a half turn about the vertical";
    EXPECT_TRUE(IsNear(model->LocalRotation() * Vector3(0, 1, 0), {0, 1, 0}));
    EXPECT_FALSE(model->IsActiveSelf()) << "hidden until the loading has ended";
    EXPECT_EQ(handler->AnimCtrl()->GetNode(), handler->ModelHandler()->GetNode());

    handler->SetEnableRender(true);
    // The emitter makes its render object while frames run, so it can be looked for only after
    // these.
    RunFrames(2);
    const auto& renderers = handler->ModelHandler()->GetRendererCache();
    ASSERT_FALSE(renderers.empty());
    for (const Handle<Renderer>& renderer : renderers) {
        EXPECT_EQ(renderer->SortingOrder(), SORTING_ORDER) << renderer->GetNode()->Name();
    }
    // Inactive nodes are searched too, so the emitter is found whether or not it is switched on.
    const auto emitter = model->GetComponentInChildren<CorvelParticleEmitter>(Inactive::Include);
    ASSERT_TRUE(emitter);
    const auto sparks = emitter->GetNode()->GetComponentInChildren<MeshRenderer>(Inactive::Include);
    ASSERT_TRUE(sparks) << "the emitter has made its render object";
    // Emitters are drawn five above the model's own parts, here at 40 + 5 = 45.
    EXPECT_EQ(sparks->SortingOrder(), SORTING_ORDER + 5);
}

TEST_F(TownModel, AFailedLoadIsTriedAgainUntilItSucceedsAndTheHandlerIsUnavailableMeanwhile) {
    // The bundle's file name is the model path with the extension, in lower case. Field 0 at time
    // 0 is what the fixture's handler loads.
    const InstalledBundle bundle(
        Strings::ToLower(TownUtility::GetModelResourcePath(TownUtility::eResCategory::Field, 0, 0) +
                         CorvelResourceManager::AB_EXTENSION));
    bundle.Remove();
    int built = 0;
    handler->SetCallback(Unowned([&built](Handle<ITownObjectHandler>) { ++built; }));
    handler->Prepare();
    // With the bundle gone PrepareMain keeps returning false, and the callback must not run for a
    // failed try.
    EXPECT_FALSE(Loads(handler, 90));
    EXPECT_FALSE(handler->IsAvailable());
    EXPECT_FALSE(handler->Model());
    EXPECT_EQ(built, 0);

    bundle.Restore();
    // Prepare is not called again: the polling alone starts the later try.
    ASSERT_TRUE(Loads(handler, LOAD_FRAMES)) << "a later try loads the model";
    EXPECT_TRUE(handler->IsAvailable());
    EXPECT_FALSE(handler->IsPreparing());
    ASSERT_TRUE(handler->Model());
    EXPECT_TRUE(handler->Model()->IsActiveSelf());
    // The callback runs once for the finished model, however many tries came before.
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(handler->AnimCtrl()) << "the field has no clips, so nothing plays";
    // With no animation control there is nothing to play, and the call must simply return.
    handler->PlayAnim("event_001", WrapMode::Loop);
}

TEST_F(TownModel, AModelComesUpShownUnlessItsHandlerWasHiddenBeforeIt) {
    for (const bool hidden : {false, true}) {
        // Each round needs a fresh handler, since the point is what was set before its first load.
        const Handle<TownObjModelHandle> each = MakeHandler();
        if (hidden) {
            // There is no model to hide yet, so the handler has to remember this and apply it when
            // the model arrives.
            each->SetEnableRender(false);
        }
        each->Prepare();
        ASSERT_TRUE(Loads(each, LOAD_FRAMES));
        EXPECT_EQ(each->Model()->IsActiveSelf(), !hidden) << "hidden first: " << hidden;
        EXPECT_EQ(each->IsEnableRender(), !hidden);
        each->SetEnableRender(true);
        EXPECT_TRUE(each->Model()->IsActiveSelf());
    }
}

TEST_F(TownModel, ATintMultipliesAModelsOwnColoursAndColoursAPlainRenderer) {
    const Handle<Node> model = Puppet();
    const CsbHandler& csb = *model->GetComponent<CsbHandler>();
    const auto colourOf = [&](std::string_view name) {
        return csb.GetCsbObjectHandlerByName(name)->GetWork()->m_MeshColor;
    };
    // The red is set before the tint component is added, so it is already the part's own colour
    // when the tint comes. Red 1 times 0.5 gives 0.5, and the zeros stay zero.
    csb.GetCsbObjectHandlerByName("Coat")->EditWork().m_MeshColor = Color(1, 0, 0, 1);
    const auto modelTint = model->AddComponent<TownModelIO>();
    // This node has no CsbHandler. Its tint goes straight to the material's _Color, and it reaches
    // the renderer on a child node.
    const Handle<Node> plain = Node::Create("Plain");
    const auto quad = Node::Create("Quad", plain)->AddComponent<MeshRenderer>();
    quad->SetMaterial(MakeRef<Material>(ShaderName::SPRITE));
    const auto plainTint = plain->AddComponent<TownModelIO>();

    const Color half(0.5f, 0.5f, 0.5f, 1);
    modelTint->ModelColor = plainTint->ModelColor = half;
    RunFrames();
    EXPECT_TRUE(IsNear(colourOf("Coat"), Color(0.5f, 0, 0, 1))) << "its own red, halved";
    EXPECT_TRUE(IsNear(colourOf("Hand"), half));
    EXPECT_TRUE(IsNear(quad->GetMaterial()->GetColor(PropertyId("_Color")), half));

    // The colour it already has is not applied again.
    csb.GetCsbObjectHandlerByName("Hand")->EditWork().m_MeshColor = Color(0, 1, 0, 1);
    modelTint->ModelColor = half;
    RunFrames();
    EXPECT_TRUE(IsNear(colourOf("Hand"), Color(0, 1, 0, 1)));
}
