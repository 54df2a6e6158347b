/*
 * Steps the comic through its states, one Update per frame. Tables, size check and resources come
 * first; once the loading UI has closed, Idle runs commands until one sets a wait. A wait is a
 * flag, a number of seconds or a pending cell change, cleared by later frames or by the reader.
 * Destroy begins the teardown, and the state goes back to None, where Prepare accepts a comic
 * again, only after the loader has unloaded everything and the story is recorded.
 */
#include "comic/player/ComicPlayer.h"

#include "assets/ABResourceLoader.h"
#include "assets/sound/tables/SoundCueListDB.h"
#include "comic/ComicDBManager.h"
#include "comic/ComicDefine.h"
#include "comic/stage/ComicCell.h"
#include "comic/stage/ComicSprite.h"
#include "comic/ui/ComicUI.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/save/OfflineSaveData.h"
#include "engine/effects/EffectManager.h"
#include "net/APIUtility.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "story/tables/ADVListDB.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/LoadingUI.h"

FIELDS(ComicPlayer, m_Cell, m_CellFade, m_SpriteOrig, m_FadeImage, m_ScreenEffectParent, m_UI);
REQUIRED(ComicPlayer, m_Cell, m_CellFade, m_SpriteOrig, m_FadeImage, m_ScreenEffectParent, m_UI);
METHODS(ComicPlayer, OnClickTapButtonCallBack);

namespace {

using Wait = ComicPlayer::eWaitFlagType;
using CellState = ComicCell::eState;

constexpr Color CLEAR{0, 0, 0, 0};
constexpr const char* DATA_ERROR_TITLE = "データエラー";
constexpr const char* DATA_MISSING = "データが存在しないため\nシナリオを再生できません";

GameSystem& Game() {
    return *GameSystem::Inst();
}

bool IsCellChange(const ComicCommand& command) {
    return command.Name() == ComicDefine::COMMAND_CELLCHANGE;
}

} // namespace

void ComicPlayer::OnCreate() {
    m_AdvId = -1;
    m_FadeStartColor = m_FadeEndColor = Color::Black();
}

void ComicPlayer::OnDestroy() {
    m_EffectPlayer.StopAllEffect();
}

void ComicPlayer::Play(int advId) {
    m_AdvId = advId;
    const ADVListDB_Param& story = ADVListDB_Ext::GetParam(DatabaseManager::Current().GetADVListDB(), advId);
    Play(story.m_ComicGroupName, story.m_ComicName);
}

void ComicPlayer::Play(const std::string& groupName, const std::string& comicName) {
    Game().GetLoadingUI()->OpenQuickIfNotDisplay();
    Prepare(groupName, comicName);
}

void ComicPlayer::Prepare(const std::string& groupName, const std::string& comicName) {
    if (m_State != eState::None)
        return;
    m_ComicName = comicName;
    m_State = eState::Prepare;
    m_UI->Setup(this);
    m_UI->Open();
    m_Cell->Clear();
    m_Cell->GetNode()->SetActive(false);
    m_SpriteOrig->GetNode()->SetActive(false);
    // Tops the pool up to 16 instead of adding 16. Clearing a cell returns its sprites here, so a
    // later comic that finds enough of them clones none.
    while (Count(m_InactiveSpriteList) < DEFAULT_SPRITE_INST_NUM)
        m_InactiveSpriteList.push_back(
            m_SpriteOrig->GetNode()->Clone(m_SpriteOrig->GetNode()->Parent())->GetComponent<ComicSprite>());
    for (const Handle<ComicSprite>& sprite : m_InactiveSpriteList) {
        sprite->Clear();
        sprite->GetNode()->SetActive(false);
    }
    m_FadeImage->SetColor(CLEAR);
    if (!m_Loader)
        m_Loader = MakeRef<ABResourceLoader>();
    SetAuto(false);
    m_DBMng = MakeRef<ComicDBManager>();
    m_DBMng->Prepare(*m_Loader, groupName, comicName);
}

void ComicPlayer::Update() {
    // Runs in every state, teardown included, because IsDoneDestroy waits for the loader to finish
    // unloading.
    if (m_Loader)
        m_Loader->Update();
    switch (m_State) {
    case eState::Prepare: UpdatePrepare(); break;
    case eState::SizeCheck:
        m_SizeCheck.Update();
        if (!m_SizeCheck.IsChecking()) {
            PrepareResource();
            m_State = eState::PrepareResource;
        }
        break;
    case eState::PrepareResource:
        if (IsDonePrepareResource()) {
            Game().GetLoadingUI()->Close();
            m_State = eState::Start;
        }
        break;
    case eState::Start:
        if (Game().GetLoadingUI()->IsComplete()) {
            StartCommand();
            m_UI->SetEnableInput(true);
            m_State = eState::Idle;
        }
        break;
    case eState::Idle: UpdateCommand(); break;
    case eState::Destroy:
        // After AbortOnError the message window is still open, and the player stays in this state
        // until it has gone.
        if (IsDoneDestroy() && !Game().CmnMsgWindow()->IsActive())
            m_State = eState::RequestOccurred;
        break;
    case eState::RequestOccurred:
        RecordOccurred();
        m_State = eState::None;
        break;
    default: break;
    }
}

