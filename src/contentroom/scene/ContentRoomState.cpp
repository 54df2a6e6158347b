/*
 * Drives the content room scene through two step machines, each advanced by OnStateUpdate, which
 * returns STAY until the state is to change. The first state fetches offers and members one after
 * the other, waits for the resources, builds the offer tables and the room, and closes the loading
 * screen. The second loads the menu as a child scene and then idles in its Main step, from which
 * it branches into offer effects, hiding the UI, or leaving. Requests and UI callbacks mostly set
 * flags or ids that a later update picks up, so the steps change in few places. Each finished
 * offer request rebuilds the owner's tables before the badges are counted.
 */
#include "contentroom/scene/ContentRoomState.h"

#include "assets/sound/SoundManager.h"
#include "character/tables/TitleListDB.h"
#include "contentroom/RoomObjectAppearCutInScene.h"
#include "contentroom/members/ContentRoomMembers.h"
#include "contentroom/ui/ContentRoomUI.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TutorialIds.h"
#include "goals/OfferManager.h"
#include "goals/offer/OfferEffectSequencer.h"
#include "system/GameGlobalParameter.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "town/tables/TownObjectListDB.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

using OfferDefine::eCategory;
using OfferDefine::eState;

namespace {

OfferManager& Offers() {
    return *GameSystem::Inst()->OfferMng();
}

// The block is tied to the owner's node, so one state can set it and the other lift it.
void BlockInput(ContentRoomMain& owner, bool block) {
    GameSystem::Inst()->InputBlock()->SetBlockObj(owner.GetNode(), block);
}

} // namespace

// ---- Init

int ContentRoomState_Init::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::BuildRoom: UpdateBuildRoom(); break;
    case eStep::BuildRoomWait:
        // Set once the level and the characters are in place; the loading screen covers the room
        // until then.
        if (m_BuildRoom) {
            GameSystem::Inst()->GetLoadingUI()->Close();
            m_Step = eStep::End;
        }
        break;
    case eStep::End: return UpdateEnd();
    }
    return STAY;
}

void ContentRoomState_Init::UpdateFirst() {
    const auto game = GameSystem::Inst();
    // The step stays at First, so this is tried again on the next update.
    if (!game || !game->IsAvailable()) {
        return;
    }
    m_IsResponse = false;
    const auto title = Offers().GetTitle(m_Owner.TitleType());
    if (title && title->m_IsUnlockNotice) {
        // The notice is reported as shown before the offers are fetched. Without a notice the
        // handler is called directly, and both ways go on with the same chain: offers, then
        // members.
        Offers().Request_SetShown({m_Owner.TitleType()}, Bind(this, &ContentRoomState_Init::OnResponse_SetShown), true);
    } else {
        OnResponse_SetShown();
    }
    // Loads alongside the requests; UpdateLoadWait waits for both.
    game->SoundMng()->LoadCueSheet(eSoundCueSheetDB::Offer);
    m_Step = eStep::LoadWait;
}

void ContentRoomState_Init::OnResponse_SetShown() {
    Offers().Request_GetAll(Bind(this, &ContentRoomState_Init::OnResponse_GetAll), true);
}

void ContentRoomState_Init::OnResponse_GetAll() {
    m_Owner.GetContentRoomMembers().Request_GetAll(
        m_Owner.TitleType(), Bind(this, &ContentRoomState_Init::OnResponse_ContentRoom_GetAll), true);
}

void ContentRoomState_Init::UpdateLoadWait() {
    const auto game = GameSystem::Inst();
    if (!m_IsResponse || game->BackGroundManager()->IsLoadingAny() || game->SoundMng()->IsLoadingCueSheets()) {
        return;
    }
    // Has to wait for the response, because the tables are built from the offers that the chain
    // has just fetched.
    m_Owner.CreateSubOfferDataList();
    m_Step = eStep::BuildRoom;
}

