/*
 * Drives a story from loading to teardown. Preparation goes in stages, first the tables, then the
 * script, then pictures, effects and sounds, and m_IsDonePrepare at last lets Play start. From
 * then on Update looks at the waits and the shown text each frame, and RunBatch lets the script
 * player run rows when nothing holds them. GoTo may clear m_IsDonePrepare again, which turns
 * Update back to preparing until the new needs are loaded. Destroy starts the teardown, which is
 * over once UpdateDestroy returns true.
 */
#include "story/player/ADVPlayer.h"

#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "engine/core/filters/FilterRendererBase.h"
#include "engine/core/filters/PixelCrashWrapper.h"
#include "platform/ui/Canvas.h"
#include "story/script/ScriptPlayer.h"
#include "story/stage/ADVBackGroundManager.h"
#include "story/stage/ADVCaption.h"
#include "story/stage/ADVEffectManager.h"
#include "story/stage/ADVShake.h"
#include "story/stage/ADVSoundManager.h"
#include "story/stage/ADVSpriteManager.h"
#include "story/stage/StandPicManager.h"
#include "story/tables/ADVListDB.h"
#include "story/ui/ADVFade.h"
#include "story/ui/ADVSystemPanel.h"
#include "story/ui/ADVTalkWindow.h"
#include "story/ui/ADVUI.h"
#include "system/GameSystem.h"

FIELDS(ADVPlayer, m_CanvasScaler, m_StandPicManager, m_ADVEffectManager, m_SpriteManager, m_Caption,
       m_BackGroundManager, m_BGCamera, m_PostProcessCamera, m_ShakeEffect, m_ShakeChara, m_ShakeSpr, m_ShakeBG, m_UI,
       m_SaveAreasParent, m_PixelCrashWrapperTemplate, m_FilterRenderer, m_NoiseTexture, m_NoiseLevelTexture,
       PixelCrashBaseColor, m_TextProgressPerSec, m_AutoWait);
REQUIRED(ADVPlayer, m_StandPicManager, m_ADVEffectManager, m_SpriteManager, m_Caption, m_BackGroundManager, m_BGCamera,
         m_ShakeChara, m_ShakeSpr, m_ShakeBG, m_UI, m_SaveAreasParent);

namespace {

using eTextState = ADVTalkWindow::eTextState;

/// Whether a wait is set and what it waits for still runs. Otherwise it is cleared.
template <class Owner>
bool Holds(bool& isWaiting, const Owner& owner, bool (Owner::*isRunning)() const) {
    // The query runs only while the flag is set, and its answer is written back, so a finished
    // wait stays cleared until it is set anew.
    return isWaiting = isWaiting && (owner.*isRunning)();
}

template <class Target, class Owner, class Query>
bool Holds(std::optional<Target>& target, const Owner& owner, Query isRunning) {
    // std::invoke takes a member function as well as a free function with the owner first, such as
    // IsEffectRunning.
    if (target && !std::invoke(isRunning, owner, *target)) {
        target.reset();
    }
    return target.has_value();
}

// Turns the manager's answer round: Holds asks what still runs, while the manager tells what is
// done.
bool IsEffectRunning(const ADVEffectManager& effects, const std::string& effectID) {
    return !effects.IsDonePlayingAllFromEffectIdIgnoreLoop(effectID);
}

} // namespace

ADVPlayer::ADVPlayer() : m_SoundManager(MakeRef<ADVSoundManager>()) {}

// Each call makes a new database, so no rows of an earlier load remain in it.
void ADVPlayer::PrepareDB() {
    m_DB = MakeRef<ADVDataBase>();
    m_DB->Init();
    m_DB->Prepare();
}

void ADVPlayer::UpdatePrepareDB() {
    m_DB->UpdatePrepare();
}

bool ADVPlayer::IsDonePrepareDB() const {
    return m_DB->IsDoneLoad();
}

void ADVPlayer::Prepare(int advID) {
    m_AdvID = advID;
    const ADVListDB_Param& story = ADVListDB_Ext::GetParam(DatabaseManager::Current().GetADVListDB(), advID);
    ClearUseResourcePathList();
    Prepare(story.m_Category, story.m_ScriptName, story.m_ScriptTextName);
}

