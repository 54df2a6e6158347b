#pragma once

#include "battle/logic/BattleOccurEnemy.h"
#include "system/SimpleTimer.h"

class EffectHandler;

/// Something that a defeated enemy leaves, shown until it reaches the interface.
class BattleDropObjectHandler {
public:
    virtual ~BattleDropObjectHandler() = default;

    virtual void Update() = 0;
    /// False when it does not start.
    virtual bool Play(const Handle<Node>& parent, int sortingOrder) = 0;
    /// Ends at once and gives back what it shows.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

/// A treasure box of the drop's grade: it falls where the enemy stood, rests a moment, then flies into the reward
/// counter, shrinking as it goes, and reports the drop when it arrives.
class BattleTreasureBoxHandler : public BattleDropObjectHandler {
public:
    enum class eStep { None = -1, Drop_Wait_0, Drop_Wait_1, GoToUI, GoToUI_Wait, End };

    static constexpr const char* EFFECT_ID = "TreasureBox";
    /// The model objects of the boxes, by grade.
    static constexpr std::array<const char*, 3> TARGET_NAMES = {"TreasureBox_00", "TreasureBox_01", "TreasureBox_02"};
    static constexpr float POS_OFFSET_Y = 0.35f;
    static constexpr float WAIT_SEC_AFTER_DROP = 1.0f / 30;
    static constexpr float GO_TO_UI_SEC = 0.2f;

    void SetParameters(const CommonLogic::BattleDropItem& dropItem, Vector3 startPos, Vector3 targetPos,
                       Callback<const CommonLogic::BattleDropItem&> onComplete);
    void Update() override;
    bool Play(const Handle<Node>& parent, int sortingOrder) override;
    void Stop() override;
    bool IsPlaying() const override { return m_Step >= eStep::Drop_Wait_0 && m_Step <= eStep::GoToUI_Wait; }
    bool IsPlayingAnim() const;
    /// Leaves only the box of the drop's grade to the effect's own animation.
    void UpdateVisiblity();
    eStep Step() const { return m_Step; }
    const Handle<EffectHandler>& EffectHndl() const { return m_EffectHndl; }

    Callback<const CommonLogic::BattleDropItem&> OnComplete;

private:
    eStep m_Step = eStep::None;
    SimpleTimer m_Timer;
    std::optional<CommonLogic::BattleDropItem> m_DropItem;
    Vector3 m_StartPos;
    Vector3 m_TargetPos;
    Handle<EffectHandler> m_EffectHndl;
};

/// Runs the boxes that fly from defeated enemies to the reward counter, from a small pool of each kind.
class BattleDropObjectManager {
public:
    enum class eDropObjType { None = -1, TreasureBox, Num };

    /// Pool sizes, by eDropObjType.
    static constexpr std::array<int, 1> CHACE_NUMS = {3};

    /// Once, at the battle's first preparation.
    void Setup(const Handle<Node>& cacheRoot);
    void Update();
    /// The first free handler of that kind; null when all are busy.
    BattleDropObjectHandler* ScoopCache(eDropObjType type);
    /// With every box of the pool in flight, or without its effect, this one is not shown and its drop is reported at
    /// once.
    void PlayTreasureBox(const CommonLogic::BattleDropItem& dropItem, Vector3 startPos, Vector3 targetPos,
                         const Handle<Node>& parent, int sortingOrder,
                         Callback<const CommonLogic::BattleDropItem&> OnCompleteFunc);
    bool IsPlayingTreasureBox() const;
    /// Stops every box in flight; the pool stays.
    void Destroy();

private:
    Handle<Node> m_Root;
    std::vector<BattleDropObjectHandler*> m_ActiveHndls;
    OrderedMap<eDropObjType, std::vector<std::unique_ptr<BattleDropObjectHandler>>> m_Chaces;
};