void ContentRoomState_Init::UpdateBuildRoom() {
    // Stays in force across the change of state, until ContentRoomState_Main::UpdateSetup has the
    // menu ready.
    BlockInput(m_Owner, true);
    // Reset before the call, because without an interior plan the chain can reach its end inside
    // InitializeContentRoom, and a later reset would lose that.
    m_BuildRoom = false;
    m_Step = eStep::BuildRoomWait;
    m_Owner.InitializeContentRoom(Bind(this, &ContentRoomState_Init::BuildRoomCallback));
}

int ContentRoomState_Init::UpdateEnd() {
    // Close was called one step earlier; the state changes only when the loading screen has
    // finished closing.
    if (!GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
        return STAY;
    }
    m_Step = eStep::None;
    return ContentRoomMain::STATE_MAIN;
}

// ---- Main

ContentRoomState_Main::~ContentRoomState_Main() = default;

int ContentRoomState_Main::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::Setup: UpdateSetup(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::WaitAPI:
        // Success and failure both set this flag. After a failure the effect type is None, so the
        // Effect step ends at once and gives the input back.
        if (m_ResponseOfferAPI) {
            m_Step = eStep::Effect;
        }
        break;
    case eStep::Effect:
        if (UpdateEffect()) {
            if (m_UI) {
                // Counterpart of the SetEnableInput(false) made when the request was sent.
                m_UI->SetEnableInput(true);
            }
            m_Step = eStep::Main;
        }
        break;
    case eStep::ClosingUI:
        if (m_UI && m_UI->IsCompleteHideUI()) {
            m_Step = eStep::HideUI;
        }
        break;
    case eStep::HideUI: UpdateHideUI(); break;
    case eStep::OpeningUI:
        if (m_UI && m_UI->IsCompleteShowUI()) {
            // Cleared only when the UI is fully back. If it were still set in the Main step,
            // UpdateMain would hide the UI again.
            m_TransitHideUIMode = false;
            m_Step = eStep::Main;
        }
        break;
    case eStep::UnloadResource: UpdateUnloadResource(); break;
    case eStep::UnloadResourceWait:
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            m_Step = eStep::End;
        }
        break;
    case eStep::End: return UpdateEnd();
    }
    return STAY;
}

void ContentRoomState_Main::UpdateFirst() {
    SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
    m_Step = eStep::LoadWait;
}

void ContentRoomState_Main::UpdateLoadWait() {
    const auto& loader = SceneLoader::Inst();
    if (loader->IsCompleteAdditiveChildScene(m_ChildSceneID)) {
        loader->ActivationChildScene(m_ChildSceneID);
    }
    m_Step = eStep::Setup;
}

void ContentRoomState_Main::UpdateSetup() {
    m_UI = UIUtility::GetMenuComponent<ContentRoomUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    // The step stays at Setup, so the search is repeated on each update until the menu exists; the
    // rest of the method then runs once.
    if (!m_UI) {
        return;
    }
    const auto game = GameSystem::Inst();
    // Holding and releasing a character in the room hides and shows the menu. Both callbacks point
    // to this state and are taken away in ContentRoomMain::Destroy.
    m_Owner.SetCharaHoldCallback(Bind(this, &ContentRoomState_Main::StartHideUI));
    m_Owner.SetCharaReleaseCallback(Bind(this, &ContentRoomState_Main::StartShowUI));
    const DatabaseManager& db = *game->DbMng();
    const eTitleType title = m_Owner.TitleType();
    const TownObjectListDB_Param* room = db.TownObjListDB().FindIf([title](const TownObjectListDB_Param& row) {
        return row.m_TitleType == title && row.m_Category == eTownObjectCategory::Contents;
    });
    // A work without a matching town object gets an empty room name.
    const std::string roomName = room ? room->m_ObjName : std::string();
    const std::string bgName = TitleListDB_Ext::GetParam(db.GetTitleListDB(), title).m_BGName;
    m_UI->Setup(*this, bgName, m_Owner.TitleType());
    m_UI->SetContentRoomName(roomName);
    UpdateAttentionBadge();
    m_UI->PlayIn();
    const Handle<GlobalUI>& header = game->GetGlobalUI();
    header->Open();
    header->SetSceneInfo(eBackButtonIconType::Home, eSceneInfo::ContentRoom);
    header->SetBackButtonCallBack(Bind(this, &ContentRoomState_Main::OnClickBackButton));
    // Lifts the block that the first state set before building the room.
    BlockInput(m_Owner, false);
    game->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::ContentRoom_002);
    m_Step = eStep::Main;
}

