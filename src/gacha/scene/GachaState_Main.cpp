/*
 * Runs the gacha scene from loading its screens to handing over to the next scene, one step per
 * update. The usual path loads the select screen and the NPC, then waits in Main until the menu
 * has ended; from there it either detours through the selection screen or unloads and leaves. The
 * tutorial draw starts at the selection screen instead, so the select screen and NPC handles can
 * be null throughout. Button callbacks mostly start a play-out or set a flag, and the steps read
 * those flags once the menu has ended.
 */
#include "gacha/scene/GachaState_Main.h"

#include "assets/sound/SoundIds.h"
#include "gacha/Gacha.h"
#include "gacha/select/GachaSelectUI.h"
#include "gacha/select/UIGachaData.h"
#include "gacha/selection/GachaSelectionUI.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

namespace {

/// The tutorial's draw: lottery 1, straight to its selection screen, without the header.
constexpr int TUTORIAL_GACHA_ID = 1;

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

bool IsTutorialDraw() {
    return GameSystem::Inst()->TutorialMng()->GetTutoarialSeq() == eTutorialSeq::ADVGachaPrevPlayed_NextIsGachaPlay;
}

const std::string& SceneName(eChildSceneID id) {
    return SceneDefine::GetSceneInfo(id).m_SceneName;
}

} // namespace

int GachaState_Main::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::SelectionStart: UpdateSelectionStart(); break;
    case eStep::SelectionLoadWait: UpdateSelectionLoadWait(); break;
    case eStep::SelectionPlayIn: UpdateSelectionPlayIn(); break;
    case eStep::Selection: UpdateSelection(); break;
    case eStep::SelectionEnd: UpdateSelectionEnd(); break;
    case eStep::UnloadChildSceneWait: return UpdateUnloadChildSceneWait();
    }
    return STAY;
}

// Chooses the way in. The tutorial path needs the tutorial sequence, a lottery 1 of selection type
// and a button on offer; if one is missing, the ordinary select screen is loaded.
void GachaState_Main::UpdateFirst() {
    m_TutorialSelection = false;
    m_TutorialSelectionEnd = false;
    const Ref<GachaData> first = GameSystem::Inst()->GetGacha()->GetGachaData(TUTORIAL_GACHA_ID);
    if (IsTutorialDraw() && first && first->m_Type == eGachaType::Selection) {
        const UIGachaData view(*first);
        // Takes the first button that exists: if only the second and third do, the second one's
        // play type is used.
        const auto offered = std::ranges::find_if(view.m_ButtonDatas, &UIGachaData::UIGachaButtonData::m_Exist);
        if (offered != view.m_ButtonDatas.end()) {
            m_WorkGachaID = TUTORIAL_GACHA_ID;
            m_WorkGachaPlayType = offered->m_PlayType;
            m_TutorialSelection = true;
            ChangeStep(eStep::SelectionStart);
            return;
        }
    }
    SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
    SceneLoader::Inst()->AdditiveChildSceneAsync(m_NpcSceneID, true);
    ChangeStep(eStep::LoadWait);
}

void GachaState_Main::UpdateLoadWait() {
    const auto& loader = SceneLoader::Inst();
    // Both scenes are awaited before either is activated, so the screen and its NPC come up
    // together.
    if (!loader->IsCompleteAdditiveChildScene(m_ChildSceneID) || !loader->IsCompleteAdditiveChildScene(m_NpcSceneID)) {
        return;
    }
    loader->ActivationChildScene(m_ChildSceneID);
    loader->ActivationChildScene(m_NpcSceneID);
    ChangeStep(eStep::PlayIn);
}

void GachaState_Main::UpdatePlayIn() {
    // Tried again on each update until both components are found.
    if (!SetupSelectUI()) {
        return;
    }
    int points = 0;
    // The points of all finished lotteries go into one window: 120 and 80 open it once with 200,
    // and a sum of 0 opens nothing.
    for (const Gacha::FinishedGacha& finished : GameSystem::Inst()->GetGacha()->GetFinishedGachaList()) {
        points += finished.m_Point;
    }
    if (points > 0) {
        m_UI->OpenGachaDrawPointExchangedWindow(points);
    }
    ChangeStep(eStep::Main);
}

