/*
 * Runs the screen of a single chest: it makes sure of the trade data, takes the chest id from the
 * pending choice, loads the child scene and handles the buttons. Draw and reset are sent as
 * requests; on success their callbacks only set a flag and a first step, and UpdateMain then
 * advances the matching sequence one step per update. Both sequences close the interface, reload
 * it while hidden and open it again. Leaving means choosing m_NextState, playing the menu out and
 * waiting for the scene to unload.
 */
#include "shop/scene/ShopState_Chest.h"

#include "assets/sound/VoiceController.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "net/APIUtility.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "shop/Chest.h"
#include "shop/ChestUtility.h"
#include "shop/ShopManager.h"
#include "shop/scene/ShopChestUI.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

using namespace ChestDefine;

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

Chest& Chests() {
    return *GameSystem::Inst()->GetChest();
}

} // namespace

int ShopState_Chest::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
        // Only a request sent by this call needs the wait; when the list is already held,
        // NotSended leads straight to the chest check.
        m_Step =
            RequestGetTradeListFirstStep() == eIsRequestState::JustSended ? eStep::Request_Wait : eStep::CheckExist;
        break;
    case eStep::Request_Wait:
        if (IsWaitResponse(GetGetTradeListRequestState())) {
            break;
        }
        // Tested after the wait has ended: the state becomes Error once the player has closed the
        // error window, and ReceivedResponse when both answers have arrived.
        if (IsFirstStepFailed()) {
            m_Step = eStep::None;
            return LeaveAfterFailedFirstStep();
        }
        m_Step = eStep::CheckExist;
        break;
    case eStep::CheckExist: {
        // Here -1 means that no chest was chosen. It is set on each entry, so an id from an
        // earlier visit cannot be taken for the new choice.
        m_ChestID = -1;
        if (const Ref<ShopMainBase::SelectData> pending = ShopMainBase::PopNextSceneData()) {
            if (const int count = pending->HowManyParameters(); count > 0) {
                // The chest id is the last parameter: with two parameters, count - 1 gives index
                // 1. A choice without parameters leaves -1.
                m_ChestID = pending->GetParameter(count - 1);
            }
        }
        if (m_ChestID == -1 || !Chests().GetChestData(m_ChestID)) {
            // A chest whose event has ended: the trade top, without loading the screen.
            m_Step = eStep::None;
            return ShopMain::STATE_SHOP_TRADE_TOP;
        }
        m_Step = eStep::LoadStart;
        break;
    }
    case eStep::LoadStart:
        BeginLoadScreen(m_ChildSceneID);
        m_Step = eStep::LoadWait;
        break;
    case eStep::LoadWait:
        if (EndLoadScreen(m_ChildSceneID)) {
            m_Step = eStep::PlayIn;
        }
        break;
    case eStep::PlayIn:
        // SetupAndPlayUI returns false until the screen's component is found, so this step repeats
        // without binding callbacks twice.
        if (SetupAndPlayUI()) {
            m_Step = eStep::Main;
        }
        break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildSceneWait:
        if (IsUnloadedScreen(m_ChildSceneID)) {
            m_Step = eStep::None;
            return m_NextState;
        }
        break;
    }
    return STAY;
}

void ShopState_Chest::UpdateMain() {
    // The sequences must come before the IsMenuEnd test below. They play the menu out themselves,
    // and without this early return that closed menu would be taken for the player leaving, and
    // the scene would be unloaded in the middle of an effect.
    if (m_PlayingOpenChestEffect) {
        if (ExecOpenChestEffect()) {
            m_PlayingOpenChestEffect = false;
        }
        return;
    }
    if (m_PlayingChestReset) {
        if (ExecChestReset()) {
            m_PlayingChestReset = false;
        }
        return;
    }
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    // An error outranks a shortcut. With neither, m_NextState keeps what the button chose, such as
    // STATE_SHOP_TRADE_LIST for Trade.
    if (m_ChestErrorCode != eChestErrorCode::None) {
        m_NextState = ShopMain::STATE_SHOP_TRADE_TOP;
    } else if (Header()->IsSelectedShortCut()) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    }
    // The screen is destroyed and its handle dropped before its scene starts to unload.
    m_UI->Destroy();
    m_UI = nullptr;
    BeginUnloadScreen(m_ChildSceneID);
    m_Step = eStep::UnloadChildSceneWait;
}