void ContentRoomState_Main::UpdateMain() {
    // The order is a priority: a reported effect comes before hiding the UI, and both come before
    // leaving. Each branch returns, so what is still pending waits for a later update.
    if (m_IsOccurredOfferEffect == eOccurredEffectType::SubOffer) {
        StartSubOffer();
        return;
    }
    if (m_IsOccurredOfferEffect == eOccurredEffectType::MainOffer) {
        StartMainOffer();
        return;
    }
    if (m_TransitHideUIMode) {
        m_UI->StartHideUI();
        m_Step = eStep::ClosingUI;
        return;
    }
    if (m_UI->IsMenuEnd()) {
        // Read now, because the next step destroys the UI that holds it.
        m_TransitQuestID = m_UI->TransitQuestID();
        m_Step = eStep::UnloadResource;
    }
}

void ContentRoomState_Main::StartSubOffer() {
    // The report is used up here, whatever comes of it, so it cannot start a second request on the
    // next update.
    const int64_t reported = std::exchange(m_OccurredCharaOfferMngID, -1);
    m_IsOccurredOfferEffect = eOccurredEffectType::None;
    m_OfferEffectType = eOfferEffectType::None;
    m_OfferEffectMngId = -1;
    // The state in the tables decides, not the report: an offer that is unknown or neither reached
    // nor waiting to be ordered is dropped, and the step stays at Main.
    const eOfferEffectType type = CheckEffectSubOffer(reported);
    if (type == eOfferEffectType::None) {
        return;
    }
    m_OfferEffectType = type;
    // Must be false before the request goes out, or the true left by an earlier request would end
    // the wait at once.
    m_ResponseOfferAPI = false;
    m_OfferEffectMngId = reported;
    if (type == eOfferEffectType::CompleteSub) {
        Offers().Request_Complete(reported, Bind(this, &ContentRoomState_Main::OnResponseSubOfferAPI), true);
    } else {
        Offers().Request_Order(reported, Bind(this, &ContentRoomState_Main::OnResponseSubOfferAPI),
                               Bind(this, &ContentRoomState_Main::OnResponseOfferAPI_Failed), true);
    }
    m_UI->SetEnableInput(false);
    m_Step = eStep::WaitAPI;
}

void ContentRoomState_Main::StartMainOffer() {
    m_OfferEffectType = eOfferEffectType::None;
    m_IsOccurredOfferEffect = eOccurredEffectType::None;
    m_OfferEffectMngId = -1;
    int64_t mngID = -1;
    // The id reported with a main offer is not used; the offer is chosen here from the current
    // states.
    const eOfferEffectType type = CheckEffect(mngID);
    if (type == eOfferEffectType::None) {
        return;
    }
    m_OfferEffectType = type;
    m_OfferEffectMngId = mngID;
    m_ResponseOfferAPI = false;
    if (type == eOfferEffectType::Complete) {
        Offers().Request_Complete(mngID, Bind(this, &ContentRoomState_Main::OnResponseOfferCompleteAPI), true);
    } else {
        Offers().Request_Order(mngID, Bind(this, &ContentRoomState_Main::OnResponseOfferOrderAPI),
                               Bind(this, &ContentRoomState_Main::OnResponseOfferAPI_Failed), true);
    }
    m_UI->SetEnableInput(false);
    m_Step = eStep::WaitAPI;
}

void ContentRoomState_Main::UpdateHideUI() {
    const auto& touch = InputTouch::Inst();
    Vector2 at;
    // Without a touch object the back key still brings the UI back.
    if ((touch && touch->DetectTriggerOfSingleTouch(at, 0)) || UIUtility::GetInputAndroidBackKey()) {
        m_UI->StartShowUI();
        m_Step = eStep::OpeningUI;
    }
}

void ContentRoomState_Main::UpdateUnloadResource() {
    m_UI->Destroy();
    // Emptied so that OnDispose does not destroy the UI a second time.
    m_UI = {};
    BlockInput(m_Owner, true);
    SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
    m_Step = eStep::UnloadResourceWait;
}

