/*
 * Runs the scenes that follow accepting or completing an offer, one step for each call of Update,
 * which returns true while the step is End. Each sequence hides the UI, plays its cut-in or flavor
 * and shows the UI again. Many steps come in pairs, one that starts something and one that asks in
 * each call whether it is done. The main offers also have the room's interior replaced and wait
 * for a callback, while the two kinds of sub offer share their steps and differ in the popup at
 * the end.
 */
#include "goals/offer/OfferEffectSequencer.h"

#include "comic/flavor/FlavorController.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "goals/OfferUtility.h"
#include "goals/offer/OfferCutInScene.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/CharaQuestUnlockWindow.h"

namespace {

/// Cut-ins stand at the world's origin, under no parent.
void PrepareAtOrigin(OfferCutInScene& cutIn) {
    cutIn.Prepare({}, Vector3{});
}

/// A cut-in whose bundle failed plays as one that has ended: nothing would ever come of waiting for it.
bool IsReadyToPlay(const OfferCutInScene& cutIn) {
    return cutIn.IsCompletePrepare() || cutIn.IsPrepareError();
}

// The caller's reference is emptied before the cut-in is destroyed, so a second call finds nothing
// to do.
void DestroyCutIn(Ref<OfferCutInScene>& cutIn) {
    if (const Ref<OfferCutInScene> held = std::exchange(cutIn, nullptr)) {
        held->Destroy();
    }
}

} // namespace

// ---- Main offer, accepted

bool MainOfferAcceptEffectSequencer::Update() {
    // Loading and playing advance only through this call. It comes before the switch, so the step
    // judges the cut-in by its state in this frame.
    if (m_CutInScene) {
        m_CutInScene->Update();
    }
    switch (m_Step) {
    case eStep::StartCloseUI:
        m_UI->StartHideUI();
        m_Step = eStep::WaitCloseUI;
        break;
    case eStep::WaitCloseUI: UpdateWaitCloseUI(); break;
    case eStep::PlayCutIn: UpdatePlayCutIn(); break;
    case eStep::WaitCutIn: UpdateWaitCutIn(); break;
    // Stays here until the callback given to ReplaceRoomInterior has set the flag.
    case eStep::ConvertRoomObject: m_Step = m_ReplacedInterior ? eStep::StartOpenUI : m_Step; break;
    case eStep::StartOpenUI:
        m_UI->StartShowUI();
        m_Step = eStep::WaitOpenUI;
        break;
    case eStep::WaitOpenUI: m_Step = m_UI->IsCompleteShowUI() ? eStep::End : m_Step; break;
    case eStep::End:
    case eStep::None: break;
    }
    return m_Step == eStep::End;
}

void MainOfferAcceptEffectSequencer::UpdateWaitCloseUI() {
    if (!m_UI->IsCompleteHideUI()) {
        return;
    }
    // Made only once the UI is hidden; its bundle starts loading in the next Update.
    m_CutInScene = MakeRef<MainOfferStartCutInScene>();
    PrepareAtOrigin(*m_CutInScene);
    m_Step = eStep::PlayCutIn;
}

void MainOfferAcceptEffectSequencer::UpdatePlayCutIn() {
    if (IsReadyToPlay(*m_CutInScene)) {
        // Play is called even after a failed load. IsPlaying then holds until the next Update
        // finds no model and ends the cut-in, so the sequence still moves on.
        m_CutInScene->Play();
        m_Step = eStep::WaitCutIn;
    }
}

void MainOfferAcceptEffectSequencer::UpdateWaitCutIn() {
    if (m_CutInScene->IsPlaying()) {
        return;
    }
    // Cleared before the call, so that a callback which runs at once inside it is not lost.
    m_ReplacedInterior = false;
    // Skipped must be read before DestroyCutIn, which empties the reference.
    m_OwnerState.ReplaceRoomInterior(true, m_CutInScene->Skipped(),
                                     Bind(this, [this](int) { m_ReplacedInterior = true; }));
    DestroyCutIn(m_CutInScene);
    m_Step = eStep::ConvertRoomObject;
}

void MainOfferAcceptEffectSequencer::Destroy() {
    DestroyCutIn(m_CutInScene);
    // With None, Update does nothing more and returns false.
    m_Step = eStep::None;
}

// ---- Main offer, completed

void MainOfferCompleteEffectSequencer::Setup(int64_t offerMngId) {
    m_OfferMngId = offerMngId;
    m_Step = eStep::StartCloseUI;
}

