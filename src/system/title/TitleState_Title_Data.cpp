/*
 * Carries out the account reset, the account transfer, the cache clearing and the making of
 * offline data or resources. The first three, when they succeed, end in a message whose closing
 * sets m_IsRequestReturnTitle and sends the state down its usual way out, back to the title
 * instead of the menu. The two offline jobs share one login: each sets its own flag and enters the
 * Login step, and OnResponse_GetAll reads the flags to see which was asked for. EndCreating clears
 * them and returns to Title_Wait.
 */
#include "system/title/TitleState_Title.h"

#include "assets/OfflineResourceManager.h"
#include "assets/bundles/AssetbundleCache.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "assets/sound/MediaFileInstaller.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/save/LocalSaveData.h"
#include "data/save/OfflineSaveData.h"
#include "net/APIUtility.h"
#include "net/convert/Converters.h"
#include "net/endpoints/AccountEndpoints.h"
#include "platform/device/Files.h"
#include "system/GameSystem.h"
#include "system/session/LoginManager.h"
#include "system/title/TitleMain.h"
#include "system/title/TitleUI.h"
#include "ui/framework/CommonMessageWindow.h"

// What the title's buttons do to the account and to the data on the device.

namespace {

using MessageType = CommonMessageWindow::eType;

constexpr const char* MOVED_AWAY_TITLE = "引き継ぎが行われました。";
constexpr const char* CACHE_CLEAR_FAILED = "キャッシュの一部を削除できませんでした。";
constexpr const char* OFFLINE_DATA_FAILED = "オフラインデータを保存できませんでした。\n空き容量を確認してください。";

// For texts of the common table, which are looked up here; message table IDs go to the window as
// they are.
void Tell(MessageType type, eText_CommonDB title, eText_CommonDB text, Callback<int> onClosed = {}) {
    const GameSystem& game = *GameSystem::Inst();
    game.CmnMsgWindow()->Open(type, game.DbMng()->GetTextCommon(title), game.DbMng()->GetTextCommon(text), "",
                              std::move(onClosed));
}

} // namespace

void TitleState_Title::SubscribeToDataButtons() {
    TitleUI& ui = UI();
    ui.OnClickPlayerResetButton += Bind(this, &TitleState_Title::OnClickPlayerReset);
    ui.OnClickPlayerMoveButton += Bind(this, &TitleState_Title::OnClickPlayerMove);
    ui.OnSuccessPlayerMoveCallback += Bind(this, &TitleState_Title::OnSuccessPlayerMove);
    // The clearing spans several frames, so it runs as a routine on the owner and not as a step of
    // this state.
    ui.OnClickCacheClearButton += Bind(this, [this] { m_Owner.StartRoutine(ClearCache()); });
    ui.OnClickCreateOfflineDataButton += Bind(this, &TitleState_Title::OnClickCreateOfflineData);
    ui.OnClickCreateOfflineResourceButton += Bind(this, &TitleState_Title::OnClickCreateOfflineResource);
}

void TitleState_Title::OnDispose() {
    // Exists only if offline resources were asked for during this state.
    if (m_OfflineResourceManager) {
        m_OfflineResourceManager->Dispose();
    }
}

void TitleState_Title::OnClickPlayerReset() {
    GameSystem::Inst()->GetLoginManager()->Request_PlayerReset(Bind(this, &TitleState_Title::OnResponse_PlayerReset));
}

void TitleState_Title::OnResponse_PlayerReset(const Ref<CorvelwwwParam>& /*request*/,
                                              const Ref<CommonResponse>& response) {
    if (response && response->IsSuccess()) {
        ReportAndReturn(eText_MessageDB::PlayerResetTitle, eText_MessageDB::PlayerReset);
    } else if (response) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response->GetResult()));
        SetStep(eStep::Title_Wait);
    }
}

void TitleState_Title::OnClickPlayerMove(const std::string& code, const std::string& password) {
    GameSystem::Inst()->GetLoginManager()->Request_PlayerMoveSet(
        code, password, Bind(this, &TitleState_Title::OnResponse_PlayerMoveSet));
}

// An empty message means that the transfer succeeded.
void TitleState_Title::OnResponse_PlayerMoveSet(const std::string& errorMessage) {
    if (errorMessage.empty()) {
        OnSuccessPlayerMove();
        return;
    }
    APIUtility::ShowErrorWindowOk(GameSystem::Inst()->DbMng()->GetTextMessage(eText_MessageDB::PlayerMoveErrTitle),
                                  errorMessage);
    SetStep(eStep::Title_Wait);
}

