#pragma once

// The town's commands to its scene: the base IMainComCommand, the two result commands that the room shares
// (MainComResultItem, MainComResultPlayerItem), the town's own (TownComUI, TownComBuild, TownComComplete,
// TownComCharaPopup, TownComMoveDecision, TownComAddBuildComEnd) and the table that holds a frame's worth of them
// (TownComManager).

#include "town/TownUtility.h"
#include "town/field/net/FldComBuildScript.h"

class ITownObjectHandler;

/// The two result commands that every scene shares; each scene numbers its own from Max on.
enum class eMainComClassID { AddResultData, AddResultPlayerData, Max };
/// The town's own commands.
enum class eTownComClassID { ComUI = 2, Build, CompleteBuild, CharaPopup, MoveDecision, AddBuildComEnd };
/// What a touched object asks the town screen for.
enum class eTownUICategory {
    Room,
    FreeArea,
    FreeBuf,
    Area,
    Buf,
    Content,
    ShopView,
    SummonView,
    TraningView,
    EditView,
    QuestView,
    MissionView,
    CharaTraningView
};

/// What one object of the town reports to its scene. Receivers tell commands apart by the class id alone.
class IMainComCommand {
public:
    virtual ~IMainComCommand() = default;
    /// The class id: a constant of each class.
    virtual int GetHashCode() const = 0;
};

/// An item that a character handed over.
class MainComResultItem : public IMainComCommand {
public:
    MainComResultItem(int resultNo, int addNum) : m_ResultNo(resultNo), m_AddNum(addNum) {}
    int GetHashCode() const override { return ToInt(eMainComClassID::AddResultData); }

    /// The dropped item's number.
    int m_ResultNo;
    /// How many.
    int m_AddNum;
};

/// Money, points or stamina that the player was given.
class MainComResultPlayerItem : public IMainComCommand {
public:
    enum class eCategory { Money, MRLPoint, Stamina };

    MainComResultPlayerItem(eCategory category, int64_t addNum) : m_Category(category), m_AddNum(addNum) {}
    int GetHashCode() const override { return ToInt(eMainComClassID::AddResultPlayerData); }

    /// What was given.
    eCategory m_Category;
    /// How much of it.
    int64_t m_AddNum;
};

/// A touched object asks for its window, or the selection was cleared.
class TownComUI : public IMainComCommand {
public:
    struct BuildInfomation {
        int m_BuildPoint = -1;
        int64_t m_ManageID = -1;
        int m_ObjID = -1;
    };

    explicit TownComUI(bool isOpen) : m_IsOpen(isOpen) {}
    int GetHashCode() const override { return ToInt(eTownComClassID::ComUI); }
    /// The point, and the management and master ids of the touched object; -1 for each without one.
    BuildInfomation GetBuildInfomation() const;

    /// False when the selection is cleared or the menu closes.
    bool m_IsOpen;
    /// What the object asks for.
    eTownUICategory m_OpenUI = eTownUICategory::Room;
    /// The object's build point.
    int m_BuildPoint = -1;
    /// The touched object's handler; none on a closing command.
    Handle<ITownObjectHandler> m_SelectHandle;
};

/// The player picked a build point for what he chose to build.
class TownComBuild : public IMainComCommand {
public:
    enum class eTownCommand { BuildArea, BuildBuf };

    explicit TownComBuild(eTownCommand buildType) : m_BuildType(buildType) {}
    int GetHashCode() const override { return ToInt(eTownComClassID::Build); }

    /// The picked point's access id.
    int m_BuildPoint = -1;
    /// The facility chosen for building.
    int m_ObjID = -1;
    /// An area or a facility.
    eTownCommand m_BuildType;
};

/// A buff facility's construction has ended and was touched.
class TownComComplete : public IMainComCommand {
public:
    explicit TownComComplete(TownUtility::eResCategory type) : m_Type(type) {}
    int GetHashCode() const override { return ToInt(eTownComClassID::CompleteBuild); }

    /// The facility's management id.
    int64_t m_ManageID = -1;
    /// Its build point.
    int m_BuildPoint = -1;
    /// Its master id.
    int m_ObjID = -1;
    /// Its handler's category.
    TownUtility::eResCategory m_Type;
};

class TownPartsGetItem;

/// A touched character handed over its finds.
class TownComCharaPopup : public IMainComCommand {
public:
    int GetHashCode() const override { return ToInt(eTownComClassID::CharaPopup); }

    /// The character's id.
    int m_CharaID = -1;
    /// The player's character's management id.
    int64_t m_ManageID = -1;
    /// The drop message of its schedule's tag.
    int m_MessageID = -1;
    /// Where the character stands, in the world.
    Vector3 m_Position;
    /// The facility it stays at.
    int m_TownObjectID = -1;
    /// 1 when the schedule asks for the special line, else 0.
    int m_SpecialNo = 0;
    /// The get-item pop-ups that it started.
    std::vector<Ref<TownPartsGetItem>> m_PartsGetItemList;
};

/// The player picked where a facility moves to.
class TownComMoveDecision : public IMainComCommand {
public:
    int GetHashCode() const override { return ToInt(eTownComClassID::MoveDecision); }

    /// The point that the moved facility leaves.
    int m_BaseBuildPoint = -1;
    /// The moved facility's management id.
    int64_t m_BaseMngID = -1;
    /// The point it goes to.
    int m_TargetBuildPoint = -1;
    /// The facility that stands there; -1 when the point is empty.
    int64_t m_ChangeMngID = -1;
};

/// The request that added new facilities has finished.
class TownComAddBuildComEnd : public IMainComCommand {
public:
    explicit TownComAddBuildComEnd(std::vector<FldComBuildScript::BuildUpParam> list)
        : m_BuildUpParamList(std::move(list)) {}
    int GetHashCode() const override { return ToInt(eTownComClassID::AddBuildComEnd); }

    /// Each new facility's management id, master id and build point.
    std::optional<std::vector<FldComBuildScript::BuildUpParam>> m_BuildUpParamList;
};

/// A fixed table of commands, emptied once a frame.
class TownComManager {
public:
    explicit TownComManager(int size) : m_Max(size), m_Table(size) {}

    /// Dropped without notice when the table is full.
    void PushComCommand(Ref<IMainComCommand> command);
    int GetComCommandNum() const { return m_Num; }
    const Ref<IMainComCommand>& GetComCommand(int index) const { return m_Table.at(index); }
    void Flush();

private:
    /// Commands stored.
    int m_Num = 0;
    /// Capacity.
    int m_Max;
    /// The slots.
    std::vector<Ref<IMainComCommand>> m_Table;
};
