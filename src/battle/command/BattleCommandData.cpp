/*
 * Turns a command type and a skill ID into a ready battle command by reading the master tables,
 * then keeps its level and recast current during the battle. Setup does the binding: it copies the
 * skill row, settles the action and graphics IDs, works out level, recast and load factor, picks
 * the animation key and lists the contents. IncrementSkillUseNum later feeds new uses into the
 * same level calculation. The recast methods share RecastVal, m_RecastMax and the flag that marks
 * a finished wait. The content queries rely on a list that is null before Setup and after Clear.
 */
#include "battle/command/BattleCommandData.h"

#include "battle/BattleDefine.h"
#include "battle/BattleUtility.h"
#include "battle/action/SkillActionGraphics.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/tables/SkillActionConvertsDB.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterOverrideDB.h"
#include "data/master/DatabaseManager.h"
#include "growth/EditUtility.h"

FIELDS(BattleCommandData, UseNum, RecastVal);
ENUM(BattleCommandData::eCommandType, NormalAttack, Guard, Skill, WeaponSkill, UniqueSkill, MasterSkill, Card, Num);

namespace {

using eCommandType = BattleCommandData::eCommandType;

// Index, within a Card content's arguments, of the ID of the card's skill.
constexpr int CARD_SKILL_ARG = 1;
// Element arguments start here, one per eElementType in enum order: argument 2 belongs to element
// 0, argument 3 to element 1.
constexpr int FIRST_ELEMENT_ARG = 2;

/// The hub's slot of the tables that a command of this kind reads.
int TableSlot(eCommandType type, bool isUserControll) {
    // Weapon, card and master skills have tables of their own whoever acts; the other kinds go by
    // who controls the owner.
    switch (type) {
    case eCommandType::WeaponSkill: return DatabaseManager::IDX_SKILL_WPN;
    case eCommandType::Card: return DatabaseManager::IDX_SKILL_CARD;
    case eCommandType::MasterSkill: return DatabaseManager::IDX_SKILL_MST;
    default: return isUserControll ? DatabaseManager::IDX_SKILL_PL : DatabaseManager::IDX_SKILL_EN;
    }
}

// A command without an owner counts as not user-controlled, so Setup skips the steps that
// dereference the owner.
bool IsUserControlled(const Handle<CharacterHandler>& owner) {
    return owner && owner->IsUserControll();
}

/// The elements whose arguments are set, Fire to Sun.
void AddElementsOf(const std::vector<float>& args, std::vector<eElementType>& elements) {
    for (int i = 0; i < ToInt(eElementType::Num); ++i) {
        if (ElementOrZero(args, FIRST_ELEMENT_ARG + i) != 0) {
            elements.push_back(static_cast<eElementType>(i));
        }
    }
}

} // namespace

// The order of steps matters. The skill row must be copied first, since it supplies the IDs and
// the level data; ChooseActionIDs must convert m_SagID before ChooseActionKey looks up graphics
// with it; and the uses must be totalled before the level is computed. UseNum and RecastVal are
// not reset here, so values restored from a saved battle survive.
void BattleCommandData::Setup(eCommandType type, int commandIndex, const Handle<CharacterHandler>& owner, int skillID,
                              int skillLv, int skillMaxLv, int64_t totalUseNum, int8_t expTableID,
                              bool canUseOnConfusion, bool isCharaCutIn) {
    m_CommandType = type;
    m_CommandIndex = commandIndex;
    m_Owner = owner;
    m_SkillID = type == eCommandType::Guard ? 0 : skillID;
    m_SkillLv = skillLv;
    m_SkillMaxLv = skillMaxLv;
    m_TotalUseNum = totalUseNum;
    m_ExpTableID = expTableID;
    m_CanUseOnConfusion = canUseOnConfusion;
    m_IsCharaCutIn = isCharaCutIn;
    // Starts a fresh list, so a repeated Setup does not append to the old contents. A guard keeps
    // this empty list, which differs from the null of a cleared command.
    m_SkillContentSets.emplace();

    const DatabaseManager& db = DatabaseManager::Current();
    const bool isUserControll = IsUserControlled(owner);
    const int slot = TableSlot(type, isUserControll);
    const SkillListDB& skills = db.GetSkillListDB(slot);
    m_SkillParam = SkillListDB_Ext::GetParam(skills, m_SkillID);
    m_SapID = m_SkillParam.m_SAP;
    m_SagID = m_SkillParam.m_SAG;
    if (type == eCommandType::UniqueSkill && isUserControll) {
        // Only the presentation follows the character shown. If character 10 is displayed as 20,
        // the scene, sounds and both action IDs come from 20's skill, while m_SkillParam, and with
        // it recast, load factor and contents, stays with the skill passed in.
        const SkillListDB_Param* shown = &m_SkillParam;
        const CharacterParam& chara = *owner->CharaParam();
        if (chara.ViewCharaID() != chara.CharaID()) {
            // The skill of the character shown plays, with its own scene and sounds.
            const int viewSkillID = CharacterListDB_Ext::GetParam(db.CharaListDB(), chara.ViewCharaID()).m_CharaSkillID;
            shown = &SkillListDB_Ext::GetParam(skills, viewSkillID);
            m_SapID = shown->m_SAP;
            m_SagID = shown->m_SAG;
        }
        m_UniqueSkillScene = shown->m_UniqueSkillScene;
        m_UniqueSkillVoiceCueSheet = shown->m_UniqueSkillVoiceCueSheet;
        m_UniqueSkillSeCueSheet = shown->m_UniqueSkillSeCueSheet;
        m_UniqueSkillBgmCueName = shown->m_UniqueSkillBgmCueName;
    }
    if (isUserControll) {
        ChooseActionIDs();
    }
    // The caller's total must leave out this battle's uses: with 100 passed in and a restored
    // UseNum of 3 the total becomes 103, the same figure IncrementSkillUseNum had reached.
    m_TotalUseNum += UseNum;
    UpdateSkillLvFromCurrentParam(true, true);
    ChooseActionKey();
    if (type != eCommandType::Guard) {
        AddContents(db.GetSkillContentListDB(slot));
    }
}

