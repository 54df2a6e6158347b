/*
 * Runs the sign-up scene as a chain of steps, moved on partly by the frame update and partly by
 * server answers. UpdateOpening brings up the background and the name window, then rests at Main
 * until the player decides. From there the callbacks lead on: sign-up, login, then the account
 * data, whose success sets QuestGetAll and hands control to UpdateLeaving. That fetches quests and
 * missions, covers the screen and changes the scene. A failed answer leaves the step at Main.
 */
#include "system/signup/SignupState_Main.h"

#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "goals/mission/MissionManager.h"
#include "net/APIUtility.h"
#include "net/endpoints/AccountEndpoints.h"
#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "system/session/LoginManager.h"
#include "system/signup/SignupMain.h"
#include "system/signup/SignupUI.h"
#include "town/TownUtility.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

namespace {

constexpr auto BACKGROUND_LAYER = UIBackGroundManager::eBackGroundOrderID::Low;

} // namespace

int SignupState_Main::GetStateID() const {
    return SignupMain::STATE_MAIN;
}

int SignupState_Main::OnStateUpdate() {
    if (const auto& game = GameSystem::Inst(); game && game->IsAvailable()) {
        // Relies on the order of eStep: values up to Main open the scene, later ones leave it.
        // None is -1 and so goes to UpdateOpening, where no branch matches it and nothing happens.
        m_Step <= eStep::Main ? UpdateOpening(*game) : UpdateLeaving(*game);
    }
    return STAY;
}

void SignupState_Main::UpdateOpening(const GameSystem& game) {
    if (m_Step == eStep::First) {
        Begin(game);
        m_Step = eStep::WaitLoadBG;
    } else if (m_Step == eStep::WaitLoadBG && !game.BackGroundManager()->IsLoadingAny()) {
        // The loading screen is lifted only after the background has loaded, so the player does
        // not see it arrive late.
        game.GetLoadingUI()->Close();
        m_Step = eStep::FadeIn_Wait;
    } else if (m_Step == eStep::FadeIn_Wait && game.GetLoadingUI()->IsComplete()) {
        m_Owner.GetSignupUI()->PlayIn();
        m_Step = eStep::Main;
    }
}

void SignupState_Main::Begin(const GameSystem& game) {
    const eSoundBgmListDB music = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_Signup);
    // Music that is already playing goes on instead of starting over.
    if (!game.SoundMng()->IsPlayingBGM(music)) {
        game.SoundMng()->PlayBGM(music);
    }
    m_Owner.GetSignupUI()->OnClickDecide += Bind(this, &SignupState_Main::OnClickDecide);
    game.BackGroundManager()->Open(BACKGROUND_LAYER, UIBackGroundManager::eBackGroundID::Quest, false);
}

void SignupState_Main::UpdateLeaving(const GameSystem& game) {
    if (m_Step == eStep::QuestGetAll) {
        // The step moves on before the request is made. Set afterwards, it could overwrite the
        // Mission step if the answer came during the call, and the scene would wait forever.
        m_Step = eStep::QuestGetAll_Wait;
        game.QuestMng()->Request_QuestGetAll(Bind(this, &SignupState_Main::OnResponse_QuestGetAll));
    } else if (m_Step == eStep::Mission) {
        m_Step = eStep::Mission_Wait;
        game.MissionMng()->Prepare();
    } else if (m_Step == eStep::Mission_Wait && game.MissionMng()->IsDonePrepare()) {
        m_Step = eStep::TransitNextScene;
    } else if (m_Step == eStep::TransitNextScene) {
        game.GetLoadingUI()->Open();
        m_Step = eStep::TransitNextScene_Wait;
    } else if (m_Step == eStep::TransitNextScene_Wait && game.GetLoadingUI()->IsComplete()) {
        // Closed only once the loading screen is complete, so the background is not seen to
        // vanish.
        game.BackGroundManager()->Close(BACKGROUND_LAYER);
        // Parks the state: no branch matches None, so the scene change is requested once and not
        // again on each frame until the scene is gone.
        m_Step = eStep::None;
        // Read after the login has stored the account's progress. A fresh account goes to the
        // presents, one at another tutorial step to the town.
        const bool isNew = game.TutorialMng()->GetTutoarialSeq() == eTutorialSeq::SignupComplete_NextIsPresentGet;
        game.GetSceneLoader()->TransitSceneAsync(isNew ? eSceneID::Present : eSceneID::Town);
    }
}

void SignupState_Main::OnClickDecide() {
    GameSystem::Inst()->GetLoginManager()->Request_Signup(m_Owner.GetSignupUI()->UserName(), "",
                                                          Bind(this, &SignupState_Main::OnResponse_Signup));
}

void SignupState_Main::OnResponse_Signup(const Ref<CorvelwwwParam>& request, const Ref<CommonResponse>& response) {
    if (!response) {
        return;
    }
    if (response->IsSuccess()) {
        Login(false);
    } else if (response->GetResult() == WWWTypes::ResultCode::NG_WORD) {
        APIUtility::ShowErrorWindowOk(DatabaseManager::Current().GetTextMessage(eText_MessageDB::NgWordError),
                                      ResultExtension::ToMessageString(response->GetResult()));
        // The refused name is cleared, which also disables the decide button through SetUserName.
        // The step is still Main, so another name can be tried.
        m_Owner.GetSignupUI()->SetUserName("");
    } else {
        APIUtility::ShowErrorWindowTitle(request, ResultExtension::ToMessageString(response->GetResult()));
    }
}

// The first attempt passes false. True is passed only after the server answered
// INVALID_AUTH_VOIDED and the player closed the window with its message.
void SignupState_Main::Login(bool authVoided) {
    GameSystem::Inst()->GetLoginManager()->Request_Login(authVoided, Bind(this, &SignupState_Main::OnResponse_Login),
                                                         Bind(this, &SignupState_Main::OnResponse_GetAll));
}

void SignupState_Main::OnResponse_Login(const Ref<CorvelwwwParam>& request, const Ref<CommonResponse>& response) {
    // Success needs nothing here, because the same request carries OnResponse_GetAll, and that
    // callback moves the scene on.
    if (!response || response->IsSuccess()) {
        return;
    }
    if (response->GetResult() == WWWTypes::ResultCode::INVALID_AUTH_VOIDED) {
        APIUtility::ShowErrorWindowOk(response->subject, response->message, Bind(this, [this] { Login(true); }), true);
    } else {
        APIUtility::ShowErrorWindowTitle(request, ResultExtension::ToMessageString(response->GetResult()));
    }
}

void SignupState_Main::OnResponse_GetAll(const Ref<CorvelwwwParam>& request, const Ref<CommonResponse>& response) {
    if (response && response->IsSuccess()) {
        // Passing Main switches the next update from UpdateOpening to UpdateLeaving. The name
        // window plays out while the quests are being fetched.
        m_Step = eStep::QuestGetAll;
        m_Owner.GetSignupUI()->PlayOut();
    } else if (response) {
        APIUtility::ShowErrorWindowTitle(request, ResultExtension::ToMessageString(response->GetResult()));
    }
}

void SignupState_Main::OnResponse_QuestGetAll() {
    // The chapters are requested only after the quests have arrived, and Mission is set after
    // both, so the missions are not prepared before them.
    GameSystem::Inst()->QuestMng()->Request_QuestChapterGetAll(Bind(this, [this] { m_Step = eStep::Mission; }));
}
