/*
 * Declares the panels that show a battle's rewards, together with the small rule type behind the
 * rank comment. Values come in through setters, mostly as before and after pairs, and the panels
 * that override Update move on from there by themselves. ResultCharaReward holds a list of
 * ResultCharaData slots, each with a step of its own beside the group's step. ResultItemReward
 * holds a scroll view for its entries, a handle to the point event group, and the cost and state
 * of ordering the quest again.
 */
#pragma once

// The ResultRewards family: ResultPlayerReward, ResultCharaData, ResultCharaReward, ResultItemScrollItemData,
// ResultItemScrollItem, ResultPointEventUIGroup and ResultItemReward, the result's reward panels.

#include "data/master/TextIds.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quest/QuestDefine.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/gauges/ExpGauge.h"
#include "ui/widgets/gauges/FriendshipGauge.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/list/ScrollItemIcon.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/marks/GrowthMarks.h"

// Forward declarations are enough here because these types appear only behind references, Ref and
// Handle. A source file that uses their members has to include their own headers.
class BattleResult;
class BattleResultUI;
class SoundHandler;
class TextFieldValueChange;

namespace BattleResultRules {

/// What the rank comment says and whether the complete mark shows.
struct RankComment {
    eText_CommonDB m_Text;
    bool m_IsComplete = false;
};
RankComment GetRankComment(int rank, int continueCount, int deadCount);

} // namespace BattleResultRules

/// The clear rank in crowns, the comment, and the player's experience.
class ResultPlayerReward : public UIGroup {
    COMPONENT(ResultPlayerReward, UIGroup);

public:
    static constexpr float RESULTSTAR_STARTTIME = 0.0f;
    static constexpr float RESULTSTAR_DURATION = 0.1f;
    static constexpr float RESULTSTAR_DELAY = 0.2f;
    static constexpr float EXPINCREASE_STARTTIME = 1.0f;
    static constexpr int LEVELUP_POPUP_MAX = 2;

    void Prepare();
    void SetRank(QuestDefine::eClearRank clearRank, int continueCount, int deadCount);
    void SetOfferCompPopup(const BattleResult& result);
    // The table of needed experience is taken by value, so a caller may move its vector in, and
    // the panel does not depend on the caller's copy staying alive. Experience is 64 bit
    // throughout, while levels are plain int.
    void SetExpData(int64_t rewardExp, int beforeLevel, int64_t beforeExp, int afterLevel, int64_t afterExp,
                    int maxLevel, std::vector<int64_t> needExp);
    void ForceUpdateExp();
    void Close() override;
    // Tells that the experience part has begun, not that it is over. A still gauge alone could
    // mean either not yet started or already finished, so a caller that waits for the end needs
    // this together with IsPlayingGaugeProgress.
    bool IsDoneStartExp() const { return m_StartExp; }
    // Goes straight through the gauge handle without testing it, so the handle must be bound
    // before the first call.
    bool IsPlayingGaugeProgress() const { return m_ExpGauge->IsPlaying(); }

private:
    void Update() override;
    void StopGaugeSound();

    std::vector<Ref<Sprite>> m_Crowns;
    std::vector<Handle<Node>> m_RankStarObjArray;
    std::vector<Handle<AnimUIPlayer>> m_RankStarObjAnimArray;
    Handle<Text> m_RankTextObj;
    Handle<Node> m_CompleteObj;
    Handle<AnimUIPlayer> m_CompleteAnim;
    Handle<Text> m_AddExpValue;
    Handle<ExpGauge> m_ExpGauge;
    int m_Rank = 0;
    int m_SoundRankIdx = 0;
    float m_Time = 0;
    bool m_StartExp = false;
    bool m_StartSE = false;
    Ref<SoundHandler> m_SoundHandler;
};

/// One party slot of the character panel: its experience and friendship.
class ResultCharaData : public Component {
    COMPONENT(ResultCharaData, Component);

public:
    enum class eStep { None, ExpIn, Exp, ExpStop, FriendshipStop };

