#pragma once

#include "gacha/GachaData.h"
#include "net/wire/Array.h"

class CorvelwwwParam;
namespace GachaResponseTypes {
struct GetAll;
}
namespace WWWTypes {
enum class ResultCode;
struct GachaBonus;
struct GachaResult;
} // namespace WWWTypes

/// The lotteries that the server offers, the result of the last draw, and the requests about them.
class Gacha : public Tracked {
public:
    using GachaDataBase = ::GachaDataBase;
    using GachaData = ::GachaData;
    using GachaStepData = ::GachaStepData;
    using GachaDailyFrees = ::GachaDailyFrees;
    using GachaFreePeriod = ::GachaFreePeriod;
    using DrawPointReward = ::DrawPointReward;
    /// By gacha id.
    using FreeSchedule = OrderedMap<int, std::vector<GachaDailyFrees>>;
    using GetAllCallback = Callback<const Ref<CorvelwwwParam>&, const Ref<GachaResponseTypes::GetAll>&>;
    using PlayCallback = Callback<GachaDefine::eReturnGachaPlay, const std::string&>;

    /// A lottery that ended while the player had draw points on it.
    struct FinishedGacha {
        int m_GachaId = 0;
        int m_Point = 0;
    };

    /// A character while `m_ItemID` is -1, otherwise items.
    struct Result {
        int m_CharaID = -1;
        int m_ItemID = -1;
        int m_ItemNum = 0;
    };

    struct BonusItem {
        int m_ID = -1;
        int m_Num = 0;
    };

    const std::vector<Ref<GachaData>>& GetGachaList() const { return m_GachaList; }
    Ref<GachaData> GetGachaData(int gachaID) const;
    const std::optional<FreeSchedule>& GetGachaFreeSchedule() const { return m_GachaFreeSchedule; }
    DateTime FreeGachaRefreshAt() const { return m_FreeGachaRefreshAt; }
    /// The draw points around the lottery's last draw. Without one it is false, and both are -1.
    bool GetDrawPointDelta(int gachaID, int& before, int& after) const;
    const std::vector<FinishedGacha>& GetFinishedGachaList() const { return m_FinishedGachaList; }
    void ClearFinishedGacha() { m_FinishedGachaList.clear(); }

    const std::vector<Result>& GetResults() const { return m_Results; }
    const std::vector<BonusItem>& GetBonusItems() const { return m_BonusItems; }
    bool IsExistBonusItems() const { return !m_BonusItems.empty(); }
    const std::vector<int>& GetBoxCharaIDs() const { return m_BoxCharaIDs; }
    const std::vector<int>& GetBoxPickupCharaIDs() const { return m_BoxPickupCharaIDs; }
    /// The order of the box's lists: the rarer card first, then the smaller id.
    static int SortComp(int x, int y);

    // The last draw that was asked for, so that the select screen can return to its banner.
    int GetPlayedGachaID() const { return m_PlayedGachaID; }
    int GetPlayedSelectionCharaID() const { return m_PlayedSelectionCharaID; }
    bool GetPlayedStepGacha() const { return m_PlayedStepGacha; }
    int GetPlayedStepNum() const { return m_PlayedStepNum; }
    bool GetPlayedDrawPointGacha() const { return m_PlayedDrawPointGacha; }
    void ClearPlayedGacha();

    void ForceResetOnReturnTitle() { m_Results.clear(); }

    /// Its caller hears of every answer; the response is empty when a window has taken over.
    bool Request_GachaGetAll(GetAllCallback onResponse, bool isOpenConnectionIcon);
    // A refusal that these do not report opens the retry window.
    bool Request_GachaPlay(int gachaID, GachaDefine::ePlayType playType, int selectionCharaID, bool isStepup,
                           int stepupNum, bool isFree, bool isRateUp, PlayCallback onResponse);
    /// Replaces the results of the last draw, which the player owns only after Request_GachaFix.
    bool Request_GachaReDraw(int gachaId, Callback<WWWTypes::ResultCode> onResponse);
    bool Request_GachaFix(Callback<WWWTypes::ResultCode> onResponse);
    bool Request_GachaBox(int gachaID, Callback<GachaDefine::eReturnGachaBox, const std::string&> onResponse,
                          bool isOpenConnectionIcon);
    bool Request_DrawPointToCharacter(int gachaId, int characterId, PlayCallback onResponse);
    bool Request_DrawPointToItem(const std::vector<int>& gachaIDs, Callback<WWWTypes::ResultCode> onResponse);

    // Who waits for each answer. A request replaces them with its own caller.
    Event<const Ref<CorvelwwwParam>&, const Ref<GachaResponseTypes::GetAll>&> m_OnResponse_GachaGetAll;
    Event<GachaDefine::eReturnGachaPlay, const std::string&> m_OnResponse_GachaPlay;
    Event<GachaDefine::eReturnGachaBox, const std::string&> m_OnResponse_GachaBox;
    Event<WWWTypes::ResultCode> m_OnResponse_GachaReDraw;
    Event<WWWTypes::ResultCode> m_OnResponse_GachaFix;
    Event<GachaDefine::eReturnGachaPlay, const std::string&> m_OnResponse_PointToCharacter;
    Event<WWWTypes::ResultCode> m_OnResponse_PointToItem;

private:
    struct DrawPointDelta {
        int m_Before = -1;
        int m_After = -1;
    };

    void OnResponse_GachaGetAll(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_GachaPlay(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_GachaReDraw(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_GachaFix(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_GachaBox(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_DrawPointToCharacter(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_DrawPointToItem(const Ref<CorvelwwwParam>& wwwParam);
    void SetLotteries(const GachaResponseTypes::GetAll& response);
    void SetResults(const WWWTypes::Records<WWWTypes::GachaResult>& results,
                    const WWWTypes::Records<WWWTypes::GachaBonus>& bonuses);
    /// Of the lottery last played.
    void SetDrawPointDelta(int before, int after);

    std::vector<Ref<GachaData>> m_GachaList;
    std::optional<FreeSchedule> m_GachaFreeSchedule;
    DateTime m_FreeGachaRefreshAt;
    OrderedMap<int, DrawPointDelta> m_DrawPointDeltaList;
    std::vector<FinishedGacha> m_FinishedGachaList;
    std::vector<Result> m_Results;
    std::vector<BonusItem> m_BonusItems;
    std::vector<int> m_BoxCharaIDs;
    std::vector<int> m_BoxPickupCharaIDs;
    int m_PlayedGachaID = -1;
    int m_PlayedSelectionCharaID = -1;
    bool m_PlayedStepGacha = false;
    int m_PlayedStepNum = 0;
    bool m_PlayedDrawPointGacha = false;
};
