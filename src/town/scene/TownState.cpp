/*
 * Brings the town scene up and then runs its town mode, each as a step machine that OnStateUpdate
 * moves along. The first state loads the child screens one after the other, prepares the builder,
 * fetches pictures and starts the UI; later steps use what earlier ones made ready, so their order
 * has to hold. It then hands over to the home or the town state. The town state edits until the
 * menu has ended and turns the chosen transit into the next state or scene; the back button and
 * the transit callback merely end the mode, and Main does the leaving.
 */
#include "town/scene/TownState.h"

#include "assets/sound/SoundManager.h"
#include "assets/sprites/SpriteManager.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "town/TownUtility.h"
#include "town/world/TownBuilder.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"

ENUM(TownState_Init::eStep, None, First, TownUIPrepare_Start, TownUIPrepare_Processing, HomeUIPrepare_Start,
     HomeUIPrepare_Processing, BuilderPrepare_Start, BuilderPrepare_Processing, MissionUIPrepare_Start,
     MissionUIPrepare_Processing, CharaIllustDownload, CharaIllustDownloadWait, TownUIStart, End);
ENUM(TownState_Main::eStep, None, First, Main, End);

int TownState_Init::OnStateUpdate() {
    const auto game = GameSystem::Inst();
    const auto& missions = game ? game->MissionMng() : nullptr;
    // The run order comes from the step that each case assigns, not from the enum, where the town
    // screen stands before the home screen. Steps after First use game and missions without a
    // test, as First does not move on until the game is available.
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First: First(); break;
    case eStep::HomeUIPrepare_Start: StartLoading(eChildSceneID::HomeUI, eStep::HomeUIPrepare_Processing); break;
    case eStep::HomeUIPrepare_Processing: WaitLoading(eChildSceneID::HomeUI, eStep::TownUIPrepare_Start); break;
    case eStep::TownUIPrepare_Start: StartLoading(eChildSceneID::TownUI, eStep::TownUIPrepare_Processing); break;
    case eStep::TownUIPrepare_Processing: WaitLoading(eChildSceneID::TownUI, eStep::BuilderPrepare_Start); break;
    case eStep::BuilderPrepare_Start:
        m_Owner.InitializeBuilder();
        m_Owner.Builder()->Prepare();
        m_Step = eStep::BuilderPrepare_Processing;
        break;
    case eStep::BuilderPrepare_Processing: BuilderPrepareProcessing(); break;
    case eStep::MissionUIPrepare_Start:
        missions->LoadBeginnersMissionUITemplate();
        m_Step = eStep::MissionUIPrepare_Processing;
        break;
    case eStep::MissionUIPrepare_Processing:
        if (missions->IsLoadedBeginnersMissionUITemplate()) {
            m_Step = eStep::CharaIllustDownload;
        }
        break;
    case eStep::CharaIllustDownload:
        DownloadFavourites();
        m_Step = eStep::CharaIllustDownloadWait;
        break;
    case eStep::CharaIllustDownloadWait:
        if (!game->SpriteMng()->ExistDownloadOnly()) {
            m_Step = eStep::TownUIStart;
        }
        break;
    case eStep::TownUIStart:
        // Called again on the next update until it returns true.
        if (m_Owner.InitializeUI()) {
            m_Step = eStep::End;
        }
        break;
    case eStep::End: return End();
    }
    return STAY;
}

void TownState_Init::First() {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    game->GetLoadingUI()->OpenQuickIfNotDisplay();
    game->GetGlobalUI()->SetBackButtonCallBack(Bind(this, &TownState_Init::OnClickBackButton));
    const eSoundBgmListDB music = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_HomeTown);
    // Music that is already playing is left to run on instead of starting over.
    if (!game->SoundMng()->IsPlayingBGM(music)) {
        game->SoundMng()->PlayBGM(music, 1, 0, -1, -1);
    }
    m_Step = eStep::HomeUIPrepare_Start;
}

void TownState_Init::StartLoading(eChildSceneID screen, eStep next) {
    SceneLoader::Inst()->AdditiveChildSceneAsync(screen, true);
    m_Step = next;
}

// The screen is activated in the same update that finds it loaded, so the next step may count on
// it being active.
void TownState_Init::WaitLoading(eChildSceneID screen, eStep next) {
    const auto& loader = SceneLoader::Inst();
    if (loader->IsCompleteAdditiveChildScene(screen)) {
        loader->ActivationChildScene(screen);
        m_Step = next;
    }
}

