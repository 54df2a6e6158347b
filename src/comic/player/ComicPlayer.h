#pragma once

#include "comic/ComicCommand.h"
#include "comic/player/ComicCommandParser.h"
#include "comic/player/ComicEffectPlayer.h"
#include "comic/player/ComicSizeCheck.h"
#include "comic/player/ComicSoundPlayer.h"
#include "comic/tables/ComicTables.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class CanvasGroup;
class ComicCell;
class ComicDBManager;
class ComicSprite;
class ComicUI;
class Image;
class Sprite;

/// Plays one comic: loads its tables and pictures, runs its commands up to each wait, changes its cells, lets the
/// reader tap on, jump between cells, read in auto mode or skip, and records the story as read.
class ComicPlayer : public Component {
    COMPONENT(ComicPlayer, Component);

public:
    static constexpr int DEFAULT_SPRITE_INST_NUM = 16;
    /// How long auto mode waits at a tap wait before it taps by itself.
    static constexpr float AUTO_WAIT_SEC = 1.5f;

    enum class eState {
        None,
        Prepare,
        SizeCheck,
        PrepareResource,
        Start,
        Idle,
        Destroy,
        RequestOccurred,
        RequestOccurredWait
    };
    enum class eWaitFlagType { Tap, Action, Fade, Effect, SE, Voice, Num };

    void Play(int advId);
    void Play(const std::string& groupName, const std::string& comicName);
    /// Only while nothing plays.
    void Prepare(const std::string& groupName, const std::string& comicName);
    bool IsPlaying() const { return m_State != eState::None; }
    bool IsIdle() const { return m_State == eState::Idle; }
    eState GetState() const { return m_State; }
    void Skip();
    void Destroy();

    // What the reader does; only while the comic runs.
    void OnClickTapButtonCallBack();
    void TapNext();
    void NextCell();
    void PrevCell();
    void SetAuto(bool flag);
    bool IsAuto() const { return m_IsAuto; }

    bool IsWaiting(eWaitFlagType type) const { return m_WaitFlags[ToInt(type)]; }
    bool IsWaitingCommand() const;
    bool IsPlayingAction() const;
    bool IsPlayingFade() const { return m_FadeSec > 0; }
    bool IsPlayingEffect() const { return m_EffectPlayer.IsPlayingShotEffect(); }
    bool IsPlayingSE() const { return m_SoundPlayer.IsPlayingSE(); }
    bool IsPlayingVoice() const { return m_SoundPlayer.IsPlayingVoice(); }
    bool IsPlayingAnyWithoutSound() const { return IsPlayingAction() || IsPlayingFade() || IsPlayingEffect(); }
    /// How many cell changes stand up to and including the current command.
    int GetCurrentCellIdx() const;
    int GetCellMaxNum() const { return m_CellMaxNum; }
    bool IsDonePrepareDB() const;
    bool IsDoneDestroy() const;
    const Handle<ComicCell>& GetCell() const { return m_Cell; }
    const Ref<ComicDBManager>& GetDBMng() const { return m_DBMng; }
    ComicSoundPlayer& GetSoundPlayer() { return m_SoundPlayer; }
    ComicEffectPlayer& GetEffectPlayer() { return m_EffectPlayer; }
    int GetCurrentCommandIdx() const { return m_CurrentCommandIdx; }
    const std::vector<ComicCommand>& GetCommandList() const { return m_CommandList; }
    const std::vector<Handle<ComicSprite>>& GetActiveSprites() const { return m_ActiveSpriteList; }
    const Handle<Image>& GetFadeImage() const { return m_FadeImage; }
    const Handle<Node>& GetScreenEffectParent() const { return m_ScreenEffectParent; }
    void SetWaitFlag(eWaitFlagType type, bool flag) { m_WaitFlags[ToInt(type)] = flag; }
    void SetWaitSec(float sec) { m_WaitSec = sec; }
    void ClearWait();

    void SkipAny();
    void SkipAction();
    void SkipFade();
    void SkipEffect();
    void SkipSE();
    void SkipVoice();

    // For the commands.
    void ExecCommand(int idx);
    void ChangeBG(const ComicCommand& command);
    void PlaySprite(const std::string& refName, const std::optional<std::string>& actionName, float fadeSec);
    /// The first shown sprite of that name.
    Handle<ComicSprite> GetActiveSprite(const std::string& refName) const;
    void SetSpritePriorityTop(const std::string& refName);
    void RefreshSpritePriority();
    void SetFade(Color startColor, Color endColor, float sec);
    void PlayEffect(const std::string& effectId, bool isScreen, Vector2 position, float rotation, float scale,
                    bool isApplyScreenScale, bool isLoop);
    /// Empty or missing is Linear; a name that is not a curve is None.
    static eComicActionCurveType CurveNameStringToEnum(const std::optional<std::string>& name);

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    void UpdatePrepare();
    void PrepareResource();
    bool IsDonePrepareResource() const;
    void StartCommand();
    void UpdateCommand();
    void RefreshWaitFlags();
    void UpdateFade();
    void UpdateAuto();
    void PlayInNextCell();
    void ClearCell();
    void ReleaseSprite(const Handle<ComicSprite>& sprite);
    Handle<ComicSprite> TakeSprite();
    Ref<::Sprite> FindPicture(const std::string& resourceName) const;
    void UpdateCurrentCellText();
    void ForceJumpScript(int idx);
    int GetNextBGIdx() const;
    int GetLastWaitTapIdx() const;
    void SkipLeavingCell();
    void RecordOccurred();
    void AbortOnError();

    int m_AdvId = -1;
    eState m_State = eState::None;
    std::string m_ComicName;
    ComicSizeCheck m_SizeCheck;
    Ref<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_ABHandler;
    Ref<ComicDBManager> m_DBMng;
    ComicEffectPlayer m_EffectPlayer;
    ComicSoundPlayer m_SoundPlayer;
    Handle<ComicCell> m_Cell;
    /// Kept at 1 - the cell's alpha.
    Handle<CanvasGroup> m_CellFade;
    Handle<ComicSprite> m_SpriteOrig;
    Handle<Image> m_FadeImage;
    Handle<Node> m_ScreenEffectParent;
    Handle<ComicUI> m_UI;
    std::vector<Handle<ComicSprite>> m_ActiveSpriteList;
    std::vector<Handle<ComicSprite>> m_InactiveSpriteList;
    /// Raised to the top, in the order of raising.
    std::vector<std::string> m_PriorityChangeList;
    ComicCommandParser m_CommandParser;
    std::vector<ComicCommand> m_CommandList;
    int m_CurrentCommandIdx = 0;
    int m_CellMaxNum = 0;
    /// A cell change that waits for the cell to leave.
    std::optional<ComicCommand> m_NextCellCommand;
    float m_WaitSec = 0;
    std::array<bool, ToInt(eWaitFlagType::Num)> m_WaitFlags{};
    bool m_IsAuto = false;
    float m_AutoWaitCount = 0;
    Color m_FadeStartColor = Color::Black();
    Color m_FadeEndColor = Color::Black();
    /// 0 while no fade runs.
    float m_FadeSec = 0;
    float m_FadeSecCount = 0;
};
