/*
 * Shows a looping model behind the interface until Stop is called; it has no end of its own. The
 * first Play clones the template and adds the clip, and later ones reuse that body. Play and Stop
 * belong together, because Play saves the camera's depth and Stop puts it back.
 */
#include "battle/cutin/BattleUniqueSkillCutIn.h"

#include "character/CharacterUtility.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbHndlWrapper.h"
#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"
#include "system/AspectScopeFilter.h"
#include "system/GameSystem.h"

FIELDS(BattleUniqueSkillCutIn, m_Camera, m_CorvelAnimCtrl, m_ModelTemplate, m_CorvelAnimClipHolder, m_BaseWidth,
       m_BaseHeight);
REQUIRED(BattleUniqueSkillCutIn, m_Camera, m_CorvelAnimCtrl, m_ModelTemplate, m_CorvelAnimClipHolder);

void BattleUniqueSkillCutIn::Play() {
    if (!m_BodyObj) {
        m_BodyObj = m_ModelTemplate->Clone(GetNode(), Keep::Local);
        m_BodyObj->SetLocalPosition({});
        m_BodyObj->SetLocalEulerAngles({0, 180, 0});
        m_BaseTransform =
            m_BodyObj->Find(CharacterUtility::ConvertCorvelFbx2TemplateObjPath(m_ModelTemplate->Name(), false));
        m_CsbHndl = m_BaseTransform ? m_BaseTransform->GetComponent<CsbHandler>() : nullptr;
        m_CorvelAnimCtrl->Open();
        m_CorvelAnimCtrl->AddClip(m_CsbHndl, m_CorvelAnimClipHolder);
        m_CorvelAnimCtrl->Close();
        CsbHndlWrapper::SetLayer(m_BodyObj, m_CsbHndl, LAYER_MASK);
    }
    m_SaveCameraDepth = m_Camera->Depth();
    if (const auto system = GameSystem::Inst(); system && system->UICamera()) {
        // One below the interface's camera: with that at 10, this one gets 9.
        m_Camera->SetDepth(system->UICamera()->Depth() - 1);
    }
    m_Camera->SetEnabled(true);
    // Done at each Play, so a changed screen size takes effect at the next one.
    AdjustScale();
    m_BodyObj->SetActive(true);
    if (m_CsbHndl) {
        m_CsbHndl->SetDefaultVisibility();
    }
    m_CorvelAnimCtrl->Play(ANIM_KEY, 0, WrapMode::Loop);
}

// Scales x and y by the usable screen's height-to-width ratio over that of the base size, so equal
// ratios give 1. For a base of 1600 by 900, a 1600 by 1200 screen without side bars gives 0.75 /
// 0.5625, about 1.33. Neither base value may be 0.
void BattleUniqueSkillCutIn::AdjustScale() {
    if (!m_BaseTransform) {
        return;
    }
    // The bar's width is taken off twice, once for each side.
    const float width = static_cast<float>(Screen::Width()) - 2 * AspectScopeFilter::SideBarWidth();
    const float s = static_cast<float>(Screen::Height()) / width /
                    (static_cast<float>(m_BaseHeight) / static_cast<float>(m_BaseWidth));
    m_BaseTransform->SetLocalScale({s, s, 1});
}

void BattleUniqueSkillCutIn::Stop() {
    m_Camera->SetDepth(m_SaveCameraDepth);
    m_Camera->SetEnabled(false);
    if (m_BodyObj) {
        m_BodyObj->SetActive(false);
    }
    m_CorvelAnimCtrl->Pause();
}

void BattleUniqueSkillCutIn::OnDestroy() {
    m_ModelTemplate = nullptr;
    m_CorvelAnimClipHolder = nullptr;
    m_CorvelAnimCtrl = nullptr;
}
