#pragma once

// The GachaPlayUI family: GachaPlayUI, GachaCutIn, GachaShowChara, GachaAppearCutIn, GachaItemLabel and
// GachaWaitTapNpc.

#include "gacha/Gacha.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIGroup.h"

class ArousalPopupUI;
class ArousalResultUI;
class ResourcePrefetch;

class ADVTalkCustomWindow;
class AnimUIPlayer;
class CharaIllust;
class ClipPlayer;
class CustomButton;
class GachaCharaFlavor;
class GachaResult;
class GachaRedrawConfirmGroup;
class BonusWindowGroup;
class Image;
class NpcIllust;
class Sprite;
class SpriteHandler;
class Text;
class UIStateController;

/// The line that the summoner speaks while a card of the top rarity comes; it closes by itself after its voice. It
/// types its line in the story talk window of its box when it has one, and also writes it to a plain text.
class GachaCutIn : public UIGroup {
    COMPONENT(GachaCutIn, UIGroup);

public:
    using UIGroup::Open;
    void Open(const std::string& text, const std::string& cueSheet, const std::string& cueName);
    void OpenMessageOnly(const std::string& text, bool isAutoClose);
    void Close() override;
    void SetTalker(int charaID);
    void SetTalker(const std::string& name);
    /// Takes its pictures back from the talk window.
    void Destroy();

protected:
    void Update() override;

private:
    void SetupTalkWindow();

    Handle<Text> m_Text;
    float m_DisplayTimeNoVoice = 4.5f;
    float m_DisplayTimeAfterPlayedVoice = 1.0f;
    float m_TimeCount = 0;
    bool m_IsAutoClose = true;
    Handle<ADVTalkCustomWindow> m_TalkWindow;
    bool m_SetTalkWindowDefaultFontSize = false;
    int m_TalkWindowDefaultFontSize = -1;
    bool m_SetTalkWindowTextSizeDeltaY = false;
    float m_TalkWindowTextSizeDeltaY = -1;
    bool m_SetTalkWindowTextLocalPositionY = false;
    float m_TalkWindowTextLocalPositionY = -1;
    bool m_SetTalkWindowTextLineSpacing = false;
    float m_TalkWindowTextLineSpacing = -1;
    Ref<Sprite> m_TalkWindowFrameSprite;
    Ref<Sprite> m_BalloonProtrsionSprite;
    Handle<Node> m_FitBalloonProtrsionRect;
    int m_VoiceCtrlReqID = -1;
    bool m_IsOffsetApplied = false;
};

/// The card of the drawn character, which comes in by one of two clips: "GachaCharaIn0" and the larger
/// "GachaCharaIn1".
class GachaShowChara : public UIGroup {
    COMPONENT(GachaShowChara, UIGroup);

public:
    void LoadCharaIllust(int charaID);
    bool IsLoadingCharaIllust() const;
    void PlayAnim(int index);
    void ReleaseIllust();

protected:
    void OnFinishPlayOut() override;

private:
    Handle<CharaIllust> m_CharaIllust;
    Handle<ClipPlayer> m_Animation;
    int m_CharaID = -1;
};

/// The full picture of a new card of the top rarity, in two cuts between white fades.
class GachaAppearCutIn : public Component {
    COMPONENT(GachaAppearCutIn, Component);

public:
    enum class eStep { None = -1, Preparing, Playing_0, Playing_1, Playing_2 };
    static constexpr int CUT_NUM = 2;
    static constexpr std::array<float, CUT_NUM> DEFAULT_ILLUST_POS_OFFSETS = {0.1f, 0.7f};

    void Prepare(int charaID, const std::vector<float>& illustPosOffsets);
    bool IsDonePrepare() const { return m_IsDonePrepare; }
    bool Play();
    bool IsPlaying() const;
    void Destroy();
    eStep Step() const { return m_Step; }

private:
    void Update() override;
    void SetPivot(float y);

    Handle<CharaIllust> m_CharaIllust;
    float m_Speed = 0.01f;
    float m_DisplayCutSec = 3.0f;
    float m_FadeOutSec = 1.0f;
    float m_FadeWaitSec = 0;
    float m_FadeInSec = 1.0f;
    eStep m_Step = eStep::None;
    bool m_IsDonePrepare = false;
    float m_t = 0;
    float m_Pivot = 0;
    std::vector<float> m_IllustPosOffsets;
    int m_CutInIndex = 0;
};

/// The label that tells that a card came as an item.
class GachaItemLabel : public Component {
    COMPONENT(GachaItemLabel, Component);

public:
    enum class eImage { Top, Bottom, Item, Num };
    enum class eStep { None, Prepare, Play, PlayWait, Finish };

    void Play(int itemID);
    void Stop();
    bool IsPlaying() const { return m_Step != eStep::None; }
    void Destroy();
    eStep Step() const { return m_Step; }

private:
    void Update() override;
    void ReleaseHandlers();

    std::array<Handle<Image>, static_cast<size_t>(eImage::Num)> m_Image;
    std::array<Ref<SpriteHandler>, static_cast<size_t>(eImage::Item) + 1> m_Handler;
    Handle<Node> m_Root;
    Handle<AnimUIPlayer> m_Animation;
    eStep m_Step = eStep::None;
};

