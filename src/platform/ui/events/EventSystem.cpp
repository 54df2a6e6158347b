/*
 * Gives each finger a Pointer from its press to its release, and lets it turn touches into handler
 * calls. In each frame a Pointer first casts at the touch to learn what is under it, then acts on
 * the phase: a press picks the nodes to be pressed, clicked and dragged, and later phases send to
 * those same nodes. Handlers may disable components or drop pointers while events go out, so the
 * sending code checks again before each call.
 */
#include "platform/ui/events/EventSystem.h"

#include "platform/core/InsertionSort.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/FrameAccount.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/events/ColliderRaycaster.h"
#include "platform/ui/events/PointerHandlers.h"

namespace {

/// The node's enabled components that implement Handler.
template <class Handler>
std::vector<Handle<Component>> HandlersOn(const Handle<Node>& node) {
    // A copy of the list, so handlers may change the node's components while the caller goes
    // through it. A null node gives an empty list.
    std::vector<Handle<Component>> handlers;
    for (int i = 0; node && i < node->ComponentCount(); ++i) {
        Component* component = node->ComponentAt(i);
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) {
            handlers.emplace_back(component);
        }
    }
    return handlers;
}

// Starts at the node itself and climbs; null if no node on the way has such a handler.
template <class Handler>
Handle<Node> NearestWith(Handle<Node> node) {
    while (node && HandlersOn<Handler>(node).empty()) {
        node = node->Parent();
    }
    return node;
}

/// One finger, from its press to its release.
class Pointer {
public:
    explicit Pointer(const Touch& touch) {
        m_Event.pointerId = touch.fingerId;
        m_Event.pressPosition = touch.position;
    }

    int Id() const { return m_Event.pointerId; }

    void Follow(const Touch& touch) {
        m_Event.position = touch.position;
        m_Event.delta = touch.delta;
        EventSystem::RaycastAll(touch.position, m_Hits);
        m_Event.hit = m_Hits.empty() ? PointerHit() : m_Hits.front();
        m_Hits.clear();
        switch (touch.phase) {
        case TouchPhase::Began: return Press();
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return Move();
        case TouchPhase::Ended: return Release();
        case TouchPhase::Canceled: return Cancel();
        }
    }

    /// May be called from one of its own handlers.
    void Drop() {
        // Clearing the targets first means that a Release or Move still running further up the
        // stack finds nobody left to send to. The flag is set last, because Send would otherwise
        // hold back the exits too.
        m_Pressed = m_Clickable = m_Dragged = nullptr;
        Hover({});
        m_IsDropped = true;
    }

private:
    void Press() {
        m_Event.pressHit = m_Event.hit;
        EventSystem::OnAnyPress()(m_Event);
        Hover(m_Event.hit.node);
        // The three searches may end on different nodes: for a button in a list, the button is
        // pressed and clickable while the list is dragged.
        m_Pressed = EventSystem::PressTargetOf(m_Event.hit.node);
        m_Clickable = NearestWith<IPointerClickHandler>(m_Event.hit.node);
        m_Dragged = NearestWith<IDragHandler>(m_Event.hit.node);
        Send(m_Pressed, &IPointerDownHandler::OnPointerDown);
        Send(m_Dragged, &IDragHandler::OnPotentialDrag);
    }

    void Move() {
        Hover(m_Event.hit.node);
        if (!m_Event.IsPointerMoving() || !m_Dragged) {
            return;
        }
        if (!m_Event.dragging && HasLeftDragThreshold()) {
            m_Event.dragging = true;
            Send(m_Dragged, &IDragHandler::OnBeginDrag);
            // A list that starts to drag takes the finger from its button: the button gets its up
            // now and no click later. The exchange empties m_Pressed so that Release does not send
            // a second up. A node that drags itself, such as a slider, stays pressed.
            if (m_Pressed != m_Dragged) {
                m_Clickable = nullptr;
                Send(std::exchange(m_Pressed, {}), &IPointerUpHandler::OnPointerUp);
            }
        }
        if (m_Event.dragging) {
            Send(m_Dragged, &IDragHandler::OnDrag);
        }
    }

    void Release() {
        // The last frame's movement counts as well: it can still begin a drag, and so cancel the
        // click.
        Move();
        Send(m_Pressed, &IPointerUpHandler::OnPointerUp);
        // Compares click targets rather than the hits, so a finger that slid from a button's label
        // to its icon still clicks the button. Both may be null, and then Send does nothing.
        if (m_Clickable == NearestWith<IPointerClickHandler>(m_Event.hit.node)) {
            if (m_Clickable)
                Log::Info("Tapped {}", m_Clickable->Path());
            Send(m_Clickable, &IPointerClickHandler::OnPointerClick);
        }
        EndDrag();
        Hover({});
    }

    /// The exit goes first, so that a button does not take the release for a click.
    void Cancel() {
        Hover({});
        Send(m_Pressed, &IPointerUpHandler::OnPointerUp);
        EndDrag();
    }

    void EndDrag() {
        // Sent only after a begin, so a press that never became a drag ends without one.
        if (m_Event.dragging) {
            Send(m_Dragged, &IDragHandler::OnEndDrag);
        }
    }

    bool HasLeftDragThreshold() const {
        // Measured straight from the press, so small movements to and fro do not add up. One
        // handler on the node that declines the threshold lifts it for all of them there.
        return Distance(m_Event.position, m_Event.pressPosition) >= EventSystem::DRAG_THRESHOLD ||
               std::ranges::any_of(HandlersOn<IDragHandler>(m_Dragged), [](const Handle<Component>& handler) {
                   return !handler.As<IDragHandler>()->UsesDragThreshold();
               });
    }

