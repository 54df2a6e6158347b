/*
 * Checks two animated parts of the workshop, both found in one loaded sheet and advanced frame by
 * frame: the weapon upgrade effect and the material icon that flies to a target. The effect has to
 * be prepared, which may take several frames, before Play does anything; after that it can be
 * played again without a new preparation.
 */
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "platform/assets/LayoutAsset.h"
#include "shop/workshop/MixWpnUpgradeEffectScene.h"
#include "shop/workshop/WeaponMaterialIcon.h"
#include "support/ServedGame.h"

namespace {

class WorkshopEffect : public ServedGame {
protected:
    // Asks the condition before each frame, so nothing runs when it already holds. The assertion
    // leaves only this helper: a test goes on after a failure here.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            RunFrames(1);
        }
        ASSERT_TRUE(done());
    }

    Handle<Node> sheet = Resources::Load<LayoutAsset>("test/MixEffect")->Instantiate();
    Handle<MixWpnUpgradeEffectScene> effect = sheet->Find("Effect")->GetComponent<MixWpnUpgradeEffectScene>();
    Handle<WeaponMaterialIcon> icon = sheet->Find("Fly")->GetComponent<WeaponMaterialIcon>();
};

TEST_F(WorkshopEffect, OnePreparationServesEveryPlayAndEachPlayEndsHidden) {
    EXPECT_TRUE(effect->IsCompletePlay()) << "nothing to wait for before any preparation";
    effect->Play();
    EXPECT_EQ(effect->Step(), MixWpnUpgradeEffectScene::eStep::None) << "a play before the preparation does nothing";

    effect->Prepare(1);
    RunUntil([&] { return effect->IsCompletePrepare(); });
    effect->Prepare(1);
    EXPECT_EQ(effect->Step(), MixWpnUpgradeEffectScene::eStep::Wait) << "a second preparation does nothing";

    // The second pass has no Prepare of its own and relies on the model kept from the first.
    for (int play = 0; play < 2; ++play) {
        effect->Play();
        EXPECT_FALSE(effect->IsCompletePlay()) << play;
        RunFrames(2);
        EXPECT_TRUE(effect->IsPlaying()) << play;
        RunUntil([&] { return effect->IsCompletePlay(); });
        EXPECT_EQ(effect->GetNode()->GetComponent<CorvelAnimCtrl>()->m_NormalizedPlayTime, 0) << "the clip rests at 0";
        ASSERT_EQ(effect->GetNode()->ChildCount(), 1) << "one model, made once";
        EXPECT_FALSE(effect->GetNode()->Children()[0]->IsActiveSelf()) << "hidden between plays";
    }
}

TEST_F(WorkshopEffect, AFlightEndsAtItsTargetAndItsStartIsRemembered) {
    const Vector3 start = icon->GetNode()->Position();
    // With no flight behind it the icon must stay where it is, not jump to some default place.
    icon->SetStartPosition();
    EXPECT_EQ(icon->GetNode()->Position(), start) << "no start before the first flight";
    icon->SetEnableRender(true);
    icon->MoveTo(0.1f);
    EXPECT_TRUE(icon->IsPlaying());
    RunUntil([&] { return !icon->IsPlaying(); });
    const Vector3 end = sheet->Find("Target")->Position();
    EXPECT_NEAR(icon->GetNode()->Position().x, end.x, 0.5f);
    EXPECT_NEAR(icon->GetNode()->Position().y, end.y, 0.5f);
    // Brings the icon back from the target to where MoveTo found it.
    icon->SetStartPosition();
    EXPECT_EQ(icon->GetNode()->Position(), start);
}

} // namespace
