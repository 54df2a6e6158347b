/*
 * Runs one particle emitter frame by frame and checks its births, motion, drawing, deaths and
 * cleanup. The fixture creates the EffectObjectManager root and hands the emitter a rule that it
 * goes on sharing with the test, so a test can edit the rule before or between frames. Emit then
 * restarts the emitter for a single frame of births and returns the first living particle, which
 * tests follow by reference through later frames. The numbers expected rest on a frame of a
 * thirtieth of a second.
 */
#include "engine/effects/CorvelParticleEmitter.h"
#include "engine/effects/EffectObjectManager.h"
#include "engine/effects/EffectRenderer.h"
#include "engine/effects/ParticleRule.h"
#include "engine/effects/primitives/PrimPointBuffer.h"
#include "engine/effects/primitives/QuadBuffers.h"
#include "engine/effects/primitives/StrandBuffers.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/Drawing.h"
#include "support/Fields.h"
#include "support/WorldTest.h"

namespace {

// With both ends equal a random pick has one possible result, which makes the outcome exact.
RangePareFloat Exactly(float value) {
    return {value, value};
}

/// Starts with a rule for one particle that lives a second, at rest.
class ParticleEmitter : public DrawingTest {
protected:
    ParticleEmitter() {
        Node::Create("Root")->AddComponent<EffectObjectManager>();
        // This makes 100 births a frame, so one frame fills any pool of up to 100 particles.
        rule->m_incidentNumberPerSec = 3000;
        rule->m_LifeSpanParam.m_Time.m_lifeSpanSecRange = Exactly(1);
        rule->m_lifeScaleRange = Exactly(1);
        emitter->SetRule(rule);
        emitter->m_Material = Material::Default();
    }

    /// Gives birth to what the pool holds, and runs the first update.
    const ParticleUnit& Emit() {
        // Particles of an earlier call are killed first, so that the front unit is one born now.
        emitter->Kill();
        emitter->Activate(true);
        RunFrames(1);
        // Only births stop here; the living particles go on with each later frame.
        emitter->Activate(false);
        // The rule must have given birth by now, since front on an empty list is undefined.
        return *emitter->LiveUnits().front();
    }

