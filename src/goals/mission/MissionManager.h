#pragma once

#include "goals/mission/MissionConditions.h"
#include "goals/mission/MissionDefine.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class IMissionPakage;
class LayoutAsset;
class MenuUIBase;
class MissionPopupControll;
class MissionServerApi;
struct MissionUIDataPack;

namespace CorvelResource {
class Handler;
}

/// Takes reports of the player's actions, keeps the log fresh, announces missions that reach their goal and opens the
/// mission window. Until a login has prepared it, reports do nothing and queries give 0, false or nothing.
class MissionManager : public Tracked {
public:
    static constexpr const char* PanelMissionUITemplatePath = "Template/UI/PanelMissionUITemplate.cuast";

    /// Empty until the first Prepare. GameSystem::MissionMng() never is.
    static const Handle<MissionManager>& Inst();

    void Prepare();
    /// The log has been fetched and the pop-up loaded.
    bool IsDonePrepare() const;
    void Update();
    void ForceResetOnReturnTitle();

    /// Reports one action. Only those of the room are counted here; the server counts the rest.
    void UnlockAction(eXlsMissionSeg fcategory, int factionno,
                      const CommonLogic::MissionConditionBase* condition = nullptr);
    template <class FuncType>
    void UnlockAction(eXlsMissionSeg fcategory, FuncType factionno,
                      const CommonLogic::MissionConditionBase* condition = nullptr) {
        UnlockAction(fcategory, ToInt(factionno), condition);
    }
    /// Leaves a fetch of the log for a calmer moment; with `includeLoadOpen`, the end of a loading screen is one.
    void ReserveGetAll(bool includeLoadOpen);
    void ExecuteReserveGetAll();
    void ExecuteReserveGetAllOnLoadOpen();
    /// Fetches now, which settles any reservation.
    void RequestAdditionalGetAll();

    /// The player takes the mission's reward.
    void CompleteMission(int64_t fcompmangeid);
    bool IsFinishedRequestCompAll() const;
    /// A fetch of the log is asked for, under way, or has yet to be announced to the refresh callback.
    bool IsFetchPending() const;
    /// Runs once, after the next fetch.
    void EntryRefreshCallback(Callback<> pcallback);
    void ReleaseRefreshCallback() { EntryRefreshCallback({}); }

    MissionUIDataPack GetCategoryToMissionUIData(eMissionCategory category) const;
    Ref<IMissionPakage> GetMissionPackage(int64_t missionMngID) const;
    /// The rewards that wait in the mission window.
    int GetNewListUpNum() const;
    int GetNewListUpNum(eMissionCategory category) const;
    /// Whether a beginner's mission has yet to give its reward.
    bool CheckBeginnersMissionExist() const;

    void OpenUI();
    /// Also while it opens and closes.
    bool IsOpenUI() const { return m_IsOpenUI; }
    void CloseUI();

    void LoadBeginnersMissionUITemplate();
    bool IsLoadedBeginnersMissionUITemplate() const { return m_ResourceHandlerPanelMissionUI != nullptr; }
    Handle<Node> GetBeginnersMissionUITemplate() const;
    void UnloadBeginnersMissionUI();

    /// Queues a pop-up for every mission that has just reached its goal.
    void ExecutePopup();

private:
    enum class eStep { None = -1, First, LoadWait, PlayIn, Main, PlayOut, UnloadChildSceneWait, End };
    enum class ePrepareStep { None = -1, Preparing, DonePrepare };

    void UpdatePrepare();
    void UpdateWindow();
    void ShowWindow();
    void WatchWindow();
    void UpdatePopup();
    void CallbackLoadBeginnersMissionUITemplate(const Ref<CorvelResource::Handler>& phandle);

    Ref<CorvelResource::Handler> m_ResourceHandlerPanelMissionUI;
    eStep m_Step = eStep::None;
    ePrepareStep m_PrepareStep = ePrepareStep::None;
    Handle<MenuUIBase> m_MissionUI;
    bool m_IsOpenUI = false;
    Handle<MissionServerApi> m_MissionApi;
    Ref<LayoutAsset> m_PopUpModel;
    std::vector<Ref<IMissionPakage>> m_PopupList;
    Handle<MissionPopupControll> m_PopUpWindow;
    Ref<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_LoadingHndl;
    bool m_IsReserveGetAll = false;
    bool m_IsReserveGetAllOnLoadOpen = false;
};