void ADVPlayer::Prepare(eADVCategory category, const std::string& scriptName, const std::string& textName) {
    Prepare();
    m_ScriptPlayer = MakeRef<ScriptPlayer>();
    m_ScriptPlayer->SetPlayer(this);
    m_ScriptPlayer->Prepare(category, scriptName, textName);
}

void ADVPlayer::Prepare() {
    m_UI->Setup(m_Parser);
    m_Parser->Setup(this, m_UI->talkWindow()->TalkCustomWindow());
    FillScreen(Color::Black());
    m_StandPicManager->Prepare(this);
    m_ADVEffectManager->Prepare(this);
    m_SpriteManager->Prepare();
    m_Caption->Setup(this);
    m_SoundManager->Prepare(this);
    // Play does nothing from here until UpdatePrepare has found everything loaded.
    m_IsDonePrepare = false;
    EnableAuto(false, false);
    ClearWaits();
    m_BreakFlag = false;
}

void ADVPlayer::ClearWaits() {
    m_WaitFade = m_WaitCharaFade = m_WaitMotion = m_WaitMove = m_WaitRot = m_WaitSE = m_WaitVOICE = false;
    m_WaitEffectId = m_WaitMoveCharaId = m_WaitRotCharaId = std::nullopt;
    m_WaitSpriteFadeTarget = m_WaitSpritePosTarget = m_WaitSpriteScaleTarget = m_WaitSpriteColorTarget = std::nullopt;
    m_WaitBGScrollTarget = m_WaitBGScaleTarget = std::nullopt;
}

bool ADVPlayer::UpdatePrepareScript() {
    return m_ScriptPlayer->UpdatePrepare();
}

// Without a script there is nothing to wait for, so the answer is true.
bool ADVPlayer::IsDonePrepareScript() const {
    return !m_ScriptPlayer || m_ScriptPlayer->IsDonePrepare();
}

// Takes one step a call. Even when the script finishes in this call, the other resources are not
// looked at before the next one.
void ADVPlayer::UpdatePrepare() {
    if (!IsDonePrepareScript()) {
        UpdatePrepareScript();
        return;
    }
    if (m_StandPicManager->IsLoading() || !m_ADVEffectManager->IsDonePrepare() || m_SpriteManager->IsLoading() ||
        !m_BackGroundManager->IsDonePrepare() || !m_SoundManager->IsDonePrepare() ||
        !m_BackGroundManager->IsDoneLoaded(GetCurrentCommandIdx())) {
        return;
    }
    // The filters are set up once the resources are in, and before the flag lets Play start.
    SetupFilters();
    m_IsDonePrepare = true;
}

// Does nothing before the preparation is done, so Update can call it on every frame of the
// preparation that follows a jump.
void ADVPlayer::Play() {
    if (!m_IsDonePrepare) {
        return;
    }
    m_IsPlay = true;
    if (m_ScriptPlayer) {
        m_StandPicManager->LoadFirstLoadStandPics(GetCurrentCommandIdx());
        m_ScriptPlayer->Play(0);
    }
}

int ADVPlayer::GetCurrentCommandIdx() const {
    return m_ScriptPlayer ? m_ScriptPlayer->NowCommandIdx() : -1;
}

void ADVPlayer::Update() {
    // Stands before the check of m_IsPlay, so sounds are updated before the story plays and after
    // SkipScript too.
    m_SoundManager->Update();
    if (!m_IsPlay) {
        return;
    }
    // A jump has brought new needs.
    if (!m_IsDonePrepare) {
        UpdatePrepare();
        Play();
        return;
    }
    // The filter levels move on before the script's work, so they keep changing while a wait holds
    // the rows.
    Update_PP_Progress();
    Update_CharaDistorsion();
    Update_BGDistorsion();
    Update_ShadeOff();
    UpdateWork();
    UpdateNovelAuto();
    if (!m_SoundManager->IsPlayingTalkVoice()) {
        m_UI->talkWindow()->ManualUpdate2();
    }
}