// Needs an owner. Swaps the IDs from the skill row for ones that suit the character's animations;
// guard, unique, master and card commands keep the row's IDs.
void BattleCommandData::ChooseActionIDs() {
    const DatabaseManager& db = DatabaseManager::Current();
    const int charaID = m_Owner->CharaID();
    const bool dedicated =
        CharacterListDB_Ext::IsDedicatedAnimType_ForChara(CharacterListDB_Ext::GetParam(db.CharaListDB(), charaID));
    const int conv = m_Owner->GetWeaponClassAnimType();
    const auto convert = [&] {
        m_SapID = SkillActionConvertsDB_Ext::Convert(db.SkillActionConvertsDB_SAP(), m_SapID, conv);
        m_SagID = SkillActionConvertsDB_Ext::Convert(db.SkillActionConvertsDB_SAG(), m_SagID, conv);
    };
    switch (m_CommandType) {
    case eCommandType::NormalAttack:
    case eCommandType::Skill:
        // A conversion type of 0 means there is nothing to convert, and characters with a
        // dedicated animation type keep the row's IDs here.
        if (conv != 0 && !dedicated) {
            convert();
        }
        break;
    case eCommandType::WeaponSkill:
        // The dedicated type is tested first, so such a character takes its per-character
        // overrides even when its weapon class has a conversion type.
        if (dedicated) {
            m_SapID = CharacterOverrideDB_Ext::SAPConvert(db.CharaOverrideDB(), charaID, m_SapID);
            m_SagID = CharacterOverrideDB_Ext::SAGConvert(db.CharaOverrideDB(), charaID, m_SagID);
        } else if (conv != 0) {
            convert();
        }
        break;
    default: break;
    }
}

