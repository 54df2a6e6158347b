#include "platform/ui/CanvasBatcher.h"

#include "platform/render/DrawTally.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasParts.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectUtility.h"

namespace {

/// Less than this changes no 8-bit pixel.
constexpr float FAINTEST = 0.5f / 255;
/// Batches are kept short, which bounds the cost of changing one item. They are cut before certain graphics, and not
/// just when full, so that one item more or less does not move every later cut.
constexpr uint32_t CUT_INTERVAL = 127;
constexpr size_t SMALL_BATCH_VERTICES = 256;
constexpr size_t FULL_BATCH_VERTICES = 8192;
/// The side, in pixels, that an opaque part needs to hide anything behind it on a software rasteriser, whose tiles are
/// of 64 pixels, and so to be worth a draw call of its own.
constexpr float LEAST_COVER = 128;
/// Graphics of more triangles, such as text, are not searched for opaque parts.
constexpr size_t MOST_COVER_TRIANGLES = 64;
/// Past this many graphics, a batch counts as overlapping whatever its bounds overlap.
constexpr size_t MOST_MEMBERS_LOOKED_AT = 16;
/// How many batches an item may pass, without overlapping them, to join one of its kind or to start one.
constexpr int LOOK_BACK = 32;

uint64_t s_LastStamp = 0;
PerRun<uint32_t> s_LastSerial;

/// The scale, within its canvas, at which a text is rasterised: in steps, so that a zoom needs only a few sizes.
float RasterZoom(const Matrix4& toCanvas) {
    constexpr float STEP = 0.25f;
    constexpr float SLACK = 0.11f;
    const float zoom = toCanvas.Column(1).XYZ().Length();
    return Clamp(std::ceil((zoom - SLACK) / STEP) * STEP, 0.5f, 4);
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

} // namespace

void CanvasBatcher::Draw(DrawList& list, const View& view) {
    const bool placeAll = view != m_View || !m_HierarchyVersion;
    m_View = view;
    m_WorldToCanvas = m_Root.GetNode()->WorldToLocal();
    if (m_HierarchyVersion != Node::HierarchyVersion()) {
        m_HierarchyVersion = Node::HierarchyVersion();
        m_Scopes.clear();
        m_Entries.clear();
        Flatten(*m_Root.GetNode(), -1);
    }
    if (placeAll) {
        for (const Entry& entry : m_Entries) {
            entry.graphic->m_Placement.isStale = true;
        }
    }
    ResolveScopes();

    m_Items.swap(m_LastItems);
    m_Items.clear();
    for (const Entry& entry : m_Entries) {
        World::Guard(entry.graphic, [&] { ListItem(entry); });
    }
    if (m_Items != m_LastItems) {
        Deal();
    }
    for (int i = 0; i < m_BatchCount; ++i) {
        Submit(list, m_Batches[i]);
    }
}

void CanvasBatcher::Flatten(Node& node, int scope) {
    const CanvasParts parts(node);
    if (parts.hidden) {
        return;
    }
    if (parts.canvas) {
        scope = OpenScope({.parent = scope, .canvas = parts.canvas});
    }
    if (parts.group) {
        scope = OpenScope({.parent = scope, .group = parts.group});
    }
    if (parts.graphic) {
        m_Entries.push_back({parts.graphic, scope, parts.mask});
    }
    const bool clips = parts.mask || parts.rectMask;
    const int inner =
        clips ? OpenScope({.parent = scope, .clipper = &node, .isStencil = parts.mask != nullptr}) : scope;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i)->IsActiveSelf()) {
            Flatten(*node.Child(i), inner);
        }
    }
    if (parts.mask) {
        m_Entries.push_back({parts.graphic, scope, parts.mask, true});
    }
}

int CanvasBatcher::OpenScope(const Scope& scope) {
    m_Scopes.push_back(scope);
    return Count(m_Scopes) - 1;
}

