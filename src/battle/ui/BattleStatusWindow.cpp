/*
 * Fills a window with one battler's name, bar, states and passive skills, and keeps the objects it
 * makes for the next battler. Setup must come first, as it records the resting positions that
 * Apply works from. ApplyStatus hides all it made in the scroll content, then shows titles and
 * lines again one after another, each moved to the end, so that call order becomes list order.
 * AddLine reuses hidden lines, and their icons go back once the window has played out.
 */
#include "battle/ui/BattleStatusWindow.h"

#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/party/BattlePartyData.h"
#include "battle/passive/BattlePassiveSkill.h"
#include "battle/ui/BattleIcons.h"
#include "battle/ui/BattleStatusWindowStatusChange.h"
#include "battle/ui/CharacterStatus.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "ui/widgets/scroll/FixScrollRect.h"

FIELDS(BattleStatusWindow, m_Shift, m_StateIconOwner, m_PassiveIconOwner, m_AbilityIconOwner,
       m_StatusChangeTitleTemplate, m_ExSkillTitleTemplate, m_EmptyTemplate, m_StatusChangeTemplate, m_ExSkillTemplate,
       m_NameText, m_StatusUI, m_Scroll);
REQUIRED(BattleStatusWindow, m_Shift, m_StateIconOwner, m_PassiveIconOwner, m_AbilityIconOwner,
         m_StatusChangeTitleTemplate, m_ExSkillTitleTemplate, m_EmptyTemplate, m_StatusChangeTemplate,
         m_ExSkillTemplate, m_NameText, m_StatusUI, m_Scroll);

using BattleDefine::ePartyType;

// Run it while the window still stands at its laid-out place: after an Apply for an enemy the
// shift is mirrored, and that x would be saved as the default.
void BattleStatusWindow::Setup() {
    m_StatusUI->SetIconOwners(m_StateIconOwner, m_PassiveIconOwner, m_AbilityIconOwner);
    m_StatusUI->Setup();
    m_StatusUI->SetEnableRender(true, true);
    m_DefaultPosition = m_Shift->AnchoredPosition();
    m_CharaStatusDefaultPosition = m_StatusUI->GetNode()->AnchoredPosition();
}

// A missing handler, battler or party counts as not an enemy.
bool BattleStatusWindow::IsEnemy(const Handle<CharacterHandler>& charaHndl) {
    if (!charaHndl || !charaHndl->CharaBattle() || !charaHndl->CharaBattle()->MyParty()) {
        return false;
    }
    return charaHndl->CharaBattle()->MyParty()->PartyType() == ePartyType::Enemy;
}

void BattleStatusWindow::Open(const Handle<CharacterHandler>& charaHndl, bool isEnemy) {
    Apply(charaHndl, isEnemy);
    UIGroup::Open();
}

void BattleStatusWindow::Apply(const Handle<CharacterHandler>& charaHndl, bool isEnemy) {
    // Both positions start from the saved defaults, not the current ones, so repeated calls do not
    // add up. With a default x of 300 an enemy gets -300 and a player 300; the bar is offset by 0
    // for an enemy and by -16 for a player.
    m_Shift->SetAnchoredPosition({isEnemy ? -m_DefaultPosition.x : m_DefaultPosition.x, m_DefaultPosition.y});
    m_StatusUI->GetNode()->SetAnchoredPosition(m_CharaStatusDefaultPosition +
                                               Vector2{0, isEnemy ? 0.0f : CHARASTATUS_PLAYER_POS_Y});
    // Without a handler the name and bar keep their last content, while ApplyStatus still runs and
    // shows an empty state list.
    if (charaHndl) {
        m_NameText->SetText(charaHndl->GetNickName());
        ApplyBar(charaHndl, isEnemy);
    }
    ApplyStatus(charaHndl);
}

void BattleStatusWindow::ApplyBar(const Handle<CharacterHandler>& charaHndl, bool isEnemy) {
    const Handle<CharacterBattle> battler = charaHndl->CharaBattle();
    if (!battler || !battler->Param()) {
        return;
    }
    const CharacterBattleParam& param = *battler->Param();
    m_StatusUI->SetHp(param.GetHp(), param.FixedMaxHp(), false);
    m_StatusUI->SetStun(battler->GetStunRatio(), false);
    if (charaHndl->CharaParam()) {
        m_StatusUI->SetElementType(charaHndl->CharaParam()->ElementType());
    }
    // One bar serves both sides, so the player branch must overwrite the charge and identity icon
    // an enemy may have left.
    if (isEnemy) {
        m_StatusUI->SetCharge(param.GetChargeCount(), param.GetChargeCountMax());
        m_StatusUI->SetIdentityIcon(static_cast<int>(battler->Join()));
    } else {
        m_StatusUI->SetCharge(0, 0);
        m_StatusUI->SetIdentityIcon(-1);
    }
}