bool ShopState_Chest::SetupAndPlayUI() {
    m_UI = UIUtility::GetMenuComponent<ShopChestUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return false;
    }
    const auto game = GameSystem::Inst();
    const Ref<Chest::ChestData> chest = Chests().GetChestData(m_ChestID);
    // Trading is offered only if the chest has a group and that group has entries; a group id
    // other than -1 with an empty list still gives false.
    const bool enableTrade =
        chest && chest->m_TradeGroupID != -1 && !game->ShopMng()->GetLimitTradeList(chest->m_TradeGroupID).empty();
    const bool enableQuest = chest && QuestUtility::IsAvailableEventType(chest->m_EventType);
    m_UI->Setup(m_ChestID, enableQuest, enableTrade);
    m_UI->OnClickMainButton().Add(Bind(this, &ShopState_Chest::OnClickButtonCallBack));
    if (!Header()->IsOpen()) {
        Header()->Open();
    }
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_Chest::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Chest);
    m_UI->PlayIn();
    // The tips window opens by itself only the first time; the Help button uses OpenTipsWindow,
    // which has no such condition.
    if (chest && chest->m_TutorialTipsId != -1) {
        game->TutorialMng()->OpenTipsWindowIfNotOccurred(static_cast<eTutorialTipsListDB>(chest->m_TutorialTipsId));
    }
    if (m_Owner.IsRequestVocie()) {
        game->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_007, "voice_210", true);
        m_Owner.SetIsRequestVocie(false);
    }
    PlayInNpc();
    return true;
}

void ShopState_Chest::PlayInNpc() {
    if (const Handle<NPCCharaDisplayUI>& npc = m_Owner.NpcUI()) {
        // Read before PlayInNpc, so that it tells whether the NPC was on show beforehand. An NPC
        // already shown passes false to SetOffset, a newly shown one true.
        const bool wasDisplayed = npc->IsDisplay();
        npc->PlayInNpc(eNpc::Trade);
        npc->SetOffset(0.0f, 0.0f, !wasDisplayed);
    }
}

void ShopState_Chest::OnClickButtonCallBack() {
    // The chest data is fetched anew for each click and may be null. DrawMulti, Help and CheckStep
    // then do nothing, while Quest and Trade fall back to a general destination.
    const Ref<Chest::ChestData> chest = Chests().GetChestData(m_ChestID);
    switch (m_UI->SelectButton()) {
    case ShopChestUI::eMainButton::Draw:
        // The menu stays open while the request runs; it closes only if the callback starts the
        // effect or reports an error that ends the visit.
        Chests().Request_ChestDraw(m_ChestID, 1, Bind(this, &ShopState_Chest::ChestDrawCallback));
        break;
    case ShopChestUI::eMainButton::DrawMulti:
        if (chest) {
            Chests().Request_ChestDraw(m_ChestID, ChestUtility::GetDrawableCount(*chest, true, true),
                                       Bind(this, &ShopState_Chest::ChestDrawCallback));
        }
        break;
    case ShopChestUI::eMainButton::Reset:
        Chests().Request_ChestReset(m_ChestID, Bind(this, &ShopState_Chest::ChestResetCallback));
        break;
    case ShopChestUI::eMainButton::Quest:
        m_Owner.SetNextTransitSceneID(chest ? GameStateUtility::SetupQuestTransitFromEventType(
                                                  GameSystem::Inst()->QuestMng()->GetSelectQuest(), chest->m_EventType)
                                            : eSceneID::Quest);
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
        // This way out leaves the shop scene, so the NPC plays out too. Trade stays within the
        // shop and leaves the NPC on show.
        if (const Handle<NPCCharaDisplayUI>& npc = m_Owner.NpcUI()) {
            npc->PlayOut();
        }
        GoToMenuEnd();
        break;
    case ShopChestUI::eMainButton::Trade:
        // The destination is set before the menu starts to close, because UpdateMain does not work
        // it out from the button.
        SetTransitTradeList();
        GoToMenuEnd();
        break;
    case ShopChestUI::eMainButton::Help:
        if (chest && chest->m_TutorialTipsId != -1) {
            GameSystem::Inst()->TutorialMng()->OpenTipsWindow(
                static_cast<eTutorialTipsListDB>(chest->m_TutorialTipsId));
        }
        break;
    case ShopChestUI::eMainButton::CheckStep:
        if (chest) {
            Chests().Request_ChestGetProgress(m_ChestID, chest->m_CurrentChest,
                                              Bind(this, &ShopState_Chest::ChestGetStepCallback));
        }
        break;
    default: break;
    }
}

