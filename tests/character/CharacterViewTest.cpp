/*
 * Drives the portrait, bust, icon and model views of a character and checks what is on show, what
 * was loaded and when a view moves on by itself. A load takes a view from Wait through Prepare and
 * Prepared to In and Idle; an out-play leads through Out back to Prepared, or to Wait for the
 * model area, which gives its model up. The target state passed with a request decides how far the
 * view goes without its owner. Fixtures fill private fields by name, call Setup, and leave the
 * tests to run frames until a state is reached.
 */
#include "assets/sprites/SpriteHandler.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/CharacterIllustOffsetDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/view/SelectedCharaInfoCharacterViewController.h"
#include "character/view/SelectedCharaInfoModelArea.h"
#include "character/view/SelectedCharaInfoPictureViews.h"
#include "data/master/DatabaseManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/pictures/ASyncImageAdapter.h"
#include "ui/widgets/pictures/CharaPictures.h"

namespace {

using Controller = SelectedCharaInfoCharacterViewController;
using eState = Controller::eState;
using eViewType = Controller::eViewType;

/// A portrait area of two pictures without images, which load at once.
struct CharacterViews : testing::Test {
    // The views go into the controller's fields before Setup, so that it finds them when it sets
    // up. Neither view gets a picture, so the tests built on this see the state changes without
    // waiting for an asset.
    CharacterViews() {
        StartGameRoot();
        controller = Node::Create("Views")->AddComponent<Controller>();
        illust = Node::Create("Illust", controller->GetNode())->AddComponent<SelectedCharaInfoCharacterIllust>();
        bust = Node::Create("Bust", controller->GetNode())->AddComponent<SelectedCharaInfoCharacterBustImage>();
        Field<Handle<SelectedCharaInfoCharacterIllust>>(*controller, "m_CharacterIllust") = illust;
        Field<Handle<SelectedCharaInfoCharacterBustImage>>(*controller, "m_BustImage") = bust;
        controller->Setup();
    }

    // Reads the node's own flag, so a parent that is switched off makes no difference here.
    bool Shows(const Handle<SelectedCharaInfoCharacterViewBase>& view) const { return view->GetNode()->IsActiveSelf(); }

    Handle<Controller> controller;
    Handle<SelectedCharaInfoCharacterIllust> illust;
    Handle<SelectedCharaInfoCharacterBustImage> bust;
};

TEST_F(CharacterViews, ARequestWaitsForTheShownViewToPlayOut) {
    EXPECT_TRUE(controller->IsIdle()) << "nothing was ever loaded";
    // The last argument lets the view play in by itself once loaded; with false it stops at
    // Prepared. The -1 stands for no weapon.
    controller->RequestLoadView(eViewType::Illust, 10000, false, -1, true);
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));
    EXPECT_TRUE(Shows(illust));
    EXPECT_FALSE(Shows(bust));

    controller->RequestLoadView(eViewType::Bust, 10000, false, -1, true);
    // No frame has run since the request, so the out-play starts inside the call. The bust is not
    // loaded until the illustration has finished leaving, and the two are not on show together at
    // the end.
    EXPECT_EQ(illust->GetState(), eState::Out) << "the request plays the shown view out first";
    ASSERT_TRUE(RunUntil([&] { return bust->GetState() == eState::Idle; }));
    EXPECT_FALSE(Shows(illust));
    EXPECT_TRUE(Shows(bust));
}

// Both requests come before a frame has run, so the second overwrites the first while it is still
// pending. The illustration therefore stays in Wait, and the character ID falls back to -1 once
// the request has been handed to a view.
TEST_F(CharacterViews, OnlyTheLastOfTwoRequestsIsServed) {
    controller->RequestLoadView(eViewType::Illust, 10000, false, -1, true);
    controller->RequestLoadView(eViewType::Bust, 10100, false, -1, true);
    ASSERT_TRUE(RunUntil([&] { return bust->GetState() == eState::Idle; }));
    EXPECT_EQ(illust->GetState(), eState::Wait);
    EXPECT_EQ(controller->GetViewCharaID(), -1) << "served once";
}

TEST_F(CharacterViews, ARequestForNoViewHidesThemAll) {
    controller->RequestLoadView(eViewType::Illust, 10000, false, -1, true);
    ASSERT_TRUE(RunUntil([&] { return controller->IsIdle() && Shows(illust); }));
    // End names no view, so the character passed with it has no effect: the shown illustration
    // leaves and nothing takes its place.
    controller->RequestLoadView(eViewType::End, 10000, false, -1, true);
    ASSERT_TRUE(RunUntil([&] { return !Shows(illust); }));
    EXPECT_FALSE(Shows(bust));
}

TEST_F(CharacterViews, WithoutAutomaticDisplayTheOwnerPlaysTheViewIn) {
    controller->RequestLoadView(eViewType::Illust, 10000, false, -1, false);
    // The node is already active in Prepared, so being active does not mean that the view has
    // played in. The frames run below prove that it waits there until the controller's PlayIn.
    ASSERT_TRUE(RunUntil([&] { return controller->GetState() == eState::Prepared && Shows(illust); }));
    RunFrames(3);
    EXPECT_EQ(illust->GetState(), eState::Prepared);
    controller->PlayIn(true);
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));
}