void BattleStatusWindow::ShowLast(const Handle<Node>& node) const {
    node->SetActive(true);
    node->SetAsLastSibling();
}

void BattleStatusWindow::ApplyStatus(const Handle<CharacterHandler>& charaHndl) {
    m_Scroll->SetVerticalNormalizedPosition(1);
    const Handle<Node> content = m_Scroll->GetScrollRect()->Content();
    if (!m_StatusChangeTitleInst) {
        m_StatusChangeTitleInst = m_StatusChangeTitleTemplate->Clone(content);
        m_ExSkillTitleInst = m_ExSkillTitleTemplate->Clone(content);
        m_EmptyInst = m_EmptyTemplate->Clone(content);
    }
    for (const Handle<Node>& node : {m_StatusChangeTitleInst, m_ExSkillTitleInst, m_EmptyInst}) {
        node->SetActive(false);
    }
    // Hiding also frees the lines: AddLine takes an inactive line for a free one, and without this
    // each refill would add new lines below the old.
    for (const auto* list : {&m_StatusChangeInstList, &m_ExSkillInstList}) {
        for (const auto& line : *list) {
            line->GetNode()->SetActive(false);
        }
    }
    const Handle<CharacterBattle> battler = charaHndl ? charaHndl->CharaBattle() : Handle<CharacterBattle>{};
    std::vector<eStateIconType> types;
    if (battler) {
        const auto flags = battler->GetForUIStatusIconFlags();
        const StateIconListDB& db = DatabaseManager::Current().GetStateIconListDB();
        for (int i = 0; i < Count(flags); ++i) {
            const eStateIconType type = StateIcon::ConvertUIStatusIconToType(i);
            // None is ruled out before the table is asked for a row, and a state without a
            // description gets no line.
            if (flags[i] && type != eStateIconType::None &&
                !StateIconListDB_Ext::GetParam(db, type).m_Descript.empty()) {
                types.push_back(type);
            }
        }
        StateIcon::Sort(types);
    }
    ShowLast(m_StatusChangeTitleInst);
    if (types.empty()) {
        ShowLast(m_EmptyInst);
    }
    for (const eStateIconType type : types) {
        AddLine(m_StatusChangeInstList, m_StatusChangeTemplate)->Apply(type, m_StateIconOwner);
    }
    if (!battler || !battler->IsExistPassiveSkill()) {
        return;
    }
    ShowLast(m_ExSkillTitleInst);
    using eSourceType = BattlePassiveSkill::eSourceType;
    for (const eSourceType kind : {eSourceType::Weapon, eSourceType::Ability}) {
        const auto sources = battler->PassiveSkill()->GetSources(kind);
        for (const BattlePassiveSkill::Source& source : sources.value_or(std::vector<BattlePassiveSkill::Source>{})) {
            // Both kinds share one list of lines, so a reused line may still hold the other pool's
            // icon; ApplyPassive swaps it.
            const auto& pool = kind == eSourceType::Weapon ? m_PassiveIconOwner : m_AbilityIconOwner;
            AddLine(m_ExSkillInstList, m_ExSkillTemplate)->ApplyPassive(source, pool);
        }
    }
}

Handle<BattleStatusWindowStatusChange>
BattleStatusWindow::AddLine(std::vector<Handle<BattleStatusWindowStatusChange>>& list,
                            const Handle<BattleStatusWindowStatusChange>& lineTemplate) {
    Handle<BattleStatusWindowStatusChange> line;
    // Searches from the back for a hidden line. With three hidden and two needed, the third is
    // taken, then the second; ShowLast moves each to the end, so the display order still follows
    // the calls.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!(*it)->GetNode()->IsActiveSelf()) {
            line = *it;
            break;
        }
    }
    if (!line) {
        const Handle<Node> content = m_Scroll->GetScrollRect()->Content();
        line = lineTemplate->GetNode()->Clone(content)->GetComponent<BattleStatusWindowStatusChange>();
        list.push_back(line);
    }
    ShowLast(line->GetNode());
    return line;
}

// Icons stay on their lines until the window has played out, so they do not vanish while it
// closes. Hidden lines are cleared too, as they keep their icons through a refill.
void BattleStatusWindow::OnFinishPlayOut() {
    UIGroup::OnFinishPlayOut();
    for (const auto* list : {&m_StatusChangeInstList, &m_ExSkillInstList}) {
        for (const auto& line : *list) {
            line->Clear();
        }
    }
}