    Ref<ParticleRule> rule = MakeRef<ParticleRule>();
    Handle<CorvelParticleEmitter> emitter = Node::Create("Emitter")->AddComponent<CorvelParticleEmitter>();
};

TEST_F(ParticleEmitter, EveryKindDrawsWithItsTailUnderTwoCamerasAndGoesWhenKilled) {
    const Handle<Camera> second = AddCamera(1, ClearMode::Color);
    second->GetNode()->SetPosition({SIZE / 2, SIZE / 2, 10});
    second->GetNode()->SetEulerAngles({0, 180, 0});
    ParticleTypeParam& shape = rule->m_particleTypeParam;
    shape.m_confetti = {Exactly(6), Exactly(6)};
    shape.m_billboard = {shape.m_confetti};
    shape.m_point = {Exactly(6)};
    shape.m_line = {{2, 0}, 6};
    shape.m_polyLine = {{2, 5}, Exactly(3), Exactly(3)};
    shape.m_ribbon = {shape.m_polyLine};
    rule->m_speedRange = Exactly(60);
    rule->m_TailComponent.m_tailJointNum = 8;
    emitter->GetNode()->SetEulerAngles({-45, 90, 0});

    for (const Handle<Camera>& viewer : {camera, second}) {
        // Only one camera draws at a time, and each has its own empty picture, so a kind that
        // faces just one side fails for the other.
        camera->SetEnabled(viewer == camera);
        second->SetEnabled(viewer == second);
        const Ref<Texture> empty = Graphics::Screenshot();
        for (int kind = eParticleType_Billboard; kind <= eParticleType_Ribbon; ++kind) {
            rule->m_particleType = static_cast<eParticleType>(kind);
            int pixels = 0;
            for (const bool hasTail : {false, true}) {
                rule->m_UsingTailFlg = hasTail;
                emitter->Activate(true);
                for (float step = 0; step < 12; ++step) {
                    // The emitter moves two units a frame, besides the particles' own speed, to
                    // draw lines and tails out to a visible length.
                    emitter->GetNode()->SetPosition({10 + 2 * step, 10, 0});
                    RunFrames(1);
                }
                const int drawn = CountDifferentPixels(*empty, *Graphics::Screenshot());
                // The exchange returns the previous count and stores this one: without a tail the
                // kind must beat 0, and with a tail it must beat itself without one.
                EXPECT_GT(drawn, std::exchange(pixels, drawn)) << "kind " << kind << ", tail " << hasTail;
                emitter->Kill();
                EXPECT_EQ(CountDifferentPixels(*empty, *Graphics::Screenshot()), 0);
            }
        }
    }
}

TEST_F(ParticleEmitter, ThePoolLimitsBirthsAndTheLastDeathStopsTheEmitter) {
    rule->m_particleNum = 10;
    EXPECT_FALSE(emitter->Shot()) << "before its set-up";
    Emit();
    EXPECT_EQ(emitter->LiveUnits().size(), 10u);
    EXPECT_FALSE(emitter->Shot());

    rule->m_incidentNumberPerSec = 0;
    emitter->Activate(true);
    // A life of one second is 30 frames. After 29 the particles still live; two more end them, and
    // with no births to follow the emitter switches itself off.
    RunFrames(29);
    EXPECT_TRUE(emitter->isAlive());
    RunFrames(2);
    EXPECT_FALSE(emitter->isAlive() || emitter->isActive());
}

TEST_F(ParticleEmitter, ANewCountOrKindKillsTheParticlesAndRebuildsOnlyWhatItMust) {
    rule->m_particleNum = 2;
    Emit();
    const Handle<Node> drawn = emitter->ParticleGroup()->parent->GetNode();
    rule->m_particleNum = 5;
    // The emitter notices the edited rule in its own update, so a frame has to pass before the
    // pool is rebuilt.
    RunFrames(1);
    EXPECT_TRUE(emitter->LiveUnits().empty());
    EXPECT_EQ(emitter->ParticleGroup().As<BillboardBuffer>()->billboardNum, 5);
    EXPECT_EQ(emitter->ParticleGroup()->parent->GroupCount(), 1) << "the old group left the component";

    rule->m_particleType = eParticleType_Point;
    RunFrames(1);
    // A new count replaces only the group inside the component, whereas a new kind also takes the
    // old component off its node.
    EXPECT_FALSE(drawn->GetComponent<PrimBillboardBuffer>());
    EXPECT_EQ(emitter->ParticleGroup().As<PointBuffer>()->pointNum, 5);
    // A point needs no history of positions, so none is kept for it.
    EXPECT_EQ(Count(Emit().m_particleTypeParam.m_line.m_pPos), 0);
}

TEST_F(ParticleEmitter, ARendererKeepsItsSettingsUntilItHasAMeshRenderer) {
    const auto renderer = Node::Create("Drawn")->AddComponent<EffectRenderer>();
    renderer->SetSortingOrder(7);
    EXPECT_FALSE(EffectObjectManager::Instance()->RemoveRendererComponent(renderer)) << "it registers as it starts";
    // Setting the material creates the mesh renderer, and the sorting order given earlier must
    // reach it then.
    renderer->SetMaterial(Material::Default());
    const auto mesh = renderer->GetNode()->GetComponent<MeshRenderer>();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->SortingOrder(), 7);
    // The component joins the manager's list when it starts, in its first frame, which is why the
    // removal above found nothing.
    RunFrames(1);
    EXPECT_TRUE(EffectObjectManager::Instance()->RemoveRendererComponent(renderer));
    renderer->SetEnabled(false);
    EXPECT_FALSE(mesh->IsEnabled());
}

TEST_F(ParticleEmitter, ARendererSwitchedOffStaysOffAndOneWithAnAuthoredMaterialDrawsWithIt) {
    const auto off = Node::Create("Off")->AddComponent<EffectRenderer>();
    off->SetEnabled(false);
    off->SetMaterial(Material::Default());
    EXPECT_FALSE(off->GetNode()->GetComponent<MeshRenderer>()->IsEnabled());

    const auto authored = Node::Create("Authored")->AddComponent<EffectRenderer>();
    const Ref<Material> material = Material::Default()->Copy();
    // Fills the private field as loaded data would. Nobody calls SetMaterial here, so the
    // component's start has to make the mesh renderer, and with this same material rather than a
    // copy.
    Field<Ref<Material>>(*authored, "m_Material") = material;
    RunFrames(1);
    EXPECT_EQ(authored->GetNode()->GetComponent<MeshRenderer>()->SharedMaterial(), material);
}

TEST_F(ParticleEmitter, AFractionOfABirthIsAChance) {
    rule->m_particleNum = 1000;
    rule->m_incidentNumberPerSec = 45;
    rule->m_LifeSpanParam.m_Time.m_lifeSpanSecRange = Exactly(100);
    emitter->Activate(true);
    // 45 a second is 1.5 a frame: one birth for certain and one more at even odds, 600 expected in
    // 400 frames. The spread is about 10, so a margin of 40 is four times that. Lives of 100
    // seconds and a pool of 1000 keep deaths and the limit out of the count.
    RunFrames(400);
    EXPECT_NEAR(Count(emitter->LiveUnits()), 600, 40);
}

