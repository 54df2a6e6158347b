#pragma once

#include "town/TownDefine.h"

class FieldBuildMap;

/// The characters' moves waiting for the build map to settle them.
class FieldBuildMapReq {
public:
    /// Chooses the target into the result.
    using MoveBeforeCallback = std::function<bool(FieldBuildMap&, TownSearchResult&)>;
    /// The outcome: how it ended, the building's management id, and the time key of the move.
    using MoveResultCallback = std::function<void(eTownMoveState, int64_t, int64_t)>;

    struct CCharaMoveState {
        int64_t m_ManageID = -1;
        /// The building that it leaves.
        int64_t m_OldPointMngID = -1;
        MoveBeforeCallback m_BfCallback;
        MoveResultCallback m_AfCallBack;
    };

    void CharaMoveBuildPoint(int64_t manageID, int64_t oldBuildMngID, MoveBeforeCallback before,
                             MoveResultCallback after) {
        m_StateList.push_back({manageID, oldBuildMngID, std::move(before), std::move(after)});
    }
    int GetRequestNum() const { return Count(m_StateList); }
    const CCharaMoveState& GetRequest(int index) const { return m_StateList.at(index); }
    bool IsRequest() const { return !m_StateList.empty(); }
    void ClearRequest() { m_StateList.clear(); }

private:
    std::vector<CCharaMoveState> m_StateList;
};
