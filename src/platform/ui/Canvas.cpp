#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/scene/FrameAccount.h"
#include "platform/scene/SceneTree.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasBatcher.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ShortFields.h"

ENUM(CanvasMode, Overlay, Camera, World);
SHORT_FIELDS(Canvas, m_Mode, m_Camera, m_PlaneDistance, m_Order, m_OverrideOrder);
SHORT_FIELDS(CanvasScaler, m_Reference, m_Match);

namespace {

constexpr float SMALLEST_SCALE = 1.0f / 16;
constexpr float LARGEST_WORLD_SCALE = 8;

PerRun<std::vector<Handle<Canvas>>> s_Enabled;
/// Counts the canvases enabled and disabled.
PerRun<uint64_t> s_EnabledRevision;

/// The enabled roots in the order of `s_Enabled`, as of the tree's structure and the enabled canvases' revision:
/// most canvases are nested, and the fit need not reach each of them twice a frame.
struct Roots {
    std::vector<Handle<Canvas>> canvases;
    uint64_t structure = UINT64_MAX;
    uint64_t enabled = UINT64_MAX;
};
PerRun<Roots> s_Roots;
PerRun<uint64_t> s_FitPass;

ON_RUN_RESET {
    Canvas::searches = 0;
    Canvas::placements = 0;
    Canvas::fits = 0;
}

const std::vector<Handle<Canvas>>& EnabledRoots() {
    Roots& roots = *s_Roots;
    if (roots.structure != SceneTree::structureVersion || roots.enabled != *s_EnabledRevision) {
        roots.structure = SceneTree::structureVersion;
        roots.enabled = *s_EnabledRevision;
        roots.canvases.clear();
        for (const Handle<Canvas>& handle : *s_Enabled) {
            if (const Canvas* canvas = handle.Get(); canvas && canvas->IsRoot()) {
                roots.canvases.push_back(handle);
            }
        }
    }
    return roots.canvases;
}

float ViewHeightAt(const Camera& camera, float distance) {
    return 2 * (camera.IsOrthographic() ? camera.OrthographicSize()
                                        : distance * std::tan(camera.FieldOfView() * DEG_TO_RAD / 2));
}

/// Where a root's rectangle is anchored and pivoted.
constexpr Vector2 CENTRE{0.5f, 0.5f};

void Place(Node& node, Vector2 size, Vector3 position, Quaternion rotation, float scale) {
    node.SetAnchors(CENTRE, CENTRE);
    node.SetPivot(CENTRE);
    node.SetSizeDelta(size);
    if (const Node* parent = node.ParentOrNull()) {
        position = parent->InverseTransformPoint(position);
        rotation = parent->Rotation().Inverse() * rotation;
        const float above = parent->WorldScale().y;
        scale = above == 0 ? 0 : scale / above;
    }
    node.SetLocalPosition(position);
    node.SetLocalRotation(rotation);
    node.SetLocalScale(Vector3::One() * scale);
}

} // namespace

EVERY_FRAME_AS(Input, "canvases") {
    Canvas::FitAll();
}

EVERY_FRAME_AS(Layout, "layout") {
    Canvas::FitAll();
    Layout::Flush();
}

