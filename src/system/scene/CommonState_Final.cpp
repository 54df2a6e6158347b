/*
 * Leaves a scene in steps, at most one per tick: open the loading screen, destroy the scene behind
 * it, unload unused assets, then start the next scene. Each step waits until the one before
 * reports that it is complete, so assets are unloaded only after the scene has let go of them.
 */
#include "system/scene/CommonState_Final.h"

#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

using eShortCutButton = GlobalUI::eShortCutButton;

// The shortcut takes precedence over the next scene: Home gives the Town tips even when the next
// scene is Battle. Only None goes on to the second switch; the remaining shortcuts show no
// category.
eTipsCategory TipsFor(eShortCutButton shortCut, eSceneID nextScene) {
    switch (shortCut) {
    case eShortCutButton::Home: return eTipsCategory::Town;
    case eShortCutButton::Room: return eTipsCategory::Room;
    case eShortCutButton::None: break;
    default: return eTipsCategory::None;
    }
    switch (nextScene) {
    case eSceneID::Battle: return eTipsCategory::Battle;
    case eSceneID::Town: return eTipsCategory::Town;
    case eSceneID::Room: return eTipsCategory::Room;
    default: return eTipsCategory::None;
    }
}

} // namespace

int CommonState_Final::OnStateUpdate() {
    GameSystem& game = *GameSystem::Inst();
    // There is none before the first download.
    const Handle<GlobalUI>& header = game.GetGlobalUI();
    if (m_Step == eStep::First) {
        const eShortCutButton shortCut = header ? header->SelectedShortCutButton() : eShortCutButton::None;
        game.GetLoadingUI()->Open(LoadingUI::eDisplayMode::Default, TipsFor(shortCut, m_Owner->NextTransitSceneID()));
        m_Step = eStep::Step_0;
    } else if (m_Step == eStep::Step_0 && game.GetLoadingUI()->IsComplete()) {
        if (header) {
            header->Close();
            header->HideSceneInfo();
        }
        m_Owner->Destroy();
        m_Step = eStep::Step_1;
    } else if (m_Step == eStep::Step_1 && m_Owner->IsCompleteDestroy()) {
        game.RequesetUnloadUnusedAssets();
        m_Step = eStep::Step_2;
    } else if (m_Step == eStep::Step_2 && game.IsCompleteUnloadUnusedAssets()) {
        // A selected shortcut gets the first chance to change the scene. The stored next scene is
        // used when there is no header or ExecShortCut returns false.
        if (!header || !header->ExecShortCut()) {
            game.GetSceneLoader()->TransitSceneAsync(m_Owner->NextTransitSceneID());
        }
        // No branch matches None, so the change is requested only once, however long this state
        // goes on being updated.
        m_Step = eStep::None;
    }
    return STAY;
}
