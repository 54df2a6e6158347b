#pragma once

#include "goals/mission/MissionDefine.h"

/// One mission of the player's log.
class IMissionPakage {
public:
    struct IMissionReward {
        eMissionRewardCategory m_Category = eMissionRewardCategory::Non;
        int m_ItemNo = 0;
        int m_Num = 0;
    };
    using Rewards = std::vector<IMissionReward>;

    virtual ~IMissionPakage() = default;

    /// The goal as the player reads it.
    virtual std::string GetTargetMessage() const;

    /// Its master id.
    int64_t m_MissionID = 0;
    eMissionCategory m_Type = eMissionCategory::Day;
    eXlsMissionSeg m_ActionCategory = eXlsMissionSeg::System;
    /// A function type of that segment.
    int m_ExtensionScriptID = 0;
    /// May hold {0}, the target value, and in a character's mission {1}, the nickname.
    std::string m_TargetMessage;
    int64_t m_KeyManageID = 0;
    /// In a character's mission its low half is the person.
    int64_t m_SubCodeID = 0;
    eMissionState m_State = eMissionState::Non;
    /// Shared with its display copies.
    Ref<Rewards> m_RewardList = MakeRef<Rewards>();
    /// Its progress, and the target value.
    int m_Rate = 0;
    int m_RateBase = 0;
    DateTime m_LimitTime;
    uint16_t m_PopupTimingNo = 0;
    eMissionTransit m_TransitScene = eMissionTransit::None;
    /// For a quest, the chapter.
    int m_TransitSceneParam = 0;
    /// Lower is listed first.
    int m_uiPriority = 0;
};

/// A mission about one person. Its text is empty when the person is unknown.
class MissionPakageChara : public IMissionPakage {
public:
    std::string GetTargetMessage() const override;
};

using MissionList = std::vector<Ref<IMissionPakage>>;
