/*
 * Declares the interface parts of a together attack: a button with its gauge, a panel of
 * candidates, the cut-in of the chosen members and a gauge in five segments. Candidates report
 * clicks and holds as events with an int, while the panel keeps the picks as an order and
 * announces the outcome through events of its own. The button and the cut-in are read by polling:
 * the button keeps a drawn value beside its goal, and the cut-in exposes its current step.
 */
#pragma once

// The Together family: TogetherButton, TogetherSelect, TogetherCutInButton, TogetherCutIn and TogetherGauge.

#include "battle/BattleDefine.h"
#include "character/CharacterEnums.h"
#include "ui/framework/UIGroup.h"

// Nothing here needs the full types, so they are only declared and a change in their headers does
// not reach every user of this one.
class AnimUIPlayer;
class BattleFade;
class BattleUniqueSkillCutIn;
class BattleUI;
class BustImage;
class ClipPlayer;
class ColorGroup;
class CustomButton;
class Image;
class OrderTogetherFrame;
class Sprite;
class Text;

/// The together button with its three gauge stars: each whole unit of the gauge allows one member.
class TogetherButton : public Component {
    COMPONENT(TogetherButton, Component);

public:
    // In gauge units per second: at 0.5, a rise by one whole unit, which is one more star, takes
    // two seconds to draw.
    static constexpr float GAUGE_INCREASE_SPEED_PER_SEC = 0.5f;

    /// A rise is drawn over time, a drop at once.
    void Apply(float gauge, bool isImmediate, bool isSealed);
    void SetExecutableTogetherAttack(bool flag);
    void SetEnableInput(bool flag);
    void SetEnableRender(bool flag) { GetNode()->SetActive(flag); }
    void SetEnableFlash(bool flag);
    // This is the value on screen, which trails GoalGauge while a rise is being drawn. Code that
    // needs the amount really held has to read the goal.
    float DispGauge() const { return m_DispGauge; }
    float GoalGauge() const { return m_GoalGauge; }
    bool IsExecutable() const { return m_Executable; }
    int LitStars() const;
    const Handle<CustomButton>& Button() const { return m_Button; }

private:
    void OnCreate() override;
    void Update() override;
    void ApplyStars(int whole);
    void ApplyButton();

    Handle<CustomButton> m_Button;
    Handle<ClipPlayer> m_InteractableAnimation;
    Handle<Node> m_SelectedAnimObj;
    Handle<Image> m_GaugeBody;
    Handle<Node> m_GaugeMaxObj;
    std::vector<Handle<Node>> m_StarObjs;
    bool m_IsEnableInput = true;
    bool m_Executable = false;
    float m_GoalGauge = 0;
    float m_DispGauge = 0;
    float m_GaugeSpeed = GAUGE_INCREASE_SPEED_PER_SEC;
};

/// One candidate of the together selection: the bust, the place it was picked for, and a short flash.
class TogetherCutInButton : public Component {
    COMPONENT(TogetherCutInButton, Component);

public:
    // Channels run from 0 to 1 and are written as bytes over 255, so 204 gives 0.8. The divisor
    // has to stay a float, as 7 / 255 in integers would be 0.
    static constexpr Color NUMCOLOR_1{7 / 255.0f, 227 / 255.0f, 209 / 255.0f};
    static constexpr Color NUMCOLOR_2{1, 204 / 255.0f, 0};
    static constexpr Color NUMCOLOR_3{1, 117 / 255.0f, 156 / 255.0f};
    static constexpr float FLASH_SEC = 0.2f;
    static constexpr float DEFAULT_FRAME_POSITION_Y = 250;

    void Setup(int idx);
    /// 0 to 2; anything else clears it.
    void SetNumber(int num);
    int GetNumber() const { return m_Number; }
    void SetChara(int charaID);
    void SetCharaElement(eElementType element);
    void Play();
    bool IsPlay() const;
    void Flash();
    void SetEnableDark(bool flag);
    void OnClickCallBack();
    void OnHoldCallBack();
    float FlashAlpha() const;
    Color BackgroundColor() const;

    Event<int> OnClickButton;
    Event<int> OnHoldButton;

private:
    void Update() override;

    Handle<CustomButton> m_Button;
    Handle<Image> m_BackGroundImage;
    Handle<ColorGroup> m_BackGroundEffect;
    std::vector<Ref<Sprite>> m_NumberSprite;
    std::vector<Ref<Sprite>> m_NumberExtendSprite;
    Handle<Node> m_NumberObj;
    Handle<ColorGroup> m_NumberColorGroup;
    Handle<Image> m_NumberImage;
    Handle<Image> m_NumberExtendImage;
    Handle<BustImage> m_BustImage;
    Handle<Image> m_FlashImage;
    Handle<Node> m_DarkImage;
    int m_Idx = 0;
    // Starts outside the 0 to 2 that SetNumber accepts, so a new candidate holds no place until it
    // is picked.
    int m_Number = -1;
    Handle<ClipPlayer> m_Anim;
    double m_BeforeTime = -1;
};

/// The panel in which the player picks the members of a together attack and their order.
class TogetherSelect : public UIGroup {
    COMPONENT(TogetherSelect, UIGroup);

public:
    static constexpr int SLOT_NUM = 3;

