#include "shop/scene/ShopWeaponTopUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "growth/EditUtility.h"
#include "platform/ui/Text.h"
#include "shop/scene/ShopScreenAnims.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

FIELDS(ShopWeaponTopUI, m_AnimUIPlayerArray, m_MainGroup, m_WeaponEvolutionButton, m_WeaponEvolutionMask,
       m_WeaponEvolutionMaskText, m_WeaponSkillLvUpButton, m_WeaponSkillLvUpMask);
REQUIRED(ShopWeaponTopUI, m_MainGroup, m_WeaponEvolutionButton, m_WeaponEvolutionMask, m_WeaponEvolutionMaskText,
         m_WeaponSkillLvUpButton, m_WeaponSkillLvUpMask);
ENUM(ShopWeaponTopUI::eStep, Hide, BGLoad, In, Idle, Out, End);
ENUM(ShopWeaponTopUI::eMainButton, None, Create, Upgrade, Sale, LimitExtend, Evolution, SKillLvUp);
METHODS(ShopWeaponTopUI, OnClickMainButtonCallBack);

void ShopWeaponTopUI::Setup() {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    const bool open = EditUtility::IsHaveCharacterWeaponAny();
    m_WeaponEvolutionButton->SetInteractable(open);
    m_WeaponSkillLvUpButton->SetInteractable(open);
    m_WeaponEvolutionMask->SetActive(!open);
    m_WeaponSkillLvUpMask->SetActive(!open);
    if (!open) {
        m_WeaponEvolutionMaskText->SetText(
            DatabaseManager::Current().GetTextCommon(eText_CommonDB::ShopWeaponEvolutionMenuDisable));
        Node& rect = *m_WeaponEvolutionMaskText->GetNode();
        rect.SetSize({m_WeaponEvolutionMaskText->PreferredWidth(), rect.Size().y});
    }
}

void ShopWeaponTopUI::OnClickMainButtonCallBack(int btn) {
    m_SelectButton = static_cast<eMainButton>(btn);
    m_OnClickMainButton();
}

void ShopWeaponTopUI::Update() {
    switch (m_Step) {
    case eStep::BGLoad:
        if (!GameSystem::Inst()->BackGroundManager()->IsLoadingAny()) {
            ChangeStep(eStep::In);
        }
        break;
    case eStep::In:
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_IN) && m_MainGroup->IsDonePlayIn()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Out:
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_OUT) && m_MainGroup->IsDonePlayOut()) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
}

void ShopWeaponTopUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::BGLoad:
        ApplyShowing(eShowing::Moving);
        GameSystem::Inst()->BackGroundManager()->Change(UIBackGroundManager::eBackGroundOrderID::Low,
                                                        UIBackGroundManager::eBackGroundID::Weapon, true);
        break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        ShopScreenAnims::PlayIn(m_AnimUIPlayerArray);
        m_MainGroup->Open();
        break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        for (const auto& anim : m_AnimUIPlayerArray) {
            anim->PlayOut();
        }
        m_MainGroup->Close();
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}