    void Setup();
    void SetData(int limitBreak);
    void SetExpData(int64_t rewardExp, int beforeLevel, int64_t beforeExp, int afterLevel, int64_t afterExp,
                    int maxLevel, std::vector<int64_t> needExps);
    void SetFriendshipData(int beforeLevel, int64_t beforeExp, int afterLevel, int64_t afterExp, int8_t expTableID);
    // Sets the step and nothing else; what follows is left to later UpdateStep calls. Neither
    // m_IsExist nor the present step is tested, so a call in a later step, such as ExpStop, sends
    // the slot back to ExpIn.
    void StartExpIn() { m_Step = eStep::ExpIn; }
    void SkipExp();
    void HideLevelUpPop();
    // False until something marks the slot as filled, so a slot that was never set up counts as
    // empty.
    bool IsExist() const { return m_IsExist; }
    eStep Step() const { return m_Step; }
    /// Advances the slot by one frame.
    void UpdateStep();

private:
    void StartGauges();

    Handle<AnimUIPlayer> m_ExpWindowAnim;
    Handle<LimitBreakIcon> m_LBIcon;
    bool m_IsExist = false;
    Handle<ExpGauge> m_EXPGauge;
    Handle<FriendshipGauge> m_FriendshipGauge;
    Handle<Node> m_Exist;
    Handle<Node> m_NoExist;
    eStep m_Step = eStep::None;
    // Friendship keeps its start and goal values in the slot itself, level and experience for
    // each, along with the table id. Experience has no such fields here, only its gauge.
    int m_Friendship = 0;
    int64_t m_FriendshipExp = 0;
    int m_AfterFrendship = 0;
    int64_t m_AfterFriendshipExp = 0;
    int8_t m_FriendshipExpTableID = 0;
    bool m_GaugeSkipped = false;
};

/// The party's experience and friendship, one block for each slot, with the characters behind their masks.
class ResultCharaReward : public UIGroup {
    COMPONENT(ResultCharaReward, UIGroup);

public:
    static constexpr float STARTTIME = 0.2f;
    enum class eStep { Idle, Exp, ExpStop, CheckUnlock, UnlockWait, End };

    void Setup();
    void SetRewardExp(int64_t exp);
    void SetRewardFriendshipExp(int64_t exp);
    // This setter and the two after it take the same arguments as SetData, SetExpData and
    // SetFriendshipData of ResultCharaData, with the slot index put in front. A change to one of
    // those signatures usually needs the same change here.
    void SetCharaData(int idx, int limitbreak);
    void SetCharaExpData(int idx, int64_t rewardExp, int beforeLevel, int64_t beforeExp, int afterLevel,
                         int64_t afterExp, int maxLevel, std::vector<int64_t> needExps);
    void SetCharaFriendshipData(int idx, int beforeLevel, int64_t beforeExp, int afterLevel, int64_t afterExp,
                                int8_t expTableID);
    void Tap();
    void HideLevelUpPop();
    Vector2 GetCharaPosition() const;
    eStep Step() const { return m_Step; }

private:
    void Update() override;
    void OnDestroy() override;
    void StopSound();
    Handle<ResultCharaData> SlotAt(int idx) const;

    Handle<AnimUIPlayer> m_EXPObjAnim;
    Handle<AnimUIPlayer> m_FriendshipObjAnim;
    std::vector<Handle<ResultCharaData>> m_CharaData;
    Handle<Text> m_GetExpText;
    Handle<Text> m_GetFriendshipExpText;
    Handle<Node> m_CharaPosition;
    float m_TimeCount = 0;
    bool m_IsDoneStart = false;
    Ref<SoundHandler> m_SoundHandler;
    Ref<Material> m_CharaMaskMaterialBase;
    std::vector<Handle<Image>> m_CharaMaskImage_PL;
    // Starts with five empty entries, so indices 0 to 4 can be assigned at once without growing
    // the vector, while the image list above starts empty. Index 5 would be out of range unless
    // the vector is resized first.
    std::vector<Ref<Material>> m_CharaMaskMaterial_PL = std::vector<Ref<Material>>(5);
    eStep m_Step = eStep::Idle;
};

/// An entry of a reward list: an item, or a picture with an action of its own.
class ResultItemScrollItemData : public ScrollItemData {
public:
    // Sets all five data members, so their defaults below, such as -1 for the item, do not take
    // effect for an entry built here. OnClick is not a parameter and has to be assigned
    // afterwards. The sprite is taken by value and moved in, which saves a second copy of the
    // reference.
    ResultItemScrollItemData(int itemID, int num, int extNum, bool appeal, Ref<Sprite> sprite)
        : m_ItemID(itemID), m_Num(num), m_ExtNum(extNum), m_Appeal(appeal), m_Sprite(std::move(sprite)) {}

    void OnClickItemCallBack() override;

    int m_ItemID = -1;
    int m_Num = 0;
    int m_ExtNum = 0;
    bool m_Appeal = false;
    Ref<Sprite> m_Sprite;
    Callback<> OnClick;
};

