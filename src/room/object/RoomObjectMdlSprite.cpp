/*
 * Shows a floor, wall or background as a flat picture. SetupSimple records the keys and creates
 * the resource, which reads them through GetResourceKey; AttachSprite takes the picture's node and
 * applies the order, layer and colour kept until then. Fades are queued in an action package that
 * moves on only while UpdateObj is called.
 */
#include "room/object/RoomObjectMdlSprite.h"

#include "assets/ObjectResourceManager.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "room/parts/RoomPartsActions.h"

FIELDS(RoomObjectMdlSprite);

namespace {

const PropertyId COLOR_ID("_Color");

} // namespace

RoomObjectMdlSprite::RoomObjectMdlSprite() = default;
RoomObjectMdlSprite::~RoomObjectMdlSprite() = default;

void RoomObjectMdlSprite::SetupSimple(eRoomObjectCategory category, int objID, int fsubkey, int fsubkey2, int flayerid,
                                      int frenderlayer) {
    SetSortingOrder = Bind(this, &RoomObjectMdlSprite::SortingOrderMdlSprite);
    m_Category = category;
    m_ObjID = objID;
    m_SubKeyID = fsubkey;
    m_SubKeyID2 = fsubkey2;
    m_LayerID = flayerid;
    m_RenderLayerID = frenderlayer;
    m_DefaultSizeX = m_DefaultSizeY = 1;
    // A picture always counts as one cell at 0, 0, whatever its size on screen.
    m_BlockData = MakeRef<RoomBlockData>(0.0f, 0.0f, 1, 1);
    m_BlockData->SetLinkObject(this);
    SetDir(CharacterDefine::eDir::L);
    auto resource = std::make_unique<RoomObjectResMdlSprite>();
    resource->Setup(*this);
    m_RoomObjResource = std::move(resource);
    m_Action = std::make_unique<RoomPartsActionPakage>();
}

// Only the first picture is taken: once renderers are held, a further call returns without
// touching its node. ModelDestroy empties the list and so makes room for another.
void RoomObjectMdlSprite::AttachSprite(const Handle<Node>& object) {
    if (!m_Render.empty() || !object) {
        return;
    }
    m_Obj = object;
    m_Render = object->GetComponents<Renderer>();
    m_DefaultSortID.assign(m_Render.size(), 0);
    for (const auto& renderer : m_Render) {
        renderer->SetSortingOrder(m_LayerID);
    }
    object->SetParent(GetNode(), Keep::Local);
    SetLayer(m_RenderLayerID);
    // A colour set before the picture arrived reached no renderer, so the stored one is applied
    // now.
    SetBaseColor(m_BaseColor);
}

void RoomObjectMdlSprite::SetBaseColor(Color fcolor) {
    m_BaseColor = fcolor;
    for (const auto& renderer : m_Render) {
        if (renderer) {
            renderer->GetMaterial()->SetColor(COLOR_ID, fcolor.WithAlpha(fcolor.a * m_AlphaScale));
        }
    }
}

// The linked flag makes no difference to a picture. The default sort ids are all 0 after
// AttachSprite, so its renderers all share the given order.
void RoomObjectMdlSprite::SortingOrderMdlSprite(float z, int order, bool) {
    SetLayerPos(z);
    for (size_t i = 0; i < m_Render.size(); ++i) {
        if (m_Render[i]) {
            m_Render[i]->SetSortingOrder(order + m_DefaultSortID[i]);
        }
    }
    m_BaseSortingOrder = order;
}

void RoomObjectMdlSprite::SetFadeIn(float ftime) {
    if (m_Action) {
        m_Action->EntryAction(std::make_unique<RoomPartsSpMdlFade>(m_Obj, m_BaseColor.WithAlpha(0), m_BaseColor, ftime),
                              0);
    }
}

void RoomObjectMdlSprite::UpdateObj() {
    if (m_Action) {
        m_Action->PakageUpdate();
    }
}

void RoomObjectMdlSprite::ModelDestroy() {
    if (m_Obj) {
        ObjectResourceManager::ObjectDestroy(m_Obj, true);
    }
    // The handle and both lists are emptied together, because the sort ids are read by renderer
    // index.
    m_Obj = {};
    m_Render.clear();
    m_DefaultSortID.clear();
}

void RoomObjectMdlSprite::Destroy() {
    // The materials are this picture's own copies.
    ModelDestroy();
    IRoomObjectControll::Destroy();
}