void ComicPlayer::UpdatePrepare() {
    m_DBMng->UpdatePrepare();
    if (m_DBMng->IsError())
        return AbortOnError();
    if (!m_DBMng->IsDonePrepare())
        return;
    m_CommandList = m_DBMng->GetScriptCommandList();
    m_SizeCheck.Check(m_ComicName, m_CommandList);
    m_State = eState::SizeCheck;
}

void ComicPlayer::AbortOnError() {
    // The library lets no comic through whose tables are missing; one that cannot be read ends here, unread.
    Game().GetLoadingUI()->Close();
    APIUtility::ShowErrorWindowOk(DATA_ERROR_TITLE, DATA_MISSING);
    // With the id at -1 RecordOccurred returns early, so a story that failed to load is not
    // recorded as read.
    m_AdvId = -1;
    Destroy();
}

void ComicPlayer::PrepareResource() {
    if (m_ABHandler) {
        m_Loader->Unload(std::exchange(m_ABHandler, nullptr));
        Game().RequesetUnloadUnusedAssets();
    }
    m_ABHandler = m_Loader->Load(ComicDefine::COMIC_RESOURCE_PATH_BASE + m_ComicName + ".cuast");
    m_SoundPlayer.Prepare();
    const SoundCueListDB& cues = DatabaseManager::Current().GetSoundCueListDB();
    // Goes through the whole script before it starts, so that effects and cue sheets are requested
    // up front. The first argument names what to load; a command without one loads nothing.
    for (const ComicCommand& command : m_CommandList) {
        const std::optional<std::string> first = command.GetArg(0);
        if (!first)
            continue;
        if (Contains(ComicDefine::COMMAND_EFFECTS, command.Name()))
            Game().EffectMng()->LoadSingleEffect(*first, true);
        else if (command.Name() == ComicDefine::COMMAND_VOICE)
            m_SoundPlayer.LoadVoiceCueSheet(*first);
        else if (command.Name() == ComicDefine::COMMAND_SE) {
            // A cue that is not in the table requests no sheet; PlaySE falls back to the ADV
            // sheet, which the sound player's Prepare takes care of.
            if (const SoundCueListDB_Param* cue = SoundCueListDB_Ext::GetParam(cues, *first))
                m_SoundPlayer.LoadSeCueSheet(cue->m_CueSheetName);
        }
    }
}

bool ComicPlayer::IsDonePrepareResource() const {
    return m_ABHandler && m_ABHandler->IsDone() && !Game().EffectMng()->IsLoadingAny() && m_SoundPlayer.IsDonePrepare();
}

// Puts the run back to command 0, for the first start and for each jump between cells. The index
// and the cell total must be set before UpdateCurrentCellText, which shows both.
void ComicPlayer::StartCommand() {
    m_CurrentCommandIdx = 0;
    m_CellMaxNum = static_cast<int>(std::ranges::count_if(m_CommandList, IsCellChange));
    UpdateCurrentCellText();
    m_NextCellCommand.reset();
    m_PriorityChangeList.clear();
    ClearWait();
    m_EffectPlayer.StopAllEffect();
    m_FadeImage->SetColor(CLEAR);
    m_FadeStartColor = m_FadeEndColor = CLEAR;
    m_FadeSec = m_FadeSecCount = 0;
}

void ComicPlayer::UpdateCommand() {
    m_SoundPlayer.Update();
    m_EffectPlayer.Update();
    if (m_CurrentCommandIdx < Count(m_CommandList)) {
        // Undoes the silence that TapNext and ForceJumpScript leave on after rushing through
        // commands.
        m_SoundPlayer.SetEnableSoundPlay(true);
        while (m_CurrentCommandIdx < Count(m_CommandList) && !IsWaitingCommand())
            ExecCommand(m_CurrentCommandIdx);
    } else if (!IsWaitingCommand()) {
        // The script has run out and its last wait is over. The cell plays out first, and only a
        // hidden cell ends the comic.
        const CellState state = m_Cell->GetState();
        if (state == CellState::In || state == CellState::Idle)
            m_Cell->PlayOut();
        if (m_Cell->GetState() == CellState::Hide)
            return Destroy();
    }
    if (m_NextCellCommand && m_Cell->GetState() == CellState::Hide)
        PlayInNextCell();
    m_CellFade->SetAlpha(1 - m_Cell->GetAlpha());
    RefreshWaitFlags();
    // Counted down after the commands, so the frame that sets a wait already uses part of it. With
    // 0.1 s and frames of 0.04 s it goes 0.06, 0.02, 0, and commands run again in the fourth
    // frame.
    m_WaitSec = std::max(m_WaitSec - Time::Delta(), 0.0f);
    UpdateFade();
    UpdateAuto();
    m_UI->SetEnableWaitTapUI(!m_IsAuto && IsWaiting(Wait::Tap) && !IsPlayingAnyWithoutSound());
}

