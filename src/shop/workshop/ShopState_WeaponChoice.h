#pragma once

// The ShopState_WeaponChoice family: ShopState_WeaponChoice, ShopState_WeaponUpgradeList,
// ShopState_WeaponEvolutionList and ShopState_WeaponSkillLvUPList.

#include "data/master/SceneInfo.h"
#include "data/master/TutorialIds.h"
#include "shop/scene/ShopScreenState.h"

class WeaponListUI;

/// The choice of one weapon for a workshop operation, in the weapon list's mode for it. A tapped weapon becomes the
/// shop's target and leads to the operation's screen; the back button leads to the workshop's menu.
class ShopState_WeaponChoice : public ShopScreenState {
public:
    struct Choice {
        int stateID;
        /// The operation's screen.
        int nextStateID;
        eSceneInfo title;
        /// Empty for none.
        const char* voice;
        std::optional<eTutorialTipsListDB> tips;
        void (WeaponListUI::*setup)();
    };

    ShopState_WeaponChoice(ShopMain& owner, const Choice& choice)
        : ShopScreenState(owner, eChildSceneID::WeaponListUI), m_Choice(choice) {}

    int GetStateID() const override { return m_Choice.stateID; }
    void OnDispose() override { m_UI = nullptr; }
    void OnClickBackButton(bool isCallFromShortCut) override;

private:
    void UpdatePlayIn() override;
    void UpdateMain() override;
    void OnClickListButton();

    const Choice m_Choice;
    Handle<WeaponListUI> m_UI;
};

class ShopState_WeaponUpgradeList : public ShopState_WeaponChoice {
public:
    explicit ShopState_WeaponUpgradeList(ShopMain& owner);
};

class ShopState_WeaponEvolutionList : public ShopState_WeaponChoice {
public:
    explicit ShopState_WeaponEvolutionList(ShopMain& owner);
};

class ShopState_WeaponSkillLvUPList : public ShopState_WeaponChoice {
public:
    explicit ShopState_WeaponSkillLvUPList(ShopMain& owner);
};
