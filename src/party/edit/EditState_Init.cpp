/*
 * Opens the scene in steps: it starts loading background and sound, waits for both, then has the
 * loading screen closed and picks the first screen. OnStateEnter must come first, as it sets
 * m_Step to First; until then OnStateUpdate does nothing but return STAY.
 */
#include "party/edit/EditState_Init.h"

#include "assets/sound/SoundManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "town/TownUtility.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

int EditState_Init::OnStateUpdate() {
    const auto game = GameSystem::Inst();
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
        // Tried again on each update until the game system is available, so nothing is loaded too
        // early.
        if (game && game->IsAvailable()) {
            game->BackGroundManager()->Open(UIBackGroundManager::eBackGroundOrderID::Low,
                                            UIBackGroundManager::eBackGroundID::Common, false);
            game->SoundMng()->LoadCueSheet(eSoundCueSheetDB::Mix);
            PlayMusic();
            m_Step = eStep::Load_Wait;
        }
        break;
    case eStep::Load_Wait:
        if (!game->BackGroundManager()->IsLoadingAny() && !game->SoundMng()->IsLoadingCueSheets()) {
            game->GetLoadingUI()->Close();
            m_Step = eStep::End;
        }
        break;
    case eStep::End:
        if (game->GetLoadingUI()->IsComplete()) {
            m_Step = eStep::None;
            return ChooseFirstScreen();
        }
        break;
    }
    return STAY;
}

void EditState_Init::PlayMusic() {
    const auto& sound = GameSystem::Inst()->SoundMng();
    const eSoundBgmListDB music = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_Edit);
    // Music that is playing already goes on instead of starting over.
    if (!sound->IsPlayingBGM(music)) {
        sound->PlayBGM(music);
    }
}

int EditState_Init::ChooseFirstScreen() {
    GameGlobalParameter& handOver = *GameSystem::Inst()->GlobalParam();
    if (handOver.IsMenuUpgradeStart()) {
        // The flag is cleared when read, so the next visit opens the character list unless it is
        // set anew.
        handOver.SetIsMenuUpgradeStart(false);
        m_Owner.SetTopType(EditMain::eTopType::EnhanceTop);
        return EditMain::STATE_EDIT_TOP;
    }
    m_Owner.SetTopType(EditMain::eTopType::CharaList);
    return EditMain::STATE_CHARALIST_VIEW;
}
