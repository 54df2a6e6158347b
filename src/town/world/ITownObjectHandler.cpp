/*
 * Creates the handlers of town objects, gives them their identity and supplies the default
 * behaviour that their classes override. CreateHandler picks the class by category, SetupHandle
 * stores the identity, Prepare marks the loading as begun, and PrepareMain ends it by making the
 * handler available. Events reach a handler through RecvEvent, and touches are led to it by
 * TownObjectConnect components placed on collider nodes. Destroy ends the handler, and OnDestroy
 * releases its presentations.
 */
#include "town/world/ITownObjectHandler.h"

#include "platform/collision/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Layers.h"
#include "town/handlers/TownObjHandleArea.h"
#include "town/handlers/TownObjHandleBuild.h"
#include "town/handlers/TownObjHandleChara.h"
#include "town/handlers/TownObjHandleContent.h"
#include "town/handlers/TownObjHandleField.h"
#include "town/handlers/TownObjHandleMenu.h"
#include "town/world/TownBuilder.h"

FIELDS(ITownObjectHandler);
FIELDS(TownObjectConnect, m_Link);

Ref<ITownHandleAction> ITownHandleAction::CreateAction(eTownEventAct type) {
    auto action = MakeRef<ITownHandleAction>();
    action->m_Type = type;
    return action;
}

// The handler must exist, as its build point is read here. That number is a copy: if the handler
// is set up for another point later, the event still carries the old one.
Ref<ITownHandleAction> ITownHandleAction::CreateHandleAction(const Handle<ITownObjectHandler>& handler,
                                                             eTownEventAct type) {
    auto action = MakeRef<TownHandleAction>();
    action->m_Type = type;
    action->m_Target = handler;
    action->m_AccessID = handler->GetBuildAccessID();
    return action;
}

ITownObjectHandler::ITownObjectHandler() : m_Action(std::make_unique<TownPartsActionPakage>()) {}

ITownObjectHandler::~ITownObjectHandler() = default;

Handle<ITownObjectHandler> ITownObjectHandler::CreateHandler(const Handle<Node>& object, eResCategory category,
                                                             const Handle<TownBuilder>& builder) {
    Handle<ITownObjectHandler> handler;
    // Room and Buf share one class, so code that has to tell them apart must ask HandleCategory.
    switch (category) {
    case eResCategory::Field:
        object->SetName("TownField");
        handler = object->AddComponent<TownObjHandleField>();
        break;
    case eResCategory::Room:
    case eResCategory::Buf: handler = object->AddComponent<TownObjHandleBuild>(); break;
    case eResCategory::Area: handler = object->AddComponent<TownObjHandleArea>(); break;
    case eResCategory::AreaFree: handler = object->AddComponent<TownObjHandleFree>(); break;
    case eResCategory::BufFree: handler = object->AddComponent<TownObjHandleBufFree>(); break;
    case eResCategory::MenuBuf: handler = object->AddComponent<TownObjHandleMenu>(); break;
    case eResCategory::Content: handler = object->AddComponent<TownObjHandleContent>(); break;
    case eResCategory::Chara: handler = object->AddComponent<TownObjHandleChara>(); break;
    case eResCategory::MenuChara: handler = object->AddComponent<TownObjHandleMenuChara>(); break;
    // Leaves before the shared fields are set; the node gains no component, and the caller has to
    // test the empty handle.
    default: return {};
    }
    // These are set after AddComponent returns, so a handler cannot count on its builder or
    // category while it is being added. Its object id, build point and manage id still have to
    // come from SetupHandle.
    handler->m_Transform = object;
    handler->m_Builder = builder;
    handler->m_HandleCategory = category;
    return handler;
}