TEST_F(ParticleEmitter, NothingOfAKilledParticleOrEmitterIsLeft) {
    // The emitter's node is already in this count, so ending one lower means that all nodes made
    // for drawing went with it.
    const int nodeCount = World::NodeCount();
    rule->m_particleNum = 2;
    rule->m_UsingTailFlg = true;
    rule->m_UsingRotationFlg = true;
    rule->m_RotationComponent.m_rotRange = Exactly(30);
    Emit();
    RunFrames(6);
    ASSERT_EQ(emitter->TailGroup()->colors.back(), Color::White());
    emitter->Kill();
    // Killing resets the slots in the buffers, two tail colours for each of the two particles, so
    // the next particle in a slot inherits nothing.
    EXPECT_EQ(emitter->TailGroup()->colors, std::vector<Color>(4));
    EXPECT_EQ(emitter->ParticleGroup().As<BillboardBuffer>()->rots, std::vector<float>(2));

    emitter->GetNode()->Destroy();
    RunFrames(2);
    EXPECT_EQ(World::NodeCount(), nodeCount - 1);
}

TEST_F(ParticleEmitter, ShapesKeepToTheirRanges) {
    EmitionParam shapes;
    shapes.m_box = {{{2.0f, 4.0f}, {2.0f, 4.0f}}, {2.0f, 4.0f}};
    shapes.m_torus = {{0.0f, 90.0f}, 5, Exactly(1)};
    shapes.m_sphere = {{0.0f, 90.0f}, {1.0f, 2.0f}};
    for (int i = 0; i < 200; ++i) {
        const Ray box = shapes.CalcEmitionTransform(eParticleEmitionType_Box);
        // Sides of 2 to 4 put a face 1 to 2 from the centre. The direction is the face's normal,
        // so the dot product gives that distance.
        EXPECT_NEAR(Dot(box.origin, box.direction), 1.5f, 0.5001f);
        const Ray torus = shapes.CalcEmitionTransform(eParticleEmitionType_Torus);
        // The tube has a radius of 1 and the direction points straight out of it, so one step back
        // lands on the ring of radius 5.
        EXPECT_NEAR((torus.origin - torus.direction).Length(), 5, 1e-3f);
        EXPECT_GE(torus.origin.y, -1e-3f) << "half a turn";
        const Ray sphere = shapes.CalcEmitionTransform(eParticleEmitionType_Sphere);
        EXPECT_NEAR(sphere.origin.Length(), 1.5f, 0.5001f);
        EXPECT_GE(sphere.origin.z, -1e-3f);
    }
}

TEST_F(ParticleEmitter, GravityTurnsXRoundAndTheFloorThrowsBack) {
    rule->m_gravityDir = {1, -1, 0};
    rule->m_gravityForceRange = Exactly(900);
    rule->m_collisionType = eParticleCollisionType_Height;
    rule->m_collisionParam.m_height = {
        .m_height = -0.7f, .m_reflectionCoefficient = 0.5f, .m_frictionCoefficient = 0.1f};
    const ParticleUnit& unit = Emit();
    // Gravity adds 900 / 30 = 30 to the speed, with x reversed, giving (-30, -30) and a move to
    // (-1, -1). That is 0.3 under the floor at -0.7, so y is mirrored to -0.4. The bounce keeps
    // half of the vertical speed, 15, and friction leaves a tenth of the other, -3.
    EXPECT_TRUE(IsNear(unit.m_pos, {-1, -0.4f, 0}));
    EXPECT_TRUE(IsNear(unit.m_velocity, {-3, 15, 0}));
}

TEST_F(ParticleEmitter, DragAndFadeFollowTheRulesOwnClock) {
    rule->m_frameSpeedScale = 1.5f;
    rule->m_speedRange = Exactly(1);
    rule->m_UsingAccelerationFlg = true;
    rule->m_AccelerationComponent.m_dragForceRange = Exactly(0.9f);
    rule->m_lifeSpanAlpha = eParticleLifeSpanAlpha_FadeInOut;
    const ParticleUnit& unit = Emit();
    // The drag is a factor per frame, raised to the rule's 1.5 frames: 0.9 becomes about 0.854.
    EXPECT_NEAR(unit.m_velocity.z, std::pow(0.9f, 1.5f), 1e-4f);
    // The frames add up to 0, 2, 10 and 18. At 1.5 times the speed a life takes 20 frames, so the
    // last three are a tenth, a half and nine tenths of it, and the fade is the same at equal
    // distance from either end.
    for (const auto& [frames, alpha] : {std::pair{0, 0.0f}, {2, 0.75f}, {8, 1}, {8, 0.75f}}) {
        RunFrames(frames);
        EXPECT_NEAR(unit.m_lifeSpanFadeAlphaRate, alpha, 1e-3f);
    }
}