void ShopState_Chest::SetTransitTradeList() {
    const Ref<Chest::ChestData> chest = Chests().GetChestData(m_ChestID);
    if (chest && chest->m_TradeGroupID != -1) {
        // The group is reserved so that the trade list can open on it. A chest that is gone, or
        // has group -1, has nothing to reserve and leads to the trade top.
        ShopMainBase::ReserveTransitLimitTrade(chest->m_TradeGroupID);
        m_NextState = ShopMain::STATE_SHOP_TRADE_LIST;
    } else {
        m_NextState = ShopMain::STATE_SHOP_TRADE_TOP;
    }
}

void ShopState_Chest::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    m_UI->PlayOut();
}

void ShopState_Chest::GoToMenuEndWithError() {
    GoToMenuEnd();
    // The held list is marked for a reset, so the next first step asks the server again even
    // though the list is not empty. The error code then makes UpdateMain choose the trade top.
    m_Owner.SetIsTradeListReset(true);
    m_ChestErrorCode = eChestErrorCode::TradeList;
}

void ShopState_Chest::ChestDrawCallback(eReturnChestDraw result, int toPresentCount, const std::string& message) {
    switch (result) {
    case eReturnChestDraw::Success:
        // The header's updates are held back from the answer until it has closed;
        // ExecOpenChestEffect turns them on again in WaitCloseUI. An exit from the sequence before
        // that step would leave them off.
        Header()->SetEnableUpdateDisp(false);
        PlayOpenChestEffect(toPresentCount);
        break;
    case eReturnChestDraw::ChestOutOfPeriod:
    case eReturnChestDraw::ChestEmptyReward:
        // These results end the visit, but only after the player has closed the window. Being
        // short of the item, below, shows its message and keeps the menu open.
        APIUtility::ShowErrorWindowOk(message, Bind(this, &ShopState_Chest::GoToMenuEndWithError));
        break;
    case eReturnChestDraw::ItemIsShort: APIUtility::ShowErrorWindowOk(message); break;
    default: break;
    }
}

void ShopState_Chest::ChestGetStepCallback(eReturnChestGetProgress result, const std::string& message) {
    switch (result) {
    case eReturnChestGetProgress::Success: m_UI->ReloadCurrentContents(); break;
    case eReturnChestGetProgress::OutOfPeriod:
        APIUtility::ShowErrorWindowOk(message, Bind(this, &ShopState_Chest::GoToMenuEndWithError));
        break;
    default: break;
    }
}

void ShopState_Chest::ChestResetCallback(eReturnChestReset result, const std::string& message) {
    switch (result) {
    case eReturnChestReset::Success: PlayChestReset(); break;
    case eReturnChestReset::OutOfPeriod:
    case eReturnChestReset::CanNotReset:
        APIUtility::ShowErrorWindowOk(message, Bind(this, &ShopState_Chest::GoToMenuEndWithError));
        break;
    default: break;
    }
}

void ShopState_Chest::PlayOpenChestEffect(int toPresentCount) {
    // Kept for the end of the sequence, where it decides whether a notice about presents follows
    // the result.
    m_ToPresentCount = toPresentCount;
    m_PlayingOpenChestEffect = true;
    m_EffectStep = eEffectStep::StartCloseUI;
}

void ShopState_Chest::PlayChestReset() {
    m_PlayingChestReset = true;
    m_ChestResetStep = eChestResetStep::StartCloseUI;
}

void ShopState_Chest::StartCloseUI() {
    // The callbacks are kept because SetupAndPlayUI, which sets the back button's, does not run
    // again when StartOpenUI brings the header back.
    Header()->CloseKeepCallBack();
    if (const Handle<NPCCharaDisplayUI>& npc = m_Owner.NpcUI()) {
        npc->PlayOut();
    }
    m_UI->PlayOut();
}

bool ShopState_Chest::IsClosedUI() const {
    const Handle<NPCCharaDisplayUI>& npc = m_Owner.NpcUI();
    // All parts must have closed before the sequence goes on. A missing NPC counts as closed, or
    // the wait would never end without one; IsOpenedUI treats it the same way.
    return !Header()->IsOpen() && (!npc || npc->IsMenuEnd()) && m_UI->IsMenuEnd();
}

void ShopState_Chest::StartOpenUI() {
    Header()->OpenKeepCallBack();
    PlayInNpc();
    m_UI->PlayIn();
}

bool ShopState_Chest::IsOpenedUI() const {
    const Handle<NPCCharaDisplayUI>& npc = m_Owner.NpcUI();
    return Header()->IsOpen() && (!npc || npc->IsIdle()) && m_UI->IsIdle();
}

