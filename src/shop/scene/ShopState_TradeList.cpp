/*
 * Shows one list of trades, carries out the trades and passes the player on to the chest, a quest
 * or the trade top. The list is requested if needed and filtered before the screen loads, so an
 * empty list turns back early. The click handlers fill in m_SceneData or the owner's next scene
 * and then call GoToMenuEnd. UpdateMain notices that the screen has closed, chooses the state and
 * pushes m_SceneData for whichever state opens next. A successful trade filters the list again,
 * and CloseConfirm decides whether to stay.
 */
#include "shop/scene/ShopState_TradeList.h"

#include "assets/sound/SoundIds.h"
#include "assets/sound/VoiceController.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "goals/mission/MissionManager.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "net/endpoints/ItemTradeEndpoints.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "shop/Chest.h"
#include "shop/ChestUtility.h"
#include "shop/ShopManager.h"
#include "shop/scene/ShopTradeListUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

namespace {

using eMainButton = ShopTradeTopUI::eMainButton;

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

// Builds the choice that is handed to the next state, as if this main button had been clicked
// there. It carries no parameters until the caller pushes some.
Ref<ShopMainBase::SelectData> Choosing(eMainButton button) {
    auto data = MakeRef<ShopMainBase::SelectData>();
    data->OnClickMainButton(button);
    return data;
}

} // namespace

int ShopState_TradeList::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
        // There is a response to wait for only when a request has just been sent. Otherwise the
        // check goes straight on to the list the shop manager holds.
        ChangeStep(RequestGetTradeListFirstStep() == eIsRequestState::JustSended ? eStep::Request_Wait
                                                                                 : eStep::CheckExistRecipe);
        break;
    case eStep::Request_Wait:
        if (IsWaitResponse(GetGetTradeListRequestState())) {
            break;
        }
        if (IsFirstStepFailed()) {
            ChangeStep(eStep::None);
            return LeaveAfterFailedFirstStep();
        }
        ChangeStep(eStep::CheckExistRecipe);
        break;
    case eStep::CheckExistRecipe: return UpdateCheckExistRecipe();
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

// The result depends on the owner's limit flag and on m_TradeGroupId, so the group must be set
// before this is called.
std::vector<Ref<TradeData>> ShopState_TradeList::FilterList() const {
    return GameSystem::Inst()->ShopMng()->GetTradeList(m_Owner.IsLimitList(), m_TradeGroupId);
}

// Takes over the pending choice and prepares the one to hand back. The last parameter is the trade
// group, and the first goes into m_SceneData for the way back. With parameters 3 and 12, the list
// is filtered by group 12 and 3 is handed back; with a single 7, it serves as both. Without
// parameters the group stays -1, and without a pending choice m_SceneData stays null.
int ShopState_TradeList::UpdateCheckExistRecipe() {
    m_SceneData = nullptr;
    m_TradeGroupId = -1;
    if (const Ref<ShopMainBase::SelectData> pending = ShopMainBase::PopNextSceneData()) {
        const int count = pending->HowManyParameters();
        if (count > 0) {
            m_TradeGroupId = pending->GetParameter(count - 1);
        }
        m_SceneData = Choosing(pending->GetClickedMainButton());
        if (count > 0) {
            m_SceneData->PushParameter(pending->GetParameter(0));
        }
    }
    m_TradeDataList = FilterList();
    if (m_TradeDataList.empty()) {
        // An event that has ended: back to the trade top before any screen loads.
        ShopMainBase::PushNextSceneData(Choosing(eMainButton::None));
        ChangeStep(eStep::None);
        return ShopMain::STATE_SHOP_TRADE_TOP;
    }
    ChangeStep(eStep::LoadStart);
    return STAY;
}

