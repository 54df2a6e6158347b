#pragma once

#include "platform/core/Event.h"
#include "shop/scene/ShopMenuScreen.h"

class CustomButton;
class Text;

/// The weapon workshop's menu: making, upgrading, selling, evolving and skill-levelling weapons, and a larger weapon
/// storage. Evolving and skill-levelling stay masked until the player owns a character weapon.
class ShopWeaponTopUI : public ShopMenuScreen {
    COMPONENT(ShopWeaponTopUI, ShopMenuScreen);

public:
    enum class eMainButton { None = -1, Create, Upgrade, Sale, LimitExtend, Evolution, SKillLvUp };

    void Setup();

    eMainButton SelectButton() const { return m_SelectButton; }
    /// The class the workshop was opened for; nothing chooses one yet, so it stays -1.
    int SelectClassType() const { return m_SelectClassType; }
    /// The target of the buttons, each with its eMainButton value.
    void OnClickMainButtonCallBack(int btn);
    Event<>& OnClickMainButton() { return m_OnClickMainButton; }

private:
    UIBackGroundManager::eBackGroundID Background() const override {
        return UIBackGroundManager::eBackGroundID::Weapon;
    }

    Handle<CustomButton> m_WeaponEvolutionButton;
    Handle<Node> m_WeaponEvolutionMask;
    /// The text on the evolution mask, which says what opens it.
    Handle<Text> m_WeaponEvolutionMaskText;
    Handle<CustomButton> m_WeaponSkillLvUpButton;
    Handle<Node> m_WeaponSkillLvUpMask;
    /// The button pressed last.
    eMainButton m_SelectButton = eMainButton::None;
    int m_SelectClassType = -1;
    Event<> m_OnClickMainButton;
};