bool GachaState_Main::SetupSelectUI() {
    m_UI = UIUtility::GetMenuComponent<GachaSelectUI>(SceneName(m_ChildSceneID));
    m_NpcUI = UIUtility::GetMenuComponent<NPCCharaDisplayUI>(SceneName(m_NpcSceneID));
    // This test comes before any handler is added, so repeated tries don't register the callbacks
    // twice.
    if (!m_UI || !m_NpcUI) {
        return false;
    }
    m_UI->SetOwnerState(this);
    m_UI->Setup(*GameSystem::Inst()->GetGacha());
    m_UI->OnClickDecideButton().Add(Bind(this, &GachaState_Main::OnClickDecideButtonCallBack));
    m_UI->OnClickDecideStepButton().Add(Bind(this, &GachaState_Main::OnClickDecideButtonCallBack));
    m_UI->OnClickDecideGachaBoxButton().Add(Bind(this, &GachaState_Main::OnClickDecideGachaBoxButtonCallBack));
    m_UI->OnClickDecidePointGachaButton().Add(Bind(this, &GachaState_Main::OnClickDecidePointGachaCallBack));
    m_UI->OnClickPointToItemCloseCallBack().Add(Bind(this, &GachaState_Main::OnClickPointToItemCloseCallBack));
    if (!IsTutorialDraw()) {
        OpenHeader(true);
    }
    m_UI->PlayIn();
    m_NpcUI->Setup();
    m_NpcUI->PlayInVoice(eSoundVoiceControllListDB::Dorwen_in);
    m_NpcUI->PlayInNpc(eNpc::Summon);
    return true;
}

// The select screen passes true for a Home icon, the selection screen false for a Back icon. Both
// share one callback, which tells them apart by m_Step.
void GachaState_Main::OpenHeader(bool isHome) {
    Header()->Open();
    Header()->SetSceneInfo(isHome ? eBackButtonIconType::Home : eBackButtonIconType::Back, eSceneInfo::Gacha);
    Header()->SetBackButtonCallBack(Bind(this, &GachaState_Main::OnClickBackButton));
}

void GachaState_Main::UpdateMain() {
    // After the tutorial's selection there may be no select screen to report its end, so
    // m_TutorialSelectionEnd lets the step go on without it.
    if (!m_TutorialSelectionEnd && !(m_UI && m_UI->IsMenuEnd())) {
        return;
    }
    if (m_IsSelectionStart) {
        // Cleared on use; otherwise coming back from the selection screen would lead straight into
        // it again.
        m_IsSelectionStart = false;
        ChangeStep(eStep::SelectionStart);
        return;
    }
    // A chosen shortcut leaves the next scene untouched. Otherwise a successful draw comes first,
    // then an expired lottery, which reloads the gacha scene, and anything else goes to the town.
    if (!Header()->IsSelectedShortCut()) {
        m_Owner.SetNextTransitSceneID(m_IsSuccessGachaPlay ? eSceneID::GachaPlay
                                      : m_IsOutOfPeriod    ? eSceneID::Gacha
                                                           : eSceneID::Town);
    }
    // Only stored here; UpdateUnloadChildSceneWait returns it once the child scenes are gone.
    m_NextState = GameStateMain::COMMON_STATE_FINAL;
    const auto& loader = SceneLoader::Inst();
    if (m_UI) {
        m_UI->Destroy();
    }
    loader->UnloadChildSceneAsync(m_ChildSceneID);
    // Still set when UpdateSelection went directly to Main; after UpdateSelectionEnd it is null
    // and there is nothing left to unload.
    if (m_SelectionUI) {
        m_SelectionUI->Destroy();
        loader->UnloadChildSceneAsync(m_SelectionSceneID);
    }
    ChangeStep(eStep::UnloadChildSceneWait);
}

void GachaState_Main::UpdateSelectionStart() {
    // A selection screen that was left a moment ago may still be going.
    if (!SceneLoader::Inst()->IsCompleteUnloadChildScene(m_SelectionSceneID)) {
        return;
    }
    SceneLoader::Inst()->AdditiveChildSceneAsync(m_SelectionSceneID, true);
    ChangeStep(eStep::SelectionLoadWait);
}

void GachaState_Main::UpdateSelectionLoadWait() {
    if (!SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_SelectionSceneID)) {
        return;
    }
    SceneLoader::Inst()->ActivationChildScene(m_SelectionSceneID);
    ChangeStep(eStep::SelectionPlayIn);
}

void GachaState_Main::UpdateSelectionPlayIn() {
    if (SetupSelectionUI()) {
        ChangeStep(eStep::Selection);
    }
}