TEST_F(ParticleEmitter, SpansOfZeroEndALifeAndDoNotBlink) {
    rule->m_LifeSpanParam = {};
    rule->m_UsingBlinkFlg = true;
    for (int kind = eParticleLifeSpanType_Time; kind <= eParticleLifeSpanType_AnimFrame; ++kind) {
        rule->m_lifeSpanType = static_cast<eParticleLifeSpanType>(kind);
        // For each way of measuring a life, a span of zero must still allow the birth frame, with
        // the blink leaving the colour white, and end the life in the next one.
        EXPECT_EQ(Emit().m_color, Color::White());
        RunFrames(1);
        EXPECT_FALSE(emitter->isAlive()) << kind;
    }
}

TEST_F(ParticleEmitter, ASheetIsReadInRowsFromTheTop) {
    rule->m_uvRect_TopBlock = {0, 0.5f, 0.5f, 0.5f};
    rule->m_UsingUVAnimationFlg = true;
    const ParticleUnit& unit = Emit();
    // The start block is the upper left of a 2 by 2 sheet, and the birth frame has already moved
    // on to the upper right. The lower row follows from left to right, and then the start again,
    // since V grows upwards.
    for (const Vector2 corner : {Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(0.5f, 0), Vector2(0, 0.5f)}) {
        EXPECT_EQ(unit.m_uvRect.Min(), corner);
        RunFrames(1);
    }
}

TEST_F(ParticleEmitter, AMovingEmitterSpreadsItsBirthsAlongItsWay) {
    rule->m_particleNum = 400;
    emitter->Activate(true);
    RunFrames(1);
    const int first = Count(emitter->LiveUnits());
    ASSERT_GT(first, 0);
    for (const ParticleUnit* unit : emitter->LiveUnits())
        EXPECT_EQ(unit->m_birthPos.x, 0) << "the first births are all where it stands";
    emitter->GetNode()->SetPosition({10, 0, 0});
    RunFrames(1);
    float least = 10, most = 0;
    // New particles are appended and none has died yet, so everything past the first count was
    // born during the move from 0 to 10.
    for (const ParticleUnit* unit : emitter->LiveUnits().subspan(first)) {
        least = std::min(least, unit->m_birthPos.x);
        most = std::max(most, unit->m_birthPos.x);
    }
    EXPECT_LT(least, 2);
    EXPECT_GT(most, 8);
}

TEST_F(ParticleEmitter, OnlyLocalOnesFollowTheEmitter) {
    for (const bool isLocal : {false, true}) {
        rule->m_isLocalTrans = isLocal;
        emitter->GetNode()->SetPosition({1, 0, 0});
        Emit();
        emitter->GetNode()->SetPosition({5, 0, 0});
        RunFrames(1);
        // The particle is at rest and was born at 1. A local one is carried along to 5, the other
        // stays at its birthplace.
        EXPECT_EQ(emitter->ParticleGroup().As<BillboardBuffer>()->positions[0].x, isLocal ? 5 : 1);
    }
}

TEST_F(ParticleEmitter, ALineSpansItsHistoryAndAppearsFromItsHead) {
    rule->m_particleType = eParticleType_PolyLine;
    rule->m_particleTypeParam.m_polyLine = {{2, 10}};
    rule->m_speedRange = Exactly(30);
    Emit();
    RunFrames(3);
    const auto& line = emitter->ParticleGroup().As<PolyLineBuffer>()->GetLine(0);
    EXPECT_EQ(line.GetColor(0).a, 1);
    // A point whose place in the history has not been reached yet is hidden by its alpha, not left
    // out of the buffer.
    EXPECT_EQ(line.GetColor(1).a, 0);
    RunFrames(8);
    // A speed of 30 is one unit a frame, so after 12 frames, counting the one in Emit, the head is
    // at 12 and the points follow three frames apart.
    for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(line.GetPosition(j).z, 12 - 3 * j, 1e-3f);
}

TEST_F(ParticleEmitter, AMissingRuleOrRootDoesNoHarm) {
    // Destroyed immediately, so the emitter has to set itself up and give birth with no root to
    // find.
    EffectObjectManager::Instance()->GetNode()->DestroyNow();
    EXPECT_TRUE(Emit().m_activeFlg);
    emitter->SetRule(nullptr);
    RunFrames(1);
    EXPECT_FALSE(emitter->Shot() || emitter->Setup());
    // Without a rule a shot and a set-up are refused, but killing must still succeed.
    EXPECT_TRUE(emitter->Kill());
}

} // namespace
