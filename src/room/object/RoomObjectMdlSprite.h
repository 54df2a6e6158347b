#pragma once

#include "room/RoomObjectResource.h"
#include "room/object/IRoomObjectControll.h"
#include "room/parts/RoomPartsActionPakage.h"

/// A flat picture of a room: its floor, wall or background.
class RoomObjectMdlSprite : public IRoomObjectControll, public RoomObjectResMdlSprite::Owner {
    COMPONENT(RoomObjectMdlSprite, IRoomObjectControll);

public:
    RoomObjectMdlSprite();
    ~RoomObjectMdlSprite() override;

    /// `flayerid` is its drawing order, `frenderlayer` the engine layer it is drawn on.
    void SetupSimple(eRoomObjectCategory category, int objID, int fsubkey, int fsubkey2, int flayerid,
                     int frenderlayer);
    Key GetResourceKey() const override { return {m_Category, m_ObjID, m_SubKeyID, m_SubKeyID2}; }
    void SetUpObjectKey(const Handle<Node>& hbase) override {}
    void AttachSprite(const Handle<Node>& object) override;
    void SetFadeIn(float ftime);
    void UpdateObj() override;
    void Destroy() override;
    void SetBaseColor(Color fcolor) override;
    void ModelDestroy();
    int SubKeyID() const { return m_SubKeyID; }
    int SubKeyID2() const { return m_SubKeyID2; }
    const Handle<Node>& Picture() const { return m_Obj; }

private:
    void SortingOrderMdlSprite(float z, int order, bool isLinked);

    /// Sleep floor (1) or main floor (0).
    int m_SubKeyID = 0;
    /// Night (1) or day (0).
    int m_SubKeyID2 = 0;
    std::vector<Handle<Renderer>> m_Render;
    Handle<Node> m_Obj;
    std::vector<int16_t> m_DefaultSortID;
    int m_LayerID = 0;
    int m_RenderLayerID = 0;
    std::unique_ptr<RoomPartsActionPakage> m_Action;
};