void Canvas::FitAll() {
    // Fitting reaches components, and they may enable or disable canvases, or (against the rules of the hooks) change
    // the tree: the roots are then listed again, and those that this pass has not reached yet are fitted in their
    // turn, those enabled meanwhile last, as when the list of the enabled was walked by index.
    const uint64_t pass = ++*s_FitPass;
    for (bool isListedAgain = true; isListedAgain;) {
        isListedAgain = false;
        const uint64_t enabled = *s_EnabledRevision;
        const uint64_t structure = SceneTree::structureVersion;
        const std::vector<Handle<Canvas>>& roots = EnabledRoots();
        for (size_t i = 0; i < roots.size(); ++i) {
            if (Canvas* canvas = roots[i].Get(); canvas && canvas->m_FitPass != pass && canvas->IsRoot()) {
                canvas->m_FitPass = pass;
                // A root that finds what it reads as its last fit left it would be left as it is: most are, and
                // looking at each one's node, scaler and camera again was most of the fit.
                if (!canvas->IsStillFitted()) {
                    canvas->FitRoot();
                }
            }
            if (*s_EnabledRevision != enabled || SceneTree::structureVersion != structure) {
                isListedAgain = true;
                break;
            }
        }
    }
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

std::vector<Handle<Canvas>> Canvas::Roots() {
    std::vector<Handle<Canvas>> roots;
    Roots(roots);
    return roots;
}

void Canvas::Roots(std::vector<Handle<Canvas>>& roots) {
    roots.assign(s_Enabled->begin(), s_Enabled->end());
    std::erase_if(roots, [](const Handle<Canvas>& canvas) { return !canvas || !canvas->IsRoot(); });
}

const Canvas::Surroundings& Canvas::Surrounding() const {
    if (m_Surroundings.structure != SceneTree::structureVersion) {
        ++searches;
        const Node* parent = GetNode()->ParentOrNull();
        m_Surroundings = {.structure = SceneTree::structureVersion,
                          .parent = parent ? parent->GetComponentInParent<Canvas>(Inactive::Include) : nullptr,
                          .scaler = GetComponent<CanvasScaler>()};
    }
    return m_Surroundings;
}

Canvas* Canvas::ParentCanvas() const {
    return Surrounding().parent.Get();
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* parent = ParentCanvas();
    return parent ? parent->RootCanvas() : const_cast<Canvas*>(this);
}

CanvasMode Canvas::Mode() const {
    return RootCanvas()->RootMode();
}

CanvasMode Canvas::RootMode() const {
    return m_Mode == CanvasMode::Camera && !m_Camera ? CanvasMode::Overlay : m_Mode;
}

void Canvas::SetMode(CanvasMode mode) {
    m_Mode = mode;
    FitToScreen();
}

void Canvas::SetCamera(const Handle<Camera>& camera) {
    m_Camera = camera;
    FitToScreen();
}

Handle<Camera> Canvas::EventCamera() const {
    if (Mode() == CanvasMode::Overlay) {
        return {};
    }
    return GetCamera() ? GetCamera() : Camera::Main();
}

void Canvas::SetPlaneDistance(float distance) {
    m_PlaneDistance = distance;
    FitToScreen();
}

int Canvas::SortingOrder() const {
    const Canvas* parent = m_OverrideOrder ? nullptr : ParentCanvas();
    return parent ? parent->SortingOrder() : m_Order;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = *RootCanvas();
    return root.RootScaleFactor(root.RootMode());
}

float Canvas::RootScaleFactor(CanvasMode mode) const {
    const Handle<CanvasScaler>& scaler = Surrounding().scaler;
    if (!scaler || !scaler->IsEnabled() || mode == CanvasMode::World) {
        return 1;
    }
    // The whole target counts, not the camera's viewport.
    if (mode == CanvasMode::Camera && m_Camera->TargetTexture()) {
        const auto& target = *m_Camera->TargetTexture();
        return scaler->ScaleFor(Vector2(target.Width(), target.Height()));
    }
    return scaler->ScaleFor(Screen::Size());
}

Rect Canvas::PixelRect() const {
    return Mode() == CanvasMode::Camera ? GetCamera()->PixelRect() : Rect::FromCorners({}, Screen::Size());
}

void Canvas::FitToScreen() {
    // Also for a nested canvas, whose fields are read once it is a root.
    Unfit();
    RootCanvas()->FitRoot();
}

Canvas::Fitted Canvas::Seen(CanvasMode mode) const {
    Fitted seen{.mode = mode, .screen = Screen::Size()};
    if (mode == CanvasMode::Camera) {
        const Camera& camera = *m_Camera;
        seen.camera = &camera;
        seen.isCameraLive = camera.IsActiveAndEnabled();
        seen.cameraRevision = camera.ViewRevision();
        seen.target = camera.TargetTexture() ? camera.TargetTexture()->Size() : Vector2();
    }
    return seen;
}

bool Canvas::IsStillFitted() const {
    // The rest of what the fit reads tells the canvas of each change: its node's place, size and pivot and the
    // places of the nodes above (OnMoved, OnRectChanged; a new parent moves it), its own fields, its scaler's fields
    // and enabling. A change of the node's anchors alone, which moves and resizes nothing, tells nothing: they are
    // read, and every placement leaves them at the centre.
    if (!m_Fitted || m_IsMoved || !(*m_Fitted == Seen(RootMode()))) {
        return false;
    }
    const Node& node = *GetNode();
    return node.AnchorMin() == CENTRE && node.AnchorMax() == CENTRE;
}

void Canvas::Unfit() {
    m_Fitted.reset();
    ++m_Unfits;
}

void Canvas::FitRoot() {
    ++fits;
    m_Fitted.reset();
    const uint64_t unfits = m_Unfits;
    const CanvasMode mode = RootMode();
    if (mode == CanvasMode::World) {
        return;
    }
    // Read before the placement, whose hooks run, so that a change that they make is found at the next fit.
    const Fitted seen = Seen(mode);
    const Rect pixels = mode == CanvasMode::Camera ? m_Camera->PixelRect() : Rect::FromCorners({}, Screen::Size());
    if (pixels.width <= 0 || pixels.height <= 0) {
        return;
    }
    const float factor = RootScaleFactor(mode);
    const Vector2 size = pixels.Size() / factor;
    if (mode == CanvasMode::Overlay) {
        PlaceOnce({size, Vector3(pixels.Center()), {}, factor});
    } else {
        // The eye's place is read, so that its camera hears of its next move.
        const Node& eye = *m_Camera->GetNode();
        PlaceOnce({size, eye.Position() + eye.Forward() * m_PlaneDistance, eye.Rotation(),
                   ViewHeightAt(*m_Camera, m_PlaneDistance) / size.y});
    }
    // Kept only for a placement kept, which a live canvas has, and a camera that hears of its changes; and not when
    // the placement's hooks changed a field of the canvas or of its scaler (or fitted it again, with what the rest of
    // this fit then overwrote): its own rectangle's changes aside, what it is told of during the fit is fitted next.
    if (m_Placed && m_Unfits == unfits && (mode != CanvasMode::Camera || seen.isCameraLive)) {
        m_Fitted = seen;
    } else {
        m_Fitted.reset();
    }
}

Canvas::Placed Canvas::Placed::Of(const Placement& placement, const Node& node) {
    const Node* parent = node.ParentOrNull();
    return {placement,
            node.IsRect(),
            node.AnchorMin(),
            node.AnchorMax(),
            node.Pivot(),
            node.AnchoredPosition(),
            node.SizeDelta(),
            node.LocalPosition(),
            node.LocalRotation(),
            node.LocalScale(),
            parent ? parent->Size() : Vector2(),
            parent ? parent->Pivot() : Vector2()};
}

void Canvas::PlaceOnce(const Placement& placement) {
    Node& node = *GetNode();
    // A node that holds what the same placement left in it would be left as it is by placing it again, setter by
    // setter; so it is not placed again (the roots are fitted twice a frame, most of them to a screen that has not
    // changed). Under a parent the placement also goes through the parent's place in the world, size and pivot: the
    // size and pivot are kept with the rest, and a move of the parent, or of any node above, is heard (OnMoved).
    if (m_Placed && !m_IsMoved && *m_Placed == Placed::Of(placement, node)) {
        return;
    }
    ++placements;
    Place(node, placement.size, placement.position, placement.rotation, placement.scale);
    // Only a live canvas hears of moves, and only of those after its node's place was last read.
    if (!IsActiveAndEnabled()) {
        m_Placed.reset();
        return;
    }
    node.LocalToWorld();
    node.WorldScale();
    m_IsMoved = false;
    m_Placed = Placed::Of(placement, node);
}

int64_t Canvas::WrittenVertexCount() const {
    return m_Batcher ? m_Batcher->WrittenVertexCount() : 0;
}

void Canvas::OnEnable() {
    s_Enabled->push_back(this);
    ++*s_EnabledRevision;
    SetDrawn(true);
    FitToScreen();
}

void Canvas::OnDisable() {
    // Moves are not heard from now on.
    m_Placed.reset();
    std::erase(*s_Enabled, Handle<Canvas>(this));
    ++*s_EnabledRevision;
    SetDrawn(false);
    m_Batcher.reset();
}

void Canvas::Collect(DrawList& list) {
    if (!IsRoot()) {
        return;
    }
    const CanvasMode mode = Mode();
    const Camera* camera = list.GetCamera();
    const bool inWorld = mode == CanvasMode::World;
    if (inWorld ? !camera || !list.Sees(GetNode()->Layer()) : camera != EventCamera().Get()) {
        return;
    }
    if (!m_Batcher) {
        m_Batcher = std::make_unique<CanvasBatcher>(*this);
    }
    m_Batcher->Draw(list, {.pixelScale = inWorld ? PixelsPerUnitIn(*camera) : ScaleFactor(),
                           .screen = inWorld ? std::nullopt : std::optional(GetNode()->LocalRect())});
}

float Canvas::PixelsPerUnitIn(const Camera& camera) const {
    const Node& eye = *camera.GetNode();
    const float viewHeight = ViewHeightAt(camera, Dot(GetNode()->Position() - eye.Position(), eye.Forward()));
    const float exact = viewHeight > 0 ? std::abs(GetNode()->WorldScale().y) * camera.PixelHeight() / viewHeight : 1;
    // In half octaves, so that a zooming camera does not have every character drawn anew in each frame.
    return std::exp2(std::ceil(2 * std::log2(Clamp(exact, SMALLEST_SCALE, LARGEST_WORLD_SCALE))) / 2);
}

void CanvasScaler::SetReferenceResolution(Vector2 size) {
    m_Reference = size;
    Refit();
}

void CanvasScaler::SetMatch(std::optional<float> match) {
    m_Match = match;
    Refit();
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (m_Reference.x <= 0 || m_Reference.y <= 0) {
        return 1;
    }
    if (m_Worked && m_Worked->screen == screen && m_Worked->reference == m_Reference && m_Worked->match == m_Match) {
        return m_Worked->scale;
    }
    const float byWidth = screen.x / m_Reference.x;
    const float byHeight = screen.y / m_Reference.y;
    const float scale =
        m_Match ? std::pow(byWidth, 1 - *m_Match) * std::pow(byHeight, *m_Match) : std::min(byWidth, byHeight);
    m_Worked = Worked{screen, m_Reference, m_Match, std::max(scale, SMALLEST_SCALE)};
    return m_Worked->scale;
}

void CanvasScaler::OnFieldsSet() {
    Unfit();
}

void CanvasScaler::OnEnable() {
    Unfit();
}

void CanvasScaler::OnDisable() {
    Unfit();
}

void CanvasScaler::Refit() {
    if (const auto canvas = GetComponent<Canvas>()) {
        canvas->FitToScreen();
    }
}

void CanvasScaler::Unfit() {
    if (const auto canvas = GetComponent<Canvas>()) {
        canvas->Unfit();
    }
}
