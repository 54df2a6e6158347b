/*
 * Gathers the draw calls of one camera or of the overlay and puts them in drawing order. Begin
 * must come first, as it sets the view that culling and depth are worked out from; then CollectAll
 * has each joined source add its calls, and Sorted orders them. The sources live in one list
 * shared by the program, in which each remembers its own slot so that it can leave without a
 * search.
 */
#include "platform/render/DrawList.h"

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"

namespace {

/// A source that leaves empties its slot; the slots close up once half of them are empty.
struct Sources {
    std::vector<DrawSource*> slots;
    size_t emptySlots = 0;
    // While set, slots may be emptied or appended but not moved, since the walk goes by index.
    bool isWalking = false;
};

Sources& AllSources() {
    // Never deleted, so that a source destroyed while the program exits can still leave the list.
    static Sources& sources = *new Sources;
    return sources;
}

/// From screen pixels to clip space, flattening z.
Matrix4 OverlayProjection() {
    // On a screen 1920 wide, x = 1920 becomes 1920 * 2 / 1920 - 1 = 1, the right edge.
    const Vector3 scale(2 / Screen::Size().x, 2 / Screen::Size().y, 0);
    return Matrix4::TRS({-1, -1, 0}, {}, scale);
}

} // namespace

void DrawList::Begin(Camera* camera) {
    m_Camera = camera;
    m_Calls.clear();
    m_Keys.clear();
    m_View.viewProjection = camera ? camera->ProjectionMatrix() * camera->WorldToCameraMatrix() : OverlayProjection();
    m_View.eye = camera ? camera->GetNode()->Position() : Vector3();
    m_View.forward = camera ? camera->GetNode()->Forward() : Vector3();
}

bool DrawList::Sees(int layer) const {
    return !m_Camera || m_Camera->CullingMask().Has(layer);
}

bool DrawList::Sees(const Bounds& box, const Matrix4& transform) const {
    const Matrix4 toClip = m_View.viewProjection * transform;
    // One bit for each side of the view; a bit survives only if all eight corners lie beyond that
    // side. A box that is outside without such a common side still counts as seen, and near and
    // far are not tested.
    int commonSides = 0b1111;
    for (const Vector3& corner : BoxCorners(box)) {
        const Vector4 p = toClip * Vector4(corner.x, corner.y, corner.z, 1);
        // Comparing with w instead of dividing by it also works where w is 0.
        commonSides &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3;
    }
    return commonSides == 0;
}

void DrawList::Add(const DrawCall& call) {
    if (!call.mesh || !call.material)
        return;
    const int queue = call.queue.value_or(call.material->GetRenderQueue());
    // Opaque calls sort nearest first and the others farthest first: distances 3 and 8 give keys 3
    // and 8, or -3 and -8. The overlay's forward is zero, so there the order of adding decides.
    const float distance = Dot(call.sortPoint - m_View.eye, m_View.forward);
    // A depth that is no number would break the sort's ordering.
    const float depth = std::isnan(distance) ? 0 : queue <= RenderQueue::LAST_OPAQUE ? distance : -distance;
    // The index is taken before the call is stored. As the last part of the key it makes every key
    // different, so the unstable std::sort still keeps the order of adding.
    m_Keys.push_back({call.sortingOrder, queue, depth, m_Calls.size()});
    m_Calls.push_back(call);
}

const std::vector<const DrawCall*>& DrawList::Sorted() {
    std::sort(m_Keys.begin(), m_Keys.end());
    // Pointers are taken only now because adding can move the calls in memory. They hold until the
    // next Add or Begin.
    m_Sorted.clear();
    for (const Key& key : m_Keys)
        m_Sorted.push_back(&m_Calls[key.index]);
    return m_Sorted;
}

std::array<Vector3, 8> BoxCorners(const Bounds& box) {
    const Vector3 low = box.Min(), high = box.Max();
    std::array<Vector3, 8> corners;
    // Each bit of i picks low or high on one axis: 5 is 0b101, so high x, low y, high z.
    for (int i = 0; i < 8; ++i)
        corners[i] = Vector3(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
    return corners;
}

void DrawSource::SetDrawn(bool drawn) {
    // Joining or leaving twice does nothing, so the destructor can leave without knowing the
    // state.
    if (drawn == m_Slot.has_value())
        return;
    Sources& sources = AllSources();
    if (drawn) {
        m_Slot = sources.slots.size();
        sources.slots.push_back(this);
        return;
    }
    sources.slots[*std::exchange(m_Slot, {})] = nullptr;
    // Of 4 slots, the third to empty closes them up. During a walk this is put off until a source
    // next leaves.
    if (++sources.emptySlots > sources.slots.size() / 2 && !sources.isWalking)
        CloseUpSlots();
}

void DrawSource::CloseUpSlots() {
    Sources& sources = AllSources();
    std::erase(sources.slots, nullptr);
    sources.emptySlots = 0;
    // The remaining sources have moved forward; with an old slot number, one that leaves would
    // empty another's place.
    for (size_t slot = 0; slot < sources.slots.size(); ++slot)
        sources.slots[slot]->m_Slot = slot;
}

void DrawSource::CollectAll(DrawList& list) {
    Sources& sources = AllSources();
    sources.isWalking = true;
    // By index, because a source may make others join.
    for (size_t slot = 0; slot < sources.slots.size(); ++slot) {
        // The size is read anew each time, so a source that joins during the walk is asked in it
        // too.
        if (DrawSource* source = sources.slots[slot])
            World::Guard(list.GetCamera(), [&] { source->Collect(list); });
    }
    sources.isWalking = false;
}
