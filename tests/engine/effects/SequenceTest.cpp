/*
 * Drives effect elements through clips, curves and sequencers, frame by frame, and checks when
 * each one shoots, stays alive and ends. A clip event carries its argument to the component that
 * owns the clip, which passes the shot on to a child element. Probes stand at the end of that
 * path: they count shots and live until killed, so a test decides how long their parent has to
 * wait. Components that need their lists at activation are filled while their node is inactive.
 */
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "engine/effects/ParticleRule.h"
#include "engine/effects/sequence/EffectModelPlayer.h"
#include "engine/effects/sequence/EffectSequencer.h"
#include "engine/effects/sequence/EffectTimeLine.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "support/Fields.h"
#include "support/WorldTest.h"

namespace {

class Probe : public EffectComponentBase {
public:
    bool Shot() override {
        ++shots;
        return m_isAlive = true;
    }
    // Returns whether the probe was alive before the call, so a second kill in a row yields false.
    bool Kill() override { return std::exchange(m_isAlive, false); }
    int GetLocatorNum() const override { return locators; }

    int shots = 0;
    int locators = 2;
};

/// A container whose clip lasts a second, and shoots `argument` early in it.
class Sequence : public testing::Test {
protected:
    void AddClip(std::string method, Value argument) {
        const auto clip = MakeRef<AnimationClip>();
        clip->length = 1;
        // The event lies just after the start, so a shot follows soon after the clip begins and
        // long before its one-second end.
        clip->events = {{0.01f, method, argument}};
        node->AddComponent<ClipPlayer>()->AddClip(clip, "main");
    }