bool GachaState_Main::SetupSelectionUI() {
    m_SelectionUI = UIUtility::GetMenuComponent<GachaSelectionUI>(SceneName(m_SelectionSceneID));
    if (!m_SelectionUI) {
        // Until the component is found nothing has been set up, so UpdateSelectionPlayIn can
        // simply try again.
        return false;
    }
    if (!IsTutorialDraw()) {
        OpenHeader(false);
    }
    Gacha& gacha = *GameSystem::Inst()->GetGacha();
    const Ref<GachaData> data = gacha.GetGachaData(m_WorkGachaID);
    // Starts on the lottery's first selectable character, or -1 if the lottery is unknown or lists
    // none.
    m_SelectionCurrentCharacterID = data && !data->m_SelectionCharaIDs.empty() ? data->m_SelectionCharaIDs.front() : -1;
    m_SelectionUI->Setup(m_WorkGachaID, gacha, m_WorkGachaPlayType, this);
    m_SelectionUI->OnClickSelection().Add(Bind(this, &GachaState_Main::OnClickSelectionCallBack));
    m_SelectionUI->OnClickDecideButton().Add(Bind(this, &GachaState_Main::OnClickSelectionDecideButtonCallBack));
    m_SelectionUI->PlayIn();
    return true;
}

void GachaState_Main::UpdateSelection() {
    if (!m_SelectionUI || !m_SelectionUI->IsMenuEnd()) {
        return;
    }
    // In these cases the select screen is not brought back: the selection screen is left for Main
    // to destroy and unload. If none applies, the player just stepped back, and SelectionEnd
    // returns to the select screen.
    if (Header()->IsSelectedShortCut() || m_IsSuccessGachaPlay || m_IsOutOfPeriod || m_IsUpdateFreeGacha) {
        if (m_TutorialSelection) {
            m_TutorialSelectionEnd = true;
        }
        ChangeStep(eStep::Main);
        return;
    }
    ChangeStep(eStep::SelectionEnd);
}

void GachaState_Main::UpdateSelectionEnd() {
    // Left standing, the screen would still hear its buttons when the next selection loads it again, and one tap
    // would then send two draws.
    m_SelectionUI->Destroy();
    // Cleared so that Main's own teardown doesn't destroy and unload the screen a second time.
    m_SelectionUI = nullptr;
    SceneLoader::Inst()->UnloadChildSceneAsync(m_SelectionSceneID);
    // Reopens the header with the Home icon, since the selection screen had set it to Back.
    OpenHeader(true);
    if (m_UI) {
        m_UI->PlayIn();
    }
    if (m_NpcUI) {
        m_NpcUI->PlayInNpc(eNpc::Summon);
    }
    ChangeStep(eStep::Main);
}

int GachaState_Main::UpdateUnloadChildSceneWait() {
    const auto& loader = SceneLoader::Inst();
    // Both unloads must be complete before the next state is returned; until then the state stays.
    if (!loader->IsCompleteUnloadChildScene(m_ChildSceneID) ||
        !loader->IsCompleteUnloadChildScene(m_SelectionSceneID)) {
        return STAY;
    }
    ChangeStep(eStep::None);
    return m_NextState;
}

// Only starts the play-outs of the screens that exist. The steps notice the end later through
// IsMenuEnd.
void GachaState_Main::GoToMenuEnd() {
    if (m_NpcUI) {
        m_NpcUI->PlayOut();
    }
    if (m_UI) {
        m_UI->PlayOut();
    }
    if (m_SelectionUI) {
        m_SelectionUI->PlayOut();
    }
}

void GachaState_Main::OnClickBackButton(bool isCallFromShortCut) {
    // On the selection screen only that screen plays out, whether the call came from the back
    // button or a shortcut; UpdateSelection then decides where to go.
    if (m_Step == eStep::Selection) {
        Header()->CloseSceneInfo();
        m_SelectionUI->PlayOut();
        return;
    }
    // A shortcut to the gacha scene is cancelled here, unless m_IsFromPointSelectWindow is set;
    // then it goes on and closes the menu like the others.
    if (isCallFromShortCut && Header()->SelectedShortCutButton() == GlobalUI::eShortCutButton::Gacha &&
        !m_IsFromPointSelectWindow) {
        // Already here.
        Header()->ResetSelectedShortCut();
        return;
    }
    Header()->CloseSceneInfo();
    GoToMenuEnd();
}

// Only lets go of the handles; destroying the screens is left to the steps above.
void GachaState_Main::OnDispose() {
    m_UI = nullptr;
    m_SelectionUI = nullptr;
    m_NpcUI = nullptr;
}
