/*
 * Takes one child scene from loading to unloading, one step per update, with subclasses supplying
 * the play-in and main steps.
 */
#include "shop/scene/ShopScreenState.h"

int ShopScreenState::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
    case eStep::LoadStart:
        BeginLoadScreen(m_ChildSceneID);
        ChangeStep(eStep::LoadWait);
        break;
    case eStep::LoadWait:
        if (EndLoadScreen(m_ChildSceneID)) {
            ChangeStep(eStep::PlayIn);
        }
        break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildSceneWait:
        // m_NextState must be set before LeaveScreen, because it is returned here.
        if (IsUnloadedScreen(m_ChildSceneID)) {
            ChangeStep(eStep::None);
            return m_NextState;
        }
        break;
    }
    return STAY;
}
