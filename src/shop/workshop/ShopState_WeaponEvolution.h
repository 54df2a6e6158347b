#pragma once

#include "shop/scene/ShopScreenState.h"

class ShopWeaponEvolutionUI;
namespace ShopDefine {
enum class eWeaponEvolutionResult;
}

/// The evolution of the shop's target weapon, then the notices of what it opened, which may lead straight on to the
/// character quests.
class ShopState_WeaponEvolution : public ShopScreenState {
public:
    explicit ShopState_WeaponEvolution(ShopMain& owner)
        : ShopScreenState(owner, eChildSceneID::ShopWeaponEvolutionUI) {}

    int GetStateID() const override { return ShopMain::STATE_SHOP_WEAPON_EVOLUTION; }
    void OnDispose() override { m_UI = nullptr; }
    void OnClickBackButton(bool isCallFromShortCut) override;

    void OnClickExecuteButton(int64_t weaponMngID, int recipeID);
    void OnResponse_WeaponEvolution(ShopDefine::eWeaponEvolutionResult result, const std::string& message);

private:
    enum class eEvolutionStep {
        None,
        PlayEvolutionEffect,
        WaitEvolutionEffect,
        OpenResultWindow,
        WaitResultWindow,
        CloseResultWindow,
        Unlock,
        Finish
    };

    void UpdatePlayIn() override;
    void UpdateMain() override;
    /// True once the evolution and its notices are over.
    bool ExecEvolutionEffect();
    void OpenResultWindow();
    void WaitUnlock();

    eEvolutionStep m_EvolutionStep = eEvolutionStep::None;
    bool m_PlayingWeaponEvolution = false;
    Handle<ShopWeaponEvolutionUI> m_UI;
};
