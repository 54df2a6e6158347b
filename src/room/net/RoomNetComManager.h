#pragma once

#include "town/field/net/IFldNetComManager.h"

/// The room scene's runner of server requests. As the scene starts it brings the room's records in line with the
/// server, one module a step, skipping each step whose records are at hand: for the player's own room the owned
/// furniture, the rooms and the active room, then the town's records when the town has not been visited yet; for a
/// friend's room the friend's rooms and the characters who live in them. It then carries the room's sync modules.
class RoomNetComManager : public IFldNetComManager {
    COMPONENT(RoomNetComManager, IFldNetComManager);

public:
    enum class eComStep {
        ListIn,
        DefObjSetUp,
        DefSetUp,
        DefRoomList,
        TownObjSetUp,
        TownObjSetUpCom,
        TownBuildSetUp,
        UserDataUp,
        RoomPlaceGet,
        FriendPartyGet,
        Update
    };

    /// Null while no room scene runs.
    static RoomNetComManager* Inst();
    /// Adds the runner to the node, makes it the live one and starts the set-up of that player's room.
    static Handle<RoomNetComManager> SetUpManager(const Handle<Node>& target, int64_t playerId);
    /// The room may be built.
    static bool IsSetUp();

    /// From `step` on, the first step that has work adds its module and stays; Update adds nothing.
    void SetNextStep(eComStep step);
    eComStep Step() const { return m_Step; }
    int64_t EditPlayerId() const { return m_EditPlayerId; }
    bool IsFriendPlaceData() const { return m_FriendPlaceData; }

private:
    void Update() override;
    void OnDestroy() override;

    eComStep m_Step = eComStep::ListIn;
    int64_t m_EditPlayerId = -1;
    bool m_FriendPlaceData = false;
};
