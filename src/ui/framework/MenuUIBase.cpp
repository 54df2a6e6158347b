/*
 * Gives screen roots one way to switch visibility and touch together, and converts positions to
 * canvas units. ApplyShowing goes through the virtual SetEnableInput, so a screen's override takes
 * part in each change.
 */
#include "ui/framework/MenuUIBase.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "ui/framework/UIGroupController.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"

FIELDS(MenuUIBase);
FIELDS(MenuUI);

void MenuUIBase::ApplyShowing(eShowing showing) {
    switch (showing) {
    case eShowing::Hidden:
        SetEnableInput(false);
        GetNode()->SetActive(false);
        break;
    case eShowing::Moving:
    case eShowing::Idle:
        GetNode()->SetActive(true);
        SetEnableInput(showing == eShowing::Idle);
        break;
    case eShowing::Ended: SetEnableInput(false); break;
    }
}

void MenuUIBase::SetEnableInput(bool flag) {
    if (const auto raycaster = GetComponent<GraphicRaycaster>()) {
        raycaster->SetEnabled(flag);
    }
    if (const auto controller = GetComponent<UIGroupController>()) {
        controller->SetEnableInput(flag);
    }
}

Vector2 MenuUIBase::WorldToUIPosition(Vector3 worldPoint) const {
    return RawScreenPositionToUICameraPosition(Camera::Main()->WorldToScreenPoint(worldPoint).XY());
}

Vector2 MenuUIBase::RawScreenPositionToUICameraPosition(Vector2 rawPos) const {
    // Moves the origin to the centre: with a scaled size of 1334 by 750, the point (667, 375)
    // becomes (0, 0).
    const auto scaler = GetComponent<CanvasScaler>();
    return UIUtility::RawScreenPositionToScaledScreenPosition(scaler, rawPos) -
           UIUtility::GetScaledScreenSize(scaler) / 2;
}

void MenuUIBase::OnDisable() {
    // Withdraws this node's entry, so that a screen switched off midway does not leave the input
    // blocked.
    if (const auto block = UIInputBlock::Global()) {
        block->SetBlockObj(GetNode(), false);
    }
}
