#pragma once

// The BattleOrderFrames family: BattleOrderFrameBase, BattleOrderFrame, BattleOrderSkillFrame, OrderTogetherFrame and
// OrderArrowEffect.

#include "battle/BattleEnums.h"
#include "battle/order/BattleOrder.h"

#include <array>

class AnimUIPlayer;
class BlinkCanvasGroup;
class BuffIcon;
class CanvasGroup;
class CharacterHandler;
class ColorGroup;
class Image;
class OrderIcon;
class SkillIcon;
class Sprite;
class StateIconOwner;
class Text;

/// A frame of the turn-order bar and how it moves: along the row (y 0) or above it (y 56). Lane movers slide straight
/// to their goal; free movers that a lane mover would run through hop up, travel above the row and drop again; a
/// chasing frame flies above the row onto another and then rides it.
class BattleOrderFrameBase : public Component {
    COMPONENT(BattleOrderFrameBase, Component);

public:
    static constexpr Color PLAYER_COLOR{112 / 255.0f, 232 / 255.0f, 195 / 255.0f};
    static constexpr Color ENEMY_COLOR{255 / 255.0f, 134 / 255.0f, 3 / 255.0f};
    static constexpr float DETOUR_UP_Y = 56;
    static constexpr float DETOUR_DOWN_Y = 0;
    /// Units a second.
    static constexpr float DETOUR_LANEMOVE_SPEED = 256;
    static constexpr float DETOUR_FREEUP_SPEED = 2048;
    static constexpr float DETOUR_FREEDOWN_SPEED = 256;

    enum class eMoveType { Lane, Free, FreeStop };
    enum class eDetourState { None, Down, Up, Detour };

    struct MoveParam {
        float m_Goal = 0;
        /// Units a second.
        float m_Speed = 0;
    };

    virtual bool IsChara() const { return false; }
    virtual bool IsCard() const { return false; }
    virtual void Setup();
    virtual void Destroy() {}

    void LaneMove(float goalPosX, float speed);
    void FreeMove(float goalPosX, float speed);
    void FreeWaitMove(float goalPosX, float speed);
    void MoveToConstSpeed(float goalPosX, float speed, bool detour);
    void MoveToKeepSpeed(float goalPosX, float speed);
    void ChaseTo(const Handle<Node>& chaseTarget, float speed);
    void Detour();
    void MoveWithLaneChange(bool detourMode, bool isFree);
    void SetPos(Vector3 position);
    void StopMove();
    void SetMoveType(eMoveType type) { m_MoveType = type; }

    float GetGoalPos() const;
    Vector2 GetNextPos(float sec) const;
    /// The span that the frame sweeps in `sec`, a little narrower than the frame.
    void MoverCollision(float sec, float& left, float& right) const;
    bool IsMoveEnd() const;
    bool isMove() const;
    eMoveType GetMoveType() const { return m_MoveType; }
    eDetourState GetDetourState() const { return m_DetourState; }
    float GetMoveDistance() const;
    bool IsPlayer() const { return m_IsPlayer; }
    bool IsChaseMove() const { return static_cast<bool>(m_ChaseTarget); }
    bool HasMove() const { return m_MoveParam.has_value(); }
    float OrderValue() const { return m_OrderValue; }
    void SetOrderValue(float value) { m_OrderValue = value; }
    float Alpha() const;

    void SetActive(bool flag) { GetNode()->SetActive(flag); }
    void SetBlink(bool flag);
    void Fade(float value, float duration);
    void SetAlpha(float value);
    void SetCurrent(bool flag);
    void OnUpdateAlpha(float value);
    void OnCompleteAlpha();

protected:
    void Update() override;
    void LateUpdate() override;
    void Tint(const Color& color);

    Handle<ColorGroup> m_BaseColorGroup;
    Handle<BlinkCanvasGroup> m_Blink;
    bool m_IsPlayer = false;

private:
    /// True when the move is over.
    bool UpdateMoveX();
    void ResetMove();
    float X() const { return GetNode()->LocalPosition().x; }
    void SetX(float x);
    void SetHeight(float y);