    void Hover(const Handle<Node>& innermost) {
        std::vector<Handle<Node>> now;
        for (Handle<Node> node = innermost; node; node = node->Parent()) {
            now.push_back(node);
        }
        // Stored before any event goes out, so that a handler that drops the pointer makes the
        // nested Hover start from the new chain. Moving between two siblings sends exit to the
        // first and enter to the second, and nothing to their common parents, which are in both
        // lists.
        const std::vector<Handle<Node>> before = std::exchange(m_Hovered, now);
        for (const Handle<Node>& node : before) {
            if (!Contains(now, node)) {
                Send(node, &IPointerExitHandler::OnPointerExit);
            }
        }
        for (const Handle<Node>& node : now) {
            if (!Contains(before, node)) {
                Send(node, &IPointerEnterHandler::OnPointerEnter);
            }
        }
    }

    template <class Handler>
    void Send(const Handle<Node>& node, void (Handler::*method)(const PointerEventData&)) {
        for (const Handle<Component>& handler : HandlersOn<Handler>(node)) {
            // Tested before each call, since an earlier handler may have dropped the pointer or
            // have disabled or destroyed this one.
            if (!m_IsDropped && handler && handler->IsActiveAndEnabled()) {
                World::Guard(handler.Get(), [&] { std::invoke(method, *handler.As<Handler>(), m_Event); });
            }
        }
    }

    PointerEventData m_Event;
    /// Reused from frame to frame.
    std::vector<PointerHit> m_Hits;
    Handle<Node> m_Pressed;
    Handle<Node> m_Clickable;
    Handle<Node> m_Dragged;
    /// The node under it and all above that one.
    std::vector<Handle<Node>> m_Hovered;
    bool m_IsDropped = false;
};

struct State {
    bool isEnabled = true;
    std::vector<Ref<Pointer>> pointers;
    Event<const PointerEventData&> onAnyPress;
    int64_t raycasts = 0;
};

PerRun<State> s_State;

Ref<Pointer> FindPointer(int id) {
    return FindFirst(s_State->pointers, [id](const Ref<Pointer>& pointer) { return pointer->Id() == id; });
}

} // namespace

EVERY_FRAME_AS(Events, "pointer events") {
    for (const Touch& touch : Input::Touches()) {
        // A finger that comes down while events are off gets no Pointer, so its later touches are
        // passed over, even if events are switched on before it lifts.
        if (touch.phase == TouchPhase::Began && !touch.isWheelPinch && s_State->isEnabled) {
            s_State->pointers.push_back(MakeRef<Pointer>(touch));
        }
        const Ref<Pointer> pointer = FindPointer(touch.fingerId);
        if (!pointer) {
            continue;
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // Removed before its last events, so handlers of the release already see IsPointerDown
            // as false. The local Ref keeps the Pointer alive until Follow returns.
            RemoveFirst(s_State->pointers, pointer);
        }
        pointer->Follow(touch);
    }
}

std::vector<PointerHit> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<PointerHit> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<PointerHit>& hits) {
    // Kept from call to call, so that a finger held down costs no memory.
    static std::vector<GraphicHit> s_GraphicHits;
    static std::vector<Handle<Camera>> s_Cameras;
    hits.clear();
    ++s_State->raycasts;
    GraphicRaycaster::RaycastAll(screenPoint, s_GraphicHits);
    for (const GraphicHit& hit : s_GraphicHits) {
        hits.push_back({hit.node, hit.camera, hit.worldPosition});
    }
    s_GraphicHits.clear();
    Camera::All(s_Cameras);
    for (const Handle<Camera>& camera : s_Cameras) {
        if (const auto raycaster = camera->GetComponent<ColliderRaycaster>(); raycaster && raycaster->IsEnabled()) {
            raycaster->RaycastAll(screenPoint, hits);
        }
    }
    s_Cameras.clear();
    // Higher camera depth comes first, and hits without a camera, on overlays, count as infinite
    // and lead. Equal depths keep their order, so a camera's graphics, added earlier, stay ahead
    // of its colliders.
    InsertionSort(hits, std::greater(), [](const PointerHit& hit) {
        return hit.camera ? hit.camera->Depth() : std::numeric_limits<float>::infinity();
    });
}

int64_t EventSystem::RaycastCount() {
    return s_State->raycasts;
}

Handle<Node> EventSystem::PressTargetOf(const Handle<Node>& hit) {
    // Falls back to click and then to up handlers, so a node that takes only clicks still counts
    // as pressed and can lose the press to a drag.
    if (const Handle<Node> node = NearestWith<IPointerDownHandler>(hit)) {
        return node;
    }
    const Handle<Node> clickable = NearestWith<IPointerClickHandler>(hit);
    return clickable ? clickable : NearestWith<IPointerUpHandler>(hit);
}

Event<const PointerEventData&>& EventSystem::OnAnyPress() {
    return s_State->onAnyPress;
}

bool EventSystem::IsPointerDown(int pointerId) {
    return static_cast<bool>(FindPointer(pointerId));
}

bool EventSystem::IsEnabled() {
    return s_State->isEnabled;
}

void EventSystem::SetEnabled(bool enabled) {
    s_State->isEnabled = enabled;
    if (!enabled) {
        DropPointers();
    }
}

void EventSystem::DropPointers() {
    // The list is emptied before any exit goes out, so a handler that calls this again does not
    // disturb the loop.
    for (const Ref<Pointer>& pointer : std::exchange(s_State->pointers, {})) {
        pointer->Drop();
    }
}
