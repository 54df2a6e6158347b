/*
 * Places a one-picture object in the room: SetupSimple fills in its identity and block and starts
 * its resource, which hands the picture to AttachSprite. Until then, and after Destroy, there is
 * no renderer, and the other methods check for that.
 */
#include "room/object/RoomObjectSprite.h"

#include "platform/render/SpriteRenderer.h"

FIELDS(RoomObjectSprite);

RoomObjectSprite::RoomObjectSprite() = default;
RoomObjectSprite::~RoomObjectSprite() = default;

void RoomObjectSprite::SetupSimple(eRoomObjectCategory category, int objID, int fsubkey, int fsubkey2,
                                   CharacterDefine::eDir dir, int posX, int posY, int sizeX, int sizeY) {
    m_Category = category;
    m_ObjID = objID;
    m_SubKeyID = fsubkey;
    m_SubKeyID2 = fsubkey2;
    m_DefaultSizeX = sizeX;
    m_DefaultSizeY = sizeY;
    m_BlockData = MakeRef<RoomBlockData>(float(posX), float(posY), sizeX, sizeY);
    m_BlockData->SetLinkObject(this);
    SetDir(dir);
    // Callers set the order through this bound member, which leads them to the sprite's own
    // version.
    SetSortingOrder = Bind(this, &RoomObjectSprite::SortingOrderSprite);
    auto resource = std::make_unique<RoomObjectResSprite>();
    // Comes after the identity fields, since GetResourceKey builds the key from them.
    resource->Setup(*this);
    m_RoomObjResource = std::move(resource);
}

void RoomObjectSprite::AttachSprite(const Ref<Sprite>& sprite) {
    if (!sprite) {
        return;
    }
    m_SpriteRender = GetNode()->AddComponent<SpriteRenderer>();
    m_SpriteRender->SetSprite(sprite);
    m_DefaultSpriteSortID = int16_t(m_SpriteRender->SortingOrder());
}

void RoomObjectSprite::SortingOrderSprite(float, int order, bool) {
    if (m_SpriteRender) {
        // Adds to the order the renderer had at the start, so repeated calls don't pile up: 100
        // with a default of 5 gives 105 each time.
        m_SpriteRender->SetSortingOrder(order + m_DefaultSpriteSortID);
    }
    m_BaseSortingOrder = order;
}

void RoomObjectSprite::Destroy() {
    if (m_SpriteRender) {
        m_SpriteRender->SetSprite({});
    }
    m_SpriteRender = {};
}
