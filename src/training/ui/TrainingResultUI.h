/*
 * Declares the data and the panels that show a training's gains, both as a forecast and as a
 * finished result. Before and after values travel as TrainingResultCharaArg: a member panel takes
 * one through SetSimulate for the forecast or through Setup for gains to be played. Finished
 * parties come in one at a time through StackResultData and are held as TrainingResultUIData in an
 * ordered map, while PlayInResult takes no party data of its own. TrainingResultUI tracks its
 * progress in two separate states, eStep for the menu and eSequence for the results, and its owner
 * can poll both as well as the decided button.
 */
#pragma once

// The TrainingResultUI family: TrainingResultCharaPanel, one member's row, TrainingRewardScrollItem, a reward of the
// ready view, and TrainingResultUI, the panel that shows a training before its order and the results after.

#include "training/TrainingManager.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/reward/RewardPlayer.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class AnimUIPlayer;
class CharaListWindow;
class CustomButton;
class ExpGauge;
class FriendshipGauge;
class Image;
class ScrollViewBase;
class SoundHandler;
class TabGroup;
class TemplateCloner;
class Text;
class TrainingCharaIcon;
// Declared without its values, a scoped enum still has the underlying type int, so the class below
// can hold one by value.
enum class eCharaNamedType;

/// One member's levels and friendship, before and after a training.
struct TrainingResultCharaArg {
    TrainingResultCharaArg() = default;
    // Levels and experience alternate, before and then after, first for the member and then for
    // the friendship. The integer types convert to each other silently, so swapped arguments still
    // compile; keep the order when editing a call.
    TrainingResultCharaArg(int64_t mngID, int beforeLv, int64_t beforeExp, int afterLv, int64_t afterExp,
                           int beforeFriendshipLv, int64_t beforeFriendshipExp, int afterFriendshipLv,
                           int64_t afterFriendshipExp)
        : m_CharaMngID(mngID), m_BeforeLv(beforeLv), m_BeforeExp(beforeExp), m_AfterLv(afterLv), m_AfterExp(afterExp),
          m_BeforeFriendshipLv(beforeFriendshipLv), m_BeforeFriendshipExp(beforeFriendshipExp),
          m_AfterFriendshipLv(afterFriendshipLv), m_AfterFriendshipExp(afterFriendshipExp) {}
    /// What the training would give that member.
    TrainingResultCharaArg(int64_t mngID, const TrainingManager::TrainingData& training, int place);

    // The default of -1 is the same id that TrainingSubInfo gives its icons for a place without a
    // member.
    int64_t m_CharaMngID = -1;
    int m_BeforeLv = 1;
    int64_t m_BeforeExp = 0;
    int m_AfterLv = 1;
    int64_t m_AfterExp = 0;
    int m_BeforeFriendshipLv = 1;
    int64_t m_BeforeFriendshipExp = 0;
    int m_AfterFriendshipLv = 1;
    int64_t m_AfterFriendshipExp = 0;
};

struct TrainingResultItemArg {
    int m_ItemID = 0;
    int m_ItemNum = 0;
};

/// One finished party.
struct TrainingResultUIData {
    // Returns a new vector by value, so a caller can change the list without touching m_charaArgs.
    std::vector<int64_t> GetCharaMngIDs() const;

    int m_slotID = 0;
    int m_trainingID = 0;
    std::vector<TrainingResultCharaArg> m_charaArgs;
    std::vector<TrainingResultItemArg> m_itemArgs;
    int64_t m_rewardExp = 0;
    int64_t m_rewardFriendship = 0;
    int64_t m_rewardGold = 0;
    int64_t m_rewardMP = 0;
    int64_t m_overMP = 0;
    int m_firstGem = 0;
};

/// A member of the ready or the result view, with the gauges of its level and friendship.
class TrainingResultCharaPanel : public Component {
    COMPONENT(TrainingResultCharaPanel, Component);

public:
    /// The gain, to be played.
    void Setup(const TrainingResultCharaArg* arg, int index, int slotID);
    /// The gain that an order would bring, shown at once.
    void SetSimulate(const TrainingResultCharaArg& arg, int index, int partyIndex, Callback<int> panelCallback);
    // Takes the tap callback as SetSimulate does, so a place without a member can be given one
    // too.
    void SetEmpty(int index, Callback<int> panelCallback);
    void PlayExp();
    void SkipExp(bool popup);
    bool IsPlayingExp() const;
    void PlayFriendship();
    void SkipFriendship(bool popup);
    bool IsPlayingFriendship() const;
    bool IsShown() const;

private:
    bool IsInfoShown() const;
    void ShowChara(const TrainingResultCharaArg& arg, int index, int tag);
    int8_t FriendshipTable() const;
    // Has the icon's two-argument signature but passes on the place alone. The receiver has to
    // find the member by that index, which is why the callback takes a single int.
    void OnClickIcon(int index, int64_t mngID) { m_OnClickPanel(index); }

    Handle<TrainingCharaIcon> m_CharaIcon;
    Handle<Text> m_NameText;
    Handle<ExpGauge> m_ExpGauge;
    Handle<FriendshipGauge> m_FriendshipGauge;
    Handle<Node> m_goInfo;
    // Being optional, it tells a panel that was given no member from one whose member is at the
    // default level 1 with no experience.
    std::optional<TrainingResultCharaArg> m_Arg;
    Callback<int> m_OnClickPanel;
};

/// A reward that the ready view's training may give.
class TrainingRewardScrollItem : public ScrollItemIcon {
    COMPONENT(TrainingRewardScrollItem, ScrollItemIcon);

public:
    struct TrainingRewardScrollItemData : ScrollItemData {
        explicit TrainingRewardScrollItemData(int itemID) : m_ItemID(itemID) {}
        void OnClickItemCallBack() override;