void TownState_Init::BuilderPrepareProcessing() {
    if (m_Owner.Builder()->IsPreparing()) {
        return;
    }
    m_Step = GameSystem::Inst()->MissionMng()->CheckBeginnersMissionExist() ? eStep::MissionUIPrepare_Start
                                                                            : eStep::CharaIllustDownload;
}

void TownState_Init::DownloadFavourites() {
    const auto game = GameSystem::Inst();
    const auto& player = *game->UserDataMng();
    for (const int64_t mngID : player.UserFavoriteData()->GetManageedCharacterIDs()) {
        if (mngID == -1) {
            continue;
        }
        const auto chara = player.GetUserCharaData(mngID);
        if (chara && chara->Param()->CharaID() != -1) {
            game->SpriteMng()->Download(SpriteManager::GetCharaIllustBustPath(chara->Param()->CharaID()));
        }
    }
}

// The step goes to None so that a further update does nothing. The hand-over flag picks the mode:
// true starts the home; false starts the town and is set back to true, so it holds for one start.
// The loading screen is closed here for the town alone, as TownState_Home closes it by itself.
int TownState_Init::End() {
    const auto game = GameSystem::Inst();
    m_Step = eStep::None;
    game->GetGlobalUI()->SetInteractable(true);
    GameGlobalParameter& handOver = *game->GlobalParam();
    if (handOver.IsHomeModeStart()) {
        return TownMain::STATE_HOME;
    }
    handOver.SetIsHomeModeStart(true);
    game->GetLoadingUI()->Close();
    return TownMain::STATE_MAIN;
}

int TownState_Main::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None:
    case eStep::End: break;
    case eStep::First: First(); break;
    case eStep::Main: Main(); break;
    }
    return m_NextState;
}

void TownState_Main::First() {
    m_Owner.StartMode(TownMain::eMode::Town);
    GameSystem::Inst()->GetGlobalUI()->SetBackButtonCallBack(Bind(this, &TownState_Main::OnClickBackButton));
    m_Owner.SetTransitCallBack(Bind(this, &TownState_Main::OnTransitCallBack));
    m_Step = eStep::Main;
}

bool TownState_Main::IsMenuEnd() const {
    return m_Owner.IsMenuEnd();
}

// Once the menu has ended, the ways out are tried in order: shortcut, home, scene. A transit with
// no scene leaves m_NextState as it is, and the same tests run on the next update.
void TownState_Main::Main() {
    if (!IsMenuEnd()) {
        m_Owner.UpdateEditing();
        return;
    }
    if (GameSystem::Inst()->GetGlobalUI()->IsSelectedShortCut()) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
        return;
    }
    const TownMain::eTransit transit = m_Owner.Transit();
    if (transit == TownMain::eTransit::Home) {
        m_NextState = TownMain::STATE_HOME;
        return;
    }
    const eSceneID scene = SceneOfTransit(transit);
    if (scene != eSceneID::None) {
        m_Owner.SetNextTransitSceneID(scene);
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    }
}

eSceneID TownState_Main::SceneOfTransit(TownMain::eTransit transit) {
    using enum TownMain::eTransit;
    switch (transit) {
    case Quest: return eSceneID::Quest;
    case Edit: return eSceneID::Edit;
    case Room: return eSceneID::Room;
    case Gacha: return eSceneID::Gacha;
    case Shop: return eSceneID::Shop;
    case Training: return eSceneID::Training;
    case ADV: return eSceneID::ADV;
    case Present: return eSceneID::Present;
    case Movie: return eSceneID::MoviePlay;
    case ContentRoom: return eSceneID::ContentRoom;
    default: return eSceneID::None;
    }
}

// A shortcut other than Home ends the mode and leaves its selection for Main to find. The Home
// shortcut is turned into a plain back press: its selection is cleared, because Main would
// otherwise leave the scene for it instead of going to the home state.
void TownState_Main::OnClickBackButton(bool isCallFromShortCut) {
    const auto& header = GameSystem::Inst()->GetGlobalUI();
    if (isCallFromShortCut) {
        if (header->SelectedShortCutButton() != GlobalUI::eShortCutButton::Home) {
            m_Owner.EndMode(m_Owner.Transit() == TownMain::eTransit::Home);
            return;
        }
        header->ResetSelectedShortCut();
    }
    m_Owner.SetTransit(TownMain::eTransit::Home);
    m_Owner.EndMode(true);
}

void TownState_Main::OnTransitCallBack() {
    m_Owner.EndMode(m_Owner.Transit() == TownMain::eTransit::Home);
}
