/*
 * Gives a canvas its sorting order, camera and scale from a layer, looking up through the parents
 * while the layer is Inherited. SetSortOrder applies the order at once; Update applies it again
 * when the canvas's camera has changed or the dirty flag is still up. Only ApplyCamera assigns a
 * camera, and since the scale depends on that camera's viewport, both apply methods finish with
 * FixSafeArea.
 */
#include "ui/framework/layout/FixSortOrder.h"

#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "system/GameSystem.h"

FIELDS(FixSortOrder, m_SortOrder, m_isUseSaveAreaCamera, m_Offset);

namespace {

using Layer = UIDefine::eSortOrderTypeID;

constexpr Vector2 REFERENCE_SIZE{UIDefine::SCREEN_SIZE_X, UIDefine::SCREEN_SIZE_Y};
constexpr float MATCH_WIDTH = 0;
constexpr float MATCH_HEIGHT = 1;

} // namespace

void FixSortOrder::SetSortOrder(Layer sortOrderType, int offset) {
    m_SortOrder = sortOrderType;
    m_Offset = offset;
    m_IsDirty = true;
    Apply();
}

// Offsets add up along the chain: an order of 100 with offset 2 above an Inherited one with offset
// 3 gives 105. With nothing above, the plain UI order is used.
int FixSortOrder::GetSortOrder() const {
    if (m_SortOrder != Layer::Inherited) {
        return UIDefine::SORT_ORDER.at(ToInt(m_SortOrder)) + m_Offset;
    }
    const auto above = Above();
    return above ? above->GetSortOrder() + m_Offset : UIDefine::SORT_ORDER[ToInt(Layer::UI)];
}

Layer FixSortOrder::GetSortOrderID() const {
    if (m_SortOrder != Layer::Inherited) {
        return m_SortOrder;
    }
    const auto above = Above();
    return above ? above->GetSortOrderID() : Layer::UI;
}

// The search starts at the parent so that this component does not find itself, which would make
// the Inherited lookups recurse without end.
Handle<FixSortOrder> FixSortOrder::Above() const {
    const Node* parent = GetNode()->ParentOrNull();
    return parent ? parent->GetComponentInParent<FixSortOrder>(Inactive::Include) : nullptr;
}

void FixSortOrder::Apply() {
    m_Canvas = GetComponent<Canvas>();
    if (!m_Canvas) {
        return;
    }
    m_Canvas->SetOverrideSorting(true);
    m_Canvas->SetSortingOrder(GetSortOrder());
    // Reached only with a canvas, so without one the flag stays up and Update tries again in the
    // next frame.
    m_IsDirty = false;
    FixSafeArea();
}

void FixSortOrder::ApplyCamera() {
    m_Canvas = GetComponent<Canvas>();
    if (!m_Canvas) {
        return;
    }
    m_Canvas->SetCamera(GetNowCamera());
    m_Canvas->SetMode(CanvasMode::Camera);
    FixSafeArea();
}

void FixSortOrder::FixSafeArea() {
    const auto scaler = GetComponent<CanvasScaler>();
    if (!scaler || !m_Canvas || !m_Canvas->GetCamera()) {
        return;
    }
    const Rect viewport = m_Canvas->GetCamera()->Viewport();
    m_ScaledScreen = Screen::Size();
    m_ScaledViewport = viewport;
    // The smaller share decides: full width and 0.8 of the height divide the reference by 0.8,
    // making it 1.25 times as large.
    scaler->SetReferenceResolution(REFERENCE_SIZE / std::min(viewport.width, viewport.height));

    const bool isFullWidth = viewport.width >= 1;
    const bool isFullHeight = viewport.height >= 1;
    // When just one side is cut, that side is matched. When both are cut, or a full screen has y /
    // x below the ideal ratio, the match stays as it was, which is why FollowWindow clears it
    // first.
    if (isFullWidth != isFullHeight) {
        scaler->SetMatch(isFullWidth ? MATCH_HEIGHT : MATCH_WIDTH);
    } else if (isFullWidth && m_ScaledScreen.y / m_ScaledScreen.x >= UIDefine::IDEAL_ASPECT_RATIO) {
        scaler->SetMatch(MATCH_WIDTH);
    }
}

Handle<Camera> FixSortOrder::GetNowCamera() const {
    const auto system = GameSystem::Inst();
    if (!system) {
        return {};
    }
    if (m_isUseSaveAreaCamera) {
        return system->GetSaveAreaCamera();
    }
    switch (UIDefine::CAMERA_TYPE.at(ToInt(GetSortOrderID()))) {
    case UIDefine::eCameraType::UI: return system->UICamera();
    case UIDefine::eCameraType::FullUI: return system->FullUICamera();
    case UIDefine::eCameraType::System: return system->SystemUICamera();
    default: return {};
    }
}

void FixSortOrder::Update() {
    // Also catches a camera that ApplyCamera set in the frame before, so order and scale are
    // redone for it.
    if (m_Canvas && m_Canvas->GetCamera() != m_BackupCamera) {
        m_BackupCamera = m_Canvas->GetCamera();
        Apply();
    } else if (m_IsDirty) {
        Apply();
    }
    const bool lacksCamera =
        m_Canvas && !m_Canvas->GetCamera() && GameSystem::Inst() && GameSystem::Inst()->IsAvailable();
    // TitleUI gets its camera anew in every update; other layers only while they have none and the
    // game system is available.
    if (m_SortOrder == Layer::TitleUI || lacksCamera) {
        ApplyCamera();
    }
    FollowWindow();
}

void FixSortOrder::FollowWindow() {
    // Goes on only when the screen or viewport differs from what FixSafeArea last recorded.
    if (!m_BackupCamera || (m_ScaledScreen == Screen::Size() && m_ScaledViewport == m_BackupCamera->Viewport())) {
        return;
    }
    // A window can change its shape, and the match that suited the old one would cut the layout off.
    if (const auto scaler = GetComponent<CanvasScaler>()) {
        scaler->SetMatch(std::nullopt);
        FixSafeArea();
    }
}