TEST_F(CharacterViews, AForcedLoadOnAShownViewPlaysItOutAndLetsItGoOnByItself) {
    // This test drives the view directly and sends no request through the controller, so it has to
    // switch the node on itself.
    illust->GetNode()->SetActive(true);
    // Up to Idle, or on through Out: once it has left Idle, it comes back to stay.
    for (const eState target : {eState::Idle, eState::Num}) {
        SCOPED_TRACE(ToInt(target));
        illust->RequestLoad(10000, -1, eState::Idle, {});
        ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));
        // A forced load on a shown view does not load at once. It starts the out-play and grants
        // the steps Wait, Prepare, Prepared and In, so the view finds its way back to Idle alone.
        // The ID 10100 is not taken up by the view; serving it is left to the controller.
        illust->ForceRequestLoad(10100, -1, target);
        EXPECT_EQ(illust->GetState(), eState::Out);
        for (const eState s : {eState::Wait, eState::Prepare, eState::Prepared, eState::In}) {
            EXPECT_TRUE(illust->IsAllowStateAdvance(s)) << ToInt(s);
        }
        ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; })) << "back with the picture it had";
        RunFrames(3);
        EXPECT_EQ(illust->GetState(), eState::Idle);
        // Brings the view back to rest in Prepared, from which the next target starts its own
        // load.
        illust->PlayOut(eState::Num);
        ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Prepared; }));
    }
}

// The counterpart at the controller's level: it keeps the forced request and hands it over once
// the view has left. A real picture is attached, because the sprite is what tells the new
// character from the old one.
TEST(CharacterViewController, AForcedLoadOnAShownViewIsServedOnceItHasPlayedOut) {
    StartGameRoot();
    const auto views = Node::Create("Views")->AddComponent<Controller>();
    const auto view = Node::Create("Illust", views->GetNode())->AddComponent<SelectedCharaInfoCharacterIllust>();
    const auto pictureNode = Node::Create("Picture", view->GetNode());
    pictureNode->AddComponent<Image>();
    const auto picture = pictureNode->AddComponent<CharaIllust>();
    Field<Handle<CharaIllust>>(*view, "m_CharacterIllust") = picture;
    Field<Handle<SelectedCharaInfoCharacterIllust>>(*views, "m_CharacterIllust") = view;
    views->Setup();
    views->RequestLoadView(eViewType::Illust, 10000, false, -1, true);
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == eState::Idle; }));
    const Ref<Sprite> first = picture->GetSprite();
    ASSERT_TRUE(first);

    views->ForceRequestLoadView(eViewType::Illust, 10100, false, -1, true);
    // Idle alone would not be enough, as a view can come back with the picture it had. The ID of
    // -1 adds that the controller has passed its pending request on.
    ASSERT_TRUE(RunUntil([&] { return views->GetViewCharaID() == -1 && view->GetState() == eState::Idle; }));
    ASSERT_TRUE(picture->GetSprite());
    EXPECT_NE(picture->GetSprite(), first) << "the new character is shown, not the old one again";
}

// Covers a view set back to Wait by hand, once without and once with permission to leave that
// state. Without it the view rests in Wait. With it the step to Prepare happens inside SetState,
// before any frame, and uses the permission up.
TEST_F(CharacterViews, ReturningToWaitReloadsOnlyWhenAllowedToLeaveIt) {
    illust->GetNode()->SetActive(true);
    for (const bool isAllowed : {false, true}) {
        illust->RequestLoad(10000, -1, eState::Idle, {});
        ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));
        illust->PlayOut(eState::Num);
        ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Prepared; }));
        // Gives the view a character to load again when it leaves Wait.
        illust->Replace(10100);
        if (isAllowed) {
            illust->RegisterStateAutomaticAdvance(eState::Wait);
        }
        illust->SetState(eState::Wait);
        EXPECT_EQ(illust->GetState(), isAllowed ? eState::Prepare : eState::Wait) << isAllowed;
        EXPECT_FALSE(illust->IsAllowStateAdvance(eState::Wait)) << "each permission serves once";
        RunFrames(4);
        // Four frames are enough for the permitted view to go from Prepare to Idle, since it has
        // no asset to wait for.
        EXPECT_EQ(illust->GetState(), isAllowed ? eState::Idle : eState::Wait) << isAllowed;
    }
}

