#pragma once

#include "ui/framework/overlays/OverlayUIPlayerBase.h"

class FilterUI;
class SortUI;

/// Shows the filter window. It is opened with a FilterUIArg.
class OverlayFilterPlayer : public OverlayUIPlayerBase {
public:
    eChildSceneID GetUISceneID() const override { return m_SceneID; }
    void Open(Ref<OverlayUIArgBase> arg, Callback<> onClose, Callback<> onEnd) override;

private:
    void Setup(const Ref<OverlayUIArgBase>& arg) override;

    eChildSceneID m_SceneID = eChildSceneID::FilterUI;
    Handle<FilterUI> m_FilterUI;
};

/// Shows the sort window. It is opened with a SortUIArg.
class OverlaySortPlayer : public OverlayUIPlayerBase {
public:
    eChildSceneID GetUISceneID() const override { return m_SceneID; }

private:
    void Setup(const Ref<OverlayUIArgBase>& arg) override;

    eChildSceneID m_SceneID = eChildSceneID::SortUI;
    Handle<SortUI> m_SortUI;
};
