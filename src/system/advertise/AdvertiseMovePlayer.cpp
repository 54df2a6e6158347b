/*
 * Plays one movie at a time, moving from Prepare to Wait to Playing. Setup takes the name and
 * starts an install if the file is not there; Update then polls the installer. OnReady starts the
 * movie at once if that was asked for, otherwise Play has to be called. At the end Update runs the
 * callback and goes back to Wait, from where Play can show the same movie again.
 */
#include "system/advertise/AdvertiseMovePlayer.h"

#include "assets/movie/MovieCanvas.h"
#include "assets/movie/MoviePlayUI.h"
#include "assets/sound/MediaFileInstaller.h"
#include "data/master/DatabaseManager.h"
#include "system/GameSystem.h"

FIELDS(AdvertiseMovePlayer, m_MovieCanvas, m_MoviePlayUI, m_BG);

bool AdvertiseMovePlayer::Setup(const std::string& moveName, bool isImmediatePlay) {
    if (!m_MovieCanvas || !m_MoviePlayUI || moveName.empty() || m_Step == eStep::Prepare || m_Step == eStep::Playing) {
        return false;
    }
    m_MovieName = moveName;
    m_isImmediatePlay = isImmediatePlay;
    m_Step = eStep::Prepare;
    m_MoviePlayUI->SetEnableSkipButton(false);
    if (MediaFileInstaller::IsExist(moveName + MovieDefine::EXT_MVF)) {
        // With the file in place this happens inside Setup, so an immediate movie is already
        // playing when Setup returns.
        OnReady();
    } else {
        const GameSystem& game = *GameSystem::Inst();
        game.GetMediaFileInstaller()->Install(game.DbMng()->GetMediaFileVersionDB(), GameDefine::eDLScene::NotDLScene,
                                              moveName);
    }
    return true;
}

void AdvertiseMovePlayer::OnReady() {
    m_Step = eStep::Wait;
    if (m_isImmediatePlay) {
        Play();
    }
}

bool AdvertiseMovePlayer::Play() {
    if (m_Step != eStep::Wait) {
        return false;
    }
    m_MoviePlayUI->SetExecSkip(Bind(this, &AdvertiseMovePlayer::OnExecSkip));
    m_MovieCanvas->SetFile(m_MovieName);
    m_MovieCanvas->SetLoop(false);
    m_MoviePlayUI->SetSkipMode(MoviePlayUI::eSkipMode::Tap);
    m_MoviePlayUI->EnableInput(true);
    m_MovieCanvas->Prepare();
    m_MovieCanvas->Play();
    if (m_BG) {
        m_BG->SetActive(true);
    }
    // A flag left from an earlier showing would end this one at the first Update.
    m_SkipFlg = false;
    m_Step = eStep::Playing;
    return true;
}

void AdvertiseMovePlayer::Update() {
    if (m_Step == eStep::Prepare) {
        MediaFileInstaller& installer = *GameSystem::Inst()->GetMediaFileInstaller();
        // Errors come first: a failed install that is no longer running would otherwise pass for a
        // finished one.
        if (installer.IsError()) {
            installer.RetryInstall();
        } else if (!installer.IsInstalling()) {
            OnReady();
        }
    } else if (m_Step == eStep::Playing && (m_SkipFlg || !m_MovieCanvas->IsPlaying())) {
        // The movie still counts as playing inside the callback, so a next movie is set up once it has returned.
        m_OnPlayEnd();
        m_Step = eStep::Wait;
    }
}

// The step is left alone, so a movie stopped while Playing still ends through Update and its
// callback.
void AdvertiseMovePlayer::ForceStop() {
    if (m_MovieCanvas && m_MovieCanvas->IsPlaying()) {
        m_MovieCanvas->Stop();
    }
}

void AdvertiseMovePlayer::EnableRender(bool flg) {
    m_MovieCanvas->GetNode()->SetActive(flg);
    m_MoviePlayUI->GetNode()->SetActive(flg);
    if (m_BG) {
        m_BG->SetActive(flg);
    }
}

void AdvertiseMovePlayer::Destroy() {
    if (m_MoviePlayUI) {
        m_MoviePlayUI->Destroy();
    }
    m_OnPlayEnd = {};
}