// Reached from the response above and also from the UI's own success callback.
void TitleState_Title::OnSuccessPlayerMove() {
    ReportAndReturn(eText_MessageDB::PlayerMoveTitle, eText_MessageDB::PlayerMove);
    LocalSaveData::Inst()->playedGachaAdvertiseList().clear();
}

Routine TitleState_Title::ClearCache() {
    const Handle<CommonMessageWindow> message = GameSystem::Inst()->CmnMsgWindow();
    message->Open(MessageType::None, eText_MessageDB::PlayerCacheClearTitle, eText_MessageDB::PlayerCacheClearWait);
    // Lets the waiting message finish its animation before the deletion starts.
    while (message->IsPlayingAnim()) {
        co_await NextFrame();
    }
    co_await CorvelResourceManager::AssetbundleCleanCacheAsync();
    // Whether the bundles are gone is judged by their folder, not by the routine's end. The sounds
    // are cleaned in a statement of their own, so that they go even when some bundles remain;
    // joined by && the second call would be left out.
    const bool areBundlesGone = !Files::FolderExists(AssetbundleCache("").GetFilePath());
    const bool areSoundsGone = MediaFileInstaller::CleanCache();
    // Reset and saved whatever the outcome, since part of the cache may already be missing.
    LocalSaveData::Inst()->SetIsConfirmedDownloadCaution(false);
    LocalSaveData::Inst()->Save();

    // The result is told in the same window, so the waiting message has to make room first.
    message->Close();
    if (areBundlesGone && areSoundsGone) {
        ReportAndReturn(eText_MessageDB::PlayerCacheClearTitle, eText_MessageDB::PlayerCacheClear);
    } else {
        // Some of it may be gone, so the title starts afresh all the same.
        const DatabaseManager& db = *GameSystem::Inst()->DbMng();
        APIUtility::ShowErrorWindowOk(db.GetTextMessage(eText_MessageDB::PlayerCacheClearTitle), CACHE_CLEAR_FAILED,
                                      Bind(this, &TitleState_Title::OnClosedConfirm));
    }
}

void TitleState_Title::ReportAndReturn(eText_MessageDB title, eText_MessageDB text) {
    GameSystem::Inst()->CmnMsgWindow()->Open(MessageType::OK, title, text,
                                             Bind(this, [this](int) { OnClosedConfirm(); }));
}

void TitleState_Title::OnClosedConfirm() {
    // Leave reads this some updates later and then calls ReturnTitle instead of loading the menu.
    m_IsRequestReturnTitle = true;
    TransitNextSceneStart();
}

void TitleState_Title::OnClickCreateOfflineData() {
    if (APIUtility::IsNeedSignup()) {
        return;
    }
    Tell(MessageType::YES_NO, eText_CommonDB::Offline_CreateOfflineData_WindowTitle,
         eText_CommonDB::Offline_CreateOfflineData_WindowText, Bind(this, [this](int answer) {
             if (answer == CommonMessageWindow::ANSWER_YES) {
                 // The flag has to be set before the login is answered, because OnResponse_GetAll
                 // chooses its work by it. Any answer but yes changes neither flag nor step.
                 m_CreatingOfflineData = true;
                 SetStep(eStep::Login);
             }
         }));
}

void TitleState_Title::OnClickCreateOfflineResource() {
    if (APIUtility::IsNeedSignup()) {
        return;
    }
    Tell(MessageType::YES_NO, eText_CommonDB::Offline_ABCache_WindowTitle, eText_CommonDB::Offline_ABCache_WindowText,
         Bind(this, [this](int answer) {
             if (answer == CommonMessageWindow::ANSWER_YES) {
                 m_CreatingOfflineResource = true;
                 // Opened before there are counts to show; UpdateOfflineResource fills them in and
                 // EndCreating closes it.
                 UI().OpenCreatingOfflineRes({});
                 SetStep(eStep::Login);
             }
         }));
}

void TitleState_Title::Login() {
    // Set before the request, so that the next update does not send another and a callback that
    // runs at once has the last word on the step. Login_Wait has no work in OnStateUpdate: the
    // responses move things on.
    SetStep(eStep::Login_Wait);
    if (!GameSystem::Inst()->GetLoginManager()->Request_Login(m_AutoVoided,
                                                              Bind(this, &TitleState_Title::OnResponse_Login),
                                                              Bind(this, &TitleState_Title::OnResponse_GetAll))) {
        // A request that was not accepted ends the job here, which brings the player back to
        // Title_Wait.
        EndCreating();
    }
}

