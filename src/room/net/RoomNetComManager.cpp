/*
 * Loads the data of a room scene step by step, with modules that talk to the server. SetUpManager
 * picks the start: ListIn for the player's own rooms, RoomPlaceGet for those of another player.
 * SetNextStep passes over steps whose data is already there and otherwise adds a module; the
 * Update method polls it and, once it is done, goes on to the following step. The run ends at the
 * step Update, which is what IsSetUp tests.
 */
#include "room/net/RoomNetComManager.h"

#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "room/UserRoomListData.h"
#include "room/UserRoomUtil.h"
#include "room/chara/RoomFriendCharaManager.h"
#include "room/net/RoomSetUpModules.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/field/net/TownSetUpModules.h"

FIELDS(RoomNetComManager);
ENUM(RoomNetComManager::eComStep, ListIn, DefObjSetUp, DefSetUp, DefRoomList, TownObjSetUp, TownObjSetUpCom,
     TownBuildSetUp, UserDataUp, RoomPlaceGet, FriendPartyGet, Update);

namespace {

PerRun<Handle<RoomNetComManager>> s_Inst;

bool IsRoomListEmpty() {
    const auto& rooms = UserDataManager::Current().GetUserRoomListData();
    // A missing list counts as empty too, which keeps the default room steps in the run.
    return !rooms || rooms->IsSetUpActive();
}

bool IsTownConnected() {
    const auto& town = UserDataManager::Current().GetUserTownData();
    return town && town->IsSetUpConnect();
}

} // namespace

RoomNetComManager* RoomNetComManager::Inst() {
    return *s_Inst ? &**s_Inst : nullptr;
}

Handle<RoomNetComManager> RoomNetComManager::SetUpManager(const Handle<Node>& target, int64_t playerId) {
    const Handle<RoomNetComManager> manager = target->AddComponent<RoomNetComManager>();
    *s_Inst = manager;
    manager->AwakeCom();
    // The id and the friend flag have to be set before SetNextStep, which for another player
    // builds a module from m_EditPlayerId at once.
    manager->m_EditPlayerId = playerId;
    manager->m_FriendPlaceData = playerId != UserDataManager::Current().GetUserData()->ID();
    manager->SetNextStep(manager->m_FriendPlaceData ? eComStep::RoomPlaceGet : eComStep::ListIn);
    return manager;
}

bool RoomNetComManager::IsSetUp() {
    return Inst() && Inst()->m_Step == eComStep::Update;
}

void RoomNetComManager::SetNextStep(eComStep step) {
    using enum eComStep;
    m_Step = step;
    // Each step either adds its module and stays, or passes on to the step that its table names.
    while (true) {
        switch (m_Step) {
        case ListIn:
            if (!IsRoomListEmpty()) {
                m_Step = TownObjSetUp;
                continue;
            }
            AddModule(MakeRef<FldComDefaultDB>());
            return;
        case DefObjSetUp:
            if (!IsRoomListEmpty()) {
                m_Step = TownObjSetUp;
                continue;
            }
            AddModule(MakeRef<RoomComObjSetUp>());
            return;
        case DefSetUp: AddModule(MakeRef<RoomComSetUp>()); return;
        case DefRoomList:
            if (!IsRoomListEmpty()) {
                m_Step = TownObjSetUp;
                continue;
            }
            AddModule(MakeRef<RoomComListSetUp>());
            return;
        case TownObjSetUp:
            // With both the rooms and the town present, one call runs from ListIn through here to
            // Update without adding a module.
            if (IsTownConnected()) {
                m_Step = Update;
                continue;
            }
            AddModule(MakeRef<FldComDefaultDB>());
            return;
        case TownObjSetUpCom:
            if (UserTownObjectData::IsSetUpConnect()) {
                m_Step = TownBuildSetUp;
                continue;
            }
            AddModule(MakeRef<TownComObjSetUp>());
            return;
        case TownBuildSetUp:
            if (IsTownConnected()) {
                m_Step = Update;
                continue;
            }
            AddModule(MakeRef<TownComSetUp>());
            return;
        // Adds nothing and jumps straight to the end. Counting up by one instead would lead into
        // RoomPlaceGet, which belongs to a visit to another player.
        case UserDataUp: m_Step = Update; continue;
        case RoomPlaceGet: AddModule(MakeRef<RoomComPlayerPlaceObj>(m_EditPlayerId)); return;
        case FriendPartyGet: {
            // Created first because the party module is handed this component when it is built.
            const Handle<RoomFriendFieldCharaIO> io = GetNode()->AddComponent<RoomFriendFieldCharaIO>();
            AddModule(MakeRef<RoomComPlayerFieldParty>(m_EditPlayerId, io));
            return;
        }
        case Update: return;
        }
    }
}

void RoomNetComManager::Update() {
    UpCom();
    if (UpModule()) {
        return;
    }
    // Update is the last step, so nothing advances beyond it, though the polling above goes on.
    if (m_Step < eComStep::Update) {
        // Relies on the order of the steps: RoomPlaceGet leads to FriendPartyGet and that to
        // Update. A step inserted in between joins the run at that place.
        SetNextStep(static_cast<eComStep>(ToInt(m_Step) + 1));
    }
}

void RoomNetComManager::OnDestroy() {
    // Only the room data of a visited player is released; the player's own stays for the next
    // scene.
    if (m_FriendPlaceData) {
        UserRoomUtil::ReleaseCheckRoomData(m_EditPlayerId);
    }
    IFldNetComManager::OnDestroy();
    // If another manager has been set up in the meantime, the shared handle points to that one and
    // must be left alone.
    if (Inst() == this) {
        *s_Inst = {};
    }
}
