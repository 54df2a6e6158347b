#pragma once

#include "growth/EditDefine.h"
#include "net/ResultCode.h"

class CorvelwwwParam;

/// A character as the detail screen compares it before and after an evolution.
struct CharaLevelInfo {
    int m_CharaID = 0;
    int m_LimitBreak = 0;
    int m_NowLevel = 0;
    int m_MaxLevel = 0;
};

/// Sends the three ways of growing a character, and applies the answers to the player's records. A refusal changes
/// nothing, opens the error window, and calls back with its code and zeros.
class EnhanceManager : public Tracked {
public:
    /// With the grade of the upgrade, 0 to 2.
    using UpgradeCallback = Callback<WWWTypes::ResultCode, int>;
    /// With the number of limit breaks before and after.
    using LimitBreakCallback = Callback<WWWTypes::ResultCode, int, int>;
    using EvolutionCallback = Callback<WWWTypes::ResultCode, Ref<CharaLevelInfo>, Ref<CharaLevelInfo>>;

    void Request_Upgrade(int64_t charaMngID, const EditDefine::ItemCounts& list, UpgradeCallback callback);
    void Request_LimitBreak(int64_t charaMngID, const std::vector<int>& itemList, LimitBreakCallback callback);
    /// `itemIndex` is 0 for the normal recipe and 1 for the specified one; with any other, nothing happens.
    void Request_Evolution(int64_t charaMngID, int itemIndex, EvolutionCallback callback);

    void ForceResetOnReturnTitle();

private:
    void OnResponse_Upgrade(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_LimitBreak(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_Evolution(const Ref<CorvelwwwParam>& wwwParam);

    UpgradeCallback m_OnResponse_Upgrade;
    LimitBreakCallback m_OnResponse_LimitBreak;
    EvolutionCallback m_OnResponse_Evolution;
};