TEST_F(CharacterViews, PlayingInAnotherCharacterReloadsFromAnyStateAndShowsItByItself) {
    illust->GetNode()->SetActive(true);
    int played = 0;
    illust->RequestLoad(10000, -1, eState::Idle, Bind(illust, [&] { ++played; }));
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));
    ASSERT_EQ(played, 1);

    // The arguments are target state, character and weapon. A character of -1 makes the call do
    // nothing, even with a weapon given.
    illust->PlayIn(eState::Invalid, -1, 1);
    EXPECT_EQ(illust->GetState(), eState::Idle) << "no character, nothing to do, whatever the weapon";
    // A different character sends even a shown view straight to Prepare, without an out-play. The
    // target Invalid would normally leave the end of the in-play to the owner, but after such a
    // reload the view settles by itself.
    illust->PlayIn(eState::Invalid, 10100, -1);
    EXPECT_EQ(illust->GetState(), eState::Prepare) << "shown, it is taken back and loaded again";
    // Let out of Prepared, a view plays in to the end by itself.
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));
    EXPECT_EQ(played, 1) << "the callback of the earlier load is not carried over";

    // A load forgets the character: playing the same one in loads it again.
    illust->PlayOut(eState::Num);
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Prepared; }));
    // The character is the one on show, yet it is loaded again, because a load does not record
    // which character it brought. A replacement does record it, as the tests with Replace show.
    illust->PlayIn(eState::Idle, 10100, -1);
    EXPECT_EQ(illust->GetState(), eState::Prepare);
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));
}

TEST(CharacterIllust, AReplacedPictureChangesInPlaceAndIsRememberedForTheNextPlayIn) {
    StartGameRoot();
    const auto view = Node::Create("Illust")->AddComponent<SelectedCharaInfoCharacterIllust>();
    const auto pictureNode = Node::Create("Picture", view->GetNode());
    pictureNode->AddComponent<Image>();
    const auto picture = pictureNode->AddComponent<CharaIllust>();
    Field<Handle<CharaIllust>>(*view, "m_CharacterIllust") = picture;
    view->Setup();
    view->RequestLoad(10000, -1, eState::Idle, {});
    // Waits for the sprite as well as for Idle, so that the comparison below starts from a picture
    // that is there.
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == eState::Idle && picture->GetSprite(); }));
    const Ref<Sprite> first = picture->GetSprite();

    // Replacing swaps the picture while the view stays in Idle. The new sprite arrives some frames
    // later, so the test waits until it differs from the first.
    view->Replace(10100);
    ASSERT_TRUE(RunUntil([&] { return picture->GetSprite() && picture->GetSprite() != first; }));
    EXPECT_EQ(view->GetState(), eState::Idle);

    view->PlayOut(eState::Num);
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == eState::Prepared; }));
    const Ref<Sprite> replaced = picture->GetSprite();
    // Asking for the character that was put in by Replace goes straight to In. Were the ID not
    // remembered, this would end in Prepare with a second load.
    view->PlayIn(eState::Idle, 10100, -1);
    EXPECT_EQ(view->GetState(), eState::In) << "the replaced character plays in without a load";
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == eState::Idle; }));
    EXPECT_EQ(picture->GetSprite(), replaced);

    // Allowed to leave Wait, it still loads the character asked for, not the replaced one again.
    const std::string replacedPath = picture->GetSpriteHandler()->Path();
    ASSERT_NE(replacedPath.find("10100"), std::string::npos) << replacedPath;
    // With this permission the view may leave Wait as soon as it is put there. Leaving Wait after
    // a replacement loads the remembered character, so the play-in has to set 10000 before that
    // step or 10100 would come back.
    view->RegisterStateAutomaticAdvance(eState::Wait);
    view->PlayIn(eState::Idle, 10000, -1);
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == eState::Idle; }));
    // The path contains the character's ID, so it tells which card was loaded where comparing
    // sprites would just tell that they differ.
    EXPECT_NE(picture->GetSpriteHandler()->Path().find("10000"), std::string::npos)
        << picture->GetSpriteHandler()->Path();
}

TEST_F(CharacterViews, ALoadKeepsThePermissionsGivenBeforeItAndAForcedOneAtRestHasNoCallback) {
    illust->GetNode()->SetActive(true);
    // Invalid is no place to start from, so the whole range is dropped and the valid states in it
    // gain nothing.
    illust->RegisterStateAutomaticAdvanceRange(eState::Invalid, eState::Idle);
    EXPECT_FALSE(illust->IsAllowStateAdvance(eState::Wait)) << "a range from Invalid allows nothing";

    // A play-in asked for ahead of the load still lets the view settle once the owner plays it in.
    illust->RequestPlayIn();
    illust->RequestLoad(10000, -1, eState::Prepared, {});
    // The load adds its own permissions up to Prepared and leaves the earlier one for In alone.
    // That one does not carry the view out of Prepared, as the next frames show.
    EXPECT_TRUE(illust->IsAllowStateAdvance(eState::In));
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Prepared; }));
    RunFrames(3);
    EXPECT_EQ(illust->GetState(), eState::Prepared);
    // Invalid would leave the view waiting in In for its owner, but the permission given ahead
    // lets it finish.
    illust->PlayIn(eState::Invalid);
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));

    int played = 0;
    illust->PlayOut(eState::Num);
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Prepared; }));
    illust->RequestLoad(10100, -1, eState::Prepared, Bind(illust, [&] { ++played; }));
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Prepared; }));
    // The view rests in Prepared, so there is no out-play to wait for and the load starts
    // directly. It takes no callback and clears the one left by the load before, whose count must
    // stay at 0.
    illust->ForceRequestLoad(10000, -1, eState::Idle);
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));
    EXPECT_EQ(played, 0) << "a forced load at rest drops the callback";
}

