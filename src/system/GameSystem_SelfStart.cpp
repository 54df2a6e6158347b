/*
 * Runs the boot as a sequence of steps, at most one per frame. The steps before the login start a
 * stage or poll it and move on by counting up; from the login on, a step sends a request and waits
 * until the response handler names the next one. The path is login, quests, chapters, missions and
 * End, with a detour through sign-up when there is no account.
 */
#include "system/GameSystem.h"

#include "assets/sound/SoundManager.h"
#include "goals/mission/MissionManager.h"
#include "net/APIUtility.h"
#include "net/endpoints/AccountEndpoints.h"
#include "quest/model/QuestManager.h"
#include "system/GameGlobalParameter.h"
#include "system/session/LoginManager.h"

// When the first scene is not the title, the root object prepares itself and logs in. A request that gets no answer
// leaves it waiting behind the communication error.

void GameSystem::UpdatePrepare() {
    if (m_PrepareStep == ePrepareStep::Start) {
        // Start lasts a single update. A game that began at the title goes straight to End, since
        // the title calls the Prepare methods itself.
        m_PrepareStep = m_IsAwakeFromStartup ? ePrepareStep::End : ePrepareStep::PreLogin_NonStartup_VersionGet;
    } else if (m_PrepareStep != ePrepareStep::End && m_GlobalParameter->IsRequestedReturnTitle()) {
        // That error has been closed: the title takes over.
        m_PrepareStep = ePrepareStep::End;
    } else if (m_PrepareStep < ePrepareStep::AutoLogin) {
        UpdatePrepareBeforeLogin();
    } else {
        UpdatePrepareLogin();
    }
}

void GameSystem::UpdatePrepareBeforeLogin() {
    using enum ePrepareStep;
    // Steps that only start work leave this true and move on in the same frame. The waiting steps
    // overwrite it with the result of their check.
    bool isDone = true;
    switch (m_PrepareStep) {
    case PreLogin_NonStartup_VersionGet: PrepareVersionGet(); break;
    case PreLogin_NonStartup_VersionGetWait: isDone = IsCompletePrepareVersionGet(); break;
    case PreLogin_NonStartup_PrepareNetwork: PrepareNetwork(false); break;
    case PreLogin_NonStartup_PrepareNetworkWait: {
        bool isError = false;
        isDone = IsCompletePrepareNetowrk(isError);
        if (isError) {
            // isDone is false whenever there is an error, so the step stays here and the next
            // frame polls again after the error has been cleared.
            PrepareNetwork(true);
        }
        break;
    }
    case PreLogin_NonStartup_AB: PrepareAssetBundles(); break;
    case PreLogin_NonStartup_ABWait: isDone = IsCompletePrepareAssetBundles(); break;
    case PreLogin_NonStartup_Database: PrepareDatabase(); break;
    case PreLogin_NonStartup_DatabaseWait: isDone = IsCompletePrepareDatabase(); break;
    case PreLogin_NonStartup_PrepareDeferredObject:
        PrepareDeferredSetupObject();
        isDone = IsCompletePrepareDeferredSetupObject();
        break;
    case PreLogin_NonStartup_Sound:
        PrepareSound(false);
        // Requested before the waiting step begins, so IsCompletePrepareSound waits for this sheet
        // together with the built-in ones.
        m_SoundManager->LoadCueSheet("BGM", "BGM.cbk", "BGM.wbk");
        break;
    case PreLogin_NonStartup_SoundWait: isDone = IsCompletePrepareSound(); break;
    // Leaves without counting up. Otherwise None would turn into Start here, which is for OnStart
    // to set.
    default: return;
    }
    if (isDone) {
        m_PrepareStep = static_cast<ePrepareStep>(ToInt(m_PrepareStep) + 1);
    }
}

void GameSystem::UpdatePrepareLogin() {
    using enum ePrepareStep;
    switch (m_PrepareStep) {
    case AutoLogin:
        // The waiting step is set before the request goes out, so that a handler that answers
        // within the call is not overwritten afterwards. The same order is used for the other
        // requests below.
        m_PrepareStep = AutoLogin_Wait;
        if (!m_LoginManager->Request_Login(false, Bind(this, &GameSystem::OnResponse_Login),
                                           Bind(this, &GameSystem::OnResponse_GetAll))) {
            // A false result means that no login was sent, so no handler will come and the sign-up
            // has to be started from here.
            m_PrepareStep = AutoSignup;
        }
        break;
    case PostAutoLogin_QuestGetAll:
        m_PrepareStep = PostAutoLogin_QuestGetAllWait;
        m_QuestManager->Request_QuestGetAll(Bind(this, &GameSystem::OnResponse_QuestGetAll));
        break;
    case PostAutoLogin_Mission:
        m_PrepareStep = PostAutoLogin_MissionWait;
        m_MissionManager->Prepare();
        break;
    case PostAutoLogin_MissionWait:
        if (m_MissionManager->IsDonePrepare()) {
            m_PrepareStep = PostAutoLogin_End;
        }
        break;
    case PostAutoLogin_End: m_PrepareStep = End; break;
    case AutoSignup:
        m_PrepareStep = AutoSignup_Wait;
        m_LoginManager->Request_Signup(GameDefine::FULLOPEN_NAME, "", Bind(this, &GameSystem::OnResponse_Signup));
        break;
    default: break;
    }
}

void GameSystem::OnResponse_Login(const Ref<CorvelwwwParam>& /*request*/, const Ref<CommonResponse>& response) {
    // Success changes nothing here, because the login is complete only when OnResponse_GetAll has
    // the player's data. Without a response the step also stays at AutoLogin_Wait.
    if (!response || response->IsSuccess()) {
        return;
    }
    // After any other refusal the stored account may still be good, and a sign-up would replace it.
    if (response->GetResult() == WWWTypes::ResultCode::UUID_NOT_FOUND) {
        m_PrepareStep = ePrepareStep::AutoSignup;
    } else {
        APIUtility::ShowErrorWindowNone(ResultExtension::ToMessageString(response->GetResult()));
    }
}

void GameSystem::OnResponse_GetAll(const Ref<CorvelwwwParam>& /*request*/, const Ref<CommonResponse>& response) {
    if (response && response->IsSuccess()) {
        m_PrepareStep = ePrepareStep::PostAutoLogin_QuestGetAll;
    } else if (response) {
        // The step is left as it is, so the preparation waits behind the message until a return to
        // the title sets End.
        APIUtility::ShowErrorWindowNone(ResultExtension::ToMessageString(response->GetResult()));
    }
}

void GameSystem::OnResponse_QuestGetAll() {
    // The chapters are requested only after the quests have arrived, and the step moves on with
    // the chapters' answer.
    m_QuestManager->Request_QuestChapterGetAll(Bind(this, &GameSystem::OnResponse_QuestChapterGetAll));
}

void GameSystem::OnResponse_Signup(const Ref<CorvelwwwParam>& /*request*/, const Ref<CommonResponse>& response) {
    if (response && response->IsSuccess()) {
        // Signing up does not log in, so the login is run again with the new account.
        m_PrepareStep = ePrepareStep::AutoLogin;
    } else if (response) {
        APIUtility::ShowErrorWindowNone(ResultExtension::ToMessageString(response->GetResult()));
    }
}
