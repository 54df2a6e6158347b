/*
 * Stands between a finished request and the feature that made it. Func closes the busy indicator,
 * reads the answer into its record, applies the clock and the achievement count that came with it,
 * and lets Settle show a window for codes that concern the whole game. Only then does the caller's
 * dialog type decide between handing the response over and showing a window. Func also raises a
 * flag that the per-frame step reads, to close an indicator opened after the answer.
 */
#include "net/ResponseCommon.h"

#include "data/player/UserDataManager.h"
#include "data/save/AccessSaveData.h"
#include "net/APIUtility.h"
#include "net/NetworkQueueManager.h"
#include "platform/scene/FrameAccount.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/ConnectingUI.h"

namespace {

using APIUtility::ERROR_TITLE;
using APIUtility::ShowErrorWindowTitle;
using WWWTypes::ResultCode;

// Not zero, because zero is a real count and has to reach the player's data.
constexpr int ACHIEVEMENTS_UNCHANGED = -1;
constexpr bool WITH_RETURN_LINE = true;
constexpr bool WITHOUT_RETURN_LINE = false;

bool s_WasAnsweredThisFrame = false;

void CloseIndicator() {
    if (const auto game = GameSystem::Inst(); game && game->ConnectingIcon()) {
        game->ConnectingIcon()->Close();
    }
}

void ApplyHeader(const CommonResponse& response) {
    const auto game = GameSystem::Inst();
    if (!game) {
        return;
    }
    // An answer without a time would set the clock to the year 1: the clock keeps running instead.
    if (response.serverTime != DateTime::Min()) {
        game->SetServerTime(response.serverTime);
    }
    // A refused answer still sets the clock above, but its achievement count is ignored.
    if (response.IsSuccess() && response.newAchievementCount != ACHIEVEMENTS_UNCHANGED && game->UserDataMng()) {
        game->UserDataMng()->SetNoticeAchievementCount(response.newAchievementCount);
    }
}

// Looks through the message window's list, so that several answers with the same code open one
// window. This works only for windows opened with their code.
bool IsAnnounced(ResultCode code) {
    return std::ranges::any_of(
        GameSystem::Inst()->CmnMsgWindow()->WindowList(),
        [code](const CommonMessageWindow::Param& queued) { return queued.m_ResultCode == code; });
}

void AnnounceMaintenance(const Ref<CorvelwwwParam>& param, const std::string& text, bool isServed) {
    if (!IsAnnounced(ResultCode::MAINTENANCE)) {
        GameSystem::Inst()->CmnMsgWindow()->ChangeOKButtonText("アプリを終了");
        ShowErrorWindowTitle(param, "メンテナンス中", text, WITHOUT_RETURN_LINE, ResultCode::MAINTENANCE, isServed);
    }
}

// Reset comes before Save, so that the emptied credentials are what is stored.
void ForgetAccount() {
    AccessSaveData* credentials = AccessSaveData::Inst();
    if (credentials) {
        credentials->Reset();
        credentials->Save();
    }
}

/// Shows the window of a code that concerns the whole game. False for a code that is the caller's business.
bool Settle(const Ref<CorvelwwwParam>& param, const CommonResponse& response) {
    using enum ResultCode;
    const std::string text = ResultExtension::ToMessageString(response.resultCode);
    switch (response.resultCode) {
    case OUTDATED:
        APIUtility::ShowErrorWindowOk_NoClose("アプリの更新", text, Unowned(&APIUtility::OpenStore));
        return true;
    // The server's own message wins over the table's text: "a<br>b" is shown on two lines, and the
    // last argument tells that the text was served.
    case MAINTENANCE:
        // The server marks its line breaks as it does on the web.
        AnnounceMaintenance(param, response.message.empty() ? text : Strings::Replace(response.message, "<br>", "\n"),
                            !response.message.empty());
        return true;
    case OUTDATED_AB_VERSION:
        if (!IsAnnounced(OUTDATED_AB_VERSION)) {
            ShowErrorWindowTitle(param, "データの更新", text, WITH_RETURN_LINE, OUTDATED_AB_VERSION);
        }
        return true;
    case DB_ERROR: APIUtility::ShowErrorWindowRetry(param, text); return true;
    case ALREADY_PROCESSED: ShowErrorWindowTitle(param, ERROR_TITLE, text, WITHOUT_RETURN_LINE); return true;
    case PLAYER_SUSPENDED: ShowErrorWindowTitle(param, "確認", text); return true;
    case PLAYER_DELETED: ForgetAccount(); [[fallthrough]];
    case ERROR:
    case ACCESS_LIMITATION:
    case UNAVAILABLE:
    case INVALID_REQUEST_HASH:
    case INVALID_PARAMETERS:
    case INSUFFICIENT_PARAMETERS:
    case INVALID_JSON_SCHEMA:
    case PLAYER_SESSION_EXPIRED:
    case PLAYER_STOPPED:
    case UNKNOWN_ERROR: ShowErrorWindowTitle(param, text); return true;
    // SUCCESS ends here too, as does a code such as GOLD_IS_SHORT; Func decides what becomes of
    // them.
    default: return false;
    }
}

} // namespace

// A feature that opens the indicator after queuing does so when the request has already ended. Left open, its blocker
// would cover the error window's button.
EVERY_FRAME_AS(Layout, "busy indicator") {
    // The exchange lowers the flag even while other requests are queued. The indicator then stays,
    // and the next answer raises the flag again.
    if (std::exchange(s_WasAnsweredThisFrame, false) && NetworkQueueManager::IsIdle()) {
        CloseIndicator();
    }
}

ON_RUN_RESET {
    s_WasAnsweredThisFrame = false;
}

Ref<CommonResponse> ResponseCommon::Func(const TypeInfo& type, const Ref<CorvelwwwParam>& wwwParam,
                                         DialogType dialogType, const ResultCodes& acceptableResultCodes) {
    if (!wwwParam->IsDone()) {
        return {};
    }
    CloseIndicator();
    s_WasAnsweredThisFrame = true;
    if (wwwParam->IsSystemError()) {
        APIUtility::ShowErrorWindowRetry(wwwParam);
        return {};
    }
    const Ref<CommonResponse> response = Deserialize(type, *wwwParam);
    if (!response) {
        ShowErrorWindowTitle(wwwParam, APIUtility::GENERAL_ERROR);
        return {};
    }
    // Ahead of Settle, so that an answer which ends in a window, such as maintenance, can still
    // set the clock.
    ApplyHeader(*response);
    if (Settle(wwwParam, *response)) {
        return {};
    }
    const ResultCode code = response->resultCode;
    // With Retry and no accepted codes, GOLD_IS_SHORT opens a retry window. Once listed, or with
    // None, it is returned as a response, so the caller must check the code itself.
    if (response->IsSuccess() || dialogType == DialogType::None || Contains(acceptableResultCodes, code)) {
        return response;
    }
    ShowDialog(wwwParam, ResultExtension::ToMessageString(code), dialogType);
    return {};
}

void ResponseCommon::ShowDialog(const Ref<CorvelwwwParam>& wwwParam, const std::string& errMsg, DialogType dialogType) {
    switch (dialogType) {
    case DialogType::None: break;
    case DialogType::Ok: APIUtility::ShowErrorWindowOk(errMsg); break;
    case DialogType::Retry: APIUtility::ShowErrorWindowRetry(wwwParam, errMsg); break;
    case DialogType::Title: ShowErrorWindowTitle(wwwParam, errMsg); break;
    }
}