// Expects m_SagID in its final form. Owner, battler and graphics may each be absent, and every
// kind of command settles that differently.
void BattleCommandData::ChooseActionKey() {
    const auto motionKey = [](const SkillActionGraphics& sag) {
        return BattleDefine::BATTLE_ACT_KEY_EN_SKILL + std::to_string(sag.m_SettingMotionID);
    };
    const CharacterBattle* battler = m_Owner ? m_Owner->CharaBattle().Get() : nullptr;
    const SkillActionGraphics* sag = battler ? battler->FindSAG(m_SagID) : nullptr;
    const bool isEnemyModel =
        m_Owner && m_Owner->CharaResource() && m_Owner->CharaResource()->ResourceType() == eCharaResourceType::Enemy;
    switch (m_CommandType) {
    case eCommandType::NormalAttack: m_ActKey = BattleDefine::BATTLE_ACT_KEY_ATK; return;
    case eCommandType::Guard:
    case eCommandType::MasterSkill:
    // An empty string, not null: the optional holds a value, so test the text as well when asking
    // whether there is an animation.
    case eCommandType::Card: m_ActKey = ""; return;
    case eCommandType::Skill:
    case eCommandType::WeaponSkill:
        // Without graphics the key is left untouched, which means null on a new command.
        if (sag) {
            m_ActKey = isEnemyModel ? motionKey(*sag) : sag->CreateSkillActKey();
        }
        return;
    case eCommandType::UniqueSkill:
        if (!m_Owner) {
            return;
        }
        if (isEnemyModel) {
            // A boss uses its fixed key whether or not graphics were found. Other enemies append
            // the motion ID to the prefix, so motion 3 gives the prefix followed by "3", and
            // without graphics they fall back to motion 0.
            m_ActKey = m_Owner->CharaResource()->IsBosssResource() ? BattleDefine::BATTLE_ACT_KEY_EN_UNQ_SKILL
                       : sag                                       ? motionKey(*sag)
                             : std::string(BattleDefine::BATTLE_ACT_KEY_EN_SKILL) + "0";
        } else {
            // Unlike an ordinary skill, a unique skill without graphics borrows the normal
            // attack's animation, so it still has a key.
            m_ActKey = sag ? sag->CreateSkillActKey() : BattleDefine::BATTLE_ACT_KEY_ATK;
        }
        return;
    default: return;
    }
}

void BattleCommandData::AddContents(const SkillContentListDB& contents) {
    const SkillContentListDB_Param& row = SkillContentListDB_Ext::GetParam(contents, m_SkillID);
    if (row.m_Datas.empty()) {
        // The packer refuses such rows; one that slips through gives a command that does nothing.
        Log::Error("skill {} has no contents in {}: give its row at least one content", m_SkillID, contents.Name());
        return;
    }
    // The first content decides the target for the whole command, so the order of the row's
    // contents matters.
    m_MainSkillTargetType = row.m_Datas.front().m_Target;
    for (const SkillContentListDB_Data& data : row.m_Datas) {
        m_SkillContentSets->emplace_back(data.m_Target, data);
    }
}

// The two flags work separately: the first allows the level to rise, the second refreshes recast
// and load factor. The level goes first because both values are looked up by it.
bool BattleCommandData::UpdateSkillLvFromCurrentParam(bool isUpdateSkillLv, bool isUpdateParamAssociatedWithSkillLv) {
    bool isLevelUp = false;
    if (isUpdateSkillLv) {
        const int lv = EditUtility::CalcSkillLvFromTotalUseNum(m_SkillMaxLv, m_TotalUseNum, m_ExpTableID);
        // The level never drops here: a computed 3 against a current 5 leaves 5 and reports no
        // rise.
        if (lv > m_SkillLv) {
            m_SkillLv = lv;
            isLevelUp = true;
        }
    }
    if (!isUpdateParamAssociatedWithSkillLv) {
        return isLevelUp;
    }
    const std::vector<int> borders = BattleUtility::GetBorderFromSkillLvs();
    const float loadFactor = SkillContentListDB_Ext::GetLoadFactorFromSkillLv(m_SkillParam, m_SkillLv, borders);
    switch (m_CommandType) {
    case eCommandType::NormalAttack:
    case eCommandType::Guard:
    case eCommandType::Card:
        m_RecastMax = 0;
        m_LoadFactor = loadFactor;
        break;
    case eCommandType::MasterSkill:
        m_RecastMax = 0;
        // A factor of 1 leaves the battler's order value as it is, whatever the row says.
        m_LoadFactor = 1;
        break;
    default:
        m_RecastMax = SkillContentListDB_Ext::GetRecastFromSkillLv(m_SkillParam, m_SkillLv, borders);
        m_LoadFactor = loadFactor;
        break;
    }
    return isLevelUp;
}

// Once the skill is at its maximum level, or if it has no experience table, neither counter moves,
// so UseNum is not a full count of uses for such skills.
bool BattleCommandData::IncrementSkillUseNum() {
    if (m_ExpTableID == -1 || m_SkillLv >= m_SkillMaxLv) {
        return false;
    }
    ++m_TotalUseNum;
    ++UseNum;
    return UpdateSkillLvFromCurrentParam(true, true);
}

int BattleCommandData::CalcRecast(int val) {
    const int old = RecastVal;
    // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined
    // when its bounds are reversed.
    RecastVal = std::clamp(RecastVal + val, 0, std::max(m_RecastMax, 0));
    // A recast that was already 0 and stays there leaves the flag alone. From 1, a val of -1
    // reaches 0 and sets it; another -1 changes nothing, so the flag lasts until it is reset or a
    // new recast starts.
    if (RecastVal != 0 || old != 0) {
        m_RecastRecoveredFlg = RecastVal == 0;
    }
    return RecastVal;
}

