#pragma once

#include "room/RoomObjectResource.h"
#include "room/object/IRoomObjectControll.h"

class SpriteRenderer;

/// A room object that is one picture.
class RoomObjectSprite : public IRoomObjectControll, public RoomObjectResSprite::Owner {
    COMPONENT(RoomObjectSprite, IRoomObjectControll);

public:
    RoomObjectSprite();
    ~RoomObjectSprite() override;

    void SetupSimple(eRoomObjectCategory category, int objID, int fsubkey, int fsubkey2, CharacterDefine::eDir dir,
                     int posX, int posY, int sizeX, int sizeY);
    Key GetResourceKey() const override { return {m_Category, m_ObjID, m_SubKeyID, m_SubKeyID2}; }
    void SetUpObjectKey(const Handle<Node>& hbase) override {}
    void AttachSprite(const Ref<Sprite>& sprite) override;
    /// Lets go of the picture alone; its resource stays with it, as nothing else keeps one.
    void Destroy() override;

private:
    void SortingOrderSprite(float z, int order, bool isLinked);

    int m_SubKeyID = 0;
    int m_SubKeyID2 = 0;
    Handle<SpriteRenderer> m_SpriteRender;
    int16_t m_DefaultSpriteSortID = 0;
};