void ShopState_TradeList::UpdatePlayIn() {
    m_UI = UIUtility::GetMenuComponent<ShopTradeListUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return;
    }
    m_UI->Setup(m_TradeDataList);
    m_UI->OnClickExecuteTradeButton().Add(Bind(
        this, [this](int recipeID, int idx, int amount) { OnClickExecuteTradeButtonCallBack(recipeID, idx, amount); }));
    m_UI->OnClickChestButton().Add(Bind(this, &ShopState_TradeList::OnClickChestButtonCallBack));
    m_UI->OnClickQuestButton().Add(Bind(this, &ShopState_TradeList::OnClickQuestButtonCallBack));
    if (!Header()->IsOpen()) {
        Header()->Open();
    }
    Header()->SetBackButtonCallBack(Bind(this, &ShopState_TradeList::OnClickBackButton));
    VoiceController& voice = *GameSystem::Inst()->VoiceCtrl();
    if (m_Owner.IsLimitList()) {
        Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::LimitTrade);
        // The greeting for the limited list is used up here: the flag is cleared once the voice
        // has been requested.
        if (m_Owner.IsRequestVocie()) {
            voice.Request(eSoundCueSheetDB::Voice_Original_007, "voice_210", true);
            m_Owner.SetIsRequestVocie(false);
        }
    } else {
        Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::NormalTrade);
        if (m_Owner.IsRequestVocie()) {
            // The flag stays, so that the trade top greets again on the way back.
            voice.Request(eSoundCueSheetDB::Voice_Original_007, "voice_208", true);
        }
    }
    m_UI->PlayIn();
    if (const Handle<NPCCharaDisplayUI>& npc = m_Owner.NpcUI()) {
        // Read before PlayInNpc, which can change it, so that SetOffset is told whether the guide
        // was already on display.
        const bool wasDisplayed = npc->IsDisplay();
        npc->PlayInNpc(eNpc::Trade);
        npc->SetOffset(NPC_OFFSETX, 0.0f, !wasDisplayed);
    }
    m_EventType = -1;
    m_ChestID = -1;
    if (!m_TradeDataList.empty()) {
        // The first trade speaks for the whole list: its event type decides the quest button and
        // its group the chest button. Group -1 means no chest lookup. Without a chest m_ChestID
        // stays -1, and OnResponse_Trade then leaves the badge alone.
        const TradeData& first = *m_TradeDataList.front();
        m_EventType = first.m_EventType;
        const Ref<Chest::ChestData> chest =
            first.m_Group == -1 ? nullptr : GameSystem::Inst()->GetChest()->GetChestDataTradeGroupID(first.m_Group);
        m_UI->SetEnableChestButton(static_cast<bool>(chest));
        if (chest) {
            m_ChestID = chest->m_ID;
            m_UI->SetChestBadgeValue(ChestUtility::GetDrawableCount(*chest));
        }
    } else {
        m_UI->SetEnableChestButton(false);
    }
    m_UI->SetEnableQuestButton(QuestUtility::IsAvailableEventType(m_EventType));
    ChangeStep(eStep::Main);
}

void ShopState_TradeList::UpdateMain() {
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    if (Header()->IsSelectedShortCut()) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else {
        switch (m_UI->SelectButton()) {
        case ShopTradeListUI::eButton::Chest: m_NextState = ShopMain::STATE_SHOP_CHEST; break;
        case ShopTradeListUI::eButton::Quest: m_NextState = GameStateMain::COMMON_STATE_FINAL; break;
        default:
            // Back selects no button, so the trade top is the default. A state that is already
            // set, as CloseConfirm does, is kept.
            if (m_NextState == STAY) {
                m_NextState = ShopMain::STATE_SHOP_TRADE_TOP;
            }
            break;
        }
    }
    // Pushed on each way out, shortcuts included. It is the choice prepared in
    // UpdateCheckExistRecipe unless a handler has replaced it, and it may be null.
    ShopMainBase::PushNextSceneData(m_SceneData);
    m_SceneData = nullptr;
    BeginUnloadScreen(m_ChildSceneID);
    ChangeStep(eStep::UnloadChildSceneWait);
}

int ShopState_TradeList::UpdateUnloadWait() {
    if (!IsUnloadedScreen(m_ChildSceneID)) {
        return STAY;
    }
    ChangeStep(eStep::None);
    return m_NextState;
}

