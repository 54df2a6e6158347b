/*
 * Runs the story scene's start-up as a chain of steps, at most one per update. A step reports
 * whether it is finished, and only then does the update move on, so a step that waits is simply
 * called again. The tables come first, then the script, then the resources, and the player starts
 * once the loading screen has gone. The update after that hands over to the play state.
 */
#include "story/player/ADVState_Init.h"

#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundDefine.h"
#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "story/player/ADVPlayer.h"
#include "story/tables/ADVListDB.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

int StoryID() {
    return GameSystem::Inst()->GlobalParam()->AdvID();
}

const std::string& FullVoiceCueSheet() {
    return ADVListDB_Ext::GetParam(DatabaseManager::Current().GetADVListDB(), StoryID()).m_CueSheet;
}

} // namespace

int ADVState_Init::OnStateUpdate() {
    if (m_Step == eStep::End) {
        m_Step = eStep::None;
        return ADVMain::STATE_PLAY;
    }
    if (RunStep()) {
        // The next step is found by adding one, so the enum must stay consecutive and in running
        // order: LoadStart (5) leads to LoadWait (6).
        m_Step = static_cast<eStep>(ToInt(m_Step) + 1);
    }
    return STAY;
}

bool ADVState_Init::RunStep() {
    switch (m_Step) {
    case eStep::PrepareDB: return PrepareDB();
    case eStep::PrepareDBWait: Player().UpdatePrepareDB(); return Player().IsDonePrepareDB();
    case eStep::CheckFullVoiceDLFlg: CheckFullVoice(); return true;
    case eStep::Prepare: Player().Prepare(StoryID()); return true;
    case eStep::PrepareScriptWait: return Player().UpdatePrepareScript();
    case eStep::LoadStart: StartLoads(); return true;
    case eStep::LoadWait: return WaitForLoads();
    case eStep::LoadCloseWait:
        if (!GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
            return false;
        }
        Player().Play();
        return true;
    // None rests here. Returning true would turn its -1 into 0, which is PrepareDB, and start the
    // loading again.
    default: return false;
    }
}

bool ADVState_Init::PrepareDB() {
    const auto system = GameSystem::Inst();
    if (!system || !system->IsAvailable()) {
        return false;
    }
    system->GetGlobalUI()->Close();
    system->GetLoadingUI()->OpenQuickIfNotDisplay();
    Player().PrepareDB();
    return true;
}

void ADVState_Init::CheckFullVoice() {
    const std::string& cueSheet = FullVoiceCueSheet();
    // Both files of the cue sheet must be installed. With no name, or with either file absent,
    // StartLoads skips the sheet and loads the rest.
    m_ExecFullVoice = !cueSheet.empty() && MediaFileInstaller::IsExist(cueSheet + SoundDefine::EXT_CBK) &&
                      MediaFileInstaller::IsExist(cueSheet + SoundDefine::EXT_WBK);
}

void ADVState_Init::StartLoads() {
    if (m_ExecFullVoice) {
        Player().LoadFullVoiceCueSheet(FullVoiceCueSheet());
    }
    Player().LoadFirstNeedResource();
}

bool ADVState_Init::WaitForLoads() {
    Player().UpdatePrepare();
    if (!Player().IsDonePrepare()) {
        return false;
    }
    GameSystem::Inst()->SoundMng()->StopBGM();
    GameSystem::Inst()->GetLoadingUI()->Close();
    return true;
}
