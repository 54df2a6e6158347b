#pragma once

#include "battle/BattleDefine.h"

/// Where the first battle's guided lessons stand, and the buttons the swipe lesson has seen.
class BattleTutorial {
public:
    enum class eSeq {
        None = -1,
        _00_WAVE_IDX_0_TIPS_START,
        _01_WAVE_IDX_0_ATK,
        _02_WAVE_IDX_0_TIPS_COMMAND,
        _03_WAVE_IDX_0_SWIPE,
        _04_WAVE_IDX_0_TIPS_ELEMENT,
        _05_WAVE_IDX_0_TARGET,
        _06_WAVE_IDX_0_ATK_AFTER_TARGET,
        _07_WAVE_IDX_1_TIPS_START,
        _08_WAVE_IDX_1_OWNER_IMAGE_SLIDE,
        _09_WAVE_IDX_1_TIPS_CHARGESTUN,
        _10_WAVE_IDX_1_ATK_AFTER_TIPS_STUN,
        _11_WAVE_IDX_1_TIPS_UNIQUE_SKILL,
        _12_WAVE_IDX_1_UNIQUE_SKILL,
        /// Every lesson is done; the tutorial still counts as running.
        Max
    };
    /// The buttons the swipe lesson asks for, in order.
    static constexpr std::array<int, 3> NeedCommandBtnIndexHistory = {2, 1, 0};

    bool IsSeq(eSeq seq) const { return m_Seq == seq; }
    eSeq GetSeq() const { return m_Seq; }
    void SetSeq(eSeq seq) { m_Seq = seq; }
    void SetSeq(int seq) { m_Seq = static_cast<eSeq>(seq); }
    /// The next lesson; the new step.
    eSeq ApplyNextSeq();
    void AddCommandBtnIndexHistory(int index);
    void ClearCommandBtnIndexHistory();
    /// Every needed button was touched in this swipe, and the last one touched is the last needed.
    bool JudgeCommandBtnIndexHistory() const;
    BattleDefine::eJoinMember GetSingleTargetIndex() const { return m_SingleTargetIndex; }
    void SetSingleTargetIndex(BattleDefine::eJoinMember join) { m_SingleTargetIndex = join; }

    eSeq m_Seq = eSeq::None;
    /// Buttons touched during the current swipe; none before the first.
    std::optional<std::vector<int>> m_CommandBtnIndexHistory;
    /// The enemy slot the targeting lesson asks for.
    BattleDefine::eJoinMember m_SingleTargetIndex = BattleDefine::eJoinMember::None;
};
