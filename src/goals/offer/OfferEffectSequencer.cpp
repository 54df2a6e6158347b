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

void DestroyCutIn(Ref<OfferCutInScene>& cutIn) {
    if (const Ref<OfferCutInScene> held = std::exchange(cutIn, nullptr)) {
        held->Destroy();
    }
}

} // namespace

// ---- Main offer, accepted

bool MainOfferAcceptEffectSequencer::Update() {
    if (m_CutInScene) {
        m_CutInScene->Update();
    }
    switch (m_Step) {
    case eStep::StartCloseUI:
        m_UI->StartHideUI();
        m_Step = eStep::WaitCloseUI;
        return false;
    case eStep::WaitCloseUI:
        if (m_UI->IsCompleteHideUI()) {
            m_CutInScene = MakeRef<MainOfferStartCutInScene>();
            PrepareAtOrigin(*m_CutInScene);
            m_Step = eStep::PlayCutIn;
        }
        return false;
    case eStep::PlayCutIn:
        if (IsReadyToPlay(*m_CutInScene)) {
            m_CutInScene->Play();
            m_Step = eStep::WaitCutIn;
        }
        return false;
    case eStep::WaitCutIn:
        if (!m_CutInScene->IsPlaying()) {
            m_ReplacedInterior = false;
            m_OwnerState.ReplaceRoomInterior(true, m_CutInScene->Skipped(),
                                             Bind(this, [this](int) { m_ReplacedInterior = true; }));
            DestroyCutIn(m_CutInScene);
            m_Step = eStep::ConvertRoomObject;
        }
        return false;
    case eStep::ConvertRoomObject:
        if (m_ReplacedInterior) {
            m_Step = eStep::StartOpenUI;
        }
        return false;
    case eStep::StartOpenUI:
        m_UI->StartShowUI();
        m_Step = eStep::WaitOpenUI;
        return false;
    case eStep::WaitOpenUI:
        if (!m_UI->IsCompleteShowUI()) {
            return false;
        }
        m_Step = eStep::End;
        return true;
    case eStep::End: return true;
    case eStep::None: return false;
    }
    return false;
}

void MainOfferAcceptEffectSequencer::Destroy() {
    DestroyCutIn(m_CutInScene);
    m_Step = eStep::None;
}

// ---- Main offer, completed

void MainOfferCompleteEffectSequencer::Setup(int64_t offerMngId) {
    m_OfferMngId = offerMngId;
    m_Step = eStep::StartCloseUI;
}

bool MainOfferCompleteEffectSequencer::Update() {
    if (m_CutInScene) {
        m_CutInScene->Update();
    }
    switch (m_Step) {
    case eStep::StartCloseUI:
        m_UI->StartHideUI();
        m_Step = eStep::WaitCloseUI;
        return false;
    case eStep::WaitCloseUI:
        if (m_UI->IsCompleteHideUI()) {
            m_Step = eStep::InitCutIn;
        }
        return false;
    case eStep::InitCutIn:
        m_CutInScene = MakeRef<MainOfferEndCutInScene>();
        PrepareAtOrigin(*m_CutInScene);
        m_Step = eStep::PlayCutIn;
        return false;
    case eStep::PlayCutIn:
    case eStep::PlayRoomObjectCutIn:
        if (IsReadyToPlay(*m_CutInScene)) {
            m_CutInScene->Play();
            m_Step = m_Step == eStep::PlayCutIn ? eStep::WaitCutIn : eStep::WaitRoomObjectCutIn;
        }
        return false;
    case eStep::WaitCutIn:
        if (!m_CutInScene->IsPlaying()) {
            DestroyCutIn(m_CutInScene);
            m_Step = eStep::OpenRewardDetailWindow;
        }
        return false;
    case eStep::OpenRewardDetailWindow:
        m_UI->OpenMainOfferRewardWindow(m_OfferMngId, true);
        m_Step = eStep::WaitRewardDetailWindow;
        return false;
    case eStep::WaitRewardDetailWindow:
        if (!m_UI->IsOpenMainOfferRewardWindow()) {
            m_CutInScene = m_OwnerState.CreateRoomObjectCutIn();
            PrepareAtOrigin(*m_CutInScene);
            m_Step = eStep::PlayRoomObjectCutIn;
        }
        return false;
    case eStep::WaitRoomObjectCutIn:
        if (!m_CutInScene->IsPlaying()) {
            m_ReplacedInterior = false;
            m_OwnerState.ReplaceRoomInterior(false, m_CutInScene->Skipped(),
                                             Bind(this, [this](int) { m_ReplacedInterior = true; }));
            DestroyCutIn(m_CutInScene);
            m_Step = eStep::ConvertRoomObject;
        }
        return false;
    case eStep::ConvertRoomObject:
        if (m_ReplacedInterior) {
            m_Step = eStep::OpenNoticeBonusCraft;
        }
        return false;
    case eStep::OpenNoticeBonusCraft:
        m_Step = m_OwnerState.OpenTipsWindow(Bind(this, [this] { m_Step = eStep::StartOpenUI; }))
                     ? eStep::WaitNoticeBonusCraft
                     : eStep::StartOpenUI;
        return false;
    case eStep::WaitNoticeBonusCraft: return false;
    case eStep::StartOpenUI:
        m_UI->StartShowUI();
        m_Step = eStep::WaitOpenUI;
        return false;
    case eStep::WaitOpenUI:
        if (m_UI->IsCompleteShowUI()) {
            m_Step = eStep::PreEnd;
        }
        return false;
    case eStep::PreEnd: m_Step = eStep::End; return true;
    case eStep::End: return true;
    case eStep::None: return false;
    }
    return false;
}