void CanvasBatcher::ResolveScopes() {
    const Scope outermost;
    for (Scope& scope : m_Scopes) {
        const Scope& above = scope.parent < 0 ? outermost : m_Scopes[scope.parent];
        scope.alpha = scope.group ? above.alpha * Clamp01(scope.group->Alpha()) : above.alpha;
        scope.order = above.order;
        scope.stencilDepth = above.stencilDepth + (scope.isStencil ? 1 : 0);
        scope.clip = above.clip;
        if (scope.canvas && (scope.parent < 0 || scope.canvas->OverrideSorting())) {
            scope.order = scope.canvas->SortingOrder();
            scope.stencilDepth = 0;
            scope.clip.reset();
        }
        if (scope.clipper) {
            const Rect box =
                RectUtility::BoxAround(scope.clipper->LocalRect(), m_WorldToCanvas * scope.clipper->LocalToWorld());
            scope.clip = above.clip ? above.clip->Intersection(box) : box;
        }
    }
}

void CanvasBatcher::ListItem(const Entry& entry) {
    const Scope& scope = m_Scopes[entry.scope];
    Graphic& graphic = *entry.graphic;
    // A material of its own may draw without colour, or only into the stencil.
    const bool isClear = scope.alpha * graphic.GetColor().a < FAINTEST;
    if (scope.alpha < FAINTEST || (isClear && !entry.mask && !graphic.GetMaterial())) {
        return;
    }
    if (graphic.m_Placement.isStale || graphic.m_Placement.clip != scope.clip || graphic.NeedsNewMesh()) {
        Place(graphic, scope.clip);
    }
    const Rect& bounds = graphic.m_Placement.bounds;
    if (bounds.width <= 0 || bounds.height <= 0 || (m_View.screen && !bounds.Overlaps(*m_View.screen))) {
        return;
    }
    if (scope.clip && (scope.clip->width <= 0 || scope.clip->height <= 0 || !bounds.Overlaps(*scope.clip))) {
        return;
    }
    Role role = Role::Draw;
    if (entry.mask) {
        role = entry.endsMask                          ? Role::EndMask
               : entry.mask->ShowGraphic() && !isClear ? Role::BeginShownMask
                                                       : Role::BeginHiddenMask;
    }
    const Member member{&graphic, graphic.m_Placement.stamp, scope.alpha};
    const Key key{
        graphic.MainTexture(), graphic.GetMaterial().Get(), scope.order, scope.stencilDepth, role, scope.clip};
    const Graphic::Placement& placement = graphic.m_Placement;
    if (placement.covers.empty() || role != Role::Draw || scope.stencilDepth > 0 || scope.alpha < 1 || key.material) {
        m_Items.push_back({member, key});
        return;
    }
    Item covering{member, key};
    covering.key.covers = true;
    if (!placement.coversAll) {
        covering.member.part = Part::Covering;
        Item rest{member, key};
        rest.member.part = Part::Rest;
        m_Items.push_back(rest);
    }
    m_Items.push_back(covering);
}

void CanvasBatcher::Place(Graphic& graphic, const std::optional<Rect>& clip) {
    Matrix4 toCanvas = m_WorldToCanvas * graphic.GetNode()->LocalToWorld();
    float pixelScale = 1;
    if (graphic.IsPixelExact()) {
        pixelScale = m_View.pixelScale * RasterZoom(toCanvas);
        for (int axis = 0; m_View.screen && axis < 2; ++axis) {
            const float edge = m_View.screen->Min()[axis];
            float& place = toCanvas.At(axis, 3);
            place = edge + std::round((place - edge) * m_View.pixelScale) / m_View.pixelScale;
        }
    }
    if (graphic.m_Serial == 0) {
        graphic.m_Serial = ++*s_LastSerial;
    }
    // What the screen and the masks let through, in the graphic's own plane.
    std::optional<Rect> seen = m_View.screen;
    if (clip) {
        seen = seen ? seen->Intersection(*clip) : *clip;
    }
    graphic.m_VisibleArea.reset();
    if (seen) {
        const Rect area = RectUtility::BoxAround(*seen, toCanvas.Inverse());
        if (std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) && std::isfinite(area.height)) {
            graphic.m_VisibleArea = area;
        }
    }
    const uint64_t made = graphic.m_MeshesMade;
    graphic.GetMesh(pixelScale);
    // Field by field, so that the cover keeps its memory.
    Graphic::Placement& placement = graphic.m_Placement;
    // A mesh held where it was placed is drawn as it was, and its batch is not written again.
    if (graphic.m_MeshesMade == made && !placement.isStale && placement.clip == clip)
        return;
    placement.toCanvas = toCanvas;
    placement.bounds = RectUtility::BoxAround(graphic.m_MeshBounds, toCanvas);
    placement.stamp = ++s_LastStamp;
    placement.isStale = false;
    placement.clip = clip;
    FindCover(graphic, m_View.pixelScale);
}