// Passes a row of gates, each of which can end the frame's work: the waits, the pixel crash, the
// timer, the stage, the caption and the text. The timer thus counts down only in frames where
// nothing else is awaited.
void ADVPlayer::UpdateWork() {
    if (IsWaiting() || !UpdatePixelCrashAndCheckProgress()) {
        return;
    }
    if (m_WaitTimer > 0) {
        // With 0.05 left and a frame of 0.1 the timer stops at 0, not at -0.05, and rows can run
        // from the next frame on.
        m_WaitTimer = std::max(m_WaitTimer - Time::Delta(), 0.0f);
        return;
    }
    // && stops at the first false, so a caption does not advance while the stage loads, nor a line
    // while a caption plays.
    if (IsStageReady() && UpdateCaption() && (IsNovelMode() ? UpdateNovelText() : UpdateTalkText())) {
        RunBatch();
    }
}

// Stops at the first wait that holds; the later ones are neither asked nor cleared until it ends.
// With a fade and a move both awaited, the move is first asked about when the fade is over, and
// holds only if it still runs then.
bool ADVPlayer::IsWaiting() {
    const StandPicManager& cast = *m_StandPicManager;
    const ADVSpriteManager& sprites = *m_SpriteManager;
    return Holds(m_WaitFade, *m_UI->fade(), &ADVFade::IsFade) ||
           Holds(m_WaitCharaFade, cast, &StandPicManager::IsFading) ||
           Holds(m_WaitMotion, cast, &StandPicManager::IsPlayingMotion) ||
           Holds(m_WaitMove, cast, &StandPicManager::IsMoving) || Holds(m_WaitRot, cast, &StandPicManager::IsRotate) ||
           Holds(m_WaitVOICE, *m_SoundManager, &ADVSoundManager::IsPlayingVOICE) ||
           Holds(m_WaitEffectId, *m_ADVEffectManager, &IsEffectRunning) ||
           Holds(m_WaitMoveCharaId, cast, &StandPicManager::IsMovingChara) ||
           Holds(m_WaitRotCharaId, cast, &StandPicManager::IsRotateChara) ||
           Holds(m_WaitSE, *m_SoundManager, &ADVSoundManager::IsPlayingSE) ||
           Holds(m_WaitSpriteFadeTarget, sprites, &ADVSpriteManager::IsFade) ||
           Holds(m_WaitSpritePosTarget, sprites, &ADVSpriteManager::IsMoving) ||
           Holds(m_WaitSpriteScaleTarget, sprites, &ADVSpriteManager::IsScaling) ||
           Holds(m_WaitSpriteColorTarget, sprites, &ADVSpriteManager::IsChangingColor) ||
           Holds(m_WaitBGScrollTarget, *m_BackGroundManager, &ADVBackGroundManager::IsMoving) ||
           Holds(m_WaitBGScaleTarget, *m_BackGroundManager, &ADVBackGroundManager::IsScale);
}

// Waits for the effect that the emotion's row names. An unknown emotion clears the effect wait,
// even one that WaitEffect set before.
void ADVPlayer::WaitEmotion(const std::string& emotionId) {
    const ADVEmotionListDB_Param* emotion = m_DB->EmotionList().Find(emotionId);
    m_WaitEffectId = emotion ? std::optional(emotion->m_EffectID) : std::nullopt;
}

bool ADVPlayer::IsStageReady() const {
    return m_StandPicManager->IsDoneApplyPose() && m_SoundManager->IsDonePrepare() &&
           !m_SpriteManager->IsExistLoadingInst() && m_BackGroundManager->IsDoneLoaded(GetCurrentCommandIdx());
}

bool ADVPlayer::UpdateCaption() {
    if (!m_Caption->IsPlaying()) {
        return true;
    }
    if (m_IsAuto && m_Caption->GetIdleTime() > ADVCaption::AUTO_SEC) {
        m_Caption->Tap();
    }
    // Holds the script in the frame of the automatic tap as well; a later call has to find the
    // caption stopped.
    return false;
}

bool ADVPlayer::UpdateNovelText() {
    if (m_NovelTextState == eNovelTextState::Progress) {
        RevealNovelText();
    } else if (m_NovelTextState == eNovelTextState::VoiceWait && !m_SoundManager->IsPlayingTalkVoice()) {
        m_NovelTextState = eNovelTextState::TapWait;
    }
    // Only None lets rows run, so a text at TapWait holds them until a tap or auto mode flushes
    // it.
    return m_NovelTextState == eNovelTextState::None;
}

