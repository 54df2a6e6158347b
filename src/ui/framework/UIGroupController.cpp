/*
 * Stores an input switch set on this controller or by its parent, then passes it on to the nested
 * controllers and panels, which are gathered once, on first use.
 */
#include "ui/framework/UIGroupController.h"

#include "ui/framework/UIGroup.h"

FIELDS(UIGroupController);

void UIGroupController::Prepare() {
    if (std::exchange(m_IsDonePrepare, true)) {
        return;
    }
    m_UIGroups = GetComponentsInChildren<UIGroup>();
    m_UIGroupControllers = GetComponentsInChildren<UIGroupController>();
}

void UIGroupController::SetEnableInput(bool flg) {
    m_IsEnableInputSelf = flg;
    HandDown(flg);
}

void UIGroupController::SetEnableInputParent(bool flg) {
    m_IsEnableInputParent = flg;
    HandDown(flg);
}

void UIGroupController::HandDown(bool flg) {
    Prepare();
    for (const auto& nested : m_UIGroupControllers) {
        // The gathered list can hold this controller itself; without the check the call would
        // recurse without end.
        if (nested && nested != this) {
            nested->SetEnableInputParent(IsEnableInput());
        }
    }
    for (const auto& group : m_UIGroups) {
        if (group) {
            group->SetEnableInputParent(flg);
        }
    }
}