/// A cell of a reward list.
class ResultItemScrollItem : public ScrollItemIcon {
    COMPONENT(ResultItemScrollItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;
    // Takes plain values instead of a ResultItemScrollItemData, so a cell can also be filled
    // without a list entry behind it.
    void Apply(int itemID, int num, int extNum, bool appeal, const Ref<Sprite>& sprite);

private:
    Handle<TemplateCloner> m_ItemIconWithFrameCloner;
    Handle<Text> m_Text;
    Handle<Node> m_ReplaceObj;
    Handle<Image> m_ReplaceImage;
    Handle<Image> m_FrameAppeal;
};

/// The standing of the quest's point event, fetched when it first opens.
class ResultPointEventUIGroup : public UIGroup {
    COMPONENT(ResultPointEventUIGroup, UIGroup);

public:
    // An overload declared here hides every Open inherited from UIGroup by C++ name lookup. The
    // using line below brings those back, so the group can be opened with an event or without
    // arguments of its own.
    void Open(int64_t pointEventID, int64_t gain);
    using UIGroup::Open;

private:
    void OnResponse();
    void SetPoint(int64_t gain, int64_t total, int64_t playerTotal, int64_t nextRewardNeedTotal);

    Handle<Text> m_GainPointText;
    Handle<Text> m_PlayerTotalPointText;
    Handle<Text> m_NextRewardNeedTotalPointText;
    Handle<Text> m_TotalPointText;
    int64_t m_PointEventID = -1;
    int64_t m_Gain = 0;
};

/// Event points, drops, gold, and the block that orders the quest again.
class ResultItemReward : public UIGroup {
    COMPONENT(ResultItemReward, UIGroup);

public:
    enum class eResultItemType { Item, Point };

    class ReorderParam {
    public:
        ReorderParam() = default;
        ReorderParam(bool isFirstClear, bool isContinuous, int itemID, int useNum)
            : m_IsFirstClear(isFirstClear), m_IsContinuous(isContinuous), m_ItemID(itemID), m_UseNum(useNum) {}
        // Ordering again needs a quest that may be repeated and that was not cleared for the first
        // time just now. A default-made param has true and false for these, so it counts as
        // interactable; a first clear turns it off even when m_IsContinuous is true.
        bool IsInteractable() const { return m_IsContinuous && !m_IsFirstClear; }

        bool m_IsFirstClear = false;
        bool m_IsContinuous = true;
        // An item of -1 means that the cost is stamina, and m_UseNum is then an amount of stamina.
        // Otherwise m_UseNum counts pieces of that item, as worked out in
        // BattleState_Result::SetResultUIReorderParam.
        int m_ItemID = -1;
        int m_UseNum = 0;
    };

    void SetupScroll();
    void SetEventPointData(int64_t pointEventID, int64_t gain);
    void AddItemData(eResultItemType type, int id, int num, int extNum, bool appeal);
    void SetGoldData(int64_t get, int64_t have);
    void SetReorderData(const ReorderParam& param);
    void SetOwner(const Handle<BattleResultUI>& owner) { m_OwnerUI = owner; }

private:
    void Update() override;
    void UpdateReorderUI();
    void OpenPointEvent();

    Handle<BattleResultUI> m_OwnerUI;
    Handle<ScrollViewBase> m_Scroll;
    Handle<Text> m_GetMoneyTextObj;
    Handle<Text> m_HaveMoneyTextObj;
    Handle<Node> m_ReorderEnableObj;
    Handle<Node> m_ReorderDisableObj;
    Handle<Text> m_ReorderDisableObjText;
    Handle<Node> m_UseStaminaIcon;
    Handle<Node> m_HaveStaminaIcon;
    Handle<ItemIcon> m_UseItemIcon;
    Handle<ItemIcon> m_HaveItemIcon;
    Handle<Text> m_UseText;
    /// What the player holds now, and what is left after ordering again.
    Handle<TextFieldValueChange> m_HaveValueChange;
    Ref<Sprite> m_EventPointSprite;
    Handle<ResultPointEventUIGroup> m_PointEventGroup;
    ReorderParam m_ReorderParam;
    int64_t m_CheckedStamina = 0;
    // Event id and gain match the two arguments of ResultPointEventUIGroup::Open in type and
    // order; the id is -1 until an event is set.
    int64_t m_PointEventID = -1;
    int64_t m_PointGain = 0;
};
