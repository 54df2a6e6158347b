#pragma once

#include <unordered_map>

#include "platform/scene/Component.h"
#include "room/RoomEnums.h"
#include "room/effect/RoomEnvEffect.h"

class IRoomObjectControll;
class RoomBuilderBase;
struct RoomEnvEffectDB_Param;

/// Shows the room's small effects by rule: on a character or a piece while a condition holds, such as a piece
/// standing in the room or something playing a clip. Effects that stop meeting their rule play out, then go.
/// The effect templates the table's rows name.
enum class eRoomEnvEffectID { Ripple00, Ripple01 };

class RoomEnvEffectManager : public Component {
    COMPONENT(RoomEnvEffectManager, Component);

public:
    static constexpr std::string_view CONDITION_SCRIPT_EXIST_OBJ = "exist_obj:";
    static constexpr std::string_view CONDITION_SCRIPT_PLAY_ANIM = "play_anim:";

    enum class eConditionType { ExistObj, PlayAnim, Max };

    class ICondition {
    public:
        virtual ~ICondition() = default;
        virtual eConditionType GetConditionType() const = 0;
    };
    class Condition_ExistObj : public ICondition {
    public:
        eConditionType GetConditionType() const override { return eConditionType::ExistObj; }
        bool IsMeet(int resourceID) const;
        std::vector<int> m_ResourceIDList;
    };
    class Condition_PlayAnim : public ICondition {
    public:
        eConditionType GetConditionType() const override { return eConditionType::PlayAnim; }
        bool IsMeet(const std::string& clipName) const;
        std::vector<std::string> m_ClipNameList;
    };
    /// A unit without a condition holds none and is never met.
    using Unit = std::unique_ptr<ICondition>;
    struct ConditionSet {
        /// By condition string: the units that must all hold.
        std::vector<std::vector<Unit>> list;
    };
    using ObjectList = std::vector<Handle<IRoomObjectControll>>;

    bool Setup(const Handle<RoomBuilderBase>& builder);
    bool isAvailable() const { return m_isAvailable; }
    const std::vector<std::unique_ptr<RoomEnvEffect>>& EffectList() const { return m_EffectList; }
    const std::vector<ConditionSet>& ConditionSetList() const { return m_ConditionSetList; }
    /// How many times the list has been made again rather than kept.
    int ListsMade() const { return m_ListsMade; }

    static bool IsMeetCondition_ExistObj(const ICondition* unit, const ObjectList& charaList,
                                         const ObjectList& objectList);
    static bool IsMeetCondition_PlayingAnim(const ICondition* unit, const IRoomObjectControll& roomObj);
    static RoomEnvEffect* SearchRoomEnvEffect(const std::vector<std::unique_ptr<RoomEnvEffect>>& list, int dbIdx,
                                              int64_t uniqueID);
    ObjectList SearchRoomObject(int floorID, eRoomEnvEffectConnectCond target) const;
    static bool IsHitConnectConditionObject(const IRoomObjectControll* roomObj, const std::string& connectTarget,
                                            const RoomEnvEffectDB_Param& param);
    static void TransformOffset(Node& dest, const Node* joint, const RoomEnvEffectDB_Param& effectParam);
    static ConditionSet Parse(const std::vector<std::string>& conditions);

    /// By m_EffectID.
    std::vector<Handle<Node>> m_EffectTemplates;

protected:
    void OnStart() override;
    void Update() override;

private:
    void Main();
    std::vector<std::unique_ptr<RoomEnvEffect>> MakeEffectList(const ObjectList& charaList,
                                                               const ObjectList& objectList);
    /// What each presence condition gave this frame: it asks after the room's objects, not the object at hand.
    using PresenceMemo = std::unordered_map<const ICondition*, bool>;
    bool Holds(const ConditionSet& rule, const IRoomObjectControll& obj, const ObjectList& charaList,
               const ObjectList& objectList, PresenceMemo& presence) const;
    void Apply(std::vector<std::unique_ptr<RoomEnvEffect>>& fresh, int row, IRoomObjectControll& obj, bool holds);
    void UpdateEffectList();
    /// Reads into m_Reading all that MakeEffectList reads of the room and of the effects shown.
    void Read(const ObjectList& charaList, const ObjectList& objectList);

    /// What the list is made from, of one object: whether its rules hold and where an effect is made for it.
    struct ObjectRead {
        const IRoomObjectControll* object = nullptr;
        int accessKey = 0;
        int64_t manageID = 0;
        std::string clip;
        bool operator==(const ObjectRead&) const = default;
    };
    struct Reading {
        const void* rows = nullptr;
        size_t rowCount = 0;
        std::vector<ObjectRead> charas;
        std::vector<ObjectRead> objects;
        /// Of each effect in the list, in its order: whether it still plays.
        std::vector<bool> alive;
        bool operator==(const Reading&) const = default;
    };
    /// What the list was last made from, and this frame's.
    Reading m_Read;
    Reading m_Reading;
    /// The last making kept every effect as it was, none added or dropped: made again from the same reading it
    /// gives the same list.
    bool m_ListSettled = false;
    int m_ListsMade = 0;

    std::vector<std::unique_ptr<RoomEnvEffect>> m_EffectList;
    std::vector<ConditionSet> m_ConditionSetList;
    Handle<RoomBuilderBase> m_Builder;
    Handle<Node> m_ThisTransform;
    bool m_isAvailable = false;
};
