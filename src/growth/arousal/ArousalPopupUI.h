#pragma once

// The ArousalPopupUI family: ArousalCharaPanel, ArousalPopupUI and ArousalResultUI, the screens of the arousal
// level-ups.

#include "character/CharacterEnums.h"

class ArousalLvIcon;
class CustomButton;
class Image;
class ImageNumbers;
class LevelUpPop;
class SoundHandler;
class TemplateCloner;
class Text;
class TextFieldValueChange;
class UIGroup;
class UserArousalResultData;

/// One card's duplicates filling its gauge toward the next arousal level, and the item a duplicate gave.
class ArousalCharaPanel : public Component {
    COMPONENT(ArousalCharaPanel, Component);

public:
    /// Duplicates a second.
    static constexpr float GAUGE_SPEED = 2.0f;

    void Setup(const UserArousalResultData& result);
    void RegisterLvUpCallBack(Callback<> onLvUp) { m_OnLvUp = std::move(onLvUp); }
    void PlayGaugeProgress() { m_IsPlaying = true; }
    void SkipGaugeProgress();
    bool IsPlayingGaugeProgress() const { return m_IsPlaying; }

    int CurrentLv() const { return m_CurrentLv; }
    float CurrentDuplicatedCount() const { return m_CurrentDuplicatedCount; }

private:
    void Update() override;
    void UpdateLvParam(int lv);
    void Apply();
    void LvUp();
    void ShowItem();

    Handle<TemplateCloner> m_CharaIconCloner;
    Handle<Node> m_ItemObj;
    Handle<TemplateCloner> m_ItemIcon;
    Handle<Text> m_ItemNumText;
    Handle<Node> m_ItemIconAnim;
    Handle<Node> m_ItemNumAnim;
    Handle<ArousalLvIcon> m_LvIcon;
    Handle<Image> m_Gauge;
    Handle<Text> m_NextText;
    Handle<LevelUpPop> m_LvPop;
    Ref<UserArousalResultData> m_Data;
    bool m_IsPlaying = false;
    eRare m_Rarity{};
    int m_CurrentLv = 0;
    float m_CurrentDuplicatedCount = 0;
    int m_NeedDuplicatedCount = 0;
    int m_FinishDuplicatedCount = 0;
    Callback<> m_OnLvUp;
};

/// Lists what the duplicates did, a panel a card, up to ten.
class ArousalPopupUI : public Component {
    COMPONENT(ArousalPopupUI, Component);

public:
    static constexpr int DISP_CHARA_MAX = 10;
    static constexpr int LVUP_SE_MAX = 3;

    /// With nothing to show, it calls `onEnd` at once and stays closed.
    void Open(const std::vector<Ref<UserArousalResultData>>& results, Callback<> onEnd);
    bool IsOpen() const;
    void OnClickCloseButtonCallBack();
    void OnClickSkipButtonCallBack();

    const std::vector<Handle<ArousalCharaPanel>>& Panels() const { return m_PanelList; }
    bool IsPlaying() const { return m_IsPlaying; }

private:
    void Update() override;
    void OnDestroy() override;
    void PlayLvUpSound();

    Handle<UIGroup> m_MainGroup;
    Handle<Node> m_CharaPanelParent;
    Handle<Node> m_ArousalCharaPanelTemplate;
    Handle<Node> m_SkipButton;
    Handle<Text> m_OtherNumText;
    bool m_IsDoneSetup = false;
    bool m_IsPlaying = false;
    std::vector<Handle<ArousalCharaPanel>> m_PanelList;
    Callback<> m_OnEnd;
    Ref<SoundHandler> m_GaugeSoundHandler;
    std::array<Ref<SoundHandler>, LVUP_SE_MAX> m_LvUpSoundHandlers;
};

/// One arousal level-up: the level, the stats, the unique skill and the cost before and after; it also holds the
/// flash of the effect and the button that skips the rest.
class ArousalResultUI : public Component {
    COMPONENT(ArousalResultUI, Component);

public:
    enum class eFadeState { None, In, Out };

    void Open(const UserArousalResultData& result, Callback<> onTap, Callback<> onEnd);
    void Close();
    /// Hides everything at once.
    void Abort();
    bool IsOpen() const;
    void ShowSkipButton(Callback<> onSkip);
    void HideSkipButton();
    /// To white over `sec`.
    void FadeOut(float sec);
    /// From white over `sec`.
    void FadeIn(float sec);
    bool IsFading() const { return m_FadeState != eFadeState::None; }
    void OnClickNextCallBack() { m_OnTap(); }
    void OnClickSkipButtonCallBack() { m_OnSkip(); }

private:
    void Update() override;
    void SetFadeAlpha(float alpha);

    Handle<UIGroup> m_MainGroup;
    Handle<UIGroup> m_SkipButtonGroup;
    Handle<Image> m_Fade;
    Handle<ArousalLvIcon> m_ArousalLvIcon;
    Handle<Text> m_BeforeArousalLvText;
    Handle<Text> m_AfterArousalLvText;
    Handle<Text> m_SkillLvBeforeText;
    Handle<Text> m_SkillLvAfterText;
    Handle<Text> m_CostBeforeText;
    Handle<Text> m_CostAfterText;
    Handle<Node> m_CostAfterObject;
    Handle<TextFieldValueChange> m_Hp;
    Handle<TextFieldValueChange> m_Atk;
    Handle<TextFieldValueChange> m_Mgc;
    Handle<TextFieldValueChange> m_Def;
    Handle<TextFieldValueChange> m_MDef;
    Handle<TextFieldValueChange> m_Spd;
    bool m_IsDoneSetup = false;
    eFadeState m_FadeState = eFadeState::None;
    float m_FadeSec = 0;
    float m_FadeFinishSec = 0;
    Callback<> m_OnTap;
    Callback<> m_OnEnd;
    Callback<> m_OnSkip;
};
