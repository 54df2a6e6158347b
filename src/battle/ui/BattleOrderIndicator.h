#pragma once

#include "battle/BattleEnums.h"
#include "battle/order/BattleOrder.h"

#include <array>

class AnimUIPlayer;
class BattleOrderFrame;
class BattleOrderFrameBase;
class BattleOrderSkillFrame;
class CharacterHandler;
class GearParent;
class Image;
class StateIconOwner;

/// The turn-order bar: the timeline drawn from its origin toward the left, the acting frame first and each further
/// one after a gap that grows with its order value. While a command is chosen a blinking copy shows where the turn
/// owner lands, an arrow leads to it and the members of a together attack are ringed. It shrinks to fit when full.
class BattleOrderIndicator : public Component {
    COMPONENT(BattleOrderIndicator, Component);

public:
    static constexpr int SKILL_FRAME_INST_DEFAULT = 4;
    /// Units a second.
    static constexpr float FRAME_FIRSTSELECT_SPEED = 1600;
    static constexpr float FRAME_SELECT_SPEED = 800;
    static constexpr float FRAME_SLIDE_SPEED = 800;
    static constexpr float FRAME_MOVE_SPEED = 2000;
    static constexpr float FRAME_FADE_TIME = 0.2f;
    static constexpr float ARROW_HEAD_ANIM_SPEED = 2;
    static constexpr float ARROW_HEAD_ANIM_RADIUS = 2;
    static constexpr Color ENEMYCOLOR{238 / 255.0f, 137 / 255.0f, 57 / 255.0f};
    static constexpr Color PLAYERCOLOR{36 / 255.0f, 187 / 255.0f, 103 / 255.0f};
    /// Six battlers besides the select frame; three a side.
    static constexpr int CHARA_FRAME_NUM = 6;
    static constexpr int TOGETHER_FRAME_NUM = 4;

    enum class eMoveType { Immediate, Selecting, Slide, Stun };

    void Setup(const Handle<StateIconOwner>& stateIconOwner = {});
    void SetFrames(BattleOrder& battleOrder, int selectingIndex, eMoveType moveType);
    void SlideFrames(BattleOrder& battleOrder);
    void SlideStunFrames(BattleOrder& battleOrder);
    void MoveOwnerFrameToSelectFrame();
    bool IsSlide() const;
    bool IsSlideWithOutFirstFrameMove() const;
    bool IsPopup() const;
    void SetTargetCursor(BattleDefine::ePartyType party, BattleDefine::eJoinMember join, bool flg);
    void SetCursorEnableRender(bool flag);
    void SetCursorPos(float x);
    void SetEnableRender(bool flag) { GetNode()->SetActive(flag); }
    int SelectingIndex() const { return m_SelectingIndex; }
    void Destroy();
    /// Jumps the bar's own animation hidden.
    void HideAnim();

    Handle<BattleOrderFrame> GetCharaFrame(const Handle<CharacterHandler>& owner);
    Handle<BattleOrderSkillFrame> GetSkillFrame(const Ref<BattleOrder::CardArguments>& cardArg);
    Handle<BattleOrderFrame> CreateCharaFrame();
    Handle<BattleOrderSkillFrame> CreateSkillFrame();
    void RemoveInactiveChara(BattleOrder& order);
    void RemoveInactiveSkill(BattleOrder& order);
    void PlayTurnEffect();
    void ApplyTogetherFrameState(int idx, const Handle<Node>& parent);
    void ClearTogetherFrame();

    float FrameSpacePerOrderValue() const { return m_FrameSpacePerOrderValue; }
    float FinalScale() const { return m_FinalScl; }
    const Handle<BattleOrderFrameBase>& SelectFrame() const { return m_SelectFrame; }
    const Handle<BattleOrderFrameBase>& FirstFrame() const { return m_FirstFrame; }

private:
    void Update() override;
    void LateUpdate() override;
    void LookLike(const Handle<BattleOrderFrame>& frame, const Handle<CharacterHandler>& owner) const;
    void UpdateArrow();
    void UpdateTogether();

    Handle<BattleOrderFrame> m_FrameTemplate;
    Handle<BattleOrderSkillFrame> m_FrameSkillTemplate;
    Handle<Node> m_FrameRoot;
    Handle<Node> m_Arrow;
    Handle<Node> m_ArrowHead;
    Handle<Node> m_TogetherLine;
    Handle<Node> m_TogetherFrameTemplate;
    Handle<Node> m_TurnEffect;
    Handle<GearParent> m_GearParent;
    Handle<Node> m_GoObj;
    Handle<Node> m_ScaleTarget;
    /// The bar's own part of the screen's play in and out.
    Handle<AnimUIPlayer> m_Anim;

    /// A node is both a rectangle and the object that shows or hides it, so the rings and the line each need one
    /// handle: no separate m_TogetherFrameObjs or m_TogetherLineObj.
    std::array<Handle<Node>, TOGETHER_FRAME_NUM> m_TogetherFrames;
    std::vector<Handle<BattleOrderFrame>> m_EmptyCharaFrameInsts;
    std::vector<Handle<BattleOrderFrame>> m_ActiveCharaFrameInsts;
    std::vector<Handle<BattleOrderSkillFrame>> m_EmptySkillFrameInsts;
    std::vector<Handle<BattleOrderSkillFrame>> m_ActiveSkillFrameInsts;
    std::vector<Handle<BattleOrderFrameBase>> m_Frames;
    Handle<BattleOrderFrameBase> m_FirstFrame;
    Handle<BattleOrderFrameBase> m_SelectFrame;
    Handle<BattleOrderFrame> m_SelectFrameChara;
    Handle<BattleOrderSkillFrame> m_SelectFrameCard;
    Handle<BattleOrderFrameBase> m_ActionFrame;
    float m_FrameWidth = 0;
    float m_SkillFrameWidth = 0;
    float m_FrameSpacePerOrderValue = 0;
    int m_SelectingIndex = 0;
    bool m_IsSelecting = false;
    std::vector<Handle<BattleOrderFrameBase>> m_TogetherFrameList;
    bool m_IsReserveMoveFirstFrame = false;
    Handle<StateIconOwner> m_StateIconOwner;
    bool m_EnableArrow = false;
    bool m_EnoughArrowLength = false;
    float m_ArrowHeadAnimCount = 0;
    float m_FinalScl = 1;
};