Handle<ITownObjectHandler> ITownObjectHandler::CopyHandle(const Handle<Node>& object,
                                                          const Handle<ITownObjectHandler>& handler) {
    // Adding by the source's runtime type gives the copy the same overrides. What a derived class
    // holds beyond the base is not carried over here.
    const Handle<Component> added = object->AddComponent(handler->GetType());
    const Handle<ITownObjectHandler> copy = added.As<ITownObjectHandler>();
    // Every field of the base, the identity and the running state alike; the presentations are not shared.
    copy->m_Transform = handler->m_Transform;
    copy->m_Builder = handler->m_Builder;
    copy->m_IsAvailable = handler->m_IsAvailable;
    copy->m_IsPreparing = handler->m_IsPreparing;
    copy->m_IsEnableRender = handler->m_IsEnableRender;
    copy->m_InitUp = handler->m_InitUp;
    copy->m_HandleCategory = handler->m_HandleCategory;
    copy->m_ResourceID = handler->m_ResourceID;
    copy->m_BuildAccessID = handler->m_BuildAccessID;
    copy->m_ObjID = handler->m_ObjID;
    copy->m_LayerID = handler->m_LayerID;
    copy->m_TimeKey = handler->m_TimeKey;
    copy->m_Callback = handler->m_Callback;
    copy->m_ManageID = handler->m_ManageID;
    return copy;
}

// Stores values and loads nothing, so it belongs before Prepare: an override that loads by object
// or time of day needs them in place.
void ITownObjectHandler::SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder,
                                     uint8_t timeKey, bool initBuild) {
    m_ObjID = objID;
    m_BuildAccessID = buildPointIndex;
    m_ManageID = manageID;
    m_LayerID = sortingOrder;
    m_TimeKey = timeKey;
    m_InitUp = initBuild;
}

void ITownObjectHandler::Destroy() {
    // The state is cleared before the component goes, so whoever still looks at the handler finds
    // it unavailable and without a builder.
    m_IsAvailable = false;
    m_Transform = {};
    m_Builder = {};
    DestroyComponent();
}

void ITownObjectHandler::Prepare() {
    // A usable handler is left alone; marking it as preparing would have it loading and available
    // at once.
    if (!m_IsAvailable) {
        m_IsPreparing = true;
    }
}

bool ITownObjectHandler::PrepareMain() {
    // The base has nothing to load and finishes at the first call.
    m_IsAvailable = true;
    m_IsPreparing = false;
    return true;
}

bool ITownObjectHandler::RecvEvent(const Ref<ITownHandleAction>& action) {
    (void)action;
    return false;
}

bool ITownObjectHandler::CalcTouchEvent(eTouchState state, TownBuilder& builder) {
    (void)state, (void)builder;
    return false;
}

void ITownObjectHandler::MakeColliderLink(const Handle<Node>& target) {
    // Inactive children are included, so parts that are switched on later already lead here. A
    // link is added per collider without looking for an existing one, unlike LinkHitToNode, which
    // reuses it.
    for (const Handle<Collider>& collider : target->GetComponentsInChildren<Collider>(Inactive::Include)) {
        const Handle<TownObjectConnect> link = collider->GetNode()->AddComponent<TownObjectConnect>();
        link->m_Link = Handle<ITownObjectHandler>(this);
        // The link just holds a reference and needs no frame updates.
        link->SetEnabled(false);
    }
}

void ITownObjectHandler::LinkHitToNode(const Handle<Node>& target) {
    if (!target) {
        return;
    }
    const Handle<TownObjectConnect> link = target->GetOrAddComponent<TownObjectConnect>();
    link->m_Link = Handle<ITownObjectHandler>(this);
    link->SetEnabled(false);
}

void ITownObjectHandler::LinkHitMesh(const Handle<Node>& object) {
    const Handle<MeshFilter> filter = object->GetComponent<MeshFilter>();
    // A node without a mesh stays on its layer and gets no collider.
    if (!filter) {
        return;
    }
    object->SetLayer(Layers::IndexOf("TownObject"));
    object->AddComponent<MeshCollider>()->SetMesh(filter->SharedMesh());
}

void ITownObjectHandler::SetColliderActive(const Handle<Node>& target, bool active) {
    // Only the colliders are switched, so the object stays visible while it cannot be touched.
    // Hidden children are covered too and keep the setting when they appear.
    for (const Handle<Collider>& collider : target->GetComponentsInChildren<Collider>(Inactive::Include)) {
        collider->SetEnabled(active);
    }
}

void ITownObjectHandler::SetLayer(int layer) {
    // This is the node layer of the whole subtree, not m_LayerID, which is the drawing order.
    GetNode()->SetLayerRecursively(layer);
}

void ITownObjectHandler::OnDestroy() {
    if (m_Action) {
        m_Action->Release();
    }
}