void ShopState_TradeList::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    m_UI->PlayOut();
}

void ShopState_TradeList::OnClickExecuteTradeButtonCallBack(int recipeID, int idx, int amount) {
    GameSystem::Inst()->ShopMng()->Request_Trade(recipeID, idx, amount,
                                                 Bind(this, &ShopState_TradeList::OnResponse_Trade));
}

void ShopState_TradeList::OnResponse_Trade(const Ref<CorvelwwwParam>& /*request*/,
                                           const Ref<ItemTradeResponseTypes::Trade>& record) {
    if (!record) {
        return;
    }
    // Set before the result is checked, so a trade the server refused also marks the list for a
    // reset.
    m_Owner.SetIsTradeListReset(true);
    const WWWTypes::ResultCode code = record->GetResult();
    if (code != WWWTypes::ResultCode::SUCCESS) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(code));
        return;
    }
    const auto game = GameSystem::Inst();
    // The trade may have used up a recipe, so the list is filtered again. The screen gets the new
    // list first; it is then moved into m_TradeDataList, where CloseConfirm checks whether it is
    // empty.
    std::vector<Ref<TradeData>> list = FilterList();
    m_UI->Refresh(list);
    if (m_ChestID != -1) {
        if (const Ref<Chest::ChestData> chest = game->GetChest()->GetChestData(m_ChestID)) {
            m_UI->SetChestBadgeValue(ChestUtility::GetDrawableCount(*chest));
        }
    }
    m_TradeDataList = std::move(list);
    game->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_007, "voice_212", false);
    const Ref<TradeData>& trade = m_UI->GetCurentTradeData();
    // Characters, package items and trades with a label above 0 get the message about the present
    // box. A trade of another type with label 0, or no current trade, gets the plain result text.
    const bool toPresent = trade && (trade->m_DstType == ePresentType::Chara ||
                                     trade->m_DstType == ePresentType::PackageItem || trade->m_LabelID > 0);
    game->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::ShopTradeTitle,
                               toPresent ? eText_MessageDB::ShopTradeResultToPresent : eText_MessageDB::ShopTradeResult,
                               Bind(this, &ShopState_TradeList::CloseConfirm));
    game->MissionMng()->RequestAdditionalGetAll();
}

// Runs when the result message is closed. While trades remain, the screen stays open and returns
// from its confirm view, and the badge refresh time is zeroed first if the goods went to the
// presents.
void ShopState_TradeList::CloseConfirm(int /*button*/) {
    if (!m_TradeDataList.empty()) {
        if (m_UI->isSendToPresentAfterTrade()) {
            GameSystem::Inst()->GlobalParam()->SetRefreshBadgeTimeSec(0);
        }
        m_UI->OnBackConfirmCallBack(false);
        return;
    }
    // The last trade of the list was used up: the trade top opens at its main buttons.
    m_NextState = ShopMain::STATE_SHOP_TRADE_TOP;
    // Replaces the choice prepared on entry, so the trade top is not sent back to the group that
    // has just run out.
    m_SceneData = Choosing(eMainButton::None);
    GoToMenuEnd();
}

void ShopState_TradeList::OnClickChestButtonCallBack() {
    // Replaces the way-back data with the chest's ID before closing, because UpdateMain pushes
    // m_SceneData as soon as the screen has gone out.
    m_SceneData = MakeRef<ShopTradeTopUI::TransitChestData>(m_ChestID);
    GoToMenuEnd();
}

void ShopState_TradeList::OnClickQuestButtonCallBack() {
    // UpdateMain returns COMMON_STATE_FINAL for the quest button, so the scene to open must
    // already be on the owner. It is worked out from the event type of the first trade.
    m_Owner.SetNextTransitSceneID(GameStateUtility::SetupQuestTransitFromEventType(
        GameSystem::Inst()->QuestMng()->GetSelectQuest(), m_EventType));
    GoToMenuEnd();
}
