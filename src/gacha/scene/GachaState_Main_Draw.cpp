// The draws of the gacha scene's main state: checking, confirming, sending and hearing the answers.
#include "gacha/scene/GachaState_Main.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "gacha/Gacha.h"
#include "gacha/GachaUtility.h"
#include "gacha/select/GachaSelectUI.h"
#include "gacha/selection/GachaSelectionUI.h"
#include "growth/EditUtility.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "shop/store/gem/GemShopPlayer.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

using GachaDefine::eCheckPlay;
using GachaDefine::ePlayType;
using GachaDefine::eReturnGachaBox;
using GachaDefine::eReturnGachaPlay;

namespace {

// Fetched from the game system on each call instead of being kept, as is the gacha object below.
const Handle<CommonMessageWindow>& MessageWindow() {
    return GameSystem::Inst()->CmnMsgWindow();
}

Gacha& TheGacha() {
    return *GameSystem::Inst()->GetGacha();
}

} // namespace

// Every m_Work field a draw needs is filled here before a window opens, because the window hands
// back only an answer and OnConfirmGachaPlay sends whatever these fields hold by then. Resetting
// them first keeps a free flag, step or rate ticket of an earlier press out of this draw.
void GachaState_Main::OnClickDecideButtonCallBack(int gachaID, ePlayType playType) {
    m_IsSuccessGachaPlay = false;
    m_WorkGachaID = gachaID;
    m_WorkGachaPlayType = playType;
    m_WorkIsStepup = false;
    m_WorkIsFree = false;
    m_WorkUseGachaRateTicket = false;
    m_WorkStepupNum = 0;
    const Ref<GachaData> data = TheGacha().GetGachaData(gachaID);
    if (data) {
        m_WorkIsStepup = data->IsStepup();
        // Only the ten-draw carries the step number. On a step-up lottery standing at step 3,
        // Gem10 sends 3, while a single draw still sends the step-up flag but with step 0.
        if (m_WorkIsStepup && playType == ePlayType::Gem10) {
            m_WorkStepupNum = data->m_StepCurrent;
        }
        // Has to be known before OpenCheckMessage, which passes it on to the wallet check.
        m_WorkIsFree = data->CheckFreeDraw(playType);
    }
    m_IsSelectionStart = false;
    m_UI->ReleaseDrag();
    m_UI->AdjustGachaBanner(gachaID);
    // An unknown lottery also takes this branch; OpenCheckMessage then finds no data and returns
    // without opening a window, so the press has no further effect.
    if (!data || data->m_Type != eGachaType::Selection) {
        OpenCheckMessage(false);
        return;
    }
    // A selection lottery is only checked against the wallet here. Its confirmation waits until a
    // character has been picked, in OnClickSelectionDecideButtonCallBack.
    if (!OpenCheckMessage(true)) {
        return;
    }
    // Reached only when the check passed; on a shortage the flag stays false and both screens stay
    // where they are.
    m_IsSelectionStart = true;
    GameSystem::Inst()->GetGlobalUI()->CloseSceneInfo();
    m_UI->SetKeepResource(true);
    m_UI->PlayOut();
    m_NpcUI->PlayOut();
}

