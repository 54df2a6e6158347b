#pragma once

#include "town/FoundLast.h"
#include "town/TownEnums.h"
#include "town/UserTownObjectData.h"

/// The player's town: the buildings on its grid, and how many facilities of each kind are owned.
/// Times are milliseconds of the day clock. A lookup gives the first match, or an empty Ref.
class UserTownData {
public:
    static constexpr int Version = 1;

    /// A building as the town's grid text stores it.
    struct BuildObjectUp {
        RECORD(BuildObjectUp);
        /// That of the facility which it shows.
        int64_t m_ManageID = -1;
        /// -1 once taken off the grid.
        int m_BuildPointIndex = 0;
        int m_ObjID = 0;
        int m_Lv = 0;
        bool m_IsOpen = false;
        /// When its present build or level-up began.
        int64_t m_BuildingMs = 0;
        /// From when its progress is counted.
        int64_t m_ActionTime = 0;

        void CopyData(const BuildObjectUp& building) { *this = building; }
    };

    /// A building on the grid. What changes it changes its facility too, when it has one.
    struct BuildObjectData : BuildObjectUp {
        BuildObjectData(int point, int objID, bool isOpen, int64_t buildMs, int64_t mngID, int64_t actMs)
            : BuildObjectUp{mngID, point, objID, 0, isOpen, buildMs, std::max(actMs, buildMs)} {}

        Ref<UserTownObjectData> m_Object;

        /// `check` says whether the move has to be reported to the server.
        void ChangeBuildPoint(int point, bool check);
        /// Shows another facility, without linking it.
        void ChangeStoreData(const UserTownObjectData& facility, int64_t markTime);
        void SetStoreState();
        bool IsCheckStateChenge() const { return m_Object && m_Object->m_ChangeState; }
        void ClearChangeState();
        void SetActionTime(int64_t time);

        bool IsNextLevelUpObj() const { return !m_Object || m_Object->IsUnderConstruction(); }
        bool isLimitLevelUp() const { return m_Lv >= MaxLevel(); }
        /// False, and nothing changes, when that would pass the highest level.
        bool AddLevel(int levels);
        int AddChkLevel(int levels) const;
        void ChangeLevelUp(int64_t markTime, bool open);

    private:
        int MaxLevel() const;
    };

    // Set by a debug record only.
    PROPERTY(int, Level);
    PROPERTY(int64_t, DebugMngID, -1);

    /// -1 until the server has created the town.
    PROPERTY(int64_t, MngID, -1);
    PROPERTY(int64_t, DataUp);

    bool IsSetUpConnect() const { return MngID() != -1; }
    void UpManageID(int64_t id) { SetMngID(id); }
    UserTownData* GetManageIDToData(int64_t id) { return id == MngID() ? this : nullptr; }
    /// Takes the id and the stamp. The buildings go, unless both are unchanged and the id is not -1.
    void ClearData(int64_t id, int64_t stamp);

    const std::vector<Ref<BuildObjectData>>& Buildings() const { return m_BuildObjectDatas; }
    int GetBuildObjectDataNum() const { return Count(m_BuildObjectDatas); }
    Ref<BuildObjectData> GetBuildObjectDataAt(int index) const { return m_BuildObjectDatas.at(index); }
    Ref<BuildObjectData> GetBuildObjectDataAtBuildPointIndex(int point) const;
    Ref<BuildObjectData> GetBuildObjectDataAtBuildMngID(int64_t mngID) const;
    /// The same, tried first where `hint` says the caller found it last (see FindFoundLast).
    Ref<BuildObjectData> GetBuildObjectDataAtBuildMngID(int64_t mngID, FoundLast& hint) const;
    void AddBuildObjectData(Ref<BuildObjectData> building) { m_BuildObjectDatas.push_back(std::move(building)); }
    void RemoveBuildObjectDataAtBuildPointIndex(int point);
    void RemoveBuildObjectDataAtIndex(int index);
    std::vector<BuildObjectUp> CreateBuildTable() const;
    /// An area counts as its work's content building.
    int GetBuildNumByCategory(eTownObjectCategory category) const;

    /// By town object id; only counts above 0 have an entry.
    OrderedMap<int, int>& GetStoreDatas() { return m_StoreDatas; }
    int GetStoreDataNum(int objID) const { return m_StoreDatas.ValueOr(objID); }
    void AddStoreDataNum(int objID, int change);

private:
    std::vector<Ref<BuildObjectData>> m_BuildObjectDatas;
    OrderedMap<int, int> m_StoreDatas;
};
