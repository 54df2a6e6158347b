/*
 * Decides whether the evolution and skill-level buttons can be used, and turns a press of a menu
 * button into a stored choice plus an event. Setup sets the masks once from the weapons owned at
 * that moment, so it has to run again to show a change. A listener of the event reads the choice
 * back through SelectButton.
 */
#include "shop/scene/ShopWeaponTopUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "growth/EditUtility.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"

FIELDS(ShopWeaponTopUI, m_WeaponEvolutionButton, m_WeaponEvolutionMask, m_WeaponEvolutionMaskText,
       m_WeaponSkillLvUpButton, m_WeaponSkillLvUpMask);
REQUIRED(ShopWeaponTopUI, m_WeaponEvolutionButton, m_WeaponEvolutionMask, m_WeaponEvolutionMaskText,
         m_WeaponSkillLvUpButton, m_WeaponSkillLvUpMask);
ENUM(ShopWeaponTopUI::eMainButton, None, Create, Upgrade, Sale, LimitExtend, Evolution, SKillLvUp);
METHODS(ShopWeaponTopUI, OnClickMainButtonCallBack);

void ShopWeaponTopUI::Setup() {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    // One flag drives both buttons and their masks, so a button is never pressable under its mask.
    const bool open = EditUtility::IsHaveCharacterWeaponAny();
    m_WeaponEvolutionButton->SetInteractable(open);
    m_WeaponSkillLvUpButton->SetInteractable(open);
    m_WeaponEvolutionMask->SetActive(!open);
    m_WeaponSkillLvUpMask->SetActive(!open);
    if (!open) {
        m_WeaponEvolutionMaskText->SetText(
            DatabaseManager::Current().GetTextCommon(eText_CommonDB::ShopWeaponEvolutionMenuDisable));
        // The width follows the text just set, so the text has to come first; the height stays.
        Node& rect = *m_WeaponEvolutionMaskText->GetNode();
        rect.SetSize({m_WeaponEvolutionMaskText->PreferredWidth(), rect.Size().y});
    }
}

void ShopWeaponTopUI::OnClickMainButtonCallBack(int btn) {
    // Stored before the event fires, because its listeners ask SelectButton for the choice.
    m_SelectButton = static_cast<eMainButton>(btn);
    m_OnClickMainButton();
}
