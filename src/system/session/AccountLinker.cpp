/*
 * Runs a step machine, advanced by Update, that waits for the device's account to come online and
 * then sends one request, a link or a move. Begin sets the result back to Access and enables the
 * component; the entry step makes the account controller ready and leads to LinkSet or
 * LinkMoveCom, where WaitForSignIn polls it. ComCheck idles until a response handler reaches
 * Finish, which sets the result that callers poll. End turns to Non in the next update, and Non
 * switches the component off.
 */
#include "system/session/AccountLinker.h"

#include "data/binary/CRC32.h"
#include "data/player/UserDataManager.h"
#include "data/save/AccessSaveData.h"
#include "engine/core/CGlobalInstance.h"
#include "engine/core/account/IAcountController.h"
#include "net/APIUtility.h"
#include "net/Platform.h"
#include "net/endpoints/AccountEndpoints.h"
#include "system/session/SaveNotices.h"

FIELDS(AccountLinker);

void AccountLinker::CheckCreate() {
    CGlobalInstance::CreateInstance();
    ms_Inst = CGlobalInstance::EntryClass<AccountLinker>();
}

void AccountLinker::SetAutoDestroy() {
    // Replaces whatever step is under way. The component must be enabled as well, since Non may
    // have switched it off and the destruction happens in Update.
    ms_Inst->m_Step = eStep::AutoDestory;
    ms_Inst->SetEnabled(true);
}

std::string AccountLinker::CreateUserAccountID() {
    // The link and the move both send this string, so a change of its format would part players
    // from the links they have already made.
    return fmt::format("{}_{}", CRC32::Calc(IAcountController::GetUserName()), IAcountController::GetUserID());
}

void AccountLinker::Begin(eStep step) {
    m_ActiveResult = eResult::Access;
    m_Step = step;
    SetEnabled(true);
}

void AccountLinker::Update() {
    switch (m_Step) {
    case eStep::Non: SetEnabled(false); break;
    case eStep::CheckLogIn:
    case eStep::MovePlayerLogIn:
        if (!IAcountController::IsSetup()) {
            IAcountController::Create();
        }
        IAcountController::ResetCallback();
        // The entry step is the only record of which job was started, so it has to choose the
        // waiting step: CheckLogIn gives LinkSet, MovePlayerLogIn gives LinkMoveCom.
        m_Step = m_Step == eStep::CheckLogIn ? eStep::LinkSet : eStep::LinkMoveCom;
        break;
    case eStep::LinkSet:
    case eStep::LinkMoveCom: WaitForSignIn(); break;
    case eStep::ComCheck: break;
    case eStep::End: m_Step = eStep::Non; break;
    case eStep::AutoDestory: DestroyComponent(); break;
    }
}

void AccountLinker::WaitForSignIn() {
    const IAcountController::eState state = IAcountController::GetState();
    if (state == IAcountController::eState::SignOut) {
        m_ActiveResult = eResult::LogInError;
        m_Step = eStep::End;
    } else if (state == IAcountController::eState::Online) {
        // The step becomes ComCheck before anything is sent, so the next update cannot send the
        // request again; the step it replaces tells a link from a move.
        std::exchange(m_Step, eStep::ComCheck) == eStep::LinkSet ? RequestLink() : RequestMove();
    }
}

void AccountLinker::RequestLink() {
    UserDataManager& player = UserDataManager::Current();
    APIUtility::RequestWithIndicator(
        PlayerRequest::Set({.name = player.GetUserData()->Name(),
                            .comment = player.GetUserData()->Comment(),
                            .linkId = CreateUserAccountID(),
                            .managedFavoriteCharacterIds = player.UserFavoriteData()->GetManageedCharacterIDs()},
                           Bind(this, &AccountLinker::OnResponse_Link)));
}

void AccountLinker::OnResponse_Link(const Ref<CorvelwwwParam>& request) {
    if (const auto response = PlayerResponse::Set(request)) {
        Finish(*response);
    }
}

void AccountLinker::RequestMove() {
    // Kept in a member because the response handler must store this same ID together with the
    // token that the server returns for it.
    m_WorkUUID = APIUtility::GenerateUUID();
    APIUtility::RequestWithIndicator(
        PlayerRequest::Linkmoveset({.linkId = CreateUserAccountID(), .uuid = m_WorkUUID, .platform = Platform::Get()},
                                   Bind(this, &AccountLinker::OnResponse_Move)));
}

void AccountLinker::OnResponse_Move(const Ref<CorvelwwwParam>& request) {
    const auto response = PlayerResponse::Linkmoveset(request);
    if (!response) {
        return;
    }
    if (!response->IsSuccess()) {
        Finish(*response);
        return;
    }
    // Callers go on reading Access until KeepAccount calls back, so none of them sees Success
    // earlier. The lambda holds the response by value, as it may run after this handler has
    // returned.
    SaveNotices::KeepAccount(m_WorkUUID, response->accessToken, Bind(this, [this, response] { Finish(*response); }));
}

void AccountLinker::Finish(const CommonResponse& response) {
    if (!response.IsSuccess()) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response.GetResult()));
    }
    m_ActiveResult = response.IsSuccess() ? eResult::Success : eResult::ComError;
    m_Step = eStep::End;
}