void CanvasBatcher::FindCover(Graphic& graphic, float pixelScale) const {
    Graphic::Placement& placement = graphic.m_Placement;
    placement.covers.clear();
    placement.coversAll = false;
    const UIMesh& mesh = graphic.m_Mesh;
    const Texture& texture = graphic.MainTexture() ? *graphic.MainTexture() : *Texture::White();
    const size_t triangles = mesh.indices.size() / 3;
    if (graphic.GetMaterial() || texture.GetFormat() != PixelFormat::RGBA8 || texture.IsMipmapped() || triangles == 0 ||
        triangles > MOST_COVER_TRIANGLES || placement.bounds.width * pixelScale < LEAST_COVER ||
        placement.bounds.height * pixelScale < LEAST_COVER) {
        return;
    }
    const auto corner = [&](size_t triangle, int i) -> const UIVertex& {
        return mesh.vertices[mesh.indices[triangle * 3 + i]];
    };
    // The texels that filtering can reach from each corner, and so must all be opaque.
    const auto reach = [](float uv, int size, TextureWrap wrap) -> std::optional<std::pair<int, int>> {
        const float texel = uv * static_cast<float>(size) - 0.5f;
        if (wrap == TextureWrap::Repeat && (uv < 0 || uv > 1)) {
            return std::nullopt;
        }
        return std::pair(Clamp(FloorToInt(texel), 0, size - 1), Clamp(FloorToInt(texel) + 1, 0, size - 1));
    };
    std::array<Rect, MOST_COVER_TRIANGLES> boxes;
    std::array<bool, MOST_COVER_TRIANGLES> covers{};
    std::optional<Rect> cover;
    for (size_t triangle = 0; triangle < triangles; ++triangle) {
        Vector2 low = corner(triangle, 0).position, high = low, uvLow = corner(triangle, 0).uv, uvHigh = uvLow;
        bool opaque = true;
        for (int i = 0; i < 3; ++i) {
            const UIVertex& vertex = corner(triangle, i);
            low = Vector2(std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y));
            high = Vector2(std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y));
            uvLow = Vector2(std::min(uvLow.x, vertex.uv.x), std::min(uvLow.y, vertex.uv.y));
            uvHigh = Vector2(std::max(uvHigh.x, vertex.uv.x), std::max(uvHigh.y, vertex.uv.y));
            opaque = opaque && vertex.color.a >= 1;
        }
        boxes[triangle] = Rect::FromCorners(low, high);
        if (!opaque) {
            continue;
        }
        const auto left = reach(uvLow.x, texture.Width(), texture.WrapU());
        const auto right = reach(uvHigh.x, texture.Width(), texture.WrapU());
        const auto bottom = reach(uvLow.y, texture.Height(), texture.WrapV());
        const auto top = reach(uvHigh.y, texture.Height(), texture.WrapV());
        covers[triangle] =
            left && right && bottom && top && texture.IsOpaque(left->first, bottom->first, right->second, top->second);
        if (covers[triangle]) {
            cover = cover ? Union(*cover, boxes[triangle]) : boxes[triangle];
        }
    }
    if (!cover) {
        return;
    }
    const Rect onScreen = RectUtility::BoxAround(*cover, placement.toCanvas);
    if (onScreen.width * pixelScale < LEAST_COVER || onScreen.height * pixelScale < LEAST_COVER) {
        return;
    }
    // Drawn apart, the covering triangles come after the rest, which must therefore lie beside them.
    for (size_t triangle = 0; triangle < triangles; ++triangle) {
        for (size_t other = 0; !covers[triangle] && other < triangles; ++other) {
            if (covers[other] && boxes[triangle].Overlaps(boxes[other])) {
                return;
            }
        }
    }
    placement.covers.assign(covers.begin(), covers.begin() + static_cast<std::ptrdiff_t>(triangles));
    placement.coversAll =
        std::all_of(covers.begin(), covers.begin() + static_cast<std::ptrdiff_t>(triangles), std::identity());
}

