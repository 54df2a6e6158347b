#pragma once

#include "ui/framework/overlays/OverlayUIPlayerBase.h"

/// Shows the notices. It is opened with an InfoUIArg.
class OverlayInfoPlayer : public OverlayUIPlayerBase {
public:
    eChildSceneID GetUISceneID() const override { return eChildSceneID::InfoUI; }

private:
    void Setup(const Ref<OverlayUIArgBase>& arg) override;
};
