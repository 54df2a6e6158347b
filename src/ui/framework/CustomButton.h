#pragma once

#include "assets/sound/SoundIds.h"
#include "platform/ui/events/PointerHandlers.h"

class AnimationClip;
class ClipPlayer;
class ColorGroup;
class GraphForButton;
class Material;
class SwapObj;

/// The game's button. A press ends in a click or, after half a second, in a hold; never in both. It is usable when its
/// own and its group's usable switches are on, and takes input when both input switches are.
class CustomButton : public Component,
                     public IPointerClickHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerExitHandler {
    COMPONENT(CustomButton, Component);

public:
    /// How far a list is dragged before it lets go of the buttons in it.
    static constexpr float SCROLL_THRESHOLD = 32;
    static constexpr float HOLD_THRESHOLD = 0.5f;

    enum class eButtonState { None, Wait, Press, Release, Decide };
    enum class ePreset { None, CommonButton, Button, Icon, Panel, Tab };
    /// When a locked button plays the refusal sound.
    enum class eNGSEType { Click, Press };
    /// The picture that a SwapObj below shows.
    enum class eSwapObjState { Default, Press, NotInteractable, Decide };

    /// Whether a pointer may act on a button, or on anything else that is touched like one.
    static bool JudgeOnPointer(const PointerEventData& event, bool isEnableInput, bool isEnableInputOnInputBlock);

    bool Interactable() const { return m_Interactable && m_InteractableParent; }
    void SetInteractable(bool flag);
    bool InteractableParent() const { return m_InteractableParent; }
    void SetInteractableParent(bool flag);
    bool IsEnableInput() const { return m_IsEnableInputSelf && m_IsEnableInputParent; }
    void SetIsEnableInput(bool flag) { m_IsEnableInputSelf = flag; }
    bool IsEnableInputParent() const { return m_IsEnableInputParent; }
    void SetIsEnableInputParent(bool flag) { m_IsEnableInputParent = flag; }
    bool EnableInputOnNotInteractable() const { return m_EnableInputOnNotInteractable; }
    void SetEnableInputOnNotInteractable(bool flag) { m_EnableInputOnNotInteractable = flag; }
    virtual bool EnableInputOnInputBlock() const { return m_EnableInputOnInputBlock; }
    /// Whether the group's usable switch passes it by.
    bool IgnoreGroup() const { return m_IsIgnoreGroup; }
    void SetIgnoreGroup(bool flag) { m_IsIgnoreGroup = flag; }
    /// Whether a press is pending.
    bool IsHold() const { return m_IsHold; }
    /// The selected look of tabs and toggles.
    bool IsDecided() const { return m_IsDecided; }
    void SetIsDecided(bool flag);
    eButtonState CurrentButtonState() const { return m_CurrentButtonState; }
    Handle<ColorGroup> GetColorGroup() const;

    Event<>& OnClick() { return m_OnClick; }
    Event<>& OnHold() { return m_OnHold; }
    void AddListerner(Callback<> action) { m_OnClick += std::move(action); }
    void RemoveListener(const Callback<>& action) { m_OnClick -= action; }
    /// Writes the first text on or below it, if there is one.
    void SetLabel(std::string_view text);

    /// For steppers, which act while held: they sound on the press only.
    void SetRepeatButtonSE();
    void ApplyStandardColor();
    /// The pressed look, from 0 to 1.
    void SetTransitRate(float rate);
    void ChangeButtonState(eButtonState state);
    /// Ends the press, with a click unless it has become a hold.
    void ForceRelease();
    /// Off cancels a press without a click, as a list does when the finger starts to drag.
    virtual void ForceEnableHold(bool flg);
    virtual void ExecuteClick();
    void ExecuteHold();
    virtual void ResetHold();
    void PlayAnim(const Ref<AnimationClip>& clip);

    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

protected:
    static constexpr Color PRESET_PRESS_COLOR{0.75f, 0.75f, 0.75f};
    static constexpr Color PRESET_DECIDE_COLOR{1, 0.7f, 0.4f};
    static constexpr Color PRESET_TAB_DECIDE_COLOR{0.7f, 1, 0.4f};

    void OnEnable() override { ResetHold(); }
    void OnStart() override;
    void Update() override;

    virtual void ApplyPreset();
    virtual float HoldThreshold() const { return HOLD_THRESHOLD; }
    virtual bool KeepsPendingPress() const;
    virtual void TintDecided();
    virtual void SwapPictures();
    bool TakesPresses() const;
    void BeginPress();
    /// Clicks or holds for the pending press, if there is one.
    void FinishPress();
    void Tint(const Color& colour, float rate);

    bool m_Interactable = true;
    bool m_InteractableParent = true;
    bool m_InteractableColorChange = true;
    bool m_EnableInputOnNotInteractable = false;
    bool m_EnableInputHoldOnNotInteractable = false;
    bool m_EnableInputOnInputBlock = false;
    bool m_IsIgnoreGroup = false;
    /// What moves, scales and widens; by default the child "body".
    Handle<Node> m_BodyRectTransform;
    eButtonState m_CurrentButtonState = eButtonState::Wait;
    float m_TransitRate = 0;
    ePreset m_Preset = ePreset::None;
    float m_TransitSec = 0;
    bool m_PlayMove = false;
    Vector3 m_MoveVec{0, -10, 0};
    bool m_PlayScale = false;
    Vector3 m_ScaleVec = Vector3::One();
    bool m_PlayExtend = true;
    float m_ExtendWidth = 5;
    bool m_PlayAnim = false;
    Ref<AnimationClip> m_WaitAnim, m_PressAnim, m_ReleaseAnim, m_DecideAnim;
    bool m_PlayColorTint = false;
    Ref<Material> m_ColorTintMaterial;
    Color m_PressColor = Color::Gray();
    Color m_DecideColor{0.7f, 0.6f, 0.5f};
    bool m_DecideColorChange = true;
    /// Multiplied over it while it is not usable.
    Color m_LockedColor = Color::Gray();
    bool m_PlaySwapObj = false;
    std::vector<Handle<SwapObj>> m_SwapObjs;
    bool m_PlaySEPress = false;
    bool m_PlaySEClick = false;
    bool m_PlaySEHold = false;
    eSoundSeListDB m_PressSound = eSoundSeListDB::SYS_DECISION_1;
    eSoundSeListDB m_ClickSound = eSoundSeListDB::SYS_DECISION_1;
    eSoundSeListDB m_HoldSound = eSoundSeListDB::SYS_DECISION_2;
    Event<> m_OnClick;
    Event<> m_OnHold;
    bool m_IsHold = false;
    /// Real seconds since the press.
    float m_HoldCount = 0;

private:
    void UpdateHold();
    void UpdatePressedLook();
    void PoseBody(float rate);
    Ref<AnimationClip> ClipOf(eButtonState state) const;

    bool m_IsDoneApplyPreset = false;
    std::vector<Handle<GraphForButton>> m_GraphForButtons;
    Handle<ClipPlayer> m_Animation;
    bool m_EnableNGSE = true;
    eNGSEType m_NGSEType = eNGSEType::Click;
    double m_BeforeTime = 0;
    bool m_IsEnableInputParent = true;
    bool m_IsEnableInputSelf = true;
    bool m_IsDecided = false;
    /// Whether the body is away from its rest pose.
    bool m_IsPosed = false;
    Vector3 m_DefaultLocalPosition;
    Vector3 m_DefaultLocalScale = Vector3::One();
    float m_DefaultRectWidth = 0;
};