void CanvasBatcher::Deal() {
    m_BatchCount = 0;
    for (const Item& item : m_Items) {
        Batch& batch = BatchFor(item);
        batch.members.push_back(item.member);
        batch.vertexCount += item.member.graphic->m_Mesh.vertices.size();
    }
    AssignMeshes();
}

CanvasBatcher::Batch& CanvasBatcher::BatchFor(const Item& item) {
    const Graphic& graphic = *item.member.graphic;
    const Key& key = item.key;
    const Rect bounds = key.clip ? graphic.m_Placement.bounds.Intersection(*key.clip) : graphic.m_Placement.bounds;
    const size_t limit = graphic.m_Serial % CUT_INTERVAL == 0 ? SMALL_BATCH_VERTICES : FULL_BATCH_VERTICES;
    // The item may be drawn earlier than the batches that it does not overlap, so it joins one of its kind there, or
    // else starts one just after the last batch that it must follow: what comes after it can then join batches of its
    // own kind past it too, as the same parts of the cells of a list do.
    int earliest = std::max(m_BatchCount - LOOK_BACK, 0);
    for (int i = m_BatchCount - 1; i >= earliest; --i) {
        Batch& batch = m_Batches[i];
        if (batch.key == key && batch.vertexCount < limit) {
            batch.bounds = Union(batch.bounds, bounds);
            return batch;
        }
        if (batch.key == key || (batch.key.order == key.order && Overlaps(batch, bounds))) {
            earliest = i + 1;
            break;
        }
    }
    if (m_BatchCount == Count(m_Batches)) {
        m_Batches.emplace_back();
    }
    // The first spare batch moves to its place.
    const auto first = m_Batches.begin();
    std::rotate(first + earliest, first + m_BatchCount, first + m_BatchCount + 1);
    ++m_BatchCount;
    Batch& batch = m_Batches[earliest];
    batch.key = key;
    batch.bounds = bounds;
    batch.vertexCount = 0;
    batch.members.clear();
    batch.mesh = nullptr;
    return batch;
}

bool CanvasBatcher::Overlaps(const Batch& batch, const Rect& bounds) {
    if (!batch.bounds.Overlaps(bounds)) {
        return false;
    }
    // The box around a batch's members can cover much that none of them draws. Those of a long batch are not looked
    // at one by one, which would cost more than it could save.
    return batch.members.size() == 1 || batch.members.size() > MOST_MEMBERS_LOOKED_AT ||
           std::ranges::any_of(batch.members, [&](const Member& member) {
               const Rect& drawn = member.graphic->m_Placement.bounds;
               return (batch.key.clip ? drawn.Intersection(*batch.key.clip) : drawn).Overlaps(bounds);
           });
}