// Drops the flag of each activity that has ended, so waiting for something that is not playing
// does not outlast the frame. Tap is left out, since a tap ends it and not something finishing.
void ComicPlayer::RefreshWaitFlags() {
    if (!IsPlayingAction())
        SetWaitFlag(Wait::Action, false);
    if (!IsPlayingFade())
        SetWaitFlag(Wait::Fade, false);
    if (!IsPlayingEffect())
        SetWaitFlag(Wait::Effect, false);
    if (!IsPlayingSE())
        SetWaitFlag(Wait::SE, false);
    if (!IsPlayingVoice())
        SetWaitFlag(Wait::Voice, false);
}

void ComicPlayer::UpdateFade() {
    if (m_FadeSec <= 0)
        return;
    m_FadeSecCount += Time::Delta();
    // The clamp makes a late frame land exactly on the end colour. A fade of 2 s stands at 0.25
    // after 0.5 s; at 1 its length becomes 0, which IsPlayingFade reads as finished.
    const float ratio = Clamp01(m_FadeSecCount / m_FadeSec);
    m_FadeImage->SetColor(Lerp(m_FadeStartColor, m_FadeEndColor, ratio));
    if (ratio >= 1)
        m_FadeSec = 0;
}

// The count starts once nothing moves. If a voice runs for 3 s from then, the tap comes when it
// ends; if it runs for 1 s, the tap still comes just after 1.5 s.
void ComicPlayer::UpdateAuto() {
    if (!m_IsAuto || !IsWaiting(Wait::Tap) || IsPlayingAnyWithoutSound()) {
        m_AutoWaitCount = 0;
        return;
    }
    // A sound that still plays holds the tap back, but the count goes on.
    m_AutoWaitCount += Time::Delta();
    if (m_AutoWaitCount > AUTO_WAIT_SEC && !IsPlayingSE() && !IsPlayingVoice()) {
        m_AutoWaitCount = 0;
        TapNext();
    }
}

// A pending cell change counts as a wait, so that commands meant for the new cell do not act on
// the one still leaving.
bool ComicPlayer::IsWaitingCommand() const {
    return m_WaitSec > 0 || std::ranges::any_of(m_WaitFlags, std::identity()) || m_NextCellCommand.has_value();
}

bool ComicPlayer::IsPlayingAction() const {
    if (m_Cell->IsExecutingAction() || m_Cell->IsZoomMoving())
        return true;
    return std::ranges::any_of(m_ActiveSpriteList, [](const auto& sprite) { return sprite->IsExecutingAction(); });
}

// With cell changes at 0, 4 and 8 in a script of 10, index 5 gives 2, and index 10 is cut to 9 and
// gives 3. An empty script makes last -1, so the range is empty and the result 0.
int ComicPlayer::GetCurrentCellIdx() const {
    // The current index stands one past the script once it has run out.
    const int last = std::min(m_CurrentCommandIdx, Count(m_CommandList) - 1);
    return static_cast<int>(std::count_if(m_CommandList.begin(), m_CommandList.begin() + (last + 1), IsCellChange));
}

bool ComicPlayer::IsDonePrepareDB() const {
    return m_DBMng && m_DBMng->IsDonePrepare();
}

bool ComicPlayer::IsDoneDestroy() const {
    return !m_Loader || m_Loader->IsCompleteUnloadAll();
}

void ComicPlayer::ClearWait() {
    m_WaitFlags.fill(false);
    m_WaitSec = 0;
}

// The index stays on the command while it runs, so a cell that plays in at once counts its own
// change in the cell text.
void ComicPlayer::ExecCommand(int idx) {
    m_CurrentCommandIdx = idx;
    m_CommandParser.Exec(m_CommandList[idx], *this);
    m_CurrentCommandIdx = idx + 1;
}

void ComicPlayer::SkipAny() {
    SkipAction();
    SkipFade();
    SkipEffect();
    SkipSE();
    SkipVoice();
}

void ComicPlayer::SkipAction() {
    m_Cell->SkipAction();
    for (const Handle<ComicSprite>& sprite : m_ActiveSpriteList)
        sprite->SkipAction();
}

void ComicPlayer::SkipFade() {
    if (m_FadeSec > 0) {
        // A full counter makes UpdateFade set the end colour and finish the fade within this call.
        m_FadeSecCount = m_FadeSec;
        UpdateFade();
    }
}

void ComicPlayer::SkipEffect() {
    m_EffectPlayer.SkipShotEffect();
}

void ComicPlayer::SkipSE() {
    m_SoundPlayer.StopSE();
}

void ComicPlayer::SkipVoice() {
    m_SoundPlayer.StopVoice();
}