// Manual update stops the views from advancing in their own frames, and nothing here calls
// ManualUpdate. Reaching Idle by running frames therefore proves that the second Setup took the
// setting back.
TEST_F(CharacterViews, SettingUpAgainHandsEveryViewBackToItsOwnFrames) {
    controller->SetManualUpdate(true);
    controller->Setup();
    controller->RequestLoadView(eViewType::Illust, 10000, false, -1, true);
    EXPECT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; })) << ToInt(illust->GetState());
}

/// Only a view that plays out can end its out-play, and a view asks its picture's player only while it plays.
TEST(CharacterIllust, AnOutPlayEndsOnlyFromOutAndThePlayerCountsOnlyInItsOwnState) {
    StartGameRoot();
    const auto view = Node::Create("Illust")->AddComponent<SelectedCharaInfoCharacterIllust>();
    const auto pictureNode = Node::Create("Picture", view->GetNode());
    pictureNode->AddComponent<Image>();
    Field<Handle<CharaIllust>>(*view, "m_CharacterIllust") = pictureNode->AddComponent<CharaIllust>();
    pictureNode->AddComponent<AnimUIPlayer>();
    view->Setup();
    // In Wait the call must be ignored; acting on it would put a view without a picture into
    // Prepared.
    view->FinishWait();
    EXPECT_EQ(view->GetState(), eState::Wait) << "nothing loaded is not ready to show";

    view->RequestLoad(10000, -1, eState::Prepared, {});
    ASSERT_TRUE(RunUntil([&] { return view->GetState() == eState::Prepared; }));
    // With Invalid as target the view stays in In until FinishIn, which lets the test look at the
    // player in between. The player is started by the call itself, with no frame run.
    view->PlayIn(eState::Invalid);
    ASSERT_EQ(view->GetAnimState(), AnimUIPlayer::STATE_IN);
    EXPECT_TRUE(view->IsAnimStateIn());
    // Ends the in-play without waiting for the player. IsAnimStateIn asks for the view's state
    // too, so it turns false at once even if the player has not finished.
    view->FinishIn();
    EXPECT_FALSE(view->IsAnimStateIn()) << "shown, whatever its player still does";
    view->FinishWait();
    EXPECT_EQ(view->GetState(), eState::Idle) << "a shown view stays shown";

    // Invalid holds the view in Out in the same way, and FinishWait is the call that ends it. The
    // same call had no effect in Wait and in Idle above.
    view->PlayOut(eState::Invalid);
    ASSERT_EQ(view->GetAnimState(), AnimUIPlayer::STATE_OUT);
    EXPECT_TRUE(view->IsAnimStateOut());
    view->FinishWait();
    EXPECT_EQ(view->GetState(), eState::Prepared);
    EXPECT_FALSE(view->IsAnimStateOut()) << "at rest, whatever its player still does";
}

// Goes through targets before, at and after the shown state. They differ just in who ends the
// in-play: the owner for Invalid, the view itself for the other three.
TEST_F(CharacterViews, APlayInBeginsAtOnceAndOnlyAnInvalidTargetLeavesTheOwnerToFinishIt) {
    illust->GetNode()->SetActive(true);
    for (const eState target : {eState::Invalid, eState::Prepared, eState::Idle, eState::Num}) {
        SCOPED_TRACE(ToInt(target));
        int played = 0;
        eState playedIn = eState::Invalid;
        // The callback captures locals of this round by reference, so it must not run after the
        // round is over. It notes the state to show that it comes while the view is still in In,
        // just before Idle.
        illust->RequestLoad(10000, -1, eState::Prepared, Bind(illust, [&] {
                                ++played;
                                playedIn = illust->GetState();
                            }));
        ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Prepared; }));
        illust->PlayIn(target);
        EXPECT_EQ(illust->GetState(), eState::In);
        EXPECT_FALSE(illust->IsAllowStateAdvance(eState::Idle)) << "a play-in lets it go no further than shown";
        RunFrames(3);
        if (target == eState::Invalid) {
            EXPECT_EQ(illust->GetState(), eState::In);
            // Ends the in-play in the owner's place, so the checks below hold for all four
            // targets.
            illust->FinishIn();
        }
        EXPECT_EQ(illust->GetState(), eState::Idle) << "finished at once";
        EXPECT_EQ(played, 1);
        EXPECT_EQ(playedIn, eState::In) << "the callback comes as the in-play ends";
        illust->PlayOut(eState::Num);
        ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Prepared; }));
    }
}

TEST_F(CharacterViews, ALoadAllowedPastPreparedPlaysInToTheEndAndStaysShown) {
    illust->GetNode()->SetActive(true);
    // Out of Prepared it plays in as if asked to settle; Idle it leaves only when it is played out.
    for (const eState target : {eState::In, eState::Num}) {
        SCOPED_TRACE(ToInt(target));
        // In and Num both lie past Prepared, so no PlayIn is needed. Num is beyond every state and
        // would also cover leaving Idle, yet the view must still be there after three more frames.
        illust->RequestLoad(10000, -1, target, {});
        ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));
        RunFrames(3);
        EXPECT_EQ(illust->GetState(), eState::Idle);
        illust->PlayOut(eState::Num);
        ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Prepared; }));
    }
}

