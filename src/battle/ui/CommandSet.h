#pragma once

// The CommandSet family: CommandSet, CommandButton, RecastGauge, CommandButtonLevelUp and OwnerImage.

#include "battle/BattleEnums.h"
#include "character/CharacterEnums.h"
#include "platform/ui/events/PointerHandlers.h"

class AnimUIPlayer;
class BattleUI;
class CanvasGroup;
class CanvasScaler;
class CharacterBattle;
class ClipPlayer;
class ColorGroup;
class CommandButton;
class CommandSet;
class CustomButton;
class ElementIcon;
class Image;
class Sprite;

/// The gauge over a command that waits out its recast: it fills as the turns run down, each change in a second.
class RecastGauge : public Component {
    COMPONENT(RecastGauge, Component);

public:
    static constexpr float GAUGE_SPEED = 1.0f;

    void SetOwner(const Handle<CommandButton>& owner) { m_Owner = owner; }
    /// A command just used (valueTo above 0, value below 1) starts full.
    void Apply(int value, int max, int valueTo);
    /// The fill only.
    void Apply(float value, float max);
    bool IsPlaying() const { return m_IsPlaying; }
    float CurrentValue() const { return m_CurrentValue; }
    float FillAmount() const;

private:
    void Update() override;

    Handle<Image> m_GaugeImage;
    float m_CurrentValue = 0;
    float m_ValueTo = 0;
    float m_Max = 0;
    float m_Speed = 0;
    bool m_IsPlaying = false;
    Handle<CommandButton> m_Owner;
};

