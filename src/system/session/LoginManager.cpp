/*
 * Sends the account requests of a session and turns their answers into local state: login,
 * sign-up, the transfer of an account out of or onto the device, and the reset. Each request
 * method stores the caller's callback and sends; its handler updates the state first and calls
 * back last, so the callback finds the new values in place. Sign-up and taking over an account
 * make a new ID in m_WorkUUID and hand it to SaveNotices::KeepAccount with the access token once
 * the server accepts. A login that succeeds starts the download of the player by itself.
 */
#include "system/session/LoginManager.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/save/AccessSaveData.h"
#include "data/save/LocalSaveData.h"
#include "net/APIUtility.h"
#include "net/NetworkQueueManager.h"
#include "net/Platform.h"
#include "net/endpoints/AccountEndpoints.h"
#include "system/GameSystem.h"
#include "system/NotificationController.h"
#include "system/TutorialManager.h"
#include "system/Version.h"
#include "system/session/SaveNotices.h"

namespace {

// Sent to the server with the sign-up and set on the device after it; one constant keeps the two
// in agreement.
constexpr eTutorialSeq STEP_AFTER_SIGNUP = eTutorialSeq::SignupComplete_NextIsPresentGet;

// The reset is saved at once, so that the old account does not come back from the save data at the
// next start.
void ForgetAccount() {
    AccessSaveData::Inst()->Reset();
    AccessSaveData::Inst()->Save();
}

// A suspended, stopped or deleted player gets a text written for transfers; any other code gets
// its general text, which may be empty, so the caller has to check.
std::string WhyMoveWasRefused(WWWTypes::ResultCode result) {
    const DatabaseManager& db = DatabaseManager::Current();
    switch (result) {
    case WWWTypes::ResultCode::PLAYER_SUSPENDED:
        return db.GetTextMessage(eText_MessageDB::PlayerMoveErrMessageSuspended);
    case WWWTypes::ResultCode::PLAYER_STOPPED: return db.GetTextMessage(eText_MessageDB::PlayerMoveErrMessageStopped);
    case WWWTypes::ResultCode::PLAYER_DELETED: return db.GetTextMessage(eText_MessageDB::PlayerMoveErrMessageDeleted);
    default: return ResultExtension::ToMessageString(result);
    }
}

} // namespace

// The stored account is left alone, so the player can log in again from the title. With the
// success count at zero, IsLoginBonusCall is true again, even if the bonus was already fetched
// today.
void LoginManager::ForceResetOnReturnTitle() {
    m_IsLogined = false;
    m_MoveCode.clear();
    m_MovePassward.clear();
    m_LoginBonusSuccessCount = 0;
    m_AcquiredSupportMRLPoint = 0;
    ClearLoginBonus();
}

bool LoginManager::Request_Login(bool authVoided, OnResponse<PlayerResponseTypes::Login> onLogin,
                                 OnResponse<PlayerResponseTypes::Getall> onGetAll) {
    const AccessSaveData& account = *AccessSaveData::Inst();
    // Checked before the callbacks are stored: when this returns false, neither of them will run
    // and those of an earlier login stay in place.
    if (account.UUID().empty() || account.AccessToken().empty()) {
        return false;
    }
    m_OnResponse_Login = std::move(onLogin);
    m_OnResponse_GetAll = std::move(onGetAll);
    APIUtility::RequestWithIndicator(PlayerRequest::Login({.uuid = account.UUID(),
                                                           .accessToken = account.AccessToken(),
                                                           .platform = Platform::Get(),
                                                           .appVersion = Version::CurrentVersion,
                                                           .authVoided = authVoided},
                                                          Bind(this, &LoginManager::OnResponse_Login)));
    return true;
}

void LoginManager::OnResponse_Login(const Ref<CorvelwwwParam>& request) {
    const auto response = PlayerResponse::Login(request);
    if (response && response->IsSuccess()) {
        m_IsLogined = true;
        // The session ID has to be in place before the download is requested, since that request
        // belongs to the new session.
        NetworkQueueManager::SetSessionId(response->sessionId);
        Request_GetAll();
    } else if (response && response->GetResult() == WWWTypes::ResultCode::UUID_NOT_FOUND) {
        // The server does not know this ID, so trying it again is pointless; once it is forgotten,
        // the player can sign up anew. Other failures keep the account for another try.
        ForgetAccount();
    }
    // Runs for a success, a refusal and an empty response alike. After a success the download has
    // already been requested, and its own callback reports how that ends.
    m_OnResponse_Login(request, response);
}