// Two cut-ins share m_CutInScene, one before the reward window and one after it. The room is
// replaced after the second, then comes a tips window, and only then does the UI return.
bool MainOfferCompleteEffectSequencer::Update() {
    if (m_CutInScene) {
        m_CutInScene->Update();
    }
    switch (m_Step) {
    case eStep::StartCloseUI:
        m_UI->StartHideUI();
        m_Step = eStep::WaitCloseUI;
        break;
    case eStep::WaitCloseUI: m_Step = m_UI->IsCompleteHideUI() ? eStep::InitCutIn : m_Step; break;
    case eStep::InitCutIn: UpdateInitCutIn(); break;
    // The same method starts both cut-ins, so the step to go on with is passed in.
    case eStep::PlayCutIn: UpdatePlayCutIn(eStep::WaitCutIn); break;
    case eStep::WaitCutIn: UpdateWaitCutIn(); break;
    case eStep::OpenRewardDetailWindow:
        m_UI->OpenMainOfferRewardWindow(m_OfferMngId, true);
        m_Step = eStep::WaitRewardDetailWindow;
        break;
    case eStep::WaitRewardDetailWindow: UpdateWaitRewardDetailWindow(); break;
    case eStep::PlayRoomObjectCutIn: UpdatePlayCutIn(eStep::WaitRoomObjectCutIn); break;
    case eStep::WaitRoomObjectCutIn: UpdateWaitRoomObjectCutIn(); break;
    case eStep::ConvertRoomObject: m_Step = m_ReplacedInterior ? eStep::OpenNoticeBonusCraft : m_Step; break;
    case eStep::OpenNoticeBonusCraft: UpdateOpenNoticeBonusCraft(); break;
    case eStep::StartOpenUI:
        m_UI->StartShowUI();
        m_Step = eStep::WaitOpenUI;
        break;
    case eStep::WaitOpenUI: m_Step = m_UI->IsCompleteShowUI() ? eStep::PreEnd : m_Step; break;
    // Puts one more Update between the UI being fully shown and the reported end.
    case eStep::PreEnd: m_Step = eStep::End; break;
    // Nothing is asked here: the callback given to OpenTipsWindow moves the step on.
    case eStep::WaitNoticeBonusCraft:
    case eStep::End:
    case eStep::None: break;
    }
    return m_Step == eStep::End;
}

void MainOfferCompleteEffectSequencer::UpdateInitCutIn() {
    m_CutInScene = MakeRef<MainOfferEndCutInScene>();
    PrepareAtOrigin(*m_CutInScene);
    m_Step = eStep::PlayCutIn;
}

void MainOfferCompleteEffectSequencer::UpdatePlayCutIn(eStep next) {
    if (IsReadyToPlay(*m_CutInScene)) {
        m_CutInScene->Play();
        m_Step = next;
    }
}

void MainOfferCompleteEffectSequencer::UpdateWaitCutIn() {
    if (!m_CutInScene->IsPlaying()) {
        DestroyCutIn(m_CutInScene);
        m_Step = eStep::OpenRewardDetailWindow;
    }
}

void MainOfferCompleteEffectSequencer::UpdateWaitRewardDetailWindow() {
    // Also at once when the window did not open, for an offer that is not there.
    if (m_UI->IsOpenMainOfferRewardWindow()) {
        return;
    }
    // The first cut-in was already destroyed in UpdateWaitCutIn, so overwriting the reference
    // loses nothing.
    m_CutInScene = m_OwnerState.CreateRoomObjectCutIn();
    PrepareAtOrigin(*m_CutInScene);
    m_Step = eStep::PlayRoomObjectCutIn;
}

void MainOfferCompleteEffectSequencer::UpdateWaitRoomObjectCutIn() {
    if (m_CutInScene->IsPlaying()) {
        return;
    }
    // As on acceptance, the flag is cleared before the call and Skipped is read before the cut-in
    // goes.
    m_ReplacedInterior = false;
    m_OwnerState.ReplaceRoomInterior(false, m_CutInScene->Skipped(),
                                     Bind(this, [this](int) { m_ReplacedInterior = true; }));
    DestroyCutIn(m_CutInScene);
    m_Step = eStep::ConvertRoomObject;
}

void MainOfferCompleteEffectSequencer::UpdateOpenNoticeBonusCraft() {
    const bool opened = m_OwnerState.OpenTipsWindow(Bind(this, [this] { m_Step = eStep::StartOpenUI; }));
    // The callback may already have run inside OpenTipsWindow and set StartOpenUI. Without this
    // test the step would be put back to WaitNoticeBonusCraft, which only that callback leaves. If
    // no window opened, the UI is shown at once.
    if (m_Step == eStep::OpenNoticeBonusCraft) {
        m_Step = opened ? eStep::WaitNoticeBonusCraft : eStep::StartOpenUI;
    }
}

void MainOfferCompleteEffectSequencer::Destroy() {
    DestroyCutIn(m_CutInScene);
    m_Step = eStep::None;
}

// ---- Sub offers

void SubOfferEffectSequencer::Setup(int64_t offerMngId) {
    // Fetched once and kept for the whole sequence. The later steps test it for null: without it
    // no flavor plays and no card is applied to the window.
    m_OfferData = m_OwnerState.GetSubOfferData(offerMngId);
    m_Step = eStep::StartCloseUI_SubOfferDetailWindow;
}

