/*
 * Runs the trade menu from the request for the trade list to the unloading of its scene.
 * OnStateUpdate moves through the steps in order and returns STAY until there is a state to go to.
 * The buttons and the back button only start the closing animation; UpdateMain sees its end, reads
 * the choice from the screen and pushes it as scene data for the top state. The same scene data,
 * popped in UpdatePlayIn, can open the menu directly on the limited groups.
 */
#include "shop/scene/ShopState_TradeTop.h"

#include "assets/sound/SoundIds.h"
#include "assets/sound/VoiceController.h"
#include "shop/ShopManager.h"
#include "shop/scene/ShopTradeTopUI.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

namespace {

using eMainButton = ShopTradeTopUI::eMainButton;

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

int ShopState_TradeTop::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
        // Only a request sent just now has an answer to wait for; with any other result loading
        // starts at once.
        ChangeStep(RequestGetTradeListFirstStep() == eIsRequestState::JustSended ? eStep::Request_Wait
                                                                                 : eStep::LoadStart);
        break;
    case eStep::Request_Wait:
        if (IsWaitResponse(GetGetTradeListRequestState())) {
            break;
        }
        if (IsFirstStepFailed()) {
            // The step is cleared before leaving, so that a further update of this state does
            // nothing.
            ChangeStep(eStep::None);
            return LeaveAfterFailedFirstStep();
        }
        ChangeStep(eStep::LoadStart);
        break;
    case eStep::LoadStart:
        BeginLoadScreen(m_ChildSceneID);
        ChangeStep(eStep::LoadWait);
        break;
    case eStep::LoadWait:
        if (EndLoadScreen(m_ChildSceneID)) {
            ChangeStep(eStep::PlayIn);
        }
        break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildSceneWait: return UpdateUnloadWait();
    }
    return STAY;
}

void ShopState_TradeTop::UpdatePlayIn() {
    m_UI = UIUtility::GetMenuComponent<ShopTradeTopUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    // The step stays PlayIn, so the lookup is tried again on the next update.
    if (!m_UI) {
        return;
    }
    const bool existLimitTrade = !GameSystem::Inst()->ShopMng()->GetTradeList(true).empty();
    m_SceneData = nullptr;
    const Ref<ShopMainBase::SelectData> pending = ShopMainBase::PopNextSceneData();
    // Only a pending Limit choice is taken up, as a fresh object with just that button set. With
    // any other choice, or none, m_SceneData stays null.
    if (pending && pending->GetClickedMainButton() == eMainButton::Limit) {
        m_SceneData = MakeRef<ShopMainBase::SelectData>();
        m_SceneData->OnClickMainButton(eMainButton::Limit);
    }
    m_UI->Setup(existLimitTrade, m_SceneData);
    m_UI->OnClickMainButton().Add(Bind(this, &ShopState_TradeTop::OnClickButtonCallBack));
    if (!Header()->IsOpen()) {
        Header()->Open();
    }
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_TradeTop::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::ShopTrade);
    m_UI->PlayIn();
    const Handle<NPCCharaDisplayUI>& npc = m_Owner.NpcUI();
    if (npc) {
        if (m_Owner.IsRequestVocie()) {
            npc->PlayInVoice(eSoundVoiceControllListDB::Nabu_in);
            m_Owner.SetIsRequestVocie(false);
        }
        // Read before PlayInNpc, which may change it. The last argument of SetOffset is true only
        // when the character was not on display before.
        const bool wasDisplayed = npc->IsDisplay();
        npc->PlayInNpc(eNpc::Trade);
        npc->SetOffset(0.0f, 0.0f, !wasDisplayed);
    }
    ChangeStep(eStep::Main);
}

void ShopState_TradeTop::UpdateMain() {
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    // A shortcut wins over a choice made in the menu, and then no scene data is pushed.
    if (Header()->IsSelectedShortCut()) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else {
        const Ref<ShopMainBase::SelectData> selection = m_UI->GetTradeTopUISelectData();
        if (selection && (selection->GetClickedMainButton() == eMainButton::Trade ||
                          selection->GetClickedMainButton() == eMainButton::Limit)) {
            // Asks for an entry voice from the next screen that reads this flag; the sale and a
            // plain return do not ask for one.
            m_Owner.SetIsRequestVocie(true);
        }
        // The top state turns into the screen of the choice; with none it shows the top menu.
        m_NextState = ShopMain::STATE_SHOP_TOP;
        ShopMainBase::PushNextSceneData(selection);
    }
    m_SceneData = nullptr;
    BeginUnloadScreen(m_ChildSceneID);
    ChangeStep(eStep::UnloadChildSceneWait);
}

int ShopState_TradeTop::UpdateUnloadWait() {
    if (!IsUnloadedScreen(m_ChildSceneID)) {
        return STAY;
    }
    // The next state is returned once, with the step already back at None.
    ChangeStep(eStep::None);
    return m_NextState;
}

// The cases are tried from the narrowest outwards: from the limited groups to the main buttons, a
// shortcut to this same screen, then really leaving. A shortcut skips the first case, since it is
// to leave the whole menu and not one level of it.
void ShopState_TradeTop::OnClickBackButton(bool isCallFromShortCut) {
    if (!m_UI) {
        return;
    }
    if (!isCallFromShortCut && m_UI->SelectButton() == eMainButton::Limit) {
        // From the groups back to the main buttons.
        m_UI->OnClickBackButton();
        return;
    }
    if (isCallFromShortCut && Header()->SelectedShortCutButton() == GlobalUI::eShortCutButton::ShopTrade) {
        // Already here.
        Header()->ResetSelectedShortCut();
        return;
    }
    GameSystem::Inst()->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_007, "voice_213", true);
    if (m_Owner.NpcUI()) {
        m_Owner.NpcUI()->PlayOut();
    }
    GoToMenuEnd();
}

// Shared by the back button and the main buttons. The voice and the character's exit belong to the
// back button alone, so after a choice the character stays on display.
void ShopState_TradeTop::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    m_UI->PlayOut();
}