void CanvasBatcher::AssignMeshes() {
    const auto batches = std::span(m_Batches).first(m_BatchCount);
    for (Store& store : m_Stores) {
        const auto user = std::ranges::find_if(batches, [&](const Batch& batch) {
            return !batch.mesh && batch.members == store.members && batch.IsBlank() == store.isBlank;
        });
        store.isInUse = user != batches.end();
        if (store.isInUse) {
            user->mesh = store.mesh.Get();
        }
    }
    for (Batch& batch : batches) {
        if (batch.mesh) {
            continue;
        }
        const auto spare = std::ranges::find(m_Stores, false, &Store::isInUse);
        Store& store = spare != m_Stores.end() ? *spare : m_Stores.emplace_back(Store{.mesh = MakeRef<Mesh>()});
        Write(batch, store);
        batch.mesh = store.mesh.Get();
    }
}

void CanvasBatcher::Write(const Batch& batch, Store& store) {
    store.members = batch.members;
    store.isBlank = batch.IsBlank();
    store.isInUse = true;
    m_WrittenVertexCount += static_cast<int64_t>(batch.vertexCount);
    DrawTally::AddCanvasVertices(static_cast<int64_t>(batch.vertexCount));

    store.mesh->Clear();
    auto& positions = store.mesh->EditPositions();
    auto& colors = store.mesh->EditColors();
    auto& uvs = store.mesh->EditUVs();
    auto& shares = store.mesh->EditSecondUVs();
    auto& indices = store.mesh->EditIndices();
    for (const auto& [graphic, stamp, alpha, part] : batch.members) {
        const int first = Count(positions);
        const std::vector<int>& corners = graphic->m_Mesh.indices;
        const std::vector<bool>& covers = graphic->m_Placement.covers;
        for (size_t i = 0; i < corners.size(); ++i) {
            if (part == Part::All || covers[i / 3] == (part == Part::Covering)) {
                indices.push_back(first + corners[i]);
            }
        }
        const Rect rect = graphic->GetNode()->LocalRect();
        for (const UIVertex& vertex : graphic->m_Mesh.vertices) {
            positions.push_back(graphic->m_Placement.toCanvas.TransformPoint(Vector3(vertex.position)));
            colors.push_back(store.isBlank ? Color::White() : vertex.color.WithAlpha(vertex.color.a * alpha));
            uvs.push_back(vertex.uv);
            if (batch.key.material) {
                shares.emplace_back((vertex.position.x - rect.x) / rect.width,
                                    (vertex.position.y - rect.y) / rect.height);
            }
        }
    }
}

void CanvasBatcher::Submit(DrawList& list, const Batch& batch) const {
    const Key& key = batch.key;
    DrawCall call;
    call.mesh = batch.mesh;
    call.material = key.material ? key.material : Material::Default().Get();
    call.mainTexture = key.texture;
    call.transform = m_Root.GetNode()->LocalToWorld();
    call.sortingOrder = key.order;
    // A mask and what it clips must keep the order of the tree, whatever their materials' queues.
    if (key.role != Role::Draw || key.stencilDepth > 0)
        call.queue = RenderQueue::TRANSPARENT;
    call.sortPoint = call.transform.Translation();
    call.clip = key.clip;
    call.colorWrite = key.role == Role::Draw || key.role == Role::BeginShownMask;
    call.alphaClip = key.role != Role::Draw;
    call.opaque = key.covers;

    const auto depth = static_cast<uint8_t>(key.stencilDepth);
    const auto inside = static_cast<uint8_t>(depth + 1);
    if (key.role == Role::EndMask) {
        call.stencil = {.compare = CompareFunc::Equal, .reference = inside, .onPass = StencilOp::DecrementSaturate};
    } else if (key.role != Role::Draw && depth == 0) {
        call.stencil = {.compare = CompareFunc::Always, .reference = inside, .onPass = StencilOp::Replace};
    } else if (depth > 0) {
        call.stencil = {.compare = CompareFunc::Equal,
                        .reference = depth,
                        .onPass = key.role == Role::Draw ? StencilOp::Keep : StencilOp::IncrementSaturate};
    }
    list.Add(call);
}
