#include "room/chara/IRoomCharaManager.h"

#include "assets/ObjectResourceManager.h"
#include "assets/bundles/CorvelResource.h"
#include "platform/core/Log.h"
#include "room/RoomUtility.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/RoomFriendCharaManager.h"
#include "town/field/map/FieldMapManager.h"

FIELDS(IRoomCharaManager);

namespace {

IRoomCharaManager::LinkUp& Maker() {
    static IRoomCharaManager::LinkUp maker;
    return maker;
}

} // namespace

Handle<IRoomCharaManager> IRoomCharaManager::LinkUpManager(const Handle<Node>& node, RoomBuilderBase& builder,
                                                           int64_t playerId, bool ownRoom) {
    if (Maker()) {
        return Maker()(node, builder, playerId, ownRoom);
    }
    if (ownRoom) {
        Unbuilt("the residents and visitors of the player's own room");
        return {};
    }
    const Handle<IRoomCharaManager> manager = node->AddComponent<RoomFriendCharaManager>();
    manager->SetLinkManager(builder);
    return manager;
}

void IRoomCharaManager::SetLinkUp(LinkUp linkUp) {
    Maker() = std::move(linkUp);
}

void IRoomCharaManager::SetLinkManager(RoomBuilderBase& builder) {
    m_Builder = &builder;
    // The furniture's action scripts are read with the room's first preparations.
    Unbuilt("the room's action-script table");
    m_ShadowHndl = ObjectResourceManager::CreateHandle(RoomUtility::GetRoomShadowResourcePath());
}

void IRoomCharaManager::BackLinkManager() {
    if (const auto shadow = std::exchange(m_ShadowHndl, nullptr)) {
        ObjectResourceManager::ReleaseHandle(shadow);
    }
}

bool IRoomCharaManager::IsAcitveResource() const {
    return m_ShadowHndl && m_ShadowHndl->IsDone();
}

void IRoomCharaManager::RefreshCharaCall() {
    FieldMapManager::RefreshManageChara({});
}