void LoginManager::Request_Signup(const std::string& userName, const std::string& /*preCode*/,
                                  OnResponse<PlayerResponseTypes::Signup> onResponse) {
    m_OnResponse_Signup = std::move(onResponse);
    // The new ID stays out of AccessSaveData until the server accepts it, so a failed sign-up
    // leaves the stored account as it was.
    m_WorkUUID = APIUtility::GenerateUUID();
    APIUtility::RequestWithIndicator(PlayerRequest::Signup(
        {.uuid = m_WorkUUID, .platform = Platform::Get(), .name = userName, .stepCode = ToInt(STEP_AFTER_SIGNUP)},
        Bind(this, &LoginManager::OnResponse_Signup)));
}

void LoginManager::OnResponse_Signup(const Ref<CorvelwwwParam>& request) {
    const auto response = PlayerResponse::Signup(request);
    if (!response || !response->IsSuccess()) {
        m_OnResponse_Signup(request, response);
        return;
    }
    // The server has made the account: the sign-up goes on only once the player knows whether the device holds it.
    SaveNotices::KeepAccount(m_WorkUUID, response->accessToken, Bind(this, [this, request, response] {
                                 // Set before the caller hears of the success, so that whatever it
                                 // starts next finds the tutorial at the step the server was told.
                                 GameSystem::Inst()->TutorialMng()->SetTutoarialSeq(STEP_AFTER_SIGNUP);
                                 m_OnResponse_Signup(request, response);
                             }));
}

void LoginManager::Request_PlayerMoveGet(const std::string& movePassward, Callback<bool> onResponse) {
    m_OnResponse_PlayerMoveGet = std::move(onResponse);
    m_MovePassward = movePassward;
    APIUtility::RequestWithIndicator(
        PlayerRequest::Moveget({.password = movePassward}, Bind(this, &LoginManager::OnResponse_PlayerMoveGet)));
}

void LoginManager::OnResponse_PlayerMoveGet(const Ref<CorvelwwwParam>& request) {
    const auto response = PlayerResponse::Moveget(request);
    // The caller is not told of a failure; it simply waits until a try succeeds. The code and the
    // deadline are stored before the callback, which can then read them through the getters.
    if (APIUtility::IsSuccessElseRetry(request, response)) {
        m_MoveCode = response->moveCode;
        m_MoveDeadLine = response->moveDeadline;
        m_OnResponse_PlayerMoveGet(false);
    }
}

void LoginManager::Request_PlayerMoveSet(const std::string& moveCode, const std::string& movePassward,
                                         Callback<const std::string&> onResponse) {
    m_OnResponse_PlayerMoveSet = std::move(onResponse);
    // Shares m_WorkUUID with the sign-up, so the two must not be under way at once: the later
    // would replace the ID that the earlier has still to store.
    m_WorkUUID = APIUtility::GenerateUUID();
    APIUtility::RequestWithIndicator(PlayerRequest::Moveset(
        {.moveCode = moveCode, .movePassword = movePassward, .uuid = m_WorkUUID, .platform = Platform::Get()},
        Bind(this, &LoginManager::OnResponse_PlayerMoveSet)));
}

void LoginManager::OnResponse_PlayerMoveSet(const Ref<CorvelwwwParam>& request) {
    const auto response = PlayerResponse::Moveset(request);
    // Without a response there is no result code to explain, so the callback does not run.
    if (!response) {
        return;
    }
    if (!response->IsSuccess()) {
        // The empty text means success, so a code without a text must not give it.
        const std::string reason = WhyMoveWasRefused(response->GetResult());
        m_OnResponse_PlayerMoveSet(reason.empty() ? APIUtility::GENERAL_ERROR : reason);
        return;
    }
    SaveNotices::KeepAccount(m_WorkUUID, response->accessToken, Bind(this, [this] {
                                 // Notifications still pending were scheduled before the transfer,
                                 // so they are dropped before the caller goes on with the new
                                 // account.
                                 GameSystem::Inst()->NotificationCtrl()->CancelAll();
                                 m_OnResponse_PlayerMoveSet("");
                             }));
}

void LoginManager::Request_PlayerReset(OnResponse<CommonResponse> onResponse) {
    m_OnResponse_PlayerReset = std::move(onResponse);
    const AccessSaveData& account = *AccessSaveData::Inst();
    APIUtility::RequestWithIndicator(
        PlayerRequest::Reset({.uuid = account.UUID(), .accessToken = account.AccessToken()},
                             Bind(this, &LoginManager::OnResponse_PlayerReset)));
}

void LoginManager::OnResponse_PlayerReset(const Ref<CorvelwwwParam>& request) {
    const auto response = PlayerResponse::Reset(request);
    // The device is wiped only after the server has confirmed the reset. A failure leaves the
    // account and the local save as they were, so the player can still log in; the caller is told
    // either way.
    if (response && response->IsSuccess()) {
        m_IsLogined = false;
        ForgetAccount();
        LocalSaveData::Inst()->ResetSave();
        GameSystem::Inst()->NotificationCtrl()->CancelAll();
    }
    m_OnResponse_PlayerReset(request, response);
}