bool ADVPlayer::UpdateTalkText() {
    ADVTalkWindow& window = *m_UI->talkWindow();
    // Read once before the calls below, so a change they make to the window's state counts from
    // the next frame.
    const eTextState state = window.TextState();
    if (state == eTextState::Progress) {
        window.ManualUpdate();
    } else if (state == eTextState::StandBy) {
        window.StartDisplayText();
        // The player's state follows talk lines too, so NovelTextState() is not limited to novel
        // text.
        m_NovelTextState = eNovelTextState::Progress;
    }
    return state == eTextState::None;
}

void ADVPlayer::UpdateNovelAuto() {
    if (!m_IsAuto || m_NovelTextState != eNovelTextState::TapWait || !IsNovelMode()) {
        return;
    }
    // The count stands still while the talk voice plays. With m_AutoWait at 1 and frames of 0.4 it
    // goes 0.4, 0.8, 1.2, and the third frame flushes the text.
    m_AutoWaitCount += m_SoundManager->IsPlayingTalkVoice() ? 0 : Time::Delta();
    if (m_AutoWaitCount > m_AutoWait) {
        FlushText();
        m_AutoWaitCount = 0;
    }
}

// Runs rows until one calls EndBatch, the script ends or the next row's background is not loaded.
// DoCommand is the loop's step, so both checks come before each row and the flag is tested after
// it.
void ADVPlayer::RunBatch() {
    for (m_BreakFlag = false; !m_BreakFlag; m_ScriptPlayer->DoCommand()) {
        if (m_ScriptPlayer->IsEnd()) {
            m_IsEnd = true;
            ResetCamera();
            return;
        }
        if (!m_BackGroundManager->IsDoneLoaded(GetCurrentCommandIdx())) {
            // The row is not lost: IsStageReady asks for the same background, and a later batch
            // begins with this row.
            return;
        }
    }
}

void ADVPlayer::GoTo(int scriptId) {
    if (!m_ScriptPlayer->Goto(scriptId)) {
        return;
    }
    m_StandPicManager->LoadNeedStandPicsKeepingStage();
    LoadNeededResources();
    // A new face does not count as a need, but is awaited all the same.
    m_IsDonePrepare = m_IsDonePrepare && !m_StandPicManager->IsLoading();
    // Without new needs UpdatePrepare does not run again, so the filters for the new section are
    // set up here. Otherwise UpdatePrepare does it when the loading is over.
    if (m_IsDonePrepare) {
        SetupFilters();
    }
}

void ADVPlayer::Tap() {
    if (!m_IsPlay || m_IsEnd) {
        return;
    }
    // With the interface hidden, a tap only brings it back and does not reach the text.
    if (!m_ShowUI) {
        return ToggleShowUI();
    }
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::ADV_TEXT);
    m_UI->talkWindow()->OnClickScreenPenProcess();
    // In auto mode a tap on a caption or on novel text only ends auto mode. The talk window is
    // left out, because TapTalkWindow compares the window's own auto flag before and after the
    // tap.
    if (m_IsAuto && (m_Caption->IsPlaying() || IsNovelMode())) {
        return EnableAuto(false, true);
    }
    if (m_Caption->IsPlaying()) {
        m_Caption->Tap();
    }
    IsNovelMode() ? TapNovel() : TapTalkWindow();
}

// A tap during the reveal skips the rest of it, and one at TapWait flushes the text. In VoiceWait
// a tap changes nothing.
void ADVPlayer::TapNovel() {
    if (m_NovelTextState == eNovelTextState::TapWait) {
        CloseSystemMenu();
        FlushText();
    } else if (m_NovelTextState == eNovelTextState::Progress) {
        m_Parser->SetTapWaitWithTapFlag(true);
        SkipTextProgress();
    }
}

void ADVPlayer::TapTalkWindow() {
    ADVTalkWindow& window = *m_UI->talkWindow();
    const bool wasAuto = window.IsEnableAuto();
    window.OnClickScreenTalkWindowProcess();
    // The window can end its own auto mode on the tap; the player's flag, the count and the menu
    // then follow it.
    if (wasAuto && !window.IsEnableAuto()) {
        m_IsAuto = false;
        m_AutoWaitCount = 0;
        m_UI->EnableMenuPanelAutoAnimation(false, true);
    }
    if (window.TextState() == eTextState::None) {
        CloseSystemMenu();
        m_NovelTextState = eNovelTextState::None;
    } else if (window.TextState() == eTextState::TapWait) {
        m_NovelTextState = eNovelTextState::TapWait;
    }
}