    void Setup();
    void SetCharacter(const std::vector<int>& charaIDs, const std::vector<eElementType>& elements,
                      const std::vector<int>& skillIDs, const std::vector<BattleDefine::eJoinMember>& join);
    void SetSelectableMax(int max);
    void ResetSelectOrder();
    void Open() override;
    void Close() override;
    void Destroy();
    // Looks only at whether the group has finished playing out. It does not tell a decision from a
    // cancel; the events below do.
    bool IsSelectEnd() const { return IsDonePlayOut(); }
    std::vector<BattleDefine::eJoinMember> GetSelectOrderJoin() const;
    std::vector<int> GetSelectOrderCharaIDs() const;
    void OnPressCallBack(int idx);
    void OnHoldCallBack(int idx);
    void OnClickDecideCallBack();
    void OnClickCancelCallBack();
    void CancelDescript();
    void SelectChara(int idx);
    void DispDescript(int idx);
    // Gives a reference to the live array, so later picks show through it. Copy it to keep an
    // order.
    const std::array<int, SLOT_NUM>& SelectOrder() const { return m_SelectOrder; }
    int SelectingNumber() const { return m_SelectingNumber; }
    const std::vector<Handle<TogetherCutInButton>>& CutInButtons() const { return m_CutInButtons; }
    const Handle<CustomButton>& DecideButton() const { return m_DecideButton; }
    const Handle<UIGroup>& DescriptWindow() const { return m_DescriptWindow; }

    // Only this event carries a member. The two below carry nothing, so a listener that wants the
    // whole order asks GetSelectOrderJoin or GetSelectOrderCharaIDs.
    Event<BattleDefine::eJoinMember> OnDecideMember;
    Event<> OnDecideTogether;
    Event<> OnCancelTogether;

private:
    void ApplySelectState();

    std::vector<Handle<TogetherCutInButton>> m_CutInButtons;
    Handle<CustomButton> m_DecideButton;
    Handle<UIGroup> m_DescriptWindow;
    Handle<Text> m_DescriptNameText;
    Handle<Text> m_DescriptText;
    Handle<CustomButton> m_DescriptCancelImage;
    std::vector<Handle<ColorGroup>> m_GaugeStars;
    std::vector<Handle<Node>> m_GaugeStarEffects;
    Handle<ClipPlayer> m_LabelAnim;
    Handle<OrderTogetherFrame> m_RainbowScrAnim;
    int m_SelectingNumber = 0;
    // An entry of -1 is an empty place, since 0 is a usable index. The three values are written
    // out by hand: with a larger SLOT_NUM the extra entries would start at 0 and look picked.
    std::array<int, SLOT_NUM> m_SelectOrder{-1, -1, -1};
    int m_SelectableMax = SLOT_NUM;
    std::vector<BattleDefine::eJoinMember> m_JoinMembers;
    std::vector<int> m_CharaIDs;
    std::vector<int> m_SkillIDs;
};

/// The members of a together attack come in one after another before the screen turns white for the jump.
class TogetherCutIn : public Component {
    COMPONENT(TogetherCutIn, Component);

public:
    static constexpr float CHARAIN_START_TIME = 0.1f;
    static constexpr float CHARAIN_INTERVAL = 0.2f;
    static constexpr float SHOWCHARA_TIME = 1.2f;
    static constexpr float ENDFADE_TIME = 0.2f;

    enum class eStep { Hide, WaitStartFade, WaitPrepare, CharaIn, WaitCharaIn, ShowChara, WaitEndFadeOut, Filled };

    void Setup(const Handle<BattleUI>& owner);
    void Play(const std::vector<int>& charaIDs);
    // Only leaves a request behind. The step does not change in this call, so Step still returns
    // the old one right after it.
    void ShowChara() { m_IsReserveShowChara = true; }
    void End();
    void Destroy();
    // True in the Filled step alone, so it turns false again as soon as the step moves on.
    bool IsFilledScreen() const { return m_Step == eStep::Filled; }
    eStep Step() const { return m_Step; }
    int CharaNum() const { return m_InCharaNum; }

private:
    void OnEnable() override;
    void Update() override;
    /// The battle's model behind the cut-in; none on a stage without a battle.
    BattleUniqueSkillCutIn* CutInModel() const;

    Handle<Node> m_CharaObj;
    std::vector<Handle<Node>> m_CharaObjs;
    std::vector<Handle<BustImage>> m_BustImages;
    std::vector<Handle<ClipPlayer>> m_CharaAnims;
    Handle<BattleFade> m_Fade;
    Handle<TogetherSelect> m_SelectUI;
    eStep m_Step = eStep::Hide;
    bool m_IsReserveShowChara = false;
    float m_Timer = 0;
    int m_InCharaNum = 0;
    int m_InCharaIdx = 0;
    Handle<BattleUI> m_Owner;
};

/// A gauge of five segments, the middle one taking most of the value.
class TogetherGauge : public Component {
    COMPONENT(TogetherGauge, Component);

public:
    // Each segment's share of the value. The shares add up to 1 and put the borders at 0.1, 0.2,
    // 0.8 and 0.9, so a larger share has to be taken from another segment.
    static constexpr std::array<float, 5> OCCUPATION = {0.1f, 0.1f, 0.6f, 0.1f, 0.1f};
    // Start and end share their index with OCCUPATION but are spaced differently: the middle
    // segment spans 0.25 to 0.75, half the width for 0.6 of the value. Gaps lie between 0.05 and
    // 0.14 and between 0.86 and 0.95.
    static constexpr std::array<float, 5> OCCUPATION_START = {0, 0.14f, 0.25f, 0.75f, 0.95f};
    static constexpr std::array<float, 5> OCCUPATION_END = {0.05f, 0.25f, 0.75f, 0.86f, 1.0f};

    /// 0 to 1.
    void Apply(float value);

private:
    std::vector<Handle<Image>> m_GaugeMask;
};