    eMoveType m_MoveType = eMoveType::FreeStop;
    eDetourState m_DetourState = eDetourState::None;
    bool m_IsFreeDetour = false;
    Handle<Node> m_ChaseTarget;
    float m_ChaseSpeed = 0;
    std::optional<MoveParam> m_MoveParam;
    bool m_IsFade = false;
    Handle<CanvasGroup> m_CanvasGroup;
    float m_OrderValue = -1;
};

/// A battler's frame: its order icon in its side's colour, an enemy's slot badge, the stun and abnormal-state icons
/// and the target cursor.
class BattleOrderFrame : public BattleOrderFrameBase {
    COMPONENT(BattleOrderFrame, BattleOrderFrameBase);

public:
    bool IsChara() const override { return true; }
    using BattleOrderFrameBase::Setup;
    void Setup(const Handle<StateIconOwner>& stateIconOwner);
    void ApplyPL(int charaID);
    void ApplyEN(int resourceID);
    void SetType(BattleDefine::eJoinMember member);
    void SetStunIcon(bool flg);
    /// One flag for each abnormal state, Confusion first.
    void SetAbnormal(const std::vector<bool>& abnormal);
    void ClearAbnormalIcon();
    void SetTargetCursor(bool flg);
    void SetInteractableFrame(bool flg);
    void Destroy() override;

    const Handle<CharacterHandler>& CharaHandler() const { return m_CharaHandler; }
    void SetCharaHandler(const Handle<CharacterHandler>& owner) { m_CharaHandler = owner; }

private:
    void UpdateDark();

    std::vector<Ref<Sprite>> m_TypeSprite;
    Handle<OrderIcon> m_OrderIcon;
    Handle<Image> m_Type;
    Handle<ColorGroup> m_ColorGroup;
    Handle<Node> m_TargetObj;
    Handle<Node> m_DarkObj;
    Handle<Node> m_StunIconObj;
    Handle<BuffIcon> m_AbnormalIcon;
    bool m_IsAbnormal = false;
    bool m_IsStun = false;
    Handle<CharacterHandler> m_CharaHandler;
};

/// A skill card's frame: its icon in its side's colour and the firings it has left. It pops up when first shown.
class BattleOrderSkillFrame : public BattleOrderFrameBase {
    COMPONENT(BattleOrderSkillFrame, BattleOrderFrameBase);

public:
    bool IsCard() const override { return true; }
    void Setup() override;
    void ApplySkill(int skillID, const BattleOrder::FrameData& frameData);
    /// Never below 0.
    void SetAliveNumCount(int count);
    void Popup();
    void SkipPopup();
    bool IsPopup() const;

    const Ref<BattleOrder::CardArguments>& CardArg() const { return m_CardArg; }
    void SetCardArg(const Ref<BattleOrder::CardArguments>& args) { m_CardArg = args; }

private:
    Handle<SkillIcon> m_SkillIcon;
    Handle<Text> m_AliveNum;
    Handle<AnimUIPlayer> m_PopAnim;
    Handle<AnimUIPlayer> m_PopEffectAnim;
    Handle<Image> m_PopEffectImage;
    Ref<BattleOrder::CardArguments> m_CardArg;
};

/// The rainbow band of a together ring, scrolling to the left.
class OrderTogetherFrame : public Component {
    COMPONENT(OrderTogetherFrame, Component);

public:
    static constexpr int RAINBOW_IMAGE_NUM = 2;

    /// Widths a second; 0 stops it.
    void SetSpeed(float speed) { m_ScrollSpeed = speed; }
    void SetActive(bool flag) { GetNode()->SetActive(flag); }

private:
    void Update() override;

    std::vector<Handle<Node>> m_RainbowImage;
    float m_ScrollSpeed = 1;
    float m_ScrollRate = 0;
};

/// The light that runs along the selection arrow from right to left, once a second.
class OrderArrowEffect : public Component {
    COMPONENT(OrderArrowEffect, Component);

public:
    static constexpr float DURATION = 1.0f;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void PlaceLight(float localOffsetX);

    /// The first leads; the others follow it.
    std::vector<Handle<Node>> m_TargetRects;
    float m_TimeCount = 0;
};