TEST(CharacterIllust, APictureTakesItsPlayerAtItsPlayInAndForgetsItAtALoad) {
    StartGameRoot();
    const auto view = Node::Create("Illust")->AddComponent<SelectedCharaInfoCharacterIllust>();
    const auto pictureNode = Node::Create("Picture", view->GetNode());
    pictureNode->AddComponent<Image>();
    Field<Handle<CharaIllust>>(*view, "m_CharacterIllust") = pictureNode->AddComponent<CharaIllust>();
    view->Setup();
    // The picture gets its player after the view is set up.
    const auto player = pictureNode->AddComponent<AnimUIPlayer>();
    // The second round uses card 10100 and shows that the lookup is repeated: the load drops the
    // player found in the first round, and the next play-in finds it again.
    for (int round = 0; round < 2; ++round) {
        view->RequestLoad(10000 + 100 * round, -1, eState::Prepared, {});
        // With no player taken, the state reads as -1, although the component is already on the
        // picture.
        EXPECT_EQ(view->GetAnimState(), -1) << round;
        ASSERT_TRUE(RunUntil([&] { return view->GetState() == eState::Prepared; })) << round;
        view->PlayIn(eState::Idle);
        EXPECT_EQ(view->GetAnimState(), AnimUIPlayer::STATE_IN) << round;
        ASSERT_TRUE(RunUntil([&] { return view->GetState() == eState::Idle; })) << round;
        // The player has come to rest by the time the view is in Idle, and is hidden once the view
        // is back in Prepared.
        EXPECT_EQ(player->State(), AnimUIPlayer::STATE_WAIT) << round;
        view->PlayOut(eState::Num);
        ASSERT_TRUE(RunUntil([&] { return view->GetState() == eState::Prepared; })) << round;
        EXPECT_EQ(player->State(), AnimUIPlayer::STATE_HIDE) << round;
    }
}

// A view starts in Invalid and Setup puts it in Wait. Recovery does the same for a view still in
// Invalid, but must leave one that is on show as it is.
TEST_F(CharacterViews, RecoveryOnlySetsUpAViewThatNeverWas) {
    const auto fresh = Node::Create("Fresh")->AddComponent<SelectedCharaInfoCharacterIllust>();
    EXPECT_EQ(fresh->GetState(), eState::Invalid);
    fresh->Recovery();
    EXPECT_EQ(fresh->GetState(), eState::Wait);

    illust->GetNode()->SetActive(true);
    illust->RequestLoad(10000, -1, eState::Idle, {});
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));
    illust->Recovery();
    EXPECT_EQ(illust->GetState(), eState::Idle);
}

/// A model stage of its own, as the detail screen has.
struct CharacterModelStage : testing::Test {
    // The stage node becomes the parent of a shown model, so it is assigned before Setup and
    // before any load.
    CharacterModelStage() {
        StartGameRoot();
        area = Node::Create("Model")->AddComponent<SelectedCharaInfoModelArea>();
        Field<Handle<Node>>(*area, "m_CharaParent") = Node::Create("Stage", area->GetNode());
        area->Setup();
    }

    // Needs a model in the area; the handles are not checked.
    CharacterDefine::eDir Facing() const { return area->Model()->CharaAnim()->Dir(); }

    Handle<SelectedCharaInfoModelArea> area;
};

TEST_F(CharacterModelStage, ATurnWaitsForTheWholeModelAndReturnsItToItsIdleMotion) {
    using CharacterDefine::eDir;
    area->RequestLoad(10100, -1, eState::Prepared, {});
    // The handler exists as soon as the load is requested, while its model is still on the way. A
    // test that waits for the character has to ask IsDonePreparePerfect or the area's state, not
    // whether Model() is set.
    ASSERT_TRUE(area->Model());
    ASSERT_FALSE(area->Model()->IsDonePreparePerfect());
    area->OnPushButton();
    ASSERT_TRUE(RunUntil([&] { return area->GetState() == eState::Prepared; }));
    EXPECT_EQ(Facing(), eDir::L) << "a press before it was loaded is lost";

    area->OnPushButton();
    EXPECT_EQ(Facing(), eDir::R) << "loaded, it turns before it is shown";
    area->PlayIn(eState::Idle);
    ASSERT_TRUE(RunUntil([&] { return area->GetState() == eState::Idle; }));
    EXPECT_EQ(Facing(), eDir::R);

    CharacterAnim& anim = *area->Model()->CharaAnim();
    const std::string idleR = anim.GetLastActionKey();
    ASSERT_EQ(idleR.substr(idleR.size() - 2), "_R");
    // Swaps the two-letter ending to get the clip for the other side, so that a key like
    // room_idle_skirt_R becomes room_idle_skirt_L.
    const std::string idleL = idleR.substr(0, idleR.size() - 2) + "_L";
    // Picks the idle clip of the family the model does not use. With that one playing, a turn that
    // just mirrored the current clip would end in the wrong family and fail the last check.
    const std::string other = idleR.find("skirt") == std::string::npos ? CharacterDefine::MENU_MODE_IDLE_SKIRT_R_ACT_KEY
                                                                       : CharacterDefine::MENU_MODE_IDLE_R_ACT_KEY;
    anim.PlayAnim(other, WrapMode::Loop);
    area->OnPushButton();
    EXPECT_EQ(Facing(), eDir::L) << "two presses face it as it began";
    EXPECT_TRUE(anim.IsPlayingAnim(idleL)) << "back in its own idle motion, not " << anim.GetLastActionKey();
}

