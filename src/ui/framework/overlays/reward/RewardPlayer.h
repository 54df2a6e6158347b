#pragma once

#include "character/CharacterEnums.h"
#include "system/SingletonComponent.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

class BattleResult;
class RewardUI;
namespace WWWTypes {
struct QuestReward;
}

/// Shows what the player has received, one window after another, over whatever screen is up. With a background it
/// leaves the screen dark, for its caller to change the scene or fade in.
class RewardPlayer : public SingletonComponent<RewardPlayer> {
    COMPONENT(RewardPlayer, SingletonComponent<RewardPlayer>);

public:
    enum class eRewardType { None, FirstClear, GroupClear, Complete, ADV, Training };

    struct ADVReward {
        /// Whose stories were read.
        std::vector<eCharaNamedType> m_NamedList;
        int m_AdvGem = 0;
    };
    struct TrainingReward {
        int m_TrainingGem = 0;
        std::string m_TrainingName;
    };
    /// One window.
    struct DisplayData {
        eRewardType m_RewardType = eRewardType::None;
        Ref<WWWTypes::QuestReward> m_Reward;
        std::string m_Text;
        Ref<ADVReward> m_ADVReward;
        Ref<TrainingReward> m_TrainingReward;

        bool IsEmpty() const;
    };

    /// Without a reservation the three openings do nothing, and do not call `onEnd`. Each uses it up.
    void SetReserveOpen(bool flag) { m_IsReserveOpen = flag; }
    bool IsReserveOpen() const { return m_IsReserveOpen; }
    void OpenQuest(const Ref<BattleResult>& result, Callback<> onEnd, bool useBG);
    void OpenADV(const Ref<ADVReward>& advReward, Callback<> onEnd);
    void OpenTraining(const Ref<TrainingReward>& trainingReward, Callback<> onEnd);
    /// Shows the queue. `onEnd` runs once: when the last window has gone, or now when the queue is empty.
    void ExecOpen(Callback<> onEnd);

    /// Leaves out an empty one.
    void AddDisplayData(DisplayData data);
    void FlushDisplay() { m_DisplayStack.clear(); }
    int GetDisplayStackNum() const { return Count(m_DisplayStack); }
    bool IsOpen() const { return m_Step != eStep::Hide; }
    /// For the return to the title, which tears down the rest.
    void ForceHide() { m_Step = eStep::Hide; }

private:
    enum class eStep {
        Hide,
        WaitFadeOut,
        LoadBG,
        LoadWaitBG,
        LoadUI,
        LoadWaitUI,
        SetupAndPlayIn,
        Main,
        WaitFinalizeFadeOut,
        UnloadWait
    };

    void Update() override;
    void UpdateOpening();
    void UpdateClosing();
    /// Whether there was one; it then empties the queue.
    bool TakeReservation();
    void AddQuestRewards(const BattleResult& result);
    void SetupAndPlayIn();
    void ShowNextOrClose();

    eStep m_Step = eStep::Hide;
    Handle<RewardUI> m_UI;
    bool m_IsReserveOpen = false;
    Callback<> m_OnEndCallBack;
    bool m_UseBG = true;
    UIBackGroundManager::eBackGroundID m_BgID = UIBackGroundManager::eBackGroundID::Quest;
    /// Whether this showing has darkened the screen; a later opening may change m_UseBG meanwhile.
    bool m_IsShownOverBG = false;
    std::vector<DisplayData> m_DisplayStack;
};
