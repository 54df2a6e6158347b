#include "ui/framework/overlays/OverlayInfoPlayer.h"

void OverlayInfoPlayer::Setup(const Ref<OverlayUIArgBase>& /*arg*/) {
    Unbuilt("information screen");
}