TEST_F(CharacterModelStage, ALoadedModelThatWasNeverShownIsKeptWhenAnOutPlayIsEndedUnasked) {
    area->RequestLoad(10100, -1, eState::Prepared, {});
    ASSERT_TRUE(RunUntil([&] { return area->GetState() == eState::Prepared; }));
    // The view is in Prepared and not in Out, so the call must do nothing. Ending an out-play here
    // would give up the loaded model, which the game's menu handle refers to as well.
    area->FinishWait();
    EXPECT_EQ(area->GetState(), eState::Prepared);
    EXPECT_TRUE(area->Model());
    EXPECT_EQ(GameSystem::Inst()->CharaHndlForMenu(), area->Model());
}

TEST_F(CharacterModelStage, AShownModelStandsBeforeItsStageAndIsLeftToTheGameOnDestroy) {
    area->RequestLoad(10100, -1, eState::Idle, {});
    ASSERT_TRUE(RunUntil([&] { return area->GetState() == eState::Idle; }));
    const Handle<CharacterHandler> model = area->Model();
    const float disp = model->DispScale();
    // The stage's window fits the model at this scale, and the camera draws it only this close to the canvas.
    EXPECT_TRUE(IsNear(model->GetNode()->LocalScale(), Vector3(390 * disp, 390 * disp, 390)));
    EXPECT_FLOAT_EQ(model->GetNode()->LocalPosition().z, -50);

    // Destroys the component but not its node. The model hangs below the stage and survives until
    // that node is destroyed, after which one frame clears the handle.
    area->Destroy();
    EXPECT_TRUE(model);
    EXPECT_EQ(GameSystem::Inst()->CharaHndlForMenu(), model) << "the game keeps its one menu model";
    area->GetNode()->Destroy();
    RunFrames(1);
    EXPECT_FALSE(model) << "it goes with the screen that holds it";
}

TEST_F(CharacterViews, AReplacedIllustrationLoadsTheOldCardAgainAndPlaysInItsNewOne) {
    controller->RequestLoadView(eViewType::Illust, 10000, false, -1, false);
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Prepared; }));
    illust->Replace(10100);
    // Asks for the card loaded first, which the replacement has pushed out. The view has to
    // compare with the card it shows now, or it would play in 10100 under the wrong name.
    illust->PlayIn(eState::Idle, 10000, -1);
    EXPECT_EQ(illust->GetState(), eState::Prepare) << "the card it showed before the change is loaded again";
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));

    illust->PlayOut(eState::Num);
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Prepared; }));
    // The second half repeats the replacement after a fresh load of 10000, this time asking for
    // the card just put in.
    illust->Replace(10100);
    illust->PlayIn(eState::Idle, 10100, -1);
    EXPECT_NE(illust->GetState(), eState::Prepare) << "the card it shows plays in without a load";
    ASSERT_TRUE(RunUntil([&] { return illust->GetState() == eState::Idle; }));
}

TEST_F(CharacterModelStage, AModelStandsApartUntilShownAndTheNextOneKeepsTheFacingTurnedTo) {
    using CharacterDefine::eDir;
    const Handle<Node> stage = Field<Handle<Node>>(*area, "m_CharaParent");
    area->RequestLoad(10100, -1, eState::Idle, {});
    ASSERT_TRUE(area->Model());
    // While it loads, the model belongs to no node of the screen; it moves below the stage when it
    // is shown.
    EXPECT_FALSE(area->Model()->GetNode()->Parent()) << "prepared with no parent";
    ASSERT_TRUE(RunUntil([&] { return area->GetState() == eState::Idle; }));
    EXPECT_EQ(area->Model()->GetNode()->Parent(), stage);
    area->OnPushButton();
    ASSERT_EQ(Facing(), eDir::R);

    area->PlayOut(eState::Num);
    // Unlike a picture view, the area ends its out-play in Wait, since the model has been given
    // up. The facing must outlive that model: turned to R on the first, it is applied to the next
    // one.
    ASSERT_TRUE(RunUntil([&] { return area->GetState() == eState::Wait; }));
    area->RequestLoad(10000, -1, eState::Idle, {});
    ASSERT_TRUE(RunUntil([&] { return area->GetState() == eState::Idle; }));
    EXPECT_EQ(Facing(), eDir::R) << "the new model faces as the last was turned";
    const std::string clip = area->Model()->CharaAnim()->GetLastActionKey();
    EXPECT_EQ(clip.substr(clip.size() - 2), "_R") << "and its idle motion faces that way too: " << clip;
}