// True means that nothing stands in the way, not that the player has agreed. Without `selection` a
// confirmation is then already open and its answer goes to OnConfirmGachaPlay; with it no window
// was opened and the caller carries on itself.
bool GachaState_Main::OpenCheckMessage(bool selection) {
    const Ref<GachaData> data = TheGacha().GetGachaData(m_WorkGachaID);
    if (!data) {
        return false;
    }
    CommonMessageWindow::eType windowType{};
    std::string title;
    std::string message;
    switch (GachaUtility::CheckPlay(*data, m_WorkGachaPlayType, m_WorkIsFree, windowType, title, message)) {
    case eCheckPlay::ItemIsShort:
        // Each path that opens a window raises this flag first, and the window's answer handler
        // lowers it. A handler that forgot to would leave ExistCommonWindow true, and the select
        // screen would go on refusing drags.
        m_ExistCommonWindow = true;
        MessageWindow()->Open(windowType, title, message, "", Bind(this, [this](int) { m_ExistCommonWindow = false; }));
        return false;
    case eCheckPlay::GemIsShort:
        m_ExistCommonWindow = true;
        MessageWindow()->Open(windowType, title, message, "", Bind(this, &GachaState_Main::OnGemIsShortAnswer));
        return false;
    case eCheckPlay::Ok: break;
    }
    // The title and message from the check are dropped here, since the selection path words its
    // own confirmation.
    if (selection) {
        return true;
    }
    m_ExistCommonWindow = true;
    // The rate ticket window takes the place of the yes/no window, not a turn before it: both
    // report to OnConfirmGachaPlay.
    if (GachaUtility::CanOfferRateTicket(*data, m_WorkGachaPlayType)) {
        OpenRateTicketWindow(title, message);
        return true;
    }
    MessageWindow()->Open(CommonMessageWindow::eType::YES_NO, title, message, "",
                          Bind(this, &GachaState_Main::OnConfirmGachaPlay));
    return true;
}

void GachaState_Main::OnGemIsShortAnswer(int answer) {
    // Lowered before the answer is looked at, so that declining releases the select screen too.
    m_ExistCommonWindow = false;
    if (answer != CommonMessageWindow::ANSWER_YES) {
        return;
    }
    GemShopPlayer::Inst()->Open(0, Bind(this, [this] {
                                    // The select screen may be gone by the time the shop calls
                                    // back, so the handle is tested first.
                                    if (m_UI) {
                                        m_UI->Refresh();
                                    }
                                }));
}

void GachaState_Main::OpenRateTicketWindow(const std::string& title, const std::string& message) {
    // Dereferenced without a test: the one caller, OpenCheckMessage, has just found the data under
    // the same ID.
    const GachaData& data = *TheGacha().GetGachaData(m_WorkGachaID);
    const int ticketID = data.GachaRateTicketID();
    const std::string& name = ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), ticketID).m_Name;
    m_UI->OpenGachaRateTicketWindow(title, message, name, UserDataManager::Current().GetItemNum(ticketID),
                                    GachaUtility::GetDrawNum(data, m_WorkGachaPlayType), data.m_HighRarity,
                                    Bind(this, &GachaState_Main::OnConfirmGachaPlay),
                                    Bind(this, &GachaState_Main::SetUseGachaRateTicket));
}

// Normal and selection draws both end here, and nothing is sent unless the answer is yes. The
// lottery, play type and step come from the m_Work fields, so they must not change while a
// confirmation is open.
void GachaState_Main::OnConfirmGachaPlay(int answer) {
    m_ExistCommonWindow = false;
    if (answer != CommonMessageWindow::ANSWER_YES) {
        return;
    }
    TheGacha().Request_GachaPlay(m_WorkGachaID, m_WorkGachaPlayType, m_WorkGachaSelectionCharaID, m_WorkIsStepup,
                                 m_WorkStepupNum, m_WorkIsFree, m_WorkUseGachaRateTicket,
                                 Bind(this, &GachaState_Main::OnResponse_GachaPlay));
}

void GachaState_Main::OnClickSelectionDecideButtonCallBack() {
    // The wallet is checked again, as this is a separate press from the one that led to the
    // selection screen. Passing true holds back the general confirmation in favour of the one
    // below, which names the character.
    if (!OpenCheckMessage(true)) {
        return;
    }
    m_IsSuccessGachaPlay = false;
    // The request uses this copy, so the character sent is the one named in the window even if the
    // current selection changes afterwards.
    m_WorkGachaSelectionCharaID = m_SelectionCurrentCharacterID;
    const DatabaseManager& db = DatabaseManager::Current();
    const std::string& name = CharacterListDB_Ext::GetParam(db.CharaListDB(), m_WorkGachaSelectionCharaID).m_Name;
    // Ownership changes only the wording; both texts take the name and lead to the same answer
    // handler.
    const eText_MessageDB text = EditUtility::IsHaveCharaOrEvolutionChara(m_WorkGachaSelectionCharaID)
                                     ? eText_MessageDB::GachaPlaySelectionConvert
                                     : eText_MessageDB::GachaPlaySelectionConfirm;
    m_ExistCommonWindow = true;
    MessageWindow()->Open(CommonMessageWindow::eType::YES_NO,
                          db.GetTextMessage(eText_MessageDB::GachaPlaySelectionConfirmTitle),
                          db.GetTextMessage(text, name), "", Bind(this, &GachaState_Main::OnConfirmGachaPlay));
}

