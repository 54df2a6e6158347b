#pragma once

#include "platform/scene/Component.h"

class RoomBuilderBase;
namespace CorvelResource {
class Handler;
}

/// The characters of a room, as its builder drives them. The characters themselves are made elsewhere.
class IRoomCharaManager : public Component {
    COMPONENT(IRoomCharaManager, Component);

public:
    /// Adds the player's or a friend's character manager to the node and links it to the builder.
    using LinkUp = std::function<Handle<IRoomCharaManager>(const Handle<Node>& node, RoomBuilderBase& builder,
                                                           int64_t playerId, bool ownRoom)>;
    static Handle<IRoomCharaManager> LinkUpManager(const Handle<Node>& node, RoomBuilderBase& builder, int64_t playerId,
                                                   bool ownRoom);
    /// Who makes the managers; none until the room's characters exist.
    static void SetLinkUp(LinkUp linkUp);

    /// The characters' shadow has loaded.
    virtual bool IsAcitveResource() const = 0;
    virtual void SetUpRoomCharacter() = 0;
    virtual bool IsBuild() const = 0;
    /// Re-evaluates the characters after the furniture changed.
    virtual void ResetState() = 0;
    /// Stops every furniture action that uses the area of `size` cells at `pos`.
    virtual void AbortAllCharaObjEventMode(Vector2 pos, Vector2 size) = 0;
    virtual void RefreshCharaCall() = 0;
    virtual void DeleteChara() = 0;
    virtual bool IsCompleteDestory() const = 0;
    virtual void BackLinkManager() = 0;
    /// A character that has left the room by itself, or was taken out of it.
    virtual void DeleteCharacter(int64_t fmanageid, bool fcutout) {}
    void StopAction(bool stop) {}
    /// The characters' drop shadow.
    const Ref<CorvelResource::Handler>& GetShadowResource() const { return m_ShadowHandle; }

protected:
    Ref<CorvelResource::Handler> m_ShadowHandle;
};