/// The summoner who waits for the first tap, and now and then moves.
class GachaWaitTapNpc : public Component {
    COMPONENT(GachaWaitTapNpc, Component);

public:
    static constexpr float MAX_WAIT = 2.0f;
    static constexpr float MIN_WAIT = 2.0f;

    void Setup();
    void SetEnableAnim(bool enabled);

private:
    void Update() override;

    Handle<NpcIllust> m_NpcIllust;
    Handle<AnimUIPlayer> m_Anim;
    bool m_IsEnableAnim = false;
    float m_Wait = MAX_WAIT;
};

/// The screen over the summoning: the first tap, skip-all, the cut-ins, the card, the item label, the introductions
/// and the result list. It decides nothing of the order: the play scene calls it and listens.
class GachaPlayUI : public MenuUIBase {
    COMPONENT(GachaPlayUI, MenuUIBase);

public:
    enum class eUIState { End, Idle, WaitTouch, CutIn, ShowChara, CharaFlavor, Result, Num };

    void PlayIn() override {}
    void PlayOut() override {}
    bool IsMenuEnd() override;
    void Destroy();

    void Setup();
    void SetOnClickAllSkipButtonCallback(Callback<> callback);
    void LoadCharaIllust(int charaID);
    bool IsLoadingCharaIllust() const;
    void OpenWaitTouchGroup();
    void CloseWaitTouchGroup();
    const Handle<UIGroup>& GetWaitTouchGroup() const { return m_WaitTouchGroup; }
    void OpenCutIn(const std::string& text, const std::string& cueSheet, const std::string& cueName);
    void CloseCutIn();
    Handle<GachaCutIn> GetCutInGroup() const { return m_GachaCutIn; }
    const Handle<GachaAppearCutIn>& GetAppearCutIn() const { return m_GachaAppearCutIn; }
    void OpenShowChara(bool highAnim);
    void CloseShowChara();
    bool IsCompleteOpenShowChara() const;
    bool IsCompleteCloseShowChara() const;
    void OpenShowItem(int itemID);
    void CloseShowItem();
    bool IsCompleteOpenShowItem() const;
    bool IsCompleteCloseShowItem() const;
    void AbortOnAllSkip();
    void OpenCharaFlavors(const std::vector<int>& charaIDs);
    /// Drops the handlers of the list's events first, so that a list opened again after a redraw starts clean.
    void OpenResult(const std::vector<Gacha::Result>& gachaResults, const std::vector<Gacha::BonusItem>& bonusItems,
                    const Ref<GachaData>& gachaData);
    void CloseResult();
    void OpenRedrawConfirmGroup(const std::string& title, const std::string& mainText, const std::string& subText,
                                const std::string& warningText, Callback<> onClickDecideButtonCallback);
    void OpenRedrawConfirmGroup(const std::string& title, const std::string& mainText, const std::string& subText);
    bool IsIdle() const;
    eUIState State() const;
    /// Reads on a worker the arousal screens that Setup lays over this one, which it loads at once.
    static std::vector<Ref<ResourcePrefetch>> ReadArousalScreensAhead();
    /// The screens of the arousal level-ups that follow the list.
    const Handle<ArousalPopupUI>& GetArousalPopupUI() const { return m_ArousalPopupUI; }
    const Handle<ArousalResultUI>& GetArousalResultUI() const { return m_ArousalResultUI; }

    /// The handler of the tap area over the whole screen.
    void OnClickCallBack();
    /// A yes/no question that the layout may ask; each answer calls its callback and closes it.
    void OpenReplayWindow(Callback<> OnClickYes, Callback<> OnClickNo);
    void OnClickReplayYesCallBack();
    void OnClickReplayNoCallBack();
    // For controls of the layout.
    void OpenmBonusWindow();
    void OnClickBonusClose();
    void PlayInNpc();
    void PlayOutNpc();

    Event<> OnClick;
    Event<> OnCloseWaitTouch;
    Event<> OnCloseCutIn;
    Event<> OnCloseShowChara;
    Event<> OnCloseCharaFlavors;
    Event<> OnClickCloseResult;
    Event<> OnClickRedraw;
    Event<> OnCloseResult;
    Callback<> OnClickReplayYes;
    Callback<> OnClickReplayNo;

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
    bool ChangeState(eUIState state);

    Handle<UIStateController> m_StateController;
    Handle<UIGroup> m_WaitTouchGroup;
    Handle<GachaCutIn> m_GachaCutIn;
    Handle<GachaShowChara> m_GachaShowChara;
    Handle<GachaAppearCutIn> m_GachaAppearCutIn;
    Handle<UIGroup> m_GachaShowItem;
    Handle<GachaItemLabel> m_GachaItemLabel;
    Handle<GachaCharaFlavor> m_CharaFlavor;
    Handle<GachaResult> m_GachaResult;
    Handle<CustomButton> m_AllSkipButton;
    Handle<BonusWindowGroup> m_BonusWindowGroup;
    Handle<GachaRedrawConfirmGroup> m_RedrawConfirmGroup;
    Handle<NpcIllust> m_NpcIllust;
    Handle<GachaWaitTapNpc> m_WaitTapNpc;
    Handle<UIGroup> m_ReplayWindow;
    Handle<ArousalPopupUI> m_ArousalPopupUI;
    Handle<ArousalResultUI> m_ArousalResultUI;
};
