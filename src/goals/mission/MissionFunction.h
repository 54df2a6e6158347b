#pragma once

#include "goals/mission/MissionConditions.h"
#include "goals/mission/MissionPakage.h"

/// Applies the rules of one segment to a mission. With a function type that it does not handle, or without the kind of
/// condition that the rule reads, the goal is not reached and the progress stays.
class IMissionFunction {
public:
    using Condition = CommonLogic::MissionConditionBase;

    virtual ~IMissionFunction() = default;

    /// Whether the goal is reached. `plist` is the whole log; `condition` may be null.
    bool CheckUnlock(const IMissionPakage& pparam, const MissionList& plist, const Condition* condition) const;
    /// Advances the progress by one action.
    void Update(IMissionPakage& pparam, const MissionList& plist, const Condition* condition) const;

    /// What a pair of rules makes of a mission as it stands.
    struct Verdict {
        bool isReached;
        int rateAfterAction;
    };

private:
    virtual std::optional<Verdict> Judge(const IMissionPakage& mission, const MissionList& log,
                                         const Condition* condition) const = 0;
};

/// The only segment that the game counts by itself.
class MissionFuncRoom : public IMissionFunction {
    std::optional<Verdict> Judge(const IMissionPakage&, const MissionList&, const Condition*) const override;
};

class MissionFuncSystem : public IMissionFunction {
    std::optional<Verdict> Judge(const IMissionPakage&, const MissionList&, const Condition*) const override;
};

class MissionFuncTown : public IMissionFunction {
    std::optional<Verdict> Judge(const IMissionPakage&, const MissionList&, const Condition*) const override;
};

class MissionFuncEdit : public IMissionFunction {
    std::optional<Verdict> Judge(const IMissionPakage&, const MissionList&, const Condition*) const override;
};

/// Every action counts as a clear.
class MissionFuncBattle : public IMissionFunction {
    std::optional<Verdict> Judge(const IMissionPakage&, const MissionList&, const Condition*) const override;
};

class MissionFuncChara : public IMissionFunction {
    std::optional<Verdict> Judge(const IMissionPakage&, const MissionList&, const Condition*) const override;
};
