/*
 * Brings the room up piece by piece and then waits for it to end, as two states that are polled
 * through OnStateUpdate. The first loads the room's screen, then the shop's, then prepares the
 * builder, and each wait keeps its step until the work is done, so no frame is blocked. Only when
 * the UI is initialized does the loading screen close and the main state follow. That one leaves
 * once the room's screen has played out, which the back button or one of the room's steps starts.
 */
#include "room/scene/RoomState.h"

#include "assets/sound/SoundIds.h"
#include "assets/sound/SoundManager.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "room/builder/RoomBuilder.h"
#include "room/ui/RoomUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "town/TownUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"

ENUM(RoomState_Init::eStep, None, First, UIPrepare_Start, UIPrepare_Processing, ShopUIPrepare_Start,
     ShopUIPrepare_Processing, BuilderPrepare_Start, BuilderPrepare_Processing, UIStart, End);
ENUM(RoomState_Main::eStep, None, First, Main, End);

int RoomState_Init::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First: First(); break;
    case eStep::UIPrepare_Start: StartLoading(eChildSceneID::RoomUI, eStep::UIPrepare_Processing); break;
    case eStep::UIPrepare_Processing: WaitLoading(eChildSceneID::RoomUI, eStep::ShopUIPrepare_Start); break;
    case eStep::ShopUIPrepare_Start:
        StartLoading(eChildSceneID::RoomShopListUI, eStep::ShopUIPrepare_Processing);
        break;
    case eStep::ShopUIPrepare_Processing:
        WaitLoading(eChildSceneID::RoomShopListUI, eStep::BuilderPrepare_Start);
        break;
    case eStep::BuilderPrepare_Start: BuilderPrepareStart(); break;
    case eStep::BuilderPrepare_Processing:
        if (!m_Owner.Builder()->IsPreparing()) {
            m_Step = eStep::UIStart;
        }
        break;
    case eStep::UIStart:
        if (m_Owner.InitializeUI()) {
            GameSystem::Inst()->GetLoadingUI()->Close();
            m_Step = eStep::End;
        }
        break;
    // The step goes back to None along with the state change, so a further poll of this state
    // would do nothing.
    case eStep::End: m_Step = eStep::None; return RoomMain::STATE_MAIN;
    }
    return STAY;
}

// While the game is not available the step stays First, so this is tried again on the next poll.
void RoomState_Init::First() {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    game->GetLoadingUI()->OpenQuickIfNotDisplay();
    game->GetGlobalUI()->SetBackButtonCallBack(Bind(this, &RoomState_Init::OnClickBackButton));
    game->GetGlobalUI()->Open();
    const eSoundBgmListDB music = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_Room);
    // Music that is already playing goes on without a restart.
    if (!game->SoundMng()->IsPlayingBGM(music)) {
        game->SoundMng()->PlayBGM(music, 1, 0, -1, -1);
    }
    m_Step = eStep::UIPrepare_Start;
}

void RoomState_Init::StartLoading(eChildSceneID screen, eStep next) {
    SceneLoader::Inst()->AdditiveChildSceneAsync(screen, true);
    m_Step = next;
}

// The next step is set only after activation, so the following load does not start before this
// screen is active.
void RoomState_Init::WaitLoading(eChildSceneID screen, eStep next) {
    const auto& loader = SceneLoader::Inst();
    if (loader->IsCompleteAdditiveChildScene(screen)) {
        loader->ActivationChildScene(screen);
        m_Step = next;
    }
}

// The user's own room is the default, marked by a player id of -1 in the owner. A handed-over id
// replaces it and is then reset to -1, so the next visit does not open the same player's room
// again.
void RoomState_Init::BuilderPrepareStart() {
    m_Owner.InitializeBuilder();
    GameGlobalParameter& handOver = *GameSystem::Inst()->GlobalParam();
    int64_t playerID = UserDataManager::Current().GetUserData()->ID();
    m_Owner.SetPlayerID(-1);
    if (handOver.RoomPlayerID() != -1) {
        playerID = handOver.RoomPlayerID();
        m_Owner.SetPlayerID(playerID);
        handOver.SetRoomPlayerID(-1);
    }
    m_Owner.Builder()->Prepare(playerID, true);
    m_Step = eStep::BuilderPrepare_Processing;
}

int RoomState_Main::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None:
    case eStep::End: break;
    case eStep::First:
        m_Step = eStep::Main;
        GameSystem::Inst()->GetGlobalUI()->SetBackButtonCallBack(Bind(this, &RoomState_Main::OnClickBackButton));
        m_Owner.SetupUIOnRoomStart();
        break;
    case eStep::Main: Main(); break;
    }
    return m_NextState;
}

void RoomState_Main::Main() {
    const auto& ui = m_Owner.GetRoomUI();
    if (!ui || !ui->IsMenuEnd()) {
        return;
    }
    m_NextState = GameStateMain::COMMON_STATE_FINAL;
    // The town is only the fallback, for when neither a step nor a shortcut has named a
    // destination.
    if (m_Owner.NextSceneID() == eSceneID::None && !GameSystem::Inst()->GetGlobalUI()->IsSelectedShortCut()) {
        m_Owner.SetNextTransitSceneID(eSceneID::Town);
    }
    m_Step = eStep::End;
}

void RoomState_Main::OnClickBackButton(bool isCallFromShortCut) {
    const auto& header = GameSystem::Inst()->GetGlobalUI();
    // The shortcut to the room leads to where the player already is, so the choice is cleared and
    // the screen stays.
    if (isCallFromShortCut && header->SelectedShortCutButton() == GlobalUI::eShortCutButton::Room) {
        header->ResetSelectedShortCut();
        return;
    }
    const auto& ui = m_Owner.GetRoomUI();
    // The back key that cancels a placement or ends the hidden view is the room's, and does not leave it too.
    if (ui && !isCallFromShortCut && ui->OwnsBackKey()) {
        return;
    }
    if (ui) {
        // Only starts the play-out; Main sees its end later and finishes the state.
        ui->PlayOut();
    }
}
