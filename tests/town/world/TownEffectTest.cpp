/*
 * Plays town effects through the TownEffectManager service and follows each from request to
 * removal. A request returns a player at once, while its asset is queued and loaded later, one at
 * a time; players of the same effect share one resource slot with a use count. The tests therefore
 * check the queues first, wait for the effect nodes, then check that players and assets are gone.
 * The static calls need a manager that has been created and whose list is ready, which the fixture
 * provides.
 */
#include "town/world/TownEffectManager.h"

#include "assets/ObjectResourceManager.h"
#include "platform/render/Renderer.h"
#include "support/GameRoot.h"
#include "town/world/TownBuilder.h"

namespace {

constexpr int COINS = ToInt(eTownEffect::BuildMoney);
constexpr int RINGS = ToInt(eTownEffect::BuildLevelUp);

class TownEffectTest : public testing::Test {
protected:
    void SetUp() override {
        StartGameRoot();
        const Handle<Node> town = Node::Create("Builder");
        ObjectResourceManager::SetUpManager(town);
        manager = TownEffectManager::CreateEffectManager(town);
        manager->SetEffectList("Template/Town/Effect/EffectDatabase");
        // The list arrives some frames after it is asked for, and the tests read its length and
        // create effects from it, so none may start earlier.
        ASSERT_TRUE(RunUntil([&] { return manager->IsListReady(); }, 1000));
    }

    // One test releases the manager itself, and this call then comes second with a handle that is
    // already empty.
    void TearDown() override { TownEffectManager::ReleaseEffectManager(manager); }

    Handle<TownEffectManager> manager;
};

TEST_F(TownEffectTest, ABurstOfOneEffectLoadsItsAssetOnceAndFreesItWhenTheLastHasPlayed) {
    EXPECT_EQ(manager->EffectNum(), 6);
    const Handle<TownEffectPlayer> a = TownEffectManager::CreateEffect(COINS);
    const Handle<TownEffectPlayer> b = TownEffectManager::CreateEffect(COINS);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetNode()->Name(), "eff_0");
    EXPECT_EQ(b->GetNode()->Name(), "eff_1");
    EXPECT_EQ(a->GetResourceNo(), b->GetResourceNo());
    // The slot number is copied now, because the player that knows it is gone by the time the slot
    // is checked for being empty.
    const int slot = a->GetResourceNo();
    EXPECT_EQ(manager->ResourceAt(slot)->m_UseNum, 2);
    EXPECT_EQ(manager->WaitResNum(), 1) << "queued once";
    EXPECT_EQ(manager->WaitPlayerNum(), 2);

    // Place and order are set while the asset is still loading, so the player has to keep them and
    // apply them on arrival.
    a->SetTrs({1, 2, 3}, Quaternion(), {2, 2, 2}, 130);
    ASSERT_TRUE(RunUntil([&] { return a->EffectNode() && b->EffectNode(); }, 1000));
    EXPECT_EQ(manager->WaitPlayerNum(), 0);
    EXPECT_TRUE(IsNear(a->GetNode()->Position(), {1, 2, 3}));
    // The rotation passed in is the identity, yet forward comes out as -z, so the player adds the
    // half turn itself.
    EXPECT_TRUE(IsNear(a->GetNode()->Rotation() * Vector3::Forward(), Vector3(0, 0, -1))) << "turned half round";
    const auto renderers = a->GetComponentsInChildren<Renderer>(Inactive::Include);
    EXPECT_FALSE(renderers.empty());
    for (const auto& renderer : renderers) {
        EXPECT_EQ(renderer->SortingOrder(), 130) << "the order given before the asset arrived";
    }
    // The clip of 16 frames, and coins that live up to 0.9 s after it.
    EXPECT_GT(a->MaxTime(), 0.9f);
    EXPECT_LT(a->MaxTime(), 2.f);

    // The handles turn false once their objects are destroyed, so nothing has to be released by
    // hand.
    ASSERT_TRUE(RunUntil([&] { return !a && !b; }, 1000)) << "both players go once they have played";
    EXPECT_EQ(manager->ResourceAt(slot), nullptr) << "and their asset with them";
    EXPECT_EQ(manager->PlayerNum(), 0);
}

TEST_F(TownEffectTest, AnEffectAskedForWhileAnotherLoadsWaitsForItsOwnAsset) {
    const Handle<TownEffectPlayer> coins = TownEffectManager::CreateEffect(COINS);
    const Handle<TownEffectPlayer> rings = TownEffectManager::CreateEffect(RINGS);
    const Handle<TownEffectPlayer> more = TownEffectManager::CreateEffect(RINGS);
    EXPECT_NE(coins->GetResourceNo(), rings->GetResourceNo());
    EXPECT_EQ(manager->WaitResNum(), 2) << "the second ring does not queue its asset again";
    ASSERT_TRUE(RunUntil([&] { return bool(coins->EffectNode()); }, 1000));
    EXPECT_FALSE(rings->EffectNode()) << "one load at a time";
    ASSERT_TRUE(RunUntil([&] { return rings->EffectNode() && more->EffectNode(); }, 1000));
    EXPECT_EQ(manager->WaitResNum(), 0);
}

TEST_F(TownEffectTest, ANumberOffTheListOrNoServicePlaysNothing) {
    const CapturedLog log;
    // The list holds six effects, numbered 0 to 5, so 6 is the first number past its end.
    EXPECT_FALSE(TownEffectManager::CreateEffect(6));
    EXPECT_FALSE(TownEffectManager::CreateEffect(-1));
    EXPECT_EQ(manager->PlayerNum(), 0);

    // A player that cannot be set up ends, and its asset goes once it has arrived.
    const Handle<TownEffectPlayer> broken = TownEffectManager::CreateEffect(COINS);
    const int slot = broken->GetResourceNo();
    // The player goes inactive at once but is destroyed only with the next frame. Its asset is
    // still in the queue then, so the slot is checked after the queue has emptied.
    broken->SetUpObject(nullptr);
    EXPECT_FALSE(broken->IsActive());
    RunFrames();
    EXPECT_FALSE(broken);
    ASSERT_TRUE(RunUntil([&] { return manager->WaitResNum() == 0; }, 1000));
    EXPECT_EQ(manager->ResourceAt(slot), nullptr);

    TownEffectManager::ReleaseEffectManager(manager);
    EXPECT_FALSE(TownEffectManager::Inst());
    EXPECT_FALSE(TownEffectManager::CreateEffect(COINS));
    RunFrames();
    EXPECT_FALSE(manager) << "the town removes its service";
}

TEST_F(TownEffectTest, ASwipeLeavesALineOfParticlesOnlyPastTwentyPixels) {
    const Handle<TownTouchEffect> touch = TownEffectManager::CreateTouchEffect();
    EXPECT_EQ(touch->GetNode()->Name(), "Touch_Effect");
    touch->TouchFirst({400, 300});
    EXPECT_EQ(manager->PlayerNum(), 1) << "the touch's ripple";
    touch->TouchUp({415, 300});
    EXPECT_EQ(manager->PlayerNum(), 1) << "15 pixels leave no line";
    // This point is 30 pixels from the first touch but only 15 from the previous one, so the
    // length is measured from where the touch began.
    touch->TouchUp({430, 300});
    EXPECT_EQ(manager->PlayerNum(), 2);
    touch->DestoryRequest();
    // The request does not destroy the object on the spot; the handle is empty after a frame has
    // run.
    RunFrames();
    EXPECT_FALSE(touch);
}

} // namespace