    Handle<Node> node = Node::Create("Container");
};

EffectTimeLineCurve CurveOf(Handle<EffectComponentBase> target, int property, std::array<float, 3> values) {
    EffectTimeLineCurve curve{.m_SourceCurve = {.m_Target = target}, .m_PropertyID = property};
    // Keys lie at 0, 1 and 2 seconds, so a curve made here runs twice as long as the clip of
    // AddClip.
    for (int i = 0; i < 3; ++i)
        curve.m_SourceCurve.m_KeyFrameArray.push_back({static_cast<float>(i), {values[i]}});
    return curve;
}

TEST_F(Sequence, CurvesBlendNumbersAndHoldFlags) {
    const auto emitter = node->AddComponent<CorvelParticleEmitter>();
    emitter->SetRule(MakeRef<ParticleRule>());
    auto rate = CurveOf(emitter, ParticleRule::Particle_IncidentNumberPerSec, {0, 10, 30});
    auto isLocal = CurveOf(emitter, ParticleRule::Particle_IsLocalTrans, {0, 1, 0});
    // A number blends between the two keys around the time: 1.5 gives 10 + 20 * 0.5 = 20. A flag
    // takes the key that opens its section, and a key's own time still belongs to the section
    // before it. So time 1 reads key 0 and is false, while 1.5 and even 3, past the end, read key
    // 1 and are true.
    const std::tuple<float, float, bool> cases[] = {
        {-1, 0, false}, {1, 10, false}, {1.5f, 20, true}, {3, 30, true}, {0.25f, 2.5f, false}};
    for (const auto& [time, number, flag] : cases) {
        rate.CalcValue(time);
        isLocal.CalcValue(time);
        EXPECT_EQ(emitter->Rule()->m_incidentNumberPerSec, number) << time;
        EXPECT_EQ(emitter->Rule()->m_isLocalTrans, flag) << time;
    }
}

TEST_F(Sequence, ATimeLineFiresEachEventOnceAndWaitsForItsCurvesAndChildren) {
    node->SetActive(false);
    AddClip("EventShot", "Burst/Spark");
    const auto spark = Node::Create("Spark", Node::Create("Burst", node))->AddComponent<Probe>();
    const auto clock = node->AddComponent<EffectTimeLineAnimation>();
    // The curve has no target and serves only for its length: its last key at 2 seconds must keep
    // the clock playing after the clip has ended at 1.
    clock->m_CurveList = {CurveOf(nullptr, 0, {})};
    const auto timeLine = node->AddComponent<EffectTimeLine>();
    Field<std::vector<Handle<EffectComponentBase>>>(*timeLine, "m_EffectArray") = {spark};
    node->SetActive(true);

    ASSERT_TRUE(timeLine->Shot());
    EXPECT_FALSE(timeLine->Shot());
    RunFrames(55);
    EXPECT_TRUE(clock->IsPlaying()) << "the curve is longer than the clip";
    RunFrames(10);
    EXPECT_FALSE(clock->IsPlaying());
    // The clock has stopped, but the living spark still holds the time line open; once it is
    // killed, one frame is enough to end it.
    EXPECT_TRUE(timeLine->isAlive());
    EXPECT_EQ(spark->shots, 1);
    spark->Kill();
    RunFrames(1);
    EXPECT_FALSE(timeLine->isAlive());
}

TEST_F(Sequence, ASequencerCountsOnlyElementsAndLoopsWhileActive) {
    // The argument is an index among the children that carry an effect component. Plain has none
    // and is skipped, so 1 means Second although it is the third child.
    AddClip("ComponentAction_Shot", 1);
    const auto first = Node::Create("First", node)->AddComponent<Probe>();
    Node::Create("Plain", node);
    const auto second = Node::Create("Second", node)->AddComponent<Probe>();
    const auto sequencer = node->AddComponent<EffectSequencer>();
    RunFrames(1);
    // A shot asked for before activation is dropped, which is why First still counts zero at the
    // end.
    sequencer->ComponentAction_Shot(0);
    sequencer->Activate(true);
    RunFrames(40);
    EXPECT_EQ(first->shots, 0);
    EXPECT_EQ(second->shots, 1);

    EXPECT_TRUE(sequencer->Kill());
    EXPECT_FALSE(second->isAlive());
    // Kill ends the elements but leaves the sequencer active, so it starts its clip again and the
    // early event shoots Second once more within two frames.
    RunFrames(2);
    EXPECT_EQ(second->shots, 2);
}

TEST_F(Sequence, AClipChosenBeforeTheFirstFrameIsTheOneShot) {
    AddClip("ComponentAction_Shot", 0);
    const auto player = node->GetComponent<ClipPlayer>();
    const auto other = MakeRef<AnimationClip>();
    other->length = 1;
    player->AddClip(other, "other");
    const auto sequencer = node->AddComponent<EffectSequencer>();
    // The choice comes before the sequencer has run a frame, and its start-up must not put "main"
    // back in place of it.
    sequencer->SetClip("other");
    RunFrames(1);
    ASSERT_TRUE(sequencer->Shot());
    EXPECT_TRUE(player->IsPlaying("other"));
    EXPECT_FALSE(player->IsPlaying("main"));
}

TEST_F(Sequence, AnElementMakesTheLocatorsThatItLacksAndTakesOnlyThoseWithIt) {
    node->SetActive(false);
    const auto probe = node->AddComponent<Probe>();
    probe->locators = 3;
    const auto authored = Node::Create("Authored", node)->AddComponent<EffectLocator>();
    authored->GetNode()->SetLocalPosition({1, 2, 3});
    // Three locators are wanted but the list has a gap at 0, an authored entry at 1 and nothing at
    // 2. Both the gap and the missing tail are filled with new nodes named after their index.
    probe->m_Locators = {nullptr, authored};
    const Handle<Node> alone = Node::Create("Alone");
    alone->SetActive(false);
    const auto single = alone->AddComponent<Probe>();
    single->locators = 1;
    node->SetActive(true);
    alone->SetActive(true);

    EXPECT_EQ(probe->GetLocatorsTransform(0)->Name(), "LocatorObject[0]");
    EXPECT_EQ(probe->GetLocatorsTransform(1).Get(), authored->GetNode());
    EXPECT_EQ(probe->GetLocatorsTransform(2)->Name(), "LocatorObject[2]");
    EXPECT_EQ(probe->GetLocatorsTransform(2)->LocalPosition(), Vector3());
    // An element that wants a single locator uses its own node, so no child is made for it.
    EXPECT_EQ(single->GetLocatorsTransform(0).Get(), single->GetNode());
    EXPECT_EQ(single->GetNode()->ChildCount(), 0);
    // Only the two generated nodes go with the component; the authored one stays as the last
    // child, its position untouched.
    probe->DestroyComponentNow();
    RunFrames(1);
    ASSERT_EQ(node->ChildCount(), 1);
    EXPECT_EQ(authored->GetNode()->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(Sequence, AModelPlayerTintsItsModelAndOutlastsItsClipForTheParticles) {
    const auto player = node->AddComponent<EffectModelPlayer>();
    EXPECT_FALSE(player->Shot()) << "it has no model";
    const Handle<Node> model = Resources::Load<LayoutAsset>("effects/Fountain")->Instantiate(node);
    ASSERT_TRUE(
        player->Setup(model->GetComponent<CsbHandler>(), model->GetComponentsInChildren<CorvelAnimClipHolder>()));
    EXPECT_FALSE(model->IsActiveSelf());

    // The value is set while the model is still hidden and must show once it is shot: 0.5 reaches
    // green alone, leaving the diffuse colour at (1, 0.5, 1).
    player->SetValue(0, 0, 0, 1, 0.5f);
    ASSERT_TRUE(player->Shot());
    RunFrames(25);
    EXPECT_TRUE(player->isAlive());
    EXPECT_EQ(player->csbHandler()->GetCsbMaterialHandler(0)->GetWork()->m_Diffuse, Color(1, 0.5f, 1));
    RunFrames(90);
    EXPECT_FALSE(player->isAlive() || model->IsActiveSelf());
}

} // namespace
