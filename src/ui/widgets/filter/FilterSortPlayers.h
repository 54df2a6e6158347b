#pragma once

#include "ui/framework/overlays/OverlayUIPlayerBase.h"

/// Shows the filter window. It is opened with a FilterUIArg.
class OverlayFilterPlayer : public OverlayUIPlayerBase {
public:
    eChildSceneID GetUISceneID() const override { return m_SceneID; }
    void Open(Ref<OverlayUIArgBase> arg, Callback<> onClose, Callback<> onEnd) override;

private:
    void Setup(const Ref<OverlayUIArgBase>& arg) override;

    eChildSceneID m_SceneID = eChildSceneID::FilterUI;
};

/// Shows the sort window. It is opened with a SortUIArg.
class OverlaySortPlayer : public OverlayUIPlayerBase {
public:
    eChildSceneID GetUISceneID() const override { return eChildSceneID::SortUI; }

private:
    void Setup(const Ref<OverlayUIArgBase>& arg) override;
};