/// One command: its face by the skill's type, the attack's elements, the recast gauge and the silence mark. The
/// first touch selects it and a tap on the selected button decides it; a finger sliding on selects it too.
class CommandButton : public Component,
                      public IPointerDownHandler,
                      public IPointerEnterHandler,
                      public IPointerUpHandler,
                      public IPointerExitHandler {
    COMPONENT(CommandButton, Component);

public:
    enum class eMode { None, Select, Decide };

    /// The look the button takes the next time it is shown.
    struct Status {
        Ref<Sprite> m_Sprite;
        bool m_ColorChange = true;
        std::optional<std::vector<eElementType>> m_Elements;
        bool m_IsSilence = false;
        Handle<CharacterBattle> m_CharaBattle;
        int m_RecastValue = 0;
        int m_RecastMax = 0;
    };

    /// The battle tutorial's step in which a tap must not decide.
    static constexpr int TUTORIAL_SWIPE = 3;

    int CommandIndex() const { return m_CommandIndex; }
    Handle<Node> CacheTransform() const { return GetNode(); }
    const Handle<AnimUIPlayer>& Anim() const { return m_Anim; }
    bool IsEnableInput() const { return m_IsEnableInput; }
    bool IsEnableBlink() const { return m_IsEnableBlink; }
    void SetIsEnableBlink(bool flag);
    eMode Mode() const { return m_Mode; }
    bool IsNone() const { return m_IsNone; }
    bool IsRecast() const { return m_IsRecast; }
    bool IsSilence() const { return m_IsSilence; }
    bool IsEnableDecide() const { return m_IsEnableDecide; }
    bool IsScaleUp() const { return m_IsScaleUp; }
    bool HasReserve() const { return m_ReserveStatus.has_value(); }
    const Handle<CustomButton>& Button() const { return m_Button; }
    const Handle<RecastGauge>& Gauge() const { return m_RecastGauge; }
    const Handle<Image>& FaceImage() const { return m_ButtonImage; }

    void Setup(const Handle<CommandSet>& owner, const Handle<BattleUI>& tutorial);
    void SetCommandIndex(int index) { m_CommandIndex = index; }
    void SetMode(eMode mode);
    void SetupNormalAttack(eSkillType type, const std::vector<eElementType>& elements);
    /// The class is not used.
    void SetupSkill(eSkillType type, bool isCharacterSkill, const std::vector<eElementType>& elements,
                    eClassType classType, bool isSilence);
    void SetupBlank();
    void SetRecastGauge(int value, int max, bool recastRecoverdFlag, const Handle<CharacterBattle>& charaBattle);
    void PlayOut();
    void Hide();
    void SetEnableRender(bool flag);
    void SetEnableInput(bool flag);
    void SetInteractable(bool flag);
    void SetSilence(bool flag);
    void PlayRecoverAnim();
    void SetEnableRenderFlickArrowLeft(bool flag);
    void SetEnableRenderFlickArrowRight(bool flag);
    void UpdateStatus();
    bool IsReadyApplyReserve() const;
    void ApplyReserve();
    void UpdateAnimState();
    void ScaleUp();
    void ScaleRevert();

    // The pointer events of the button's node.
    void OnPointerDownCallBack(const PointerEventData& event);
    void OnPointerEnterCallBack(const PointerEventData& event);
    void OnPointerUpCallBack(const PointerEventData& event);
    void OnPointerExitCallBack(const PointerEventData& event);
    /// The custom button's click.
    void OnPointerClickCallBack();
    void OnPointerDown(const PointerEventData& event) override { OnPointerDownCallBack(event); }
    void OnPointerEnter(const PointerEventData& event) override { OnPointerEnterCallBack(event); }
    void OnPointerUp(const PointerEventData& event) override { OnPointerUpCallBack(event); }
    void OnPointerExit(const PointerEventData& event) override { OnPointerExitCallBack(event); }

    /// Index, whether it is the button's first selection, whether the command is silenced.
    Event<int, bool, bool> OnClickDecideButton;

private:
    void Update() override;
    bool TakesPointer(const PointerEventData& event) const;
    bool IsAnimShown() const;
    int TutorialStep() const;

    Handle<CustomButton> m_Button;
    Handle<Image> m_ButtonImage;
    Handle<Node> m_BlankObj;
    Handle<RecastGauge> m_RecastGauge;
    Handle<Node> m_SilenceImageObj;
    std::vector<Handle<Node>> m_ElementIconObjs;
    std::vector<Handle<Node>> m_ElementIconBaseObjs;
    std::vector<Handle<ElementIcon>> m_ElementIcons;
    Handle<Node> m_SelectAnimObj;
    Handle<Node> m_DecidedAnimObj;
    Handle<Node> m_RecoverAnimObj;
    Handle<Node> m_SelectScaleObj;
    Handle<Node> m_PressObj;
    Handle<Node> m_FlickArrowLeft;
    Handle<Node> m_FlickArrowRight;
    int m_CommandIndex = 0;
    bool m_IsEnableInput = false;
    bool m_IsInteractable = false;
    eMode m_Mode = eMode::None;
    bool m_IsNone = true;
    bool m_IsRecast = true;
    bool m_IsEnableBlink = false;
    bool m_IsSilence = false;
    bool m_IsEnableDecide = false;
    bool m_IsScaleUp = false;
    Handle<CommandSet> m_Owner;
    Handle<AnimUIPlayer> m_Anim;
    Handle<ColorGroup> m_ButtonImageColorGroup;
    std::optional<Status> m_ReserveStatus;
    /// The root, which knows the battle tutorial's step.
    Handle<BattleUI> m_Tutorial;
};

/// The four command buttons at the bottom of the screen. A new look is never drawn over a shown button: the set
/// waits until all four are hidden and then shows them together.
class CommandSet : public Component {
    COMPONENT(CommandSet, Component);

public:
    static constexpr int COMMAND_MAX = 4;
    static constexpr float SHIFT_MOVE = 180;

    /// The recast last shown, per battler and command.
    struct RecastData {
        Handle<CharacterBattle> m_CharaBattle;
        std::array<int, COMMAND_MAX> m_Recasts{};
    };

    void Setup(const Handle<BattleUI>& tutorial);
    const Handle<CommandButton>& GetButton(int index) const { return m_CommandButtons.at(index); }
    int GetButtonNum() const { return Count(m_CommandButtons); }
    void SetEnableInput(bool flag);
    void PlayIn();
    void PlayOut();
    void ShiftDown(bool flg, bool immediate);
    int GetRecastSaveData(const Handle<CharacterBattle>& charaBattle, int idx) const;
    void SetRecastSaveData(const Handle<CharacterBattle>& charaBattle, int idx, int recast);
    void ClearRecastSaveData() { m_RecastDataList.clear(); }
    void RequestRecastRecoverSound() { m_RequestRecastSE = true; }
    const Ref<Sprite>& GetAttackSprite() const { return m_SpriteNormalAttack; }
    const Ref<Sprite>& GetMagicAttackSprite() const { return m_SpriteNormalMagicAttack; }
    /// None for a type outside the skills.
    Ref<Sprite> GetSkillSprite(eSkillType type, bool characterSkill) const;
    /// The face of any command type.
    Ref<Sprite> GetFaceSprite(eSkillType type, bool characterSkill) const;
    const Handle<Node>& ShiftMoveObj() const { return m_ShiftMoveObj; }

private:
    void Update() override;
    void ApplyFlickArrows();

