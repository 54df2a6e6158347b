/*
 * Finds the owned characters whose quests have just opened through a level-up, an evolution or a
 * weapon evolution, stacks them, and offers in a window to go to those quests. The growth checks
 * differ in the character they ask about and in the predicate they hand to StackIfAny, which does
 * the lookup and the stacking. Play opens the window on the stack; the answer returns through
 * OnConfirmGotoQuest, which moves the step to End, the step Update waits for.
 */
#include "growth/CharaQuestUnlock.h"

#include "character/tables/CharacterQuestListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/CharaQuestUnlockWindow.h"
#include "weapon/tables/CharacterWeaponListDB.h"
#include "weapon/tables/WeaponListDB.h"

namespace {

using Quest = CharacterQuestListDB_Param;
using enum eCharaQuestOpenCondition;

// One and the same form has to pass both tests. A later form also satisfies an earlier
// requirement: owning a form with count 2 meets a condition of 1.
bool OwnsEvolvedWeaponOf(int charaID, int evolvedCount) {
    const auto forms =
        WeaponListDB_Ext::GetParamsByEquipableCharaID(DatabaseManager::Current().GetWeaponListDB(), charaID);
    return std::ranges::any_of(forms, [&](const WeaponListDB_Param& form) {
        return form.m_EvolvedCount >= evolvedCount && EditUtility::IsHaveWeapon(form.m_ID);
    });
}

} // namespace

// Judges by what the player holds now, with no earlier state to compare, so it stays true long
// after the quest opened. Without the evolved card the answer is false, whatever the condition.
bool CharaQuestUnlock::CheckUnlockedCharaQuest(const Quest& quest) {
    const Ref<UserCharacterData> chara = EditUtility::GetHaveChara(quest.m_EvolutionAfterCharaID);
    if (!chara) {
        return false;
    }
    switch (quest.m_OpenCondition) {
    // Owning the evolved card, as tested above, is the whole condition.
    case CharacterEvolve: return true;
    case CharacterLvUp: return chara->Param()->Lv() >= quest.m_OpenConditionValue;
    case WeaponEvolve: return OwnsEvolvedWeaponOf(quest.m_EvolutionAfterCharaID, quest.m_OpenConditionValue);
    default: return false;
    }
}

bool CharaQuestUnlock::CheckAndStackUnlock_CharaLvUp(int beforeLv, const UserCharacterData& after) {
    return StackIfAny(after.Param()->CharaID(), [&](const Quest& quest) {
        const int threshold = quest.m_OpenConditionValue;
        // The level-up has to cross the threshold. With a threshold of 10, going from 9 to 12
        // counts, while 10 to 12 does not, since that quest was open before.
        return quest.m_OpenCondition == CharacterLvUp && (beforeLv < 0 || beforeLv < threshold) &&
               after.Param()->Lv() >= threshold;
    });
}

bool CharaQuestUnlock::CheckAndStackUnlock_CharaLvUp(const std::vector<int>& beforeLvs,
                                                     const std::vector<Ref<UserCharacterData>>& afters) {
    bool hasStacked = false;
    for (int i = 0; i < Count(afters); ++i) {
        // The call stands on the right of |=, so it runs for each character even after an earlier
        // hit; a short-circuiting || would leave later ones unstacked. The entries of `afters`
        // must not be null.
        hasStacked |= CheckAndStackUnlock_CharaLvUp(HasIndex(beforeLvs, i) ? beforeLvs[i] : -1, *afters[i]);
    }
    return hasStacked;
}

bool CharaQuestUnlock::CheckAndStackUnlock_CharaEvolution(const UserCharacterData& after) {
    return StackIfAny(after.Param()->CharaID(),
                      [](const Quest& quest) { return quest.m_OpenCondition == CharacterEvolve; });
}

bool CharaQuestUnlock::CheckAndStackUnlock_WeaponEvolution(int64_t afterWeaponMngID) {
    const Ref<UserWeaponData> weapon = UserDataManager::Current().GetUserWpnData(afterWeaponMngID);
    return weapon && CheckAndStackUnlock_WeaponEvolution(*weapon);
}

bool CharaQuestUnlock::CheckAndStackUnlock_WeaponEvolution(const UserWeaponData& after) {
    const DatabaseManager& db = DatabaseManager::Current();
    const int weaponID = after.Param()->WeaponID();
    // The owner is looked up by the first form of the line: for a line of 10, 11, 12, an evolution
    // into 12 asks for 10. A weapon in no line asks for -1.
    const std::vector<int> line = EditUtility::GetEvolutionWeaponIDs(weaponID);
    const auto* owner =
        CharacterWeaponListDB_Ext::GetParamByWeaponID(db.GetCharacterWeaponListDB(), line.empty() ? -1 : line.front());
    const int evolvedCount = WeaponListDB_Ext::GetParam(db.GetWeaponListDB(), weaponID).m_EvolvedCount;
    return owner && StackIfAny(owner->m_CharaID, [&](const Quest& quest) {
               // Equality, unlike the >= of OwnsEvolvedWeaponOf, announces the step just taken:
               // reaching count 2 does not announce a quest that opened at 1.
               return quest.m_OpenCondition == WeaponEvolve && quest.m_OpenConditionValue == evolvedCount;
           });
}

bool CharaQuestUnlock::StackIfAny(int charaID, const std::function<bool(const Quest&)>& hasOpened) {
    const Ref<UserCharacterData> chara = EditUtility::GetHaveChara(charaID);
    const auto quests =
        CharacterQuestListDB_Ext::GetParamsByCharaID(DatabaseManager::Current().CharaQuestListDB(), charaID);
    // An empty quest list also ends here, as none_of is true for it.
    if (!chara || std::ranges::none_of(quests, hasOpened)) {
        return false;
    }
    AddUnlockData(chara->MngID(), charaID);
    return true;
}

void CharaQuestUnlock::AddUnlockData(int64_t charaMngID, int charaID) {
    // The key is the management id, so several quests opening for one card leave a single entry.
    if (std::ranges::count(m_UnlockDatas, charaMngID, &UnlockData::m_CharaMngID) == 0) {
        m_UnlockDatas.push_back({charaMngID, charaID});
    }
}

std::vector<int> CharaQuestUnlock::GetUnlockCharaIDs() const {
    std::vector<int> charaIDs;
    for (const UnlockData& unlock : m_UnlockDatas) {
        charaIDs.push_back(unlock.m_CharaID);
    }
    return charaIDs;
}

bool CharaQuestUnlock::Play(bool disableGotoCharaQuest) {
    if (!IsExistUnlockData() || disableGotoCharaQuest) {
        // Going straight to End lets a caller that waits on Update carry on although no window
        // opened. The stack is kept.
        m_Step = eStep::End;
        return false;
    }
    m_Step = eStep::GotoQuestConfirm_Wait;
    GameSystem::Inst()->GetCharaQuestUnlockWindow()->Open(GetUnlockCharaIDs(),
                                                          Bind(this, &CharaQuestUnlock::OnConfirmGotoQuest));
    return true;
}

void CharaQuestUnlock::OnConfirmGotoQuest(bool isYes) {
    m_IsGotoQuest = isYes;
    if (isYes) {
        // Set on a yes; a no leaves the global flag as it was.
        GameSystem::Inst()->GlobalParam()->SetIsRequestAPIWhenEnterQuestScene(true);
    }
    m_Step = eStep::End;
}

// The step is left alone, so after a finished run Update stays true until the next Play opens a
// window.
void CharaQuestUnlock::Reset() {
    m_UnlockDatas.clear();
    m_IsGotoQuest = false;
}
