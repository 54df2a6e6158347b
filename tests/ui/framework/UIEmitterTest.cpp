/*
 * Checks an emitter that spawns copies of a particle template at intervals, gives them sprites in
 * turn and moves them along two axes. The fixture builds the template, sets the emitter up and
 * starts it, so a test begins with it playing. Time advances in quarter seconds, and the emitter's
 * child count is the number of living particles.
 */
#include "ui/framework/effects/UIEmitter.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "support/Fields.h"
#include "support/WorldTest.h"
#include "ui/framework/tween/TweenWrapper.h"

namespace {

class Particles : public testing::Test {
protected:
    Particles() {
        const auto particle = Node::CreateDormant("Particle")->AddComponent<UIParticle>();
        const auto picture = Node::Create("Picture", particle->GetNode());
        // The two moves sit on different nodes, x on the particle and y on the picture below it,
        // so the picture's position combines both.
        Field<UIParticleActionInformation>(*particle, "m_MoveX").m_Tween =
            particle->GetNode()->AddComponent<TweenMoveToWrapper>();
        Field<UIParticleActionInformation>(*particle, "m_MoveY").m_Tween = picture->AddComponent<TweenMoveToWrapper>();
        Field<Handle<Image>>(*particle, "m_Image") = picture->AddComponent<Image>();
        Field<Handle<ContentFitter>>(*particle, "m_SizeFitter") = picture->AddComponent<ContentFitter>();

        Field<Handle<UIParticle>>(*emitter, "m_ParticleBaseTemplate") = particle;
        Field<float>(*emitter, "m_ChildActionTime") = 10;
        Sprites() = {MakeRef<Sprite>(MakeRef<Texture>(8, 8)), MakeRef<Sprite>(MakeRef<Texture>(16, 16))};
        emitter->Play();
    }

    std::vector<Ref<Sprite>>& Sprites() { return Field<std::vector<Ref<Sprite>>>(*emitter, "m_ParticleBaseSprites"); }
    Handle<Node> Picture(int index) { return emitter->GetNode()->Child(index)->Find("Picture"); }

    /// The particles alive after that many quarters of a second.
    int AfterQuarters(int count) {
        for (int i = 0; i < count; ++i) {
            World::RunFrame(0.25f);
        }
        return emitter->GetNode()->ChildCount();
    }

    Handle<UIEmitter> emitter = Node::Create("Emitter")->AddComponent<UIEmitter>();
};

TEST_F(Particles, SpawnPastTheIntervalWithTheSpritesInTurn) {
    EXPECT_EQ(AfterQuarters(4), 0);
    emitter->Stop();
    EXPECT_EQ(AfterQuarters(9), 0);
    // A full second had passed before the stop. One more quarter brings the first particle, so
    // that time was kept through the pause.
    emitter->Play();
    EXPECT_EQ(AfterQuarters(1), 1);
    ASSERT_EQ(AfterQuarters(10), 3);
    EXPECT_EQ(std::tuple(Picture(0)->Size().x, Picture(1)->Size().x, Picture(2)->Size().x), std::tuple(8, 16, 8));

    // With no sprites left nothing more is spawned, and the three are still well within their 10
    // s.
    Sprites().clear();
    EXPECT_EQ(AfterQuarters(10), 3);
}

TEST_F(Particles, FlyAlongBothAxesAndEndWithTheMoveAlongXUnlessItLoops) {
    Field<ImageAxisDefaultSizeInformationValue>(*emitter, "m_ImageAxisDefaultSizeInformationValue") = {
        eImageAxisDefaultSizeType::Constant, 40, 20};
    Field<UIEmitterChildActionInformation>(*emitter, "m_ChildActionX").m_Move = 100;
    Field<UIEmitterChildActionInformation>(*emitter, "m_ChildActionY").m_Move = -50;
    AfterQuarters(5);
    // The first particle already exists and keeps the plain move it was spawned with; the second
    // takes the looping one.
    Field<UIEmitterChildActionInformation>(*emitter, "m_ChildActionX").m_MoveLoopType = TweenLoop::PingPong;
    AfterQuarters(5);
    emitter->Stop();

    // The first particle has now lived 5 + 15 quarters, 5 s of its 10, so it is halfway at (50,
    // -25). Another 25 s ends it, while the looping one stays.
    ASSERT_EQ(AfterQuarters(15), 2);
    EXPECT_TRUE(IsNear(Picture(0)->Position(), {50, -25, 0}, 3));
    EXPECT_TRUE(IsNear(Picture(0)->Size(), {40, 20}));
    EXPECT_EQ(AfterQuarters(100), 1);
}

} // namespace
