#pragma once

#include "platform/scene/Component.h"
#include "room/ui/RoomGreet.h"

class RoomBuilderBase;
namespace CorvelResource {
class Handler;
}

/// The characters of a room, as its builder drives them: the player's own room has its residents and visitors, a
/// friend's room the friend's characters.
class IRoomCharaManager : public Component {
    COMPONENT(IRoomCharaManager, Component);

public:
    /// Adds the player's or a friend's character manager to the node and links it to the builder.
    using LinkUp = std::function<Handle<IRoomCharaManager>(const Handle<Node>& node, RoomBuilderBase& builder,
                                                           int64_t playerId, bool ownRoom)>;
    static Handle<IRoomCharaManager> LinkUpManager(const Handle<Node>& node, RoomBuilderBase& builder, int64_t playerId,
                                                   bool ownRoom);
    /// Puts other managers in the place of the room's own, as a room built by a test does; empty restores them.
    static void SetLinkUp(LinkUp linkUp);

    /// Keeps the builder and opens the characters' shadow.
    virtual void SetLinkManager(RoomBuilderBase& builder);
    /// Gives the shadow back.
    virtual void BackLinkManager();
    virtual bool IsBuild() const { return true; }
    /// Re-evaluates the characters after the furniture changed.
    virtual void ResetState() {}
    /// Stops every furniture action that uses the area of `size` cells at `pos`.
    virtual void AbortAllCharaObjEventMode(Vector2 pos, Vector2 size) {}
    virtual void SetUpRoomCharacter() {}
    virtual void DeleteChara() {}
    virtual bool IsCompleteDestory() const { return true; }
    /// A character that has left the room by itself, or was taken out of it.
    virtual void DeleteCharacter(int64_t fmanageid, bool fcutout) {}
    virtual void RefreshCharaCall();
    virtual int GetCharaPakageMax() const { return 0; }
    virtual bool IsCharaExist(int64_t managedID) const { return false; }

    /// The characters' shadow has loaded.
    virtual bool IsAcitveResource() const;
    /// The characters' drop shadow.
    const Ref<CorvelResource::Handler>& GetShadowResource() const { return m_ShadowHndl; }
    void StopAction(bool stop) {}
    /// Posts a character's greeting to the room's owner.
    bool CheckAction(RoomGreet::eCategory fcategory, int64_t fmanageid);
    const Handle<RoomBuilderBase>& GetBuilder() const { return m_Builder; }

protected:
    Handle<RoomBuilderBase> m_Builder;
    Ref<CorvelResource::Handler> m_ShadowHndl;
};
