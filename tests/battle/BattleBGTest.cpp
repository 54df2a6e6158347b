/*
 * Checks the battle backdrop's colour and animation, and the locator that tells where battlers
 * stand. The objects are put together by hand: nodes and components are created, Field fills in
 * members by name, and only then is the component asked to work. Colour changes with a duration
 * advance with the frames, while those without one hold at once.
 */
#include "battle/action/BattleBG.h"
#include "battle/action/BattlePosLocator.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "support/Fields.h"
#include "support/WorldTest.h"

TEST(BattleBG, AFadeBlendsOverItsTimeAndStartsFromTheLastColour) {
    const auto bg = Node::Create("BattleBG_1")->AddComponent<BattleBG>();
    const Color grey(0.5f, 0.5f, 0.5f);
    // With a duration of 0 the end colour is there without a frame having run.
    bg->ChangeColor(Color::White(), grey, 0);
    EXPECT_EQ(bg->CurrentColor(), grey);
    bg->ChangeColor(Color::White(), Color::Black(), 0.3f);
    // A fade shows its first colour from the moment it is asked for.
    EXPECT_EQ(bg->CurrentColor(), Color::White());
    World::RunFrame(0.15f);
    // Half of the 0.3 seconds has passed, so white to black stands at 0.5.
    EXPECT_NEAR(bg->CurrentColor().r, 0.5f, 1e-4f);
    const Color midway = bg->CurrentColor();
    // The new fade takes over from the midway colour, so there is no jump when one interrupts
    // another.
    bg->ChangeColorFromCurrent(Color::White(), 0.3f);
    EXPECT_EQ(bg->CurrentColor(), midway);
    RunSeconds(0.4f);
    EXPECT_EQ(bg->CurrentColor(), Color::White());
    bg->ChangeColor(Color::White(), grey, 1);
    // The reset must also stop the running fade. Left alone, it would have darkened to about 0.9
    // by the time of the check.
    bg->ResetColor();
    RunSeconds(0.2f);
    EXPECT_EQ(bg->CurrentColor(), Color::White());
}

TEST(BattleBG, AColourTintsTheMeshesUnderTheirOwnAlphaAndTheParticlesWhole) {
    const auto bg = Node::Create("BattleBG_1")->AddComponent<BattleBG>();
    const auto model = Node::Create("Model", bg->GetNode())->AddComponent<CsbHandler>();
    const auto hill = MakeRef<CsbObjectHandler>();
    hill->m_Name = "Hill";
    hill->m_Src.m_MeshColor = Color(1, 1, 1, 0.25f);
    const auto glow = MakeRef<CsbMaterialHandler>();
    glow->m_Name = "Glow";
    glow->m_Src.m_Diffuse = Color::White();
    model->m_CsbObjectHandlerArray = {hill};
    model->m_CsbMaterialHandlerArray = {glow};
    // The emitter's use of this material is what marks it as a particle material, which takes the
    // colour with its alpha.
    model->m_CsbParticleEmitterArray = {{.m_CsbMaterialHandler = glow}};
    // Prepares the working values that are read through GetWork below, so it comes after the
    // arrays are filled.
    model->Init();
    Field<Handle<CsbHandler>>(*bg, "m_CsbHndl") = model;

    const Color dusk(0.2f, 0.4f, 0.6f, 0.5f);
    bg->SetColor(dusk);
    EXPECT_EQ(bg->CurrentColor(), dusk);
    // The mesh takes red, green and blue from the colour but keeps its own alpha of 0.25. The
    // particle material takes the 0.5 as well.
    EXPECT_EQ(hill->GetWork()->m_MeshColor, Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(glow->GetWork()->m_Diffuse, dusk);
    // A fade ends on the same mix.
    bg->ChangeColor(dusk, Color::Black(), 0.1f);
    RunSeconds(0.2f);
    EXPECT_EQ(hill->GetWork()->m_MeshColor, Color(0, 0, 0, 0.25f));
    EXPECT_EQ(glow->GetWork()->m_Diffuse, Color::Black());
}

TEST(BattleBG, PlayPutsEachLayerWithAControllerOnALayerOfItsOwn) {
    const auto bg = Node::Create("BattleBG_7")->AddComponent<BattleBG>();
    // The clip names below are made from this id and an index, so the two must agree for Play to
    // find the clips.
    Field<int>(*bg, "m_ID") = 7;
    const auto player = bg->GetNode()->AddComponent<ClipPlayer>();
    for (int i = 0; i < 3; ++i) {
        const auto clip = MakeRef<AnimationClip>();
        clip->length = 1;
        player->AddClip(clip, Format(BattleBG::PLAY_KEY_FOR_ANIM, 7, i));
    }
    Field<Handle<ClipPlayer>>(*bg, "m_Anim") = player;
    const auto layer = [&] { return Node::Create("Layer", bg->GetNode())->AddComponent<CorvelAnimCtrl>(); };
    // The gap in the middle stands for a layer without a controller.
    Field<std::vector<Handle<CorvelAnimCtrl>>>(*bg, "m_CorvelAnimCtrls") = {layer(), nullptr, layer()};
    const CapturedLog log;
    bg->Play();
    std::vector<int> layers;
    for (const Ref<ClipState>& state : player->States()) {
        layers.push_back(state->Layer());
    }
    // A clip with a controller goes to its index plus one, giving 1 and 3. The one without stays
    // on layer 0, and the gap does not shift the number of the third.
    EXPECT_EQ(layers, (std::vector{1, 0, 3}));
}

TEST(BattlePosLocator, PlacesAreInTheLocatorsOwnScaleAndMissingOnesAreTheOrigin) {
    const Handle<Node> side = Node::Create("Side");
    side->SetLocalScale({2, 2, 2});
    const Handle<Node> front = Node::Create("Front0", side);
    // This is a world position. The parent's scale of 2 halves it in the locator's own space, so
    // (2, 0, 6) is reported as (1, 0, 3).
    front->SetPosition({2, 0, 6});
    const auto locator = side->AddComponent<BattlePosLocator>();
    Field<std::vector<Handle<Node>>>(*locator, "m_Locators") = {front};
    EXPECT_EQ(locator->GetLocatorPos(0), Vector3(1, 0, 3));
    // Indices before and past the single entry give the origin instead of failing, and so does the
    // back list, which was never filled.
    EXPECT_EQ(locator->GetLocatorPos(-1), Vector3());
    EXPECT_EQ(locator->GetLocatorPos(1), Vector3());
    EXPECT_FALSE(locator->GetBackLocator(0));
    EXPECT_EQ(locator->GetBackLocatorPos(0), Vector3());
}