int ContentRoomState_Main::UpdateEnd() {
    // After a shortcut the next scene is left as it is. Otherwise a quest id leads to that quest,
    // and -1 leads back to the town.
    if (!GameSystem::Inst()->GetGlobalUI()->IsSelectedShortCut()) {
        if (m_TransitQuestID != -1) {
            m_Owner.SetNextTransitSceneID(
                GameStateUtility::SetupOfferQuestTransit(m_Owner.TitleType(), m_TransitQuestID));
        } else {
            m_Owner.SetNextTransitSceneID(eSceneID::Town);
        }
    }
    m_NextState = GameStateMain::COMMON_STATE_FINAL;
    m_Step = eStep::None;
    return m_NextState;
}

void ContentRoomState_Main::OnStateExit() {
    // Lifts the block set in UpdateUnloadResource.
    BlockInput(m_Owner, false);
}

void ContentRoomState_Main::OnDispose() {
    // Ends an effect that is still playing when the state is disposed of.
    if (m_OfferEffectSequencer) {
        std::exchange(m_OfferEffectSequencer, nullptr)->Destroy();
    }
    if (m_UI) {
        m_UI->Destroy();
    }
}

void ContentRoomState_Main::OnClickBackButton(bool /*isCallFromShortCut*/) {
    _GotoMenuEnd();
}

// Does not touch m_Step: the state goes on running until UpdateMain sees that the menu has ended.
void ContentRoomState_Main::_GotoMenuEnd() {
    GameSystem::Inst()->GetGlobalUI()->CloseSceneInfo();
    if (m_UI) {
        m_UI->PlayOut();
    }
}

void ContentRoomState_Main::SetOccurredOfferEffect(eOccurredEffectType type, int64_t occurredCharaOfferMngID) {
    // Just stores the report, which UpdateMain reads when the state is next in its Main step. A
    // report made during an effect therefore waits for its end, and a second one before that
    // replaces the first.
    m_IsOccurredOfferEffect = type;
    m_OccurredCharaOfferMngID = occurredCharaOfferMngID;
}

void ContentRoomState_Main::StartShowUI() {
    // In the full hide mode the step machine alone hides and shows the UI, so holding or releasing
    // a character has no effect on it.
    if (m_UI && !m_TransitHideUIMode) {
        m_UI->StartShowUI();
    }
}

void ContentRoomState_Main::StartHideUI() {
    if (m_UI && !m_TransitHideUIMode) {
        m_UI->StartHideUI();
    }
}

bool ContentRoomState_Main::OpenTipsWindow(Callback<> onComplete) {
    if (!Offers().CheckMainOfferStateAll(m_Owner.TitleType(), eCategory::Main, eState::Completed)) {
        // The callback is not called in this case, so the caller has to go on by itself when it
        // gets false.
        return false;
    }
    return GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::ContentRoom_003,
                                                                          std::move(onComplete));
}

Ref<OfferCutInScene> ContentRoomState_Main::CreateRoomObjectCutIn() {
    return MakeRef<RoomObjectAppearCutInScene>();
}

// Looks through the whole list once per state, so completing goes before accepting: with offer 11
// Occurred and offer 12 WIP_Reach behind it, the result is Complete for 12. mngID is written only
// on a hit and otherwise keeps the caller's value.
ContentRoomState_Main::eOfferEffectType ContentRoomState_Main::CheckEffect(int64_t& mngID) const {
    const Ref<MainOffer> group = Offers().GetMainOffer(m_Owner.TitleType());
    if (!group) {
        return eOfferEffectType::None;
    }
    for (const auto& [state, type] : {std::pair(eState::WIP_Reach, eOfferEffectType::Complete),
                                      std::pair(eState::Occurred, eOfferEffectType::Accept)}) {
        for (const Ref<OfferData>& offer : group->m_Datas) {
            if (offer->m_Category == eCategory::Main && offer->m_State == state) {
                mngID = offer->m_MngID;
                return type;
            }
        }
    }
    return eOfferEffectType::None;
}