TEST_F(CharacterModelStage, APlayInWhileTheModelLoadsPlacesItOnceItHasLoaded) {
    const Handle<Node> stage = Field<Handle<Node>>(*area, "m_CharaParent");
    const auto blank = Node::Create("NoImage", area->GetNode());
    blank->AddComponent<Image>();
    // Assigned after Setup, which works because the area looks at the field when it is about to
    // show something.
    Field<Handle<Image>>(*area, "m_NoImage") = blank->GetComponent<Image>();
    area->RequestLoad(10100, -1, eState::Prepared, {});
    ASSERT_TRUE(area->IsPreparing());
    // The play-in comes before the model is ready, so the area enters In with nothing to place. It
    // must not take this for a failed load and switch the blank picture on.
    area->PlayIn(eState::Idle);
    EXPECT_EQ(area->GetState(), eState::In);
    EXPECT_FALSE(blank->IsActiveSelf()) << "a model on its way is not one that failed";
    // Being placed below the stage marks the end of the load here. The state has to be Idle by
    // then, with the model drawn.
    ASSERT_TRUE(RunUntil([&] { return area->Model()->GetNode()->Parent() == stage; }));
    EXPECT_EQ(area->GetState(), eState::Idle);
    EXPECT_TRUE(area->Model()->IsEnableRender());
    EXPECT_FALSE(blank->IsActiveSelf());
}

TEST_F(CharacterModelStage, NoCharacterMakesNoModelAndTheStageShowsItsBlankPicture) {
    const auto blank = Node::Create("NoImage", area->GetNode());
    blank->AddComponent<Image>();
    Field<Handle<Image>>(*area, "m_NoImage") = blank->GetComponent<Image>();
    // With a character of -1 there is nothing to wait for, yet the view goes through its states to
    // Idle as usual and shows the blank picture there.
    area->RequestLoad(-1, -1, eState::Idle, {});
    EXPECT_FALSE(area->Model());
    EXPECT_FALSE(GameSystem::Inst()->CharaHndlForMenu());
    ASSERT_TRUE(RunUntil([&] { return area->GetState() == eState::Idle; }));
    EXPECT_TRUE(blank->IsActiveSelf());
}

TEST_F(CharacterModelStage, AnOutPlayTakesTheModelOffTheScreenAtOnce) {
    area->RequestLoad(10100, -1, eState::Idle, {});
    ASSERT_TRUE(RunUntil([&] { return area->GetState() == eState::Idle; }));
    const Handle<CharacterHandler> model = area->Model();
    ASSERT_TRUE(model->IsEnableRender());
    // Manual update lets a single step take the area from Out to Wait without a frame ending. This
    // exposes the moment in which the model still exists but must already be hidden, or it would
    // be drawn once more.
    area->SetManualUpdate(true);
    area->PlayOut(eState::Num);
    area->ManualUpdate();
    ASSERT_EQ(area->GetState(), eState::Wait);
    ASSERT_TRUE(model) << "it goes only at the end of the frame";
    EXPECT_FALSE(model->IsEnableRender()) << "but is no longer drawn";
    RunFrames(1);
    EXPECT_FALSE(model);
    EXPECT_FALSE(GameSystem::Inst()->CharaHndlForMenu());
}

// Two rounds show that an area which gave its model up can load the same card again.
TEST(CharacterModelArea, AnOutPlayGivesTheModelUpAndWaitsForTheNextLoad) {
    StartGameRoot();
    const auto area = Node::Create("Model")->AddComponent<SelectedCharaInfoModelArea>();
    Field<Handle<Node>>(*area, "m_CharaParent") = Node::Create("Stage", area->GetNode());
    area->Setup();
    for (int round = 0; round < 2; ++round) {
        area->RequestLoad(10100, -1, eState::Idle, {});
        ASSERT_TRUE(RunUntil([&] { return area->GetState() == eState::Idle; })) << round;
        ASSERT_TRUE(area->Model()) << round;
        area->PlayOut(eState::Num);
        // Waits for any state other than Out, so that a wrong return to Prepared shows up in the
        // next check instead of as a timeout.
        ASSERT_TRUE(RunUntil([&] { return area->GetState() != eState::Out; })) << round;
        EXPECT_EQ(area->GetState(), eState::Wait) << "nothing is left to show again";
        EXPECT_FALSE(area->Model());
        // Wait has nothing prepared, so the play-in is ignored and the frames that follow change
        // nothing.
        area->PlayIn(eState::Idle);
        RunFrames(3);
        EXPECT_EQ(area->GetState(), eState::Wait) << "an empty stage is never played in";
    }
}