void TitleState_Title::OnResponse_Login(const Ref<CorvelwwwParam>& /*request*/,
                                        const Ref<PlayerResponseTypes::Login>& response) {
    // Success needs nothing here, as OnResponse_GetAll carries the job on.
    if (!response || response->IsSuccess()) {
        return;
    }
    switch (const WWWTypes::ResultCode result = response->GetResult()) {
    case WWWTypes::ResultCode::UUID_NOT_FOUND:
        APIUtility::ShowErrorWindowOk(MOVED_AWAY_TITLE, ResultExtension::ToMessageString(result));
        break;
    case WWWTypes::ResultCode::INVALID_AUTH_VOIDED:
        APIUtility::ShowErrorWindowOk(response->subject, response->message, {}, true);
        // The login is not repeated by itself: the player has to choose an offline job again, and
        // Login then passes this flag along.
        m_AutoVoided = true;
        break;
    default: APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(result));
    }
    EndCreating();
}

void TitleState_Title::OnResponse_GetAll(const Ref<CorvelwwwParam>& request,
                                         const Ref<PlayerResponseTypes::Getall>& response) {
    if (!response) {
        return;
    }
    if (!response->IsSuccess()) {
        APIUtility::ShowErrorWindowTitle(request, ResultExtension::ToMessageString(response->GetResult()));
        EndCreating();
    } else if (m_CreatingOfflineData) {
        CreateOfflineData(*response);
        EndCreating();
    } else if (m_CreatingOfflineResource) {
        if (!m_OfflineResourceManager) {
            m_OfflineResourceManager = MakeRef<OfflineResourceManager>();
        }
        // Unlike the offline data, which is finished within this call, the resources take many
        // updates. The flag therefore stays set, and UpdateOfflineResource calls EndCreating when
        // the work is done.
        m_OfflineResourceManager->LoadFirstScript();
        SetStep(eStep::LoadScript_Wait);
    }
}

void TitleState_Title::CreateOfflineData(const PlayerResponseTypes::Getall& account) {
    OfflineSaveData& save = *OfflineSaveData::Inst();
    APIUtility::wwwToUserData(account.player, save.GetUserData());
    APIUtility::wwwToUserData(account.managedCharacters, save.UserCharaDatas());
    APIUtility::wwwToUserData(account.managedNamedTypes, save.UserNamedDatas());
    // Without IDs in the answer, the save keeps those it has.
    if (account.advIds) {
        save.GetUserAdvData()->SetAdvIDs(account.advIds.Items());
    }
    constexpr auto TITLE = eText_CommonDB::Offline_CreateOfflineData_WindowTitle;
    // Either outcome only opens a message; the caller ends the job in both cases.
    if (save.Save()) {
        Tell(MessageType::OK, TITLE, eText_CommonDB::Offline_CreatedOfflineData_WindowText);
    } else {
        APIUtility::ShowErrorWindowOk(GameSystem::Inst()->DbMng()->GetTextCommon(TITLE), OFFLINE_DATA_FAILED);
    }
}

void TitleState_Title::UpdateOfflineResource() {
    // Both steps that lead here come after OnResponse_GetAll has made the manager, so it is not
    // tested again.
    OfflineResourceManager& loader = *m_OfflineResourceManager;
    // The script has to be ready before the download is driven; until UpdatePrepare gives true, no
    // progress is shown.
    if (m_Step == eStep::LoadScript_Wait) {
        if (loader.UpdatePrepare()) {
            SetStep(eStep::CreatingOfflineResource_Wait);
        }
        return;
    }
    // Shown before the update below, because finishing closes this window.
    UI().UpdateCreatingOfflineResState(loader.DownloadedNum(), loader.DownloadMax());
    if (loader.Update()) {
        // Ends the job first, so that the progress window is closed when the message opens.
        EndCreating();
        Tell(MessageType::OK, eText_CommonDB::Offline_ABCache_WindowTitle,
             eText_CommonDB::Offline_CreatedABCache_WindowText);
    }
}

/// Also after a failure: a flag left set would make a later login overwrite the offline save unasked.
void TitleState_Title::EndCreating() {
    m_CreatingOfflineData = false;
    // Clears the flag and tests its old value in one go: the progress window is closed only if the
    // resources were being made, not after a job for the offline data.
    if (std::exchange(m_CreatingOfflineResource, false)) {
        UI().CloseCreatingOfflineRes();
    }
    SetStep(eStep::Title_Wait);
}
