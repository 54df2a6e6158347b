#pragma once

#include "battle/BattleEnums.h"

class BattleCommandData;
class CharacterHandler;
struct BattleTogetherGauge;

/// The turn-order timeline: battlers' turns and skill cards' firings, sorted by order value, the smallest first.
/// Frame 0 is the acting turn. It also carries the together attack of the current turn.
class BattleOrder {
public:
    enum class eFrameType { Chara, Card };

    /// One skill card, shared by every copy of its frame and told apart by identity.
    class CardArguments {
    public:
        /// The first content's kind; Num without contents.
        eSkillContentType SkillContentType() const;

        /// Firings left.
        int m_AliveNum = 0;
        /// The card's own skill.
        int m_RefID = -1;
        /// Of type Card, owned by the card's maker.
        Ref<BattleCommandData> m_Command;
        /// The skill of the command that made the card.
        int m_CreatedSkillID = -1;
        bool m_isCreatedByMasterSkill = false;
    };

    class FrameData {
    public:
        bool IsCharaType() const { return m_FrameType == eFrameType::Chara; }
        bool IsCardType() const { return m_FrameType == eFrameType::Card; }
        bool CompareOwnerCharaOnly(const Handle<CharacterHandler>& charaHndl) const;

        eFrameType m_FrameType = eFrameType::Chara;
        /// The battler, or the maker of a card.
        Handle<CharacterHandler> m_Owner;
        /// How far in the future; relative to the acting frame.
        float m_OrderValue = 0;
        /// Null for a battler's frame.
        Ref<CardArguments> m_CardArgs;
    };

    /// The together attack of the current turn.
    class TogetherData {
    public:
        void SetupOnTurnStart(bool executable);
        bool IsAvailable() const { return m_IsAvailable; }
        void SetAvailable(bool flg) { m_IsAvailable = flg; }
        bool Executable() const { return m_Executable; }
        void SetExecutable(bool executable) { m_Executable = executable; }
        const std::optional<std::vector<BattleDefine::eJoinMember>>& GetJoinOrder() const { return m_JoinOrder; }
        void SetJoinOrder(std::optional<std::vector<BattleDefine::eJoinMember>> order) {
            m_JoinOrder = std::move(order);
        }
        int GetCount() const { return m_Count; }
        int IncreaseCount() { return ++m_Count; }
        bool IsEnd() const;

        /// A together attack is under way.
        bool m_IsAvailable = false;
        /// One can be started this turn.
        bool m_Executable = false;
        /// The positions that take part, in attack order.
        std::optional<std::vector<BattleDefine::eJoinMember>> m_JoinOrder;
        /// How many of them have attacked.
        int m_Count = 0;
    };

    explicit BattleOrder(Ref<BattleTogetherGauge> gauge) : m_Gauge(std::move(gauge)) {}

    void Reset() { m_Frames.clear(); }
    TogetherData& GetTogetherData() { return m_TogetherData; }
    const Ref<BattleTogetherGauge>& GetGauge() const { return m_Gauge; }
    /// Appends; the caller sorts.
    void AddFrameData(eFrameType type, Handle<CharacterHandler> owner, float orderValue, Ref<CardArguments> args);
    void InsertFrameData(int index, eFrameType type, Handle<CharacterHandler> owner, float orderValue,
                         Ref<CardArguments> args);
    /// The first frame of that owner, or all of them, the acting one included.
    void RemoveFrameData(eFrameType type, const Handle<CharacterHandler>& owner, bool isRemoveIsFirstOnly);
    /// Removes every waiting frame of that owner, never the acting one; gives the index and value of the one nearest
    /// the top, or -1 for both.
    void RemoveFrameData(eFrameType type, const Handle<CharacterHandler>& owner, int& removeIndex, float& orderValue);
    void RemoveFrameDataAt(int index) { m_Frames.erase(m_Frames.begin() + index); }
    void Shuffle();
    /// Stable: frames of equal value keep their order.
    void SortOrder();
    static int CompareFrame(const FrameData& a, const FrameData& b);
    /// Makes the values relative to the acting frame, none below 0.
    void UpdateOrderValue();
    int GetFrameNum() const { return Count(m_Frames); }
    /// Null outside the frames.
    FrameData* GetFrameDataAt(int index);
    Handle<CharacterHandler> GetFrameOwnerAt(int index) const;
    Handle<CharacterHandler> GetTurnOwner() const { return GetFrameOwnerAt(0); }
    FrameData* FindCardFrameData(const Handle<CharacterHandler>& executor, int skillID, bool isMasterSkill);
    void SaveFrames();
    void RevertFrames();
    /// Places the acting frame's next turn behind every frame of the same value; with `isRealMove` false only says
    /// where. A real move first undoes the earlier ones of this turn.
    int MoveTopFrameWhileFixing(float newOrderValue, bool isRealMove);
    /// Drops the turn that has ended.
    void SlideFrames();
    /// Puts `coming` at the top, value 0, in place of `replaced` (who may be nobody): every battler frame of both the
    /// turn owner and the replaced member goes, and the turn owner, unless it was replaced, acts right after. A card
    /// at the top is no battler about to act, so its maker gets no turn from it.
    void InterruptAtTop(const Handle<CharacterHandler>& coming, const Handle<CharacterHandler>& replaced);
    bool CanBeTogehterAttack() const;
    std::vector<BattleDefine::eJoinMember> CalcTogetherAttackDefaultOrders() const;
    /// Null when the gauge holds less than one bar.
    std::optional<std::vector<BattleDefine::eJoinMember>>
    CalcTogetherAttackDefaultOrders(int& togetherTopIndex, int& togetherContiguousNum, bool includeTop) const;
    bool GetTogetherAttackExecutable() const { return m_IsExecutableTogetherAttack; }
    void SetTogetherAttackExecutable(bool flg) { m_IsExecutableTogetherAttack = flg; }

private:
    TogetherData m_TogetherData;
    /// The saved battle's gauge.
    Ref<BattleTogetherGauge> m_Gauge;
    std::vector<FrameData> m_Frames;
    /// The frames as the turn began.
    std::vector<FrameData> m_SaveFrames;
    bool m_IsExecutableTogetherAttack = false;
};