ContentRoomState_Main::eOfferEffectType ContentRoomState_Main::CheckEffectSubOffer(int64_t mngID) const {
    // Null when no card in the tables has an offer with this id, which also covers the -1 of an
    // empty report.
    const Ref<OfferData> offer = m_Owner.GetSubOfferData(mngID);
    if (!offer) {
        return eOfferEffectType::None;
    }
    switch (offer->m_State) {
    case eState::WIP_Reach: return eOfferEffectType::CompleteSub;
    case eState::Occurred: return eOfferEffectType::AcceptSub;
    default: return eOfferEffectType::None;
    }
}

void ContentRoomState_Main::OnResponseOfferOrderAPI() {
    m_ResponseOfferAPI = true;
    GameSystem::Inst()->GlobalParam()->SetIsRequestAPIWhenEnterQuestScene(true);
    // The tables keep the records they were built from, so they are rebuilt first; the badges
    // would otherwise count the states from before the order.
    m_Owner.CreateSubOfferDataList();
    UpdateAttentionBadge();
}

void ContentRoomState_Main::OnResponseOfferCompleteAPI() {
    m_ResponseOfferAPI = true;
    m_Owner.CreateSubOfferDataList();
    UpdateAttentionBadge();
}

void ContentRoomState_Main::OnResponseSubOfferAPI() {
    OnResponseOfferCompleteAPI();
}

void ContentRoomState_Main::OnResponseOfferAPI_Failed(WWWTypes::ResultCode /*code*/) {
    // With type None, UpdateEffect creates no sequencer and reports the effect as done.
    m_OfferEffectType = eOfferEffectType::None;
    m_ResponseOfferAPI = true;
    m_OfferEffectMngId = -1;
}

// The first call after a response creates the sequencer for the type, and each call, the first
// included, advances it. Returns true when it has finished or when there was nothing to play.
bool ContentRoomState_Main::UpdateEffect() {
    if (m_OfferEffectType != eOfferEffectType::None && m_UI) {
        switch (m_OfferEffectType) {
        case eOfferEffectType::Accept: {
            auto sequence = MakeRef<MainOfferAcceptEffectSequencer>(*this, *m_UI);
            sequence->Setup();
            m_OfferEffectSequencer = sequence;
            break;
        }
        case eOfferEffectType::Complete: {
            auto sequence = MakeRef<MainOfferCompleteEffectSequencer>(*this, *m_UI);
            sequence->Setup(m_OfferEffectMngId);
            m_OfferEffectSequencer = sequence;
            break;
        }
        case eOfferEffectType::AcceptSub: {
            auto sequence = MakeRef<SubOfferAcceptEffectSequencer>(*this, *m_UI);
            sequence->Setup(m_OfferEffectMngId);
            m_OfferEffectSequencer = sequence;
            break;
        }
        case eOfferEffectType::CompleteSub: {
            auto sequence = MakeRef<SubOfferCompleteEffectSequencer>(*this, *m_UI);
            sequence->Setup(m_OfferEffectMngId);
            m_OfferEffectSequencer = sequence;
            break;
        }
        case eOfferEffectType::None: break;
        }
        // Cleared so that the next update goes on with this sequencer instead of creating another.
        m_OfferEffectType = eOfferEffectType::None;
    }
    if (!m_OfferEffectSequencer) {
        return true;
    }
    if (!m_OfferEffectSequencer->Update()) {
        return false;
    }
    // The member is emptied before Destroy, so OnDispose finds nothing left to end.
    std::exchange(m_OfferEffectSequencer, nullptr)->Destroy();
    return true;
}

void ContentRoomState_Main::UpdateAttentionBadge() {
    if (!m_UI) {
        return;
    }
    // The menu gets two separate values: whether the title itself asks for attention, and the sum
    // over the persons. Persons with 2, 0 and 1 offers to act on give 3.
    const auto title = Offers().GetTitle(m_Owner.TitleType());
    int count = 0;
    for (const eCharaNamedType named : m_Owner.GetNamedList()) {
        count += m_Owner.GetBadgeCountNamed(named);
    }
    m_UI->SetAttentionBadge(title && title->IsAttention(), count);
}
