/*
 * Draws a skill slot: a cloned SkillIcon with a level, cursor, lock, filter and background around
 * it. Each Apply method first sets the visibility of the surrounding parts through ShowParts, then
 * fills the clone. SetCurrent and UpdateEnable go by m_SkillType instead, which is only read here,
 * so it has to agree with the last Apply call. SetCurrent also overrides the cursor and lock that
 * Apply chose.
 */
#include "character/info/SelectedSkillIcon.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/tint/ColorGroup.h"

FIELDS(SelectedSkillIcon, m_ClonerGroup, m_Cloner, m_LevelGroup, m_LevelText, m_CursorGroup, m_Filter, m_BG, m_LockIcon,
       m_Button, m_ColorGroup);
METHODS(SelectedSkillIcon, OnClickButton);

namespace {

void Show(const Handle<Node>& node, bool flag) {
    if (node) {
        node->SetActive(flag);
    }
}

template <class T>
void Show(const Handle<T>& part, bool flag) {
    if (part) {
        part->GetNode()->SetActive(flag);
    }
}

} // namespace

// Sets the cloner up on each call, so the Apply methods need no separate setup step. Callers test
// for null, which is what a slot without a cloner gives.
Handle<SkillIcon> SelectedSkillIcon::Icon() {
    if (!m_Cloner) {
        return nullptr;
    }
    m_Cloner->Setup();
    return m_Cloner->GetInst<SkillIcon>();
}

// Takes all five flags each time, so nothing shown for the previous skill is left over. The filter
// and the tint are not touched; SetCurrent handles those.
void SelectedSkillIcon::ShowParts(bool cloner, bool level, bool cursor, bool background, bool lock) {
    Show(m_ClonerGroup, cloner);
    Show(m_LevelGroup, level);
    Show(m_CursorGroup, cursor);
    Show(m_BG, background);
    Show(m_LockIcon, lock);
}

void SelectedSkillIcon::Apply(SkillIcon::eSkillDBType skillDBType, int skillID, eElementType ownerElement, int level,
                              bool isCurrent) {
    ShowParts(true, true, isCurrent, false, false);
    if (m_LevelText) {
        m_LevelText->SetText(Format("{0}", level));
    }
    if (const Handle<SkillIcon> icon = Icon()) {
        // ApplyMasterSkillLock may have hidden this clone, so it is switched on again before being
        // filled.
        icon->GetNode()->SetActive(true);
        icon->Apply(skillDBType, skillID, ownerElement);
    }
}

void SelectedSkillIcon::ApplyPassive(int skillID, eElementType ownerElement, bool isCurrent) {
    ShowParts(true, false, isCurrent, false, false);
    if (const Handle<SkillIcon> icon = Icon()) {
        icon->GetNode()->SetActive(true);
        icon->ApplyPassive(skillID, ownerElement);
    }
}

void SelectedSkillIcon::ApplyPassiveLock(int skillID, eElementType ownerElement, bool isCurrent) {
    // The lock disappears while the slot is the current one, the same rule that SetCurrent follows
    // for locked kinds.
    ShowParts(true, false, isCurrent, false, !isCurrent);
    if (const Handle<SkillIcon> icon = Icon()) {
        icon->GetNode()->SetActive(true);
        icon->ApplyPassive(skillID, ownerElement);
    }
}

void SelectedSkillIcon::ApplyAbilitySphere() {
    ShowParts(true, false, false, false, false);
    if (const Handle<SkillIcon> icon = Icon()) {
        icon->GetNode()->SetActive(true);
        icon->ApplyAbilitySphere();
    }
}

void SelectedSkillIcon::ApplyOrbBuff() {
    ShowParts(true, false, false, false, false);
    if (const Handle<SkillIcon> icon = Icon()) {
        icon->GetNode()->SetActive(true);
        icon->ApplyOrbBuff();
    }
}

void SelectedSkillIcon::ApplyMasterSkill(int skillID) {
    Apply(SkillIcon::eSkillDBType::Master, skillID, eElementType::None, 0, false);
    // Has to follow Apply, which switches the level group on and writes the placeholder level 0
    // into it.
    Show(m_LevelGroup, false);
}

void SelectedSkillIcon::ApplyMasterSkillLock() {
    ShowParts(true, false, false, false, true);
    if (const Handle<SkillIcon> icon = Icon()) {
        // Only the clone is hidden, not its group, so the lock is shown without a skill picture.
        icon->GetNode()->SetActive(false);
    }
}

void SelectedSkillIcon::ApplyEmpty() {
    ShowParts(false, false, false, true, false);
}

void SelectedSkillIcon::SetCurrent(bool isCurrent) {
    Show(m_CursorGroup, isCurrent);
    const eSkillType kind = m_SkillType.first;
    const auto grey = [this] {
        if (m_ColorGroup) {
            m_ColorGroup->ChangeColor(Color::Gray(), ColorGroup::eColorBlendMode::Mul, 1);
        }
    };
    // Locked kinds are grey whether current or not; being current only takes away the lock and the
    // filter.
    if (kind == eSkillType::PassiveLock || kind == eSkillType::MasterLock) {
        grey();
        Show(m_LockIcon, !isCurrent);
        Show(m_Filter, !isCurrent);
        return;
    }
    if (kind == eSkillType::AbilitySphere) {
        grey();
    } else if (m_ColorGroup) {
        // Undoes the grey that an earlier locked skill or ability sphere may have left on this
        // slot.
        m_ColorGroup->RevertColor();
    }
    Show(m_LockIcon, false);
    Show(m_Filter, true);
}

void SelectedSkillIcon::UpdateEnable() {
    if (m_Button) {
        const eSkillType kind = m_SkillType.first;
        // Locked kinds still accept clicks; only an empty slot and the ability sphere refuse them.
        m_Button->SetIsEnableInput(kind != eSkillType::None && kind != eSkillType::AbilitySphere);
    }
}

void SelectedSkillIcon::OnClickButton() {
    // Hands over the slot's index, so the receiver can tell which icon was pressed.
    m_OnClickButtonCallback(m_Index);
}
