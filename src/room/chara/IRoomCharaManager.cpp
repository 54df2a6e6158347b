#include "room/chara/IRoomCharaManager.h"

#include "platform/core/Log.h"

FIELDS(IRoomCharaManager);

namespace {

IRoomCharaManager::LinkUp& Maker() {
    static IRoomCharaManager::LinkUp maker;
    return maker;
}

} // namespace

Handle<IRoomCharaManager> IRoomCharaManager::LinkUpManager(const Handle<Node>& node, RoomBuilderBase& builder,
                                                           int64_t playerId, bool ownRoom) {
    if (!Maker()) {
        Unbuilt("room characters");
        return {};
    }
    return Maker()(node, builder, playerId, ownRoom);
}

void IRoomCharaManager::SetLinkUp(LinkUp linkUp) {
    Maker() = std::move(linkUp);
}