void ADVPlayer::CloseSystemMenu() {
    // Toggle would open a closed menu, so it is called on an open one only.
    if (m_UI->systemPanel()->IsMenuOpen()) {
        m_UI->systemPanel()->Toggle();
    }
}

bool ADVPlayer::IsNovelMode() const {
    return m_UI->TextMode() == ADVUI::eTextMode::Novel;
}

void ADVPlayer::EnableAuto(bool flag, bool anim) {
    // Restarts the count even if the mode stays the same, so a line gets its full wait again.
    m_AutoWaitCount = 0;
    m_IsAuto = flag;
    if (m_UI) {
        m_UI->EnableAuto(flag, anim);
    }
}

void ADVPlayer::ToggleShowUI() {
    m_ShowUI = !m_ShowUI;
    m_UI->SetIsEnableRender(m_ShowUI);
    // Auto mode ends on hiding and on showing alike, so lines do not run on by themselves behind a
    // hidden interface.
    EnableAuto(false, false);
}

// Ends the story without running the rows that are left. Unlike the end in RunBatch it clears
// m_IsPlay too, so Update does nothing more than the sounds.
void ADVPlayer::SkipScript() {
    m_IsPlay = false;
    m_IsEnd = true;
    if (const Handle<Camera>& camera = GameSystem::Inst()->UICamera()) {
        camera->SetEnabled(true);
    }
}

// OnDestroy comes here as well, and the checks let it pass when the system or a camera is already
// gone.
void ADVPlayer::ResetCamera() {
    const auto system = GameSystem::Inst();
    if (system && system->UICamera()) {
        system->UICamera()->SetEnabled(true);
    }
    if (system && system->GetSaveAreaCamera()) {
        system->GetSaveAreaCamera()->SetEnabled(false);
    }
}

void ADVPlayer::Destroy() {
    // Cleared first, so that Update no longer works on the stage that is taken down below.
    m_IsPlay = false;
    m_DB->Destroy();
    m_Caption->Destroy();
    m_ADVEffectManager->DestroyAllEffect();
    m_StandPicManager->Destroy();
    m_SpriteManager->Destroy();
    m_SoundManager->UnloadCueSheet();
    m_BackGroundManager->Destroy();
    if (m_ScriptPlayer) {
        m_ScriptPlayer->Destroy();
    }
    m_UI->Destroy();
}

// To be called until it returns true. The script player gets its turn only after the tables are
// done.
bool ADVPlayer::UpdateDestroy() {
    return m_DB->UpdateDestroy() && (!m_ScriptPlayer || m_ScriptPlayer->UpdateDestroy());
}

void ADVPlayer::OnDestroy() {
    TearDownFilters();
    ResetCamera();
}

// Works on the same fade as Fade below, which is also the one that WaitFade asks about.
void ADVPlayer::FillScreen(Color color) {
    m_UI->fade()->Set(color);
}

void ADVPlayer::Fade(Color color, float time) {
    m_UI->fade()->Fade(color, time);
}

// The player keeps no highlight state of its own; this call and those below leave it to the stand
// picture manager.
void ADVPlayer::CharaHighlight(const std::string& id) {
    m_StandPicManager->Highlight(id);
}

void ADVPlayer::CharaHighlightAll() {
    m_StandPicManager->HighlightAll();
}

void ADVPlayer::CharaHighlightDefault(const std::string& id) {
    m_StandPicManager->HighlightDefault(id);
}

void ADVPlayer::CharaHighlightDefaultAll() {
    m_StandPicManager->HighlightDefaultAll();
}

void ADVPlayer::CharaShading(const std::string& id) {
    m_StandPicManager->Shading(id);
}

void ADVPlayer::CharaShadingAll() {
    m_StandPicManager->ShadingAll();
}

void ADVPlayer::CharaHighlightTalker(const std::string& id) {
    m_StandPicManager->AddNextTalkTalkerHighlightCharacter(id);
}

void ADVPlayer::CharaHighlightTalkerResetAll() {
    m_StandPicManager->HighlightTalkerResetAll();
}