bool ShopState_Chest::ExecOpenChestEffect() {
    // At most one step is taken per call, and true is returned only from Finish, on the update
    // after the interface has opened. UpdateMain then clears the flag and handles the menu
    // normally again.
    switch (m_EffectStep) {
    case eEffectStep::None: break;
    case eEffectStep::StartCloseUI:
        StartCloseUI();
        m_EffectStep = eEffectStep::WaitCloseUI;
        break;
    case eEffectStep::WaitCloseUI:
        if (IsClosedUI()) {
            Header()->SetEnableUpdateDisp(true);
            m_EffectStep = eEffectStep::LoadWaitOpenChest;
        }
        break;
    // Nothing is waited for here, nor in UnloadWaitOpenChest: each passes on after one update.
    case eEffectStep::LoadWaitOpenChest: m_EffectStep = eEffectStep::PlayOpenChest; break;
    case eEffectStep::PlayOpenChest:
        m_UI->PlayEffect(ChestUtility::IsRareChestResult());
        m_EffectStep = eEffectStep::WaitOpenChest;
        break;
    case eEffectStep::WaitOpenChest:
        if (!m_UI->isPlayEffect()) {
            m_EffectStep = eEffectStep::UnloadWaitOpenChest;
        }
        break;
    case eEffectStep::UnloadWaitOpenChest: m_EffectStep = eEffectStep::StartResult; break;
    case eEffectStep::StartResult:
        m_UI->OpenResult();
        m_EffectStep = eEffectStep::WaitResult;
        break;
    case eEffectStep::WaitResult:
        if (!m_UI->IsClosedResult()) {
            break;
        }
        // With a count of 0 the reload follows at once; with 1 or more the notice opens first.
        if (m_ToPresentCount < 1) {
            m_EffectStep = eEffectStep::StartReload;
            break;
        }
        {
            const DatabaseManager& db = DatabaseManager::Current();
            GameSystem::Inst()->CmnMsgWindow()->Open(
                CommonMessageWindow::eType::OK, db.GetTextCommon(eText_CommonDB::ShopChestSendPresentWindowTitle),
                db.GetTextCommon(eText_CommonDB::ShopChestSendPresentWindowMessage), "",
                Bind(this, [this](int) { m_EffectStep = eEffectStep::StartReload; }));
        }
        m_EffectStep = eEffectStep::WaitWindow;
        break;
    // This step has no exit of its own; the callback of the notice window moves the sequence to
    // StartReload.
    case eEffectStep::WaitWindow: break;
    case eEffectStep::StartReload:
        // Reloaded while the menu is still played out, so the changed contents are in place before
        // StartOpenUI shows it.
        m_UI->Reload();
        m_EffectStep = eEffectStep::WaitReload;
        break;
    case eEffectStep::WaitReload:
        if (m_UI->IsFinishReload()) {
            m_EffectStep = eEffectStep::StartOpenUI;
        }
        break;
    case eEffectStep::StartOpenUI:
        StartOpenUI();
        m_EffectStep = eEffectStep::WaitOpenUI;
        break;
    case eEffectStep::WaitOpenUI:
        if (IsOpenedUI()) {
            m_EffectStep = eEffectStep::Finish;
        }
        break;
    case eEffectStep::Finish: return true;
    }
    return false;
}

// Follows the same path as the draw sequence without the effect, the result and the notice. It
// keeps its own step variable, and UpdateMain gives the draw sequence precedence if both flags are
// set.
bool ShopState_Chest::ExecChestReset() {
    switch (m_ChestResetStep) {
    case eChestResetStep::None: break;
    case eChestResetStep::StartCloseUI:
        StartCloseUI();
        m_ChestResetStep = eChestResetStep::WaitCloseUI;
        break;
    case eChestResetStep::WaitCloseUI:
        if (IsClosedUI()) {
            m_ChestResetStep = eChestResetStep::ChestReset;
        }
        break;
    case eChestResetStep::ChestReset:
        m_UI->Reload();
        m_ChestResetStep = eChestResetStep::WaitReload;
        break;
    case eChestResetStep::WaitReload:
        // The menu may play in only after the reload has finished, since opening earlier could
        // show the chest as it was before the reset.
        if (m_UI->IsFinishReload()) {
            m_ChestResetStep = eChestResetStep::StartOpenUI;
        }
        break;
    case eChestResetStep::StartOpenUI:
        StartOpenUI();
        m_ChestResetStep = eChestResetStep::WaitOpenUI;
        break;
    case eChestResetStep::WaitOpenUI:
        if (IsOpenedUI()) {
            m_ChestResetStep = eChestResetStep::Finish;
        }
        break;
    case eChestResetStep::Finish: return true;
    }
    return false;
}