    float m_CommandSpace = 16;
    Ref<Sprite> m_SpriteNormalAttack;
    Ref<Sprite> m_SpriteNormalMagicAttack;
    Ref<Sprite> m_SpriteSkillAttack;
    Ref<Sprite> m_SpriteSkillMagic;
    Ref<Sprite> m_SpriteSkillRecovery;
    Ref<Sprite> m_SpriteSkillBuff;
    Ref<Sprite> m_SpriteSkillDebuff;
    Ref<Sprite> m_SpriteSkillOther;
    Ref<Sprite> m_SpriteSkillCharacterAttack;
    Ref<Sprite> m_SpriteSkillCharacterRecovery;
    Ref<Sprite> m_SpriteSkillCharacterBuff;
    Handle<CommandButton> m_CommandButtonTemplate;
    std::vector<Handle<CommandButton>> m_CommandButtons;
    Handle<Node> m_Parent;
    Handle<CanvasGroup> m_CanvasGroup;
    std::vector<Handle<AnimUIPlayer>> m_Anim;
    Handle<Node> m_ShiftMoveObj;
    /// Where the shifting part rests, taken before its first slide: the layout places it, not at the origin.
    std::optional<Vector3> m_ShiftRestPos;
    std::vector<Handle<AnimUIPlayer>> m_ShiftAnims;
    bool m_RequestRecastSE = false;
    std::vector<RecastData> m_RecastDataList;
};

/// The burst over a command whose skill rose a level with its use.
class CommandButtonLevelUp : public Component {
    COMPONENT(CommandButtonLevelUp, Component);

public:
    void Play();
    const Handle<ClipPlayer>& Animation();
    Event<> OnEndAnimation;

private:
    void Update() override;

    Handle<ClipPlayer> m_Animation;
    bool m_IsPlaying = false;
};

/// The bust of the acting character beside the commands. Dragged to the right past a small distance, it opens the
/// member change; a new character slides in on the other picture.
class OwnerImage : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
    COMPONENT(OwnerImage, Component);

public:
    static constexpr float FLICK_THRESHOLD = 32;
    static constexpr float HIDE_OFFSETX = 380;

    struct ImageHandler {
        Handle<Image> m_Image;
        Handle<Node> m_RectTransform;
        bool m_IsMoving = false;
    };

    void Setup(const Handle<BattleUI>& ui);
    void Destroy();
    void SetSprite(const Ref<Sprite>& sprite, bool isChangeOnOutOfScreen);
    void Appear();
    void Disappear();
    void SetEnableInput(bool flag);
    void SetEnableRender(bool flag) { GetNode()->SetActive(flag); }
    bool IsDisplay() const { return m_IsDisplay; }
    bool IsDrag() const { return m_IsDrag; }
    bool IsEnableInput() const { return m_IsEnableInput; }
    int CurrentIdx() const { return m_CurrentIdx; }
    const std::vector<ImageHandler>& Handlers() const { return m_Handlers; }
    Vector3 StartPosition() const { return m_StartPosition; }
    Vector3 HidePosition() const { return m_HidePosition; }
    void MoveTo(ImageHandler& handler, float x, float time);
    void OnCompleteMove(ImageHandler& handler) { handler.m_IsMoving = false; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

private:
    void Update() override;

    bool m_IsDrag = false;
    bool m_IsDisplay = true;
    Vector3 m_StartPosition;
    Vector3 m_HidePosition;
    Handle<CanvasScaler> m_CanvasScaler;
    Handle<BattleUI> m_UI;
    std::vector<Handle<Image>> m_Images;
    int m_CurrentIdx = 0;
    bool m_IsEnableInput = true;
    std::vector<ImageHandler> m_Handlers;
};
