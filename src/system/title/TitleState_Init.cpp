#include "system/title/TitleState_Init.h"

#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "platform/device/OpenFiles.h"
#include "platform/ui/Canvas.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TouchEffectManager.h"
#include "system/title/TitleMain.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

// Where the bar stands while each thing is prepared.
constexpr float AT_NETWORK = 0.25f;
constexpr float AT_SHADERS = 0.4f;
constexpr float AT_DATABASE = 0.55f;
constexpr float AT_SOUND_CONFIGURATION = 0.7f;
constexpr float AT_CUE_SHEETS = 0.85f;

/// Said once a start, at the first visit of the title, when the system lets the game open fewer files at once than
/// it needs to play whole: what the system allows ({0}), what the game needs ({1}), and how to raise it. The game has
/// raised its own limit to the hard one already, so it is the hard limit that is short, and it is set wherever the
/// game was started from, not only in limits.conf.
PerRun<bool> s_IsToldOfFewFiles;
constexpr const char* FEW_FILES_TITLE = "ファイルの上限";
constexpr const char* FEW_FILES = "このシステムで同時に開けるファイルは{0}までですが、\n"
                                  "すべてを遊ぶには{1}必要です。\n"
                                  "この上限はハードリミット（nofile）で、\n"
                                  "/etc/security/limits.conf のほか、ゲームを起動した\n"
                                  "ランチャーやサンドボックス、サービスでも決まります。\n"
                                  "そこで{1}以上にして、もう一度起動してください。\n"
                                  "このままでも、遊べるところまで遊べます。";

} // namespace

int TitleState_Init::GetStateID() const {
    return TitleMain::STATE_INIT;
}

// A step that has nothing to wait for and leaves the bar where it was hands over to the next in the same frame: the
// player sees every stand of the bar, and waits no frame for a step that shows nothing.
int TitleState_Init::OnStateUpdate() {
    GameSystem& game = *GameSystem::Inst();
    for (;;) {
        const eStep step = m_Step;
        m_HasBarMoved = false;
        const int next = RunStep(game);
        if (next != STAY || m_Step == step || m_HasBarMoved || m_Step == eStep::SystemPrepare0_Error) {
            return next;
        }
    }
}

int TitleState_Init::RunStep(GameSystem& game) {
    switch (m_Step) {
    case eStep::First: Begin(game); break;
    case eStep::FromReturnTitle_Wait:
        if (game.IsCompleteUnloadUnusedAssets()) {
            m_Step = eStep::SystemPrepareVersionGet;
        }
        break;
    case eStep::SystemPrepareVersionGet:
        game.GetLoadingUI()->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
        game.PrepareVersionGet();
        Advance(eStep::SystemPrepareVersionGet_Wait, 0);
        break;
    case eStep::SystemPrepareVersionGet_Wait:
        if (game.IsCompletePrepareVersionGet()) {
            m_Step = eStep::SystemPrepare0;
        }
        break;
    case eStep::SystemPrepare0:
        game.PrepareNetwork(false);
        Advance(eStep::SystemPrepare0_Wait, AT_NETWORK);
        break;
    case eStep::SystemPrepare0_Wait: WaitForNetwork(game); break;
    case eStep::SystemPrepare1_Wait:
        if (game.IsCompletePrepareAssetBundles()) {
            game.PrepareDatabase();
            Advance(eStep::SystemPrepare2_Wait, AT_DATABASE);
        }
        break;
    case eStep::SystemPrepare2_Wait:
        if (game.IsCompletePrepareDatabase()) {
            game.GetMediaFileInstaller()->InstallScf(game.DbMng()->GetMediaFileVersionDB());
            Advance(eStep::SystemPrepare3_Wait, AT_SOUND_CONFIGURATION);
        }
        break;
    case eStep::SystemPrepare3_Wait: WaitForSoundConfiguration(game); break;
    case eStep::SystemPrepare4_Wait:
        if (game.IsCompletePrepareSound()) {
            Advance(eStep::None, 1);
            game.GetLoadingUI()->Close();
            game.CmnMsgWindow()->SetFullScreenFilterFlag(true);
            if (TellOfFewFiles(game)) {
                m_Step = eStep::FewFiles_Wait;
                break;
            }
            return TitleMain::STATE_LOGO;
        }
        break;
    case eStep::FewFiles_Closed: m_Step = eStep::None; return TitleMain::STATE_LOGO;
    default: break;
    }
    return STAY;
}

void TitleState_Init::Advance(eStep step, float progress) {
    GameSystem::Inst()->GetLoadingUI()->UpdateProgress(progress);
    m_HasBarMoved = true;
    m_Step = step;
}

void TitleState_Init::Begin(GameSystem& game) {
    if (!game.IsAvailable()) {
        return;
    }
    if (!game.GlobalParam()->IsRequestedReturnTitle()) {
        m_Step = eStep::SystemPrepareVersionGet;
        return;
    }
    game.SoundMng()->StopBGM();
    game.GlobalParam()->SetIsRequestedReturnTitle(false);
    game.RequesetUnloadUnusedAssets();
    game.GetLoadingUI()->Abort();
    game.TouchEffectMng()->ChangeRenderMode(CanvasMode::Overlay);
    m_Step = eStep::FromReturnTitle_Wait;
}

void TitleState_Init::WaitForNetwork(GameSystem& game) {
    bool isError = false;
    if (game.IsCompletePrepareNetowrk(isError)) {
        game.PrepareAssetBundles();
        Advance(eStep::SystemPrepare1_Wait, AT_SHADERS);
    } else if (isError) {
        m_Step = eStep::SystemPrepare0_Error;
        game.CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, GameDefine::TXT_DLERR_TITLE,
                                  GameDefine::TXT_DLERR_MSG, "", Bind(this, &TitleState_Init::OnClosedNetworkError));
    }
}

void TitleState_Init::OnClosedNetworkError(int /*answer*/) {
    m_Step = eStep::SystemPrepare0_Wait;
    GameSystem::Inst()->PrepareNetwork(true);
}

bool TitleState_Init::TellOfFewFiles(GameSystem& game) {
    const int limit = OpenFiles::Limit();
    if (limit >= OpenFiles::LEAST || std::exchange(*s_IsToldOfFewFiles, true))
        return false;
    Log::Warning("The system lets the game open {} files at once, fewer than the {} that it needs to play whole: "
                 "raise the hard limit of open files (nofile) to at least {} where it is set: in limits.conf, or in "
                 "the launcher, sandbox or service that starts the game",
                 limit, OpenFiles::LEAST, OpenFiles::LEAST);
    game.CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, FEW_FILES_TITLE,
                              Format(FEW_FILES, limit, OpenFiles::LEAST), "",
                              Bind(this, [this](int) { m_Step = eStep::FewFiles_Closed; }));
    return true;
}

void TitleState_Init::WaitForSoundConfiguration(GameSystem& game) {
    MediaFileInstaller& installer = *game.GetMediaFileInstaller();
    if (installer.IsInstalling()) {
        return;
    }
    if (installer.IsError()) {
        installer.RetryInstall();
        return;
    }
    game.PrepareSound(true);
    Advance(eStep::SystemPrepare4_Wait, AT_CUE_SHEETS);
}