bool SubOfferEffectSequencer::Update() {
    // The flavor advances only through this call, and its finish callback may come from within it.
    if (m_FlavorController) {
        m_FlavorController->Update();
    }
    switch (m_Step) {
    case eStep::StartCloseUI_SubOfferDetailWindow:
        m_UI->CloseSubOfferDetailWindow();
        m_Step = eStep::WaitCloseUI_SubOfferDetailWindow;
        break;
    case eStep::WaitCloseUI_SubOfferDetailWindow:
        m_Step = m_UI->IsCloseSubOfferDetailWindow() ? eStep::StartCloseUI_SubOfferWindow : m_Step;
        break;
    case eStep::StartCloseUI_SubOfferWindow: UpdateStartCloseSubOfferWindow(); break;
    case eStep::WaitCloseUI_SubOfferWindow:
        // The window and the rest of the UI were told to close together, and both must be done
        // before the flavor plays.
        m_Step = m_UI->IsCloseSubOfferWindow() && m_UI->IsCompleteHideUI() ? eStep::PlayCutIn : m_Step;
        break;
    case eStep::PlayCutIn: UpdatePlayCutIn(); break;
    case eStep::WaitCutIn: UpdateWaitCutIn(); break;
    case eStep::StartOpenUI: UpdateStartOpenUI(); break;
    case eStep::WaitOpenUI:
        m_Step = m_UI->IsOpenSubOfferWindow() && m_UI->IsCompleteShowUI() ? eStep::OpenPopup : m_Step;
        break;
    case eStep::OpenPopup:
        OpenPopup();
        m_Step = eStep::End;
        break;
    case eStep::End:
    case eStep::None: break;
    }
    return m_Step == eStep::End;
}

void SubOfferEffectSequencer::UpdateStartCloseSubOfferWindow() {
    m_UI->CloseSubOfferWindow();
    m_UI->StartHideUI();
    m_Step = eStep::WaitCloseUI_SubOfferWindow;
}

void SubOfferEffectSequencer::UpdatePlayCutIn() {
    const FlavorsDB& flavors = GameSystem::Inst()->DbMng()->GetFlavorsDB();
    // An offer with no flavor of its own goes straight on to showing the UI.
    if (!m_OfferData || !FlavorsDB_Ext::Exist(flavors, FlavorCondition(), m_OfferData->m_ID)) {
        m_Step = eStep::StartOpenUI;
        return;
    }
    // Cleared before Play, in case the callback runs during that call.
    m_FinishFlavor = false;
    m_FlavorController = MakeRef<FlavorController>();
    m_FlavorController->Play(FlavorCondition(), m_OfferData->m_ID, Bind(this, [this] { m_FinishFlavor = true; }), {},
                             {});
    m_Step = eStep::WaitCutIn;
}

void SubOfferEffectSequencer::UpdateWaitCutIn() {
    if (m_FinishFlavor) {
        // The controller is released here and not in its callback, which could otherwise destroy
        // it while its own Update is still running.
        m_FlavorController = nullptr;
        m_Step = eStep::StartOpenUI;
    }
}

void SubOfferEffectSequencer::UpdateStartOpenUI() {
    if (m_OfferData) {
        // Applied before the window opens, so that it appears with the card of this offer.
        m_UI->ApplySubOfferWindow(m_OfferData->GetCharaID());
    }
    m_UI->OpenSubOfferWindow();
    m_UI->StartShowUI();
    m_Step = eStep::WaitOpenUI;
}

void SubOfferEffectSequencer::Destroy() {
    // A flavor text still running is left to end by itself.
    m_FlavorController = nullptr;
    // Dropping the data here means a later sequence has to fetch its own through Setup.
    m_OfferData = nullptr;
    m_Step = eStep::None;
}

void SubOfferAcceptEffectSequencer::OpenPopup() {
    const GameSystem& game = *GameSystem::Inst();
    // OpenSubOffer is tried first, even without offer data. If it returns true, its window takes
    // the place of the plain message; otherwise the message needs the offer for its title. The
    // sequence reaches End without waiting for either to be closed.
    if (game.GetCharaQuestUnlockWindow()->OpenSubOffer(OfferUtility::PopSubOfferNoticeCharaIDs(), {}) || !m_OfferData) {
        return;
    }
    const DatabaseManager& db = *game.DbMng();
    game.CmnMsgWindow()->Open(CommonMessageWindow::eType::OK,
                              db.GetTextCommon(eText_CommonDB::SubOfferAcceptWindowTitle),
                              db.GetTextCommon(eText_CommonDB::SubOfferAcceptWindowMessage,
                                               OfferUtility::SubOfferCreateString_FullTitle(*m_OfferData)),
                              "");
}

void SubOfferCompleteEffectSequencer::OpenPopup() {
    // Without the offer there are no rewards to show, and the sequence ends with no popup.
    if (m_OfferData) {
        m_UI->OpenSubOfferRewardWindow(m_OfferData->m_Rewards);
    }
}