        int m_ItemID = -1;
    };

    void ApplyData() override;

private:
    Handle<TemplateCloner> m_ItemIconCloner;
};

/// Before an order: the party's gains, the rewards and the checks of the order. After a completion: a tab for each
/// finished party, the gauges, what was gained and the pop-ups that follow.
class TrainingResultUI : public UIGroup {
    COMPONENT(TrainingResultUI, UIGroup);

public:
    enum class eStep { Hide, InNpc, In, Idle, Out, End };
    enum class eSequence {
        None,
        Exp_Friendship,
        Stop,
        TapWait,
        MPOver,
        CheckUnlock,
        UnlockWait,
        ClearFirst,
        WaitClearFirst,
        End
    };
    // None is -1, so the real buttons count from 0: Ready_Cancel is 0 and Result_ReStart is 3.
    enum class eBtn { None = -1, Ready_Cancel, Ready_Decide, Result_Close, Result_ReStart };
    using RequestList = std::vector<TrainingManager::TrainingRequestData>;

    void Init();
    void ClearResultUIData();
    void SetupReady(int index, int trainningID);
    void PlayIn();
    // Both vectors are taken by value, so a caller that is done with its lists can move them in
    // rather than copy them.
    void StackResultData(int slotID, int trainingID, std::vector<TrainingResultCharaArg> charaArgs,
                         std::vector<TrainingResultItemArg> itemArgs, int64_t rewardExp, int64_t rewardFriendship,
                         int64_t rewardGold, int64_t rewardMP, int64_t overMP, int firstGem);
    void PlayInResult(bool flgComplete);
    void PlayOut();
    void Open() override;
    // True in End alone. A menu still in Hide, its starting step, does not count as ended, so
    // polling this before the menu has played reports false.
    bool IsMenuEnd() const { return m_Step == eStep::End; }
    eBtn DecidedBtn() const { return m_DecidedBtn; }
    eSequence Sequence() const { return m_Seq; }
    void StopVoice();
    void SetOrderCallback(Callback<const RequestList&> callback) { m_OnClickOrderCallback = std::move(callback); }

    void OnClickCancelButton();
    void OnClickDecideButton();
    void OnClickPartyRecommend();
    void OnClickCloseButton();
    void OnClickReStartButton();
    void OnClickNextButtonCallBack();
    void OnClickPanelCharaIcon(int iconIndex);
    void OnClickChara(int64_t mngID);
    void OnClickRemove();
    void OnCharaListClose();
    void CallbackChangeTab(int tabIndex);
    void OnEndFirstRewardInfo();

private:
    void Update() override;
    void OnDestroy() override;
    void ChangeStep(eStep step);
    void UpdateSeq();
    void SeqNone();
    void SeqExpFriendship();
    void SeqTapWait();
    void SeqCheckUnlock();
    void SeqUnlockWait();
    void SeqClearFirst();
    void BuildFirstRewardList();
    void SetupResult(const TrainingResultUIData& data, bool skip);
    void DrawReadyMembers();
    void UpdateDecideButton();
    void ShowCurrency(bool isMRLPoint, int64_t amount);
    void ShowButtons(bool isReady);
    bool IsAnyAnimIn(int state) const;
    void PlayGaugeSound();
    void StopGaugeSound();

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<TabGroup> m_TabGroup;
    Handle<Node> m_CharasObj;
    Handle<ScrollViewBase> m_ItemScrollResult;
    Handle<ScrollViewBase> m_ItemScrollReady;
    Handle<Image> m_GoldIcon;
    Handle<Image> m_MPIcon;
    Handle<Text> m_CurrencyText;
    Handle<Node> m_goBtnAreaReady;
    Handle<Node> m_goBtnAreaResult;
    Handle<CustomButton> m_btnClose;
    Handle<CustomButton> m_btnCancel;
    Handle<CustomButton> m_btnReStart;
    Handle<CustomButton> m_btnRecommend;
    Handle<CustomButton> m_btnDecide;
    std::vector<Handle<TrainingResultCharaPanel>> m_CharaPanels;
    Handle<Text> m_TxtBtnReStart;
    Handle<CharaListWindow> m_charaListWindow;
    Handle<Node> m_goSkipPanel;
    Handle<Text> m_txtTitle;
    // Starts at End rather than None, so Sequence() reports a finished sequence until a result
    // sets another value.
    eSequence m_Seq = eSequence::End;
    eBtn m_DecidedBtn = eBtn::None;
    // Brace initialization lets -1 into a scoped enum without a cast, which C++17 allows because
    // the underlying type is fixed. It marks that no character is chosen.
    eCharaNamedType m_VoiceNamed{-1};
    int m_VoiceReqID = -1;
    Ref<SoundHandler> m_SoundHandler;
    int64_t m_OverMP = 0;
    // Slot id, place in the list, training and member place are kept apart, and each starts at -1
    // for no selection. 0 cannot serve as that mark, since it is a valid index.
    int m_selectedSlotID = -1;
    int m_selectedPartyIndex = -1;
    int m_selectedTrainingID = -1;
    int m_selectedCharaIndex = -1;
    std::vector<int64_t> m_charaMngIDs;
    Callback<const RequestList&> m_OnClickOrderCallback;
    /// By the slot's place in the list.
    OrderedMap<int, TrainingResultUIData> m_dicResultUIData;
    std::vector<Ref<RewardPlayer::TrainingReward>> m_FirstRewardList;
};