void GachaState_Main::OnResponse_GachaPlay(eReturnGachaPlay result, const std::string& message) {
    if (result == eReturnGachaPlay::NotFreeDraw || result == eReturnGachaPlay::PossibleFreeDraw) {
        // Set before the message opens, because closing that message already starts the way out.
        m_IsUpdateFreeGacha = true;
        ShowErrorAndLeave(message);
        return;
    }
    OnResponse_PointToCharacter(result, message);
}

void GachaState_Main::ShowErrorAndLeave(const std::string& message) {
    APIUtility::ShowErrorWindowOk(message, Bind(this, &GachaState_Main::GoToMenuEnd));
}

void GachaState_Main::OnClickDecideGachaBoxButtonCallBack(int gachaID) {
    TheGacha().Request_GachaBox(gachaID, Bind(this, &GachaState_Main::OnResponse_GachaBox), true);
}

void GachaState_Main::OnResponse_GachaBox(eReturnGachaBox result, const std::string& message) {
    // Done for every result, before the switch, so that a failed request does not leave the
    // reservation standing. The screen may have gone while the request was under way.
    if (m_UI) {
        m_UI->SetReserveCancelDrag(false);
    }
    switch (result) {
    case eReturnGachaBox::Success:
        if (m_UI) {
            m_UI->OpenGachaBox();
        }
        break;
    case eReturnGachaBox::GachaOutOfPeriod:
        m_IsOutOfPeriod = true;
        ShowErrorAndLeave(message);
        break;
    // Other failures only show their message: the player stays on the select screen.
    default: APIUtility::ShowErrorWindowOk(message); break;
    }
}

// The exchange is sent straight away, without OpenCheckMessage or a confirmation from this state.
// Clearing m_IsSelectionStart keeps an earlier selection press from colouring how this one ends.
void GachaState_Main::OnClickDecidePointGachaCallBack(int gachaID, int charaID) {
    m_IsSuccessGachaPlay = false;
    m_IsSelectionStart = false;
    TheGacha().Request_DrawPointToCharacter(gachaID, charaID,
                                            Bind(this, &GachaState_Main::OnResponse_PointToCharacter));
}

// A draw's answers are an exchange's, and two more.
void GachaState_Main::OnResponse_PointToCharacter(eReturnGachaPlay result, const std::string& message) {
    switch (result) {
    case eReturnGachaPlay::Success:
        // Set ahead of GoToMenuEnd so that the outcome is already recorded when the screens start
        // to leave.
        m_IsSuccessGachaPlay = true;
        GoToMenuEnd();
        break;
    case eReturnGachaPlay::GachaOutOfPeriod:
        m_IsOutOfPeriod = true;
        ShowErrorAndLeave(message);
        break;
    default: APIUtility::ShowErrorWindowOk(message); break;
    }
}

void GachaState_Main::OnClickPointToItemCloseCallBack() {
    // The IDs are copied out in list order; an empty list still makes the request.
    std::vector<int> ids;
    for (const Gacha::FinishedGacha& finished : TheGacha().GetFinishedGachaList()) {
        ids.push_back(finished.m_GachaId);
    }
    TheGacha().Request_DrawPointToItem(ids, Bind(this, [](WWWTypes::ResultCode code) {
                                           if (code != WWWTypes::ResultCode::SUCCESS) {
                                               APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(code));
                                           }
                                           // Runs after a failure as well as a success, so the
                                           // finished lotteries are dropped from the list once any
                                           // answer has come.
                                           TheGacha().ClearFinishedGacha();
                                       }));
}