void BattleCommandData::RecastZero(bool recastRecoveredFlg) {
    RecastVal = 0;
    m_RecastRecoveredFlg = recastRecoveredFlg;
}

void BattleCommandData::RecastFull() {
    m_RecastRecoveredFlg = false;
    RecastVal = m_RecastMax;
}

// Setting both IDs to -1 is what makes IsAvailable false. Use count, recast and solve result are
// kept.
void BattleCommandData::Clear() {
    m_CommandIndex = -1;
    m_SkillID = -1;
    m_SkillContentSets.reset();
    m_Owner = nullptr;
}

float BattleCommandData::Ratio() const {
    // With a maximum of 4 and 1 turn left this gives 0.75, and 1 when ready. A maximum below 1
    // gives 0, which also avoids dividing by zero.
    return m_RecastMax < 1 ? 0 : 1 - static_cast<float>(RecastVal) / static_cast<float>(m_RecastMax);
}

bool BattleCommandData::IsExistSkillContentType(eSkillContentType type) const {
    return m_SkillContentSets && std::ranges::any_of(*m_SkillContentSets, [&](const SkillContentSet& set) {
               return set.m_Data.m_Type == type;
           });
}

bool BattleCommandData::IsCardTargetSame() const {
    if (!m_SkillContentSets) {
        return true;
    }
    for (const SkillContentSet& set : *m_SkillContentSets) {
        if (set.m_Data.m_Type != eSkillContentType::Card) {
            continue;
        }
        // A throwaway command is set up to learn the card's main target, so the card's first
        // content is what gets compared. It has no command index and no experience table. Contents
        // that are not cards are skipped, and a command without cards returns true.
        BattleCommandData card;
        card.Setup(eCommandType::Card, -1, m_Owner, TruncToInt(ElementOrZero(set.m_Data.m_Args, CARD_SKILL_ARG)), 1, 1,
                   0, -1, true, false);
        if (card.MainSkillTargetType() != m_MainSkillTargetType) {
            return false;
        }
    }
    return true;
}

std::vector<eElementType> BattleCommandData::GetAttackSkillElementTypes() const {
    std::vector<eElementType> elements;
    const eSkillType skillType = m_SkillParam.m_SkillType;
    if (skillType != eSkillType::NormalAttack_atk && skillType != eSkillType::NormalAttack_mgc &&
        skillType != eSkillType::Attack_atk && skillType != eSkillType::Attack_mgc) {
        return elements;
    }
    if (!m_SkillContentSets) {
        return elements;
    }
    const auto ownerElement = [&] { return m_Owner->CharaParam()->ElementType(); };
    // The first content of type AttackSelf, Attack or Card settles the answer; later ones are not
    // looked at.
    for (const SkillContentSet& set : *m_SkillContentSets) {
        const eSkillContentType type = set.m_Data.m_Type;
        if (type == eSkillContentType::AttackSelf) {
            elements.push_back(ownerElement());
            return elements;
        }
        if (type != eSkillContentType::Attack && type != eSkillContentType::Card) {
            continue;
        }
        const std::vector<float>* args = &set.m_Data.m_Args;
        // Declared outside the branch because args may point at it until AddElementsOf has run.
        std::vector<float> cardArgs;
        if (type == eSkillContentType::Card && Count(*args) > 1) {
            const int cardSkillID = TruncToInt((*args)[CARD_SKILL_ARG]);
            // With a card skill ID the elements come from the first Attack content of the card's
            // row; with -1 the Card content's own arguments are read.
            if (cardSkillID != -1) {
                const SkillContentListDB_Param& card = SkillContentListDB_Ext::GetParam(
                    DatabaseManager::Current().GetSkillContentListDB(DatabaseManager::IDX_SKILL_CARD), cardSkillID);
                const auto attack =
                    std::ranges::find(card.m_Datas, eSkillContentType::Attack, &SkillContentListDB_Data::m_Type);
                cardArgs = attack == card.m_Datas.end() ? std::vector<float>{} : attack->m_Args;
                args = &cardArgs;
            }
        }
        AddElementsOf(*args, elements);
        // An attack that names no element takes its owner's.
        if (elements.empty() && m_Owner) {
            elements.push_back(ownerElement());
        }
        return elements;
    }
    return elements;
}
