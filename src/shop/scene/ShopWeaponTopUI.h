#pragma once

#include "platform/core/Event.h"
#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class CustomButton;
class Text;
class UIGroup;

/// The weapon workshop's menu: making, upgrading, selling, evolving and skill-levelling weapons, and a larger weapon
/// storage. Evolving and skill-levelling stay masked until the player owns a character weapon.
class ShopWeaponTopUI : public MenuUIBase {
    COMPONENT(ShopWeaponTopUI, MenuUIBase);

public:
    enum class eStep { Hide, BGLoad, In, Idle, Out, End };
    enum class eMainButton { None = -1, Create, Upgrade, Sale, LimitExtend, Evolution, SKillLvUp };

    void Setup();
    void PlayIn() override { ChangeStep(eStep::BGLoad); }
    void PlayOut() override { ChangeStep(eStep::Out); }
    bool IsMenuEnd() override { return m_Step == eStep::End; }

    eMainButton SelectButton() const { return m_SelectButton; }
    /// The class the workshop was opened for; nothing chooses one yet, so it stays -1.
    int SelectClassType() const { return m_SelectClassType; }
    /// The target of the buttons, each with its eMainButton value.
    void OnClickMainButtonCallBack(int btn);
    Event<>& OnClickMainButton() { return m_OnClickMainButton; }

private:
    void Update() override;
    void ChangeStep(eStep step);

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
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