TEST(CharacterIcon, SetUpAgainItKeepsTheIconItClonedAndDrivesThatOne) {
    StartGameRoot();
    const auto view = Node::Create("Icon")->AddComponent<SelectedCharaInfoCharacterIcon>();
    const auto iconTemplate = Node::Create("Template");
    iconTemplate->AddComponent<CharaIconWithFrame>();
    iconTemplate->SetActive(false);
    const auto cloner = Node::Create("Frame", view->GetNode())->AddComponent<TemplateCloner>();
    Field<Handle<Node>>(*cloner, "m_Template") = iconTemplate;
    Field<Handle<TemplateCloner>>(*view, "m_CharacterIconCloner") = cloner;
    view->Setup();
    // Reads the icon that the first Setup cloned from the template; the handle is kept to
    // recognise that same object later.
    const Handle<CharaIconWithFrame> icon = Field<Handle<CharaIconWithFrame>>(*view, "m_CharacterIcon");
    ASSERT_TRUE(icon);
    view->Setup();
    // Lets a destruction that waits for the end of the frame take effect, so an icon replaced by
    // the second Setup would show as an empty handle.
    RunFrames(1);
    EXPECT_TRUE(icon) << "the icon on show is not cloned again";
    EXPECT_EQ(Field<Handle<CharaIconWithFrame>>(*view, "m_CharacterIcon"), icon);
    EXPECT_EQ(view->GetASyncImageAdapter()->GetHostComponent(), icon);
}

TEST(CharacterBust, EveryLoadFitsTheCardsOwnOffsetToThePlaceTheLayoutGave) {
    StartGameRoot();
    const auto bust = Node::Create("Bust")->AddComponent<SelectedCharaInfoCharacterBustImage>();
    const auto pictureNode = Node::Create("Picture", bust->GetNode());
    pictureNode->AddComponent<Image>();
    const auto picture = pictureNode->AddComponent<BustImage>();
    Field<Handle<BustImage>>(*bust, "m_BustImage") = picture;
    bust->Setup();
    // The place is changed after Setup, so it has to be read no earlier than the first load. Later
    // loads start from this place again and not from the result of the card before, or the offsets
    // would add up.
    picture->GetNode()->SetLocalPosition({100, 50, 3});
    picture->GetNode()->SetLocalScale({0.8f, 0.8f, 1});
    const auto& offsets = DatabaseManager::Current().CharaIllustOffsetDB();
    for (const int charaID : {10001, 10200, 10000}) {
        const CharacterIllustOffsetDB_Param& offset = CharacterIllustOffsetDB_Ext::GetParam(offsets, charaID);
        bust->RequestLoad(charaID, -1, eState::Prepared, {});
        ASSERT_TRUE(RunUntil([&] { return bust->GetState() == eState::Prepared; })) << charaID;
        // The layout's scale and the card's multiply, and the result also scales the offset: a
        // card with scale 1.25 and x offset 20 would get 0.8 * 1.25 = 1 and stand at 100 - 20 =
        // 80. The depth position stays at 3.
        const float scale = 0.8f * offset.m_BustSupportScl;
        EXPECT_TRUE(IsNear(picture->GetNode()->LocalScale(), {scale, scale, scale})) << charaID;
        EXPECT_TRUE(IsNear(picture->GetNode()->LocalPosition(),
                           {100 - offset.m_BustSupportX * scale, 50 - offset.m_BustSupportY * scale, 3}))
            << charaID;
    }
    // If this card's scale were 1, the loop could pass without the scale being applied at all.
    EXPECT_NE(CharacterIllustOffsetDB_Ext::GetParam(offsets, 10001).m_BustSupportScl, 1) << "a fitted card to show it";
}

TEST(CharacterBust, ABustThatFailsToLoadLeavesItsImageBareAndOff) {
    StartGameRoot();
    const CapturedLog log;
    const auto pictureNode = Node::Create("Picture");
    const Handle<Image> image = pictureNode->AddComponent<Image>();
    const auto picture = pictureNode->AddComponent<BustImage>();
    // The missing card comes between two that exist, so the image has to be switched off and
    // cleared, then switched on again by the next load.
    for (const int charaID : {10000, 99999, 10100}) {
        picture->Apply(charaID, false, BustImage::eBustImageType::Chara);
        ASSERT_TRUE(RunUntil([&] { return picture->IsDoneLoad(); })) << charaID;
        RunFrames(2);
        // A failed load leaves a dummy sprite in the handler. The image must not take it over: its
        // own sprite stays empty and the component is disabled.
        const bool isMissing = picture->GetSpriteHandler()->IsDummySprite();
        EXPECT_EQ(isMissing, charaID == 99999) << charaID;
        EXPECT_EQ(image->IsEnabled(), !isMissing) << charaID;
        EXPECT_EQ(image->GetSprite(), isMissing ? Ref<Sprite>{} : picture->GetSpriteHandler()->Obj()) << charaID;
    }
}

} // namespace

namespace {

TEST(CharacterPictures, EveryCardHasAnIllustrationOffsetThatShowsIt) {
    StartGameRoot();
    const DatabaseManager& db = DatabaseManager::Current();
    // An empty card list would let the loop below pass without checking anything.
    ASSERT_FALSE(db.CharaListDB().m_Params.empty());
    for (const CharacterListDB_Param& card : db.CharaListDB().m_Params) {
        // A missing row reads as a scale of 0, which would shrink the bust to nothing.
        EXPECT_GT(CharacterIllustOffsetDB_Ext::GetParam(db.CharaIllustOffsetDB(), card.m_CharaID).m_BustSupportScl, 0)
            << card.m_CharaID;
    }
}

} // namespace
