#pragma once

struct TrophyProgress;

enum class eTrophyProcessType { Unlock, DetailsGroup, DetailsAll, UnlockedFlg };
/// Unlocked: it already was.
enum class eTrophyResult { ErrorInvalidTrophyID = -1, CanNotAccess, Success, Unlocked };

/// The caller's side of a request: poll `m_isAvailable`, then read the result.
struct TrophyHandlerBase {
    eTrophyProcessType m_processType = eTrophyProcessType::Unlock;
    eTrophyResult m_result = eTrophyResult::CanNotAccess;
    bool m_isAvailable = false;
};

struct TrophyHandlerUnlock : TrophyHandlerBase {
    int m_trophyID = 0;
};

struct TTrophyCusotmInfo {
    /// For the callback to fill in.
    std::string m_TrophyApiName;
    int m_TrophyID = 0;
};

/// Unlocks the trophies of the device's account, one at a time, once the player is signed in.
class CTrophyController : public Component {
    COMPONENT(CTrophyController, Component);

public:
    using CallbackCustomTroph = Callback<TTrophyCusotmInfo&>;
    using CallbackCustomEvent = Callback<>;

    struct CAchivementState {
        std::string m_KeyName;
        int m_AccessKey = 0;
        bool m_Complete = false;
    };

    static void Create();
    /// The callback names the service's trophy for an id.
    static void EntryTrophyCustom(CallbackCustomTroph pcustomcallback);
    static void EntryCallbackEvent(const CallbackCustomEvent&) {}
    static void Unlock(const Ref<TrophyHandlerUnlock>& phandle, int ftrophyid);
    /// A key whose digits pass the largest int has this number, which no id finds.
    static constexpr int NO_ACCESS_KEY = -1;

    /// The number that the digits of the key make, 0 when it has none.
    static int ChangeNumberKey(std::string_view fkey);

    /// None for a negative id.
    Ref<CAchivementState> SearchAchivement(int fkeyid) const;

private:
    enum class eStep { InitUp, AcountCheck, ListUp, ListState, Update };

    void Update() override;
    void ServeNext();
    void Finish(eTrophyResult result);
    void CallbackAchivementList(const std::vector<std::string>& ids);
    void CallbackAchivementState(const std::vector<TrophyProgress>& reports);
    void CallbackUnlock(bool success);

    static Handle<CTrophyController> ms_Inst;

    std::vector<Ref<TrophyHandlerUnlock>> m_List;
    Ref<TrophyHandlerUnlock> m_NowPlayHandle;
    Ref<CAchivementState> m_NowAchivement;
    CallbackCustomTroph m_CallbackCustom;
    eStep m_Step = eStep::InitUp;
    /// The service has answered.
    bool m_ListUp = false;
    std::vector<Ref<CAchivementState>> m_AchivementList;
};
