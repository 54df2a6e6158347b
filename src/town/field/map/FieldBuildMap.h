#pragma once

#include "town/FoundLast.h"
#include "town/UserTownData.h"
#include "town/field/map/FieldBuildCmdQue.h"
#include "town/field/map/FieldBuildMapReq.h"
#include "town/field/map/FieldObjHandleBuild.h"

class FldComBuildScript;

/// The field's model of the town's facilities. Each edit updates the player's records at once and goes to the server
/// as a build script; the town view hears of the results through the buildings' feedback and the build-up callbacks.
class FieldBuildMap : public Tracked {
public:
    /// The characters' moves home from a removed facility are not kept, so it needs no shared list of moves.
    explicit FieldBuildMap(FieldBuildCmdQue& commands) : m_ComQue(commands) {}

    /// A building for each of the player's.
    void SetUpTownData();
    /// Told of facilities placed by an add, and by a change.
    void EntryCallbackBuildUp(BuildUpCallback buildUp, BuildUpCallback change);

    Ref<FieldObjHandleBuild> GetBuildPointState(int64_t manageID) const { return GetFieldBuildState(manageID); }
    Ref<FieldObjHandleBuild> GetFieldBuildState(int64_t manageID) const;
    /// The same, tried first where `hint` says the caller found it last (see FindFoundLast).
    Ref<FieldObjHandleBuild> GetFieldBuildState(int64_t manageID, FoundLast& hint) const;
    Ref<FieldObjHandleBuild> GetFieldBuildPointState(int point) const;
    const std::vector<Ref<FieldObjHandleBuild>>& Buildings() const { return m_BuildList; }

    /// -1 and `isNew` for one to buy; an owned facility's id for one taken out of the store.
    void AddTownBuildInMakeID(int point, int objID, int64_t manageID, bool isNew);
    void ChangeTownBuildObject(int point, int objID, int64_t manageID, Callback<bool> completion);
    /// Gives the management id of the facility taken off, or -1 when the point was empty.
    int64_t RemoveTownBuildObject(int64_t manageID, int point, Callback<bool> completion);
    void AreaSwapBuildTable(int area1, int area2, IFldNetComModule::CallBack callback);
    void AreaMoveBuild(int area1, int area2);
    void BuildSwapPointTable(int point1, int point2, IFldNetComModule::CallBack callback);
    void BuildMovePoint(int nowPoint, int nextPoint, IFldNetComModule::CallBack callback);
    void ChangeBuildLevelUp(int point, int64_t manageID, bool open, IFldNetComModule::CallBack callback);
    void ChangeTownBuildInMakeID(int point, int objID, int64_t manageID);

    /// The player's new building, on the grid; under construction when it is new and takes time to build.
    static Ref<UserTownData::BuildObjectData> CreateTownBuildData(int point, int objID, int64_t manageID, bool isNew,
                                                                  int64_t time);

    /// Settles the characters' moves at `timeKey`; the simulation and live play behave alike.
    void PlayRequest(FieldBuildMapReq& requests, int64_t timeKey);
    void PlayRequest2(FieldBuildMapReq& requests, int64_t timeKey) { PlayRequest(requests, timeKey); }

    // Where a character may go for a tag; the result takes the first building that will have it.
    bool GetCheckBuildAreaMngID(int64_t charaMngID, int tag, TownSearchResult& result) const;
    bool GetFreeBufAccessMngID(int64_t charaMngID, int tag, TownSearchResult& result) const;
    bool GetCheckBuildMenuMngID(int64_t charaMngID, int tag, TownSearchResult& result) const;

    const Ref<FldComPartyScript>& ReserveComScript() const { return m_ReserveComScript; }

private:
    struct CBuildStateEvent {
        Ref<FieldObjHandleBuild> m_Base;
        eCallBackType m_Type;
    };

    void CallbackCompleteAddTownBuild(const Ref<IFldNetComModule>& module);
    void CallbackAddTownBuildIn(const Ref<IFldNetComModule>& module);
    void CallbackBuildMake(const Ref<IFldNetComModule>& module);
    void CallbackBuildStateChg(const Ref<IFldNetComModule>& module);
    void CallbackBuildRemoveChara(const Ref<IFldNetComModule>& module);
    void CallbackBuildRemove(const Ref<IFldNetComModule>& module);
    /// Reports the level-up of each facility that the script levelled.
    void CallbackLevelUpBuild(const Ref<IFldNetComModule>& module);

    /// A building for each facility that the script bought or placed; `isReported` tells the build-up callback.
    void AddBuildings(const Ref<IFldNetComModule>& module, bool isReported);
    /// Moves a building to another point, marking its record as moved.
    void MoveBuilding(FieldObjHandleBuild& building, int point);
    void SendCheckBuildState(IFldNetComModule::CallBack callback);
    template <class Test>
    bool Search(int64_t charaMngID, int tag, TownSearchResult& result, Test test) const;

    std::vector<Ref<FieldObjHandleBuild>> m_BuildList;
    BuildUpCallback m_BuildUpCallback;
    BuildUpCallback m_ChangeCallback;
    FieldBuildCmdQue& m_ComQue;
    /// The schedule requests of the characters of a facility being replaced, sent once it is stored.
    Ref<FldComPartyScript> m_ReserveComScript;
};
