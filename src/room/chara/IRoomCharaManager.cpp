/*
 * Creates the character manager of a room and holds what the managers share: the builder they work
 * for and the shadow resource. LinkUpManager adds the component for an own or a friend's room and
 * links it at once. Linking opens the shadow handle, IsAcitveResource polls it and BackLinkManager
 * releases it.
 */
#include "room/chara/IRoomCharaManager.h"

#include "assets/ObjectResourceManager.h"
#include "assets/bundles/CorvelResource.h"
#include "platform/core/Log.h"
#include "room/RoomUtility.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/RoomCharaManager.h"
#include "room/chara/RoomFriendCharaManager.h"
#include "room/scene/IMainComCommand.h"
#include "room/script/RoomActionDataPakage.h"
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
    // An installed maker takes over completely: its manager is returned as it is, so calling
    // SetLinkManager is left to the maker.
    if (Maker()) {
        return Maker()(node, builder, playerId, ownRoom);
    }
    const Handle<IRoomCharaManager> manager =
        ownRoom ? Handle<IRoomCharaManager>(node->AddComponent<RoomCharaManager>())
                : Handle<IRoomCharaManager>(node->AddComponent<RoomFriendCharaManager>());
    manager->SetLinkManager(builder);
    return manager;
}

void IRoomCharaManager::SetLinkUp(LinkUp linkUp) {
    Maker() = std::move(linkUp);
}

void IRoomCharaManager::SetLinkManager(RoomBuilderBase& builder) {
    m_Builder = &builder;
    RoomActionDataPakage::ReadPakage();
    m_ShadowHndl = ObjectResourceManager::CreateHandle(RoomUtility::GetRoomShadowResourcePath());
}

void IRoomCharaManager::BackLinkManager() {
    // The member is emptied before the release, so a second call finds null and does not give the
    // same handle back twice.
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

bool IRoomCharaManager::CheckAction(RoomGreet::eCategory fcategory, int64_t fmanageid) {
    auto popup = MakeRef<RoomComActionPopup>();
    popup->m_CharaManageID = fmanageid;
    popup->m_CategoryID = fcategory;
    if (m_Builder) {
        m_Builder->SendActionToOwner(popup);
    }
    return true;
}
