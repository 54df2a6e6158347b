#pragma once

#include "platform/scene/Component.h"
#include "ui/framework/UIDefine.h"

class Camera;
class Canvas;

/// Gives the canvas on its node the order and the camera of one of the interface's layers, and scales it to that
/// camera's share of the screen.
class FixSortOrder : public Component {
    COMPONENT(FixSortOrder, Component);

public:
    void SetSortOrder(UIDefine::eSortOrderTypeID sortOrderType, int offset = 0);
    /// The layer's order plus the offset; when Inherited, the order of the nearest one above plus the offset.
    int GetSortOrder() const;
    /// The layer, looked for upwards when Inherited.
    UIDefine::eSortOrderTypeID GetSortOrderID() const;
    UIDefine::eSortOrderTypeID GetRawSortOrder() const { return m_SortOrder; }
    int GetOffset() const { return m_Offset; }

    void Apply();
    void ApplyCamera();
    void FixSafeArea();
    Handle<Camera> GetNowCamera() const;

private:
    void OnStart() override { Apply(); }
    void Update() override;
    Handle<FixSortOrder> Above() const;
    void FollowWindow();

    UIDefine::eSortOrderTypeID m_SortOrder = UIDefine::eSortOrderTypeID::Inherited;
    bool m_isUseSaveAreaCamera = false;
    int m_Offset = 0;
    bool m_IsDirty = true;
    Handle<Canvas> m_Canvas;
    Handle<Camera> m_BackupCamera;
    /// The screen and viewport that the scale was last made for.
    Vector2 m_ScaledScreen;
    Rect m_ScaledViewport;
};