void MainOfferCompleteEffectSequencer::Destroy() {
    DestroyCutIn(m_CutInScene);
    m_Step = eStep::None;
}

// ---- Sub offers

void SubOfferEffectSequencer::Setup(int64_t offerMngId) {
    m_OfferData = m_OwnerState.GetSubOfferData(offerMngId);
    m_Step = eStep::StartCloseUI_SubOfferDetailWindow;
}

bool SubOfferEffectSequencer::Update() {
    if (m_FlavorController) {
        m_FlavorController->Update();
    }
    switch (m_Step) {
    case eStep::StartCloseUI_SubOfferDetailWindow:
        m_UI->CloseSubOfferDetailWindow();
        m_Step = eStep::WaitCloseUI_SubOfferDetailWindow;
        return false;
    case eStep::WaitCloseUI_SubOfferDetailWindow:
        if (m_UI->IsCloseSubOfferDetailWindow()) {
            m_Step = eStep::StartCloseUI_SubOfferWindow;
        }
        return false;
    case eStep::StartCloseUI_SubOfferWindow:
        m_UI->CloseSubOfferWindow();
        m_UI->StartHideUI();
        m_Step = eStep::WaitCloseUI_SubOfferWindow;
        return false;
    case eStep::WaitCloseUI_SubOfferWindow:
        if (m_UI->IsCloseSubOfferWindow() && m_UI->IsCompleteHideUI()) {
            m_Step = eStep::PlayCutIn;
        }
        return false;
    case eStep::PlayCutIn: PlayFlavor(); return false;
    case eStep::WaitCutIn:
        if (m_FinishFlavor) {
            m_FlavorController = nullptr;
            m_Step = eStep::StartOpenUI;
        }
        return false;
    case eStep::StartOpenUI:
        if (m_OfferData) {
            m_UI->ApplySubOfferWindow(m_OfferData->GetCharaID());
        }
        m_UI->OpenSubOfferWindow();
        m_UI->StartShowUI();
        m_Step = eStep::WaitOpenUI;
        return false;
    case eStep::WaitOpenUI:
        if (m_UI->IsOpenSubOfferWindow() && m_UI->IsCompleteShowUI()) {
            m_Step = eStep::OpenPopup;
        }
        return false;
    case eStep::OpenPopup:
        OpenPopup();
        m_Step = eStep::End;
        return true;
    case eStep::End: return true;
    case eStep::None: return false;
    }
    return false;
}

void SubOfferEffectSequencer::PlayFlavor() {
    const FlavorsDB& flavors = GameSystem::Inst()->DbMng()->GetFlavorsDB();
    if (!m_OfferData || !FlavorsDB_Ext::Exist(flavors, FlavorCondition(), m_OfferData->m_ID)) {
        m_Step = eStep::StartOpenUI;
        return;
    }
    m_FinishFlavor = false;
    m_FlavorController = MakeRef<FlavorController>();
    m_FlavorController->Play(FlavorCondition(), m_OfferData->m_ID, Bind(this, [this] { m_FinishFlavor = true; }), {},
                             {});
    m_Step = eStep::WaitCutIn;
}

void SubOfferEffectSequencer::Destroy() {
    // A flavor text still running is left to end by itself.
    m_FlavorController = nullptr;
    m_OfferData = nullptr;
    m_Step = eStep::None;
}

void SubOfferAcceptEffectSequencer::OpenPopup() {
    const GameSystem& game = *GameSystem::Inst();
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
    if (m_OfferData) {
        m_UI->OpenSubOfferRewardWindow(m_OfferData->m_Rewards);
    }
}
