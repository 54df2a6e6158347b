/*
 * Fills the detail parts of a character panel: skills, souvenir, event bonus, friendship and
 * arousal level. For skills and the souvenir, the list hands an argument object to each group of
 * the asked type, the group picks an item by index, and the item casts the argument to its own
 * type before writing to its widgets. The list's Setup must run first, because it merges the typed
 * groups into the one vector that later calls walk, and Destroy empties that vector again. Unset
 * widget handles are passed over, so a panel may leave parts out. The event, friendship and
 * arousal parts stand outside this chain.
 */
#include "character/info/detail/SelectedCharaInfoDetailInfo.h"

#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserCharaUtil.h"
#include "party/view/CharacterDataController.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "quest/QuestDefine.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/EventQuestDropExtDB.h"
#include "system/GameSystem.h"
#include "ui/framework/effects/SwitchFade.h"
#include "ui/widgets/details/ItemDropExtDisplay.h"
#include "ui/widgets/gauges/ArousalLvGauge.h"
#include "ui/widgets/gauges/FriendshipGauge.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/marks/HaveImageTitle.h"
#include "ui/widgets/skills/SkillInfo.h"

FIELDS(SelectedCharaInfoDetailInfoBase);
FIELDS(SelectedCharaInfoSkillInfoBase, m_SkillInfo);
FIELDS(SelectedCharaInfoSkillInfo);
FIELDS(SelectedCharaInfoSkillLevelBeforeAfterInfo, m_afterLevelInfo);
FIELDS(SelectedCharaInfoScheduleDropStateInfo::ScheduleDropStateInfoParam, m_DropItemKey, m_SpriteAssets,
       m_TextCommonId);
FIELDS(SelectedCharaInfoScheduleDropStateInfo, m_ScheduleDropStateInfoParams, m_ScheduleDropStateImage,
       m_ScheduleDropStateMessage);
// The names repeat the enumerators of the header in the same order.
ENUM(SelectedCharaInfoDetailInfoGroupBase::eSkillInfoGroupType, None, UniquieSkill, GeneralSkill, Weapon, WeaponSkill,
     MasterSkill, ScheduleDropState);
FIELDS(SelectedCharaInfoDetailInfoGroupBase, m_GroupTypeLabel);
FIELDS(SelectedCharaInfoDetailInfoGroup, m_GroupType, m_SkillInfos);
// Unlike the group above, this one does not list m_GroupType: SetupProcess gives it its value at
// run time.
FIELDS(SelectedCharaInfoScheduleDropStateInfoGroup, m_SkillInfos);
FIELDS(SelectedCharaInfoDetailInfoList, m_SkillInfoGroup, m_SkillInfoGroups, m_UniqueSkillLevel, m_GeneralSkillLevel);
FIELDS(SelectedCharaInfoEventQuestInfo, m_SwitchLabel, m_IsBonusCharaCG, m_DropDisp);
FIELDS(SelectedCharaInfoFriendship, m_FriendshipGauge, m_LayoutGroupTransform, m_frame);
FIELDS(SelectedCharaInfoFriendshipIcon, m_Complete, m_NotComplete);
FIELDS(SelectedCharaInfoArousalLv, m_Icon, m_AroualExpGauge);

namespace {

using eGroup = SelectedCharaInfoDetailInfoGroupBase::eSkillInfoGroupType;
using eEmphasis = SelectedCharaInfoLevelInfo::eEmphasisExpressionType;

/// The first of the three souvenir texts; the others follow it.
constexpr auto FIRST_SOUVENIR_TEXT = eText_CommonDB::ProfileStateScheduleDrop1000;

// An unset handle is passed over, so callers need not test optional nodes themselves.
void Show(const Handle<Node>& node, bool flag) {
    if (node) {
        node->SetActive(flag);
    }
}

} // namespace

// Items.

void SelectedCharaInfoSkillInfoBase::ApplySkillInfo(SkillIcon::eSkillDBType skillDBType, int skillID,
                                                    eElementType ownerElement,
                                                    const std::optional<LevelInformation>& beforeLevel,
                                                    int64_t remainExp, bool isAroused) {
    // No level at all becomes -1 for both numbers, the same pair that a default LevelInformation
    // holds, so the widget gets one form of "none".
    const LevelInformation level = beforeLevel.value_or(LevelInformation{});
    if (m_SkillInfo) {
        m_SkillInfo->Apply(skillDBType, skillID, ownerElement, level.m_Now, level.m_Max, remainExp, isAroused);
    }
}

// Clears through the widget itself; the item's own node stays as active as it was.
void SelectedCharaInfoSkillInfoBase::ApplyEmpty() {
    if (m_SkillInfo) {
        m_SkillInfo->ApplyEmpty();
    }
}

// The inherited fields are assigned in the body because a constructor's initializer list can name
// only the members of its own class, and the base struct has no constructor that takes them. The
// parameters share the fields' names, hence the "this->".
SelectedCharaInfoSkillInfo::ApplyArgument::ApplyArgument(SkillIcon::eSkillDBType skillDBType, int skillID,
                                                         eElementType ownerElement, LevelInformation beforeLevel,
                                                         int64_t remainExp, bool isArouse)
    : remainExp(remainExp), bAroused(isArouse) {
    this->skillDBType = skillDBType;
    this->skillID = skillID;
    this->ownerElement = ownerElement;
    this->beforeLevel = beforeLevel;
}

void SelectedCharaInfoSkillInfo::Apply(const ApplyArgumentBase& argument) {
    // An argument made for another kind of item holds none of these fields: it is passed over, and the item keeps
    // what it shows, rather than failing the screen.
    if (const auto* a = dynamic_cast<const ApplyArgument*>(&argument)) {
        // The level is wrapped in an optional on the way, so the fallback in ApplySkillInfo is not
        // used from here; a missing level arrives as -1 and -1 instead.
        ApplySkillInfo(a->skillDBType, a->skillID, a->ownerElement, a->beforeLevel, a->remainExp, a->bAroused);
    }
}

// Works as the constructor above, with a second level in place of the experience and the aroused
// flag.
SelectedCharaInfoSkillLevelBeforeAfterInfo::ApplyArgument::ApplyArgument(SkillIcon::eSkillDBType skillDBType,
                                                                         int skillID, eElementType ownerElement,
                                                                         LevelInformation beforeLevel,
                                                                         LevelInformation afterLevel)
    : afterLevel(afterLevel) {
    this->skillDBType = skillDBType;
    this->skillID = skillID;
    this->ownerElement = ownerElement;
    this->beforeLevel = beforeLevel;
}

void SelectedCharaInfoSkillLevelBeforeAfterInfo::Apply(const ApplyArgumentBase& argument) {
    // Another item's argument is passed over, as by every item.
    const auto* a = dynamic_cast<const ApplyArgument*>(&argument);
    if (!a) {
        return;
    }
    // A level of 0 or less after growth counts as none: the level line is then left as it is,
    // while the skill below is still filled. For example, an afterLevel of {-1, -1} skips this
    // block, and {1, 10} enters it.
    if (m_afterLevelInfo && a->afterLevel.m_Now > 0) {
        m_afterLevelInfo->SetLevel(a->afterLevel.m_Now, a->afterLevel.m_Max,
                                   SelectedCharaInfoDetailInfoList::MakeEmphasisExpressionInfo(*a));
    }
    // The skill shows the level before growth. The -1 and false are the same values that
    // SelectedCharaInfoSkillInfo's argument uses by default for experience and the aroused flag.
    ApplySkillInfo(a->skillDBType, a->skillID, a->ownerElement, a->beforeLevel, -1, false);
}

// Takes the sprite off the image as well as out of each parameter, so that neither keeps a
// reference to it. The parameters themselves stay in the vector, now without sprites.
void SelectedCharaInfoScheduleDropStateInfo::Destroy() {
    if (m_ScheduleDropStateImage) {
        m_ScheduleDropStateImage->SetSprite(nullptr);
    }
    for (ScheduleDropStateInfoParam& param : m_ScheduleDropStateInfoParams) {
        param.Destroy();
    }
}

// Builds the argument from the character id alone and goes on to the general Apply. Only the first
// waiting souvenir is taken over; with none waiting, dropState stays empty.
void SelectedCharaInfoScheduleDropStateInfo::Apply(int charaID) {
    ApplyArgument argument;
    argument.charaId = charaID;
    const auto drops = UserCharaUtil::GetScheduleDropState(charaID);
    if (!drops.empty()) {
        argument.dropState = drops.front();
    }
    Apply(argument);
}

void SelectedCharaInfoScheduleDropStateInfo::Apply(const ApplyArgumentBase& argument) {
    // Another item's argument is passed over, as by every item: the line stays as it was, hidden or not.
    const auto* a = dynamic_cast<const ApplyArgument*>(&argument);
    if (!a) {
        return;
    }
    // The kind of souvenir is looked up from the character's own name parameters and then searched
    // for among the configured kinds.
    const int key = UserCharaUtil::GetCharaIDToNameParam(a->charaId).m_DropItemKey;
    bool matched = false;
    // The loop needs the position as well as the entry, since the position also selects the text.
    // It does not stop at a match.
    for (int i = 0; i < Count(m_ScheduleDropStateInfoParams); ++i) {
        const ScheduleDropStateInfoParam& param = m_ScheduleDropStateInfoParams[i];
        if (param.m_DropItemKey != key) {
            continue;
        }
        // Later entries of the same kind win.
        matched = true;
        if (m_ScheduleDropStateImage) {
            m_ScheduleDropStateImage->SetSprite(param.m_SpriteAssets);
            m_ScheduleDropStateImage->GetNode()->SetActive(true);
        }
        if (m_ScheduleDropStateMessage) {
            // The text is found by position: entry 0 takes the first souvenir text, entry 2 the id
            // two after it. The entries must therefore stand in the same order as the text ids,
            // and reordering them would pair a sprite with the wrong words.
            m_ScheduleDropStateMessage->SetText(
                DatabaseManager::Current().GetTextCommon(static_cast<eText_CommonDB>(ToInt(FIRST_SOUVENIR_TEXT) + i)));
        }
    }
    // Without a match only the image's node is hidden, and the message says that there is no
    // souvenir. A later match activates the image again, so an item can be reused for another
    // character.
    if (!matched) {
        if (m_ScheduleDropStateImage) {
            m_ScheduleDropStateImage->GetNode()->SetActive(false);
        }
        if (m_ScheduleDropStateMessage) {
            m_ScheduleDropStateMessage->SetText(NO_SOUVENIR);
        }
    }
    // Both outcomes end with the line visible, even the one with no souvenir.
    GetNode()->SetActive(true);
}

// Groups.

void SelectedCharaInfoDetailInfoGroupBase::SetHeading(std::string_view title) {
    // The label is optional, so a block without a heading is valid.
    if (m_GroupTypeLabel) {
        m_GroupTypeLabel->SetTitle(title);
    }
}

// Sets the heading and prepares the items. The passed type is used for the heading only and is not
// stored, so GetGroupType still answers with m_GroupType afterwards.
void SelectedCharaInfoDetailInfoGroup::Setup(eSkillInfoGroupType groupType) {
    if (m_GroupTypeLabel) {
        // A group of type None has no heading, so its label is switched off rather than left with
        // an old title.
        m_GroupTypeLabel->SetActive(groupType != eGroup::None);
    }
    switch (groupType) {
    case eGroup::UniquieSkill: SetHeading(">>固有スキル.<<"); break;
    case eGroup::GeneralSkill: SetHeading(">>汎用スキル.<<"); break;
    case eGroup::Weapon: SetHeading(">>装備中のぶき.<<"); break;
    case eGroup::MasterSkill: SetHeading(">>マスタースキル.<<"); break;
    // None, WeaponSkill and ScheduleDropState set no title here; for the last two the label is
    // shown with the text it already has.
    default: break;
    }
    for (const Handle<SelectedCharaInfoDetailInfoBase>& item : m_SkillInfos) {
        if (item) {
            item->Setup();
        }
    }
}

void SelectedCharaInfoDetailInfoGroup::Destroy() {
    for (const Handle<SelectedCharaInfoDetailInfoBase>& item : m_SkillInfos) {
        if (item) {
            item->Destroy();
        }
    }
    // With the handles gone, a later ApplySkill finds no item at its index and does nothing.
    m_SkillInfos.clear();
}

void SelectedCharaInfoDetailInfoGroup::ApplySkill(int index,
                                                  const SelectedCharaInfoDetailInfoBase::ApplyArgumentBase& argument) {
    // An index outside the block or an empty place is ignored, so callers may offer more skills
    // than the block has places for.
    if (HasIndex(m_SkillInfos, index) && m_SkillInfos[index]) {
        m_SkillInfos[index]->Apply(argument);
    }
}

// The type has to be stored here before the list can find this group: until then GetGroupType
// returns None, and an ApplySkill for ScheduleDropState passes it by.
void SelectedCharaInfoScheduleDropStateInfoGroup::SetupProcess(eSkillInfoGroupType type, std::string_view title) {
    m_GroupType = type;
    SetHeading(title);
}

void SelectedCharaInfoScheduleDropStateInfoGroup::Destroy() {
    for (const Handle<SelectedCharaInfoScheduleDropStateInfo>& item : m_SkillInfos) {
        if (item) {
            item->Destroy();
        }
    }
    m_SkillInfos.clear();
}

void SelectedCharaInfoScheduleDropStateInfoGroup::ApplySkill(
    int index, const SelectedCharaInfoDetailInfoBase::ApplyArgumentBase& argument) {
    // The handle has the concrete item type, but the call still goes to the overload that takes an
    // argument object, which checks the argument's type.
    if (HasIndex(m_SkillInfos, index) && m_SkillInfos[index]) {
        m_SkillInfos[index]->Apply(argument);
    }
}

// The list.

void SelectedCharaInfoDetailInfoList::Setup() {
    // The typed groups are put in front of the general ones: typed A and B with general C give A,
    // B, C. A second run without Destroy in between would give A, B, A, B, C, and each typed group
    // would be set up and filled twice. Empty handles are copied too, which is why the loops test
    // each one.
    std::vector<Handle<SelectedCharaInfoDetailInfoGroupBase>> groups(m_SkillInfoGroup.begin(), m_SkillInfoGroup.end());
    groups.insert(groups.end(), m_SkillInfoGroups.begin(), m_SkillInfoGroups.end());
    m_SkillInfoGroups = std::move(groups);
    for (const auto& group : m_SkillInfoGroups) {
        if (group) {
            group->Setup();
        }
    }
}

void SelectedCharaInfoDetailInfoList::Destroy() {
    for (const auto& group : m_SkillInfoGroups) {
        if (group) {
            group->Destroy();
        }
    }
    // Only the merged vector is emptied. ApplySkill and SetDetailInfoGroupActive then find no
    // groups until Setup runs again.
    m_SkillInfoGroups.clear();
}

void SelectedCharaInfoDetailInfoList::ApplySkill(eSkillInfoGroupType groupType, int index,
                                                 const SelectedCharaInfoDetailInfoBase::ApplyArgumentBase& argument) {
    // The search goes on after a hit, so several groups of one type all get the same argument at
    // the same index.
    for (const auto& group : m_SkillInfoGroups) {
        if (group && group->GetGroupType() == groupType) {
            group->ApplySkill(index, argument);
        }
    }
    // Only the unique and general skills have a separate cap line; for other types the handle is
    // empty and the test below fails. The line is written whether or not a matching group was
    // found.
    const Handle<Text> target = groupType == eGroup::UniquieSkill   ? m_UniqueSkillLevel
                                : groupType == eGroup::GeneralSkill ? m_GeneralSkillLevel
                                                                    : Handle<Text>();
    // Only an argument with a level after it has a cap change to write; any other leaves the line as it was.
    const auto* change = dynamic_cast<const SelectedCharaInfoSkillLevelBeforeAfterInfo::ApplyArgument*>(&argument);
    if (target && change) {
        target->SetText(CapChangeText(change->beforeLevel, change->afterLevel));
    }
}

// Switches the whole block, heading and items together, by its node. Asking for a type that no
// group has changes nothing.
void SelectedCharaInfoDetailInfoList::SetDetailInfoGroupActive(eSkillInfoGroupType groupType, bool active) {
    for (const auto& group : m_SkillInfoGroups) {
        if (group && group->GetGroupType() == groupType) {
            group->GetNode()->SetActive(active);
        }
    }
}

// The start and end tags come from the same type, so they match each other. The text is put
// between them as it stands.
std::string SelectedCharaInfoDetailInfoList::ConvertToRichText(std::string_view text, eEmphasisExpressionType type) {
    return fmt::format("{}{}{}", EmphasisExpressionInfo::eEmphasisExpressionTypeToTagStartString(type), text,
                       EmphasisExpressionInfo::eEmphasisExpressionTypeToTagEndString(type));
}

// Only the caps are compared, so {3, 10} against {7, 10} is Normal although the current level
// rose.
SelectedCharaInfoDetailInfoList::eEmphasisExpressionType
SelectedCharaInfoDetailInfoList::CompareMax(const LevelInformation& before, const LevelInformation& after) {
    if (before.m_Max < after.m_Max) {
        return eEmphasis::Up;
    }
    return after.m_Max < before.m_Max ? eEmphasis::Down : eEmphasis::Normal;
}

SelectedCharaInfoDetailInfoList::EmphasisExpressionInfo SelectedCharaInfoDetailInfoList::MakeEmphasisExpressionInfo(
    const SelectedCharaInfoSkillLevelBeforeAfterInfo::ApplyArgument& argEx) {
    EmphasisExpressionInfo info;
    // Only the cap gets an emphasis; the other fields of the info keep their defaults.
    info.max = CompareMax(argEx.beforeLevel, argEx.afterLevel);
    return info;
}

std::string SelectedCharaInfoDetailInfoList::CapChangeText(const LevelInformation& before,
                                                           const LevelInformation& after) {
    // Each piece carries its own tags, so the emphasis covers only the last number. Caps of 10 and
    // 12 give a normal "10", a normal arrow and a "12" marked Up; 12 and 12 give three normal
    // pieces.
    return ConvertToRichText(Format("{0}", before.m_Max), eEmphasis::Normal) +
           ConvertToRichText(" \u2192 ", eEmphasis::Normal) +
           ConvertToRichText(Format("{0}", after.m_Max), CompareMax(before, after));
}

// Other fields.

void SelectedCharaInfoEventQuestInfo::Apply(const Ref<CharacterDataController>& cdc) {
    // Without a controller the line keeps what it shows.
    if (cdc) {
        Apply(cdc->GetCharaId(), cdc->GetCharaEventQuestDropExtPlusType());
    }
}

void SelectedCharaInfoEventQuestInfo::Apply(int charaId, eEventQuestDropExtPlusType plusType) {
    std::vector<Handle<CanvasGroup>> targets;
    const SelectQuest& quest = GameSystem::Inst()->QuestMng()->GetSelectQuest();
    bool hasBonus = false;
    // Bonuses are looked up only for a quest of the event category; for any other the flag stays
    // false and the table is not asked.
    if (quest.Category() == QuestDefine::eUICategory::Event) {
        hasBonus = !EventQuestDropExtDB_Ext::GetPlusNum(DatabaseManager::Current().GetEventQuestDropExtDB(),
                                                        quest.EventType(), charaId, plusType)
                        .empty();
    }
    // Called with a false flag too, so that drops shown for an earlier character are cleared.
    SetDispDropItem(charaId, hasBonus, plusType);
    if (m_IsBonusCharaCG) {
        m_IsBonusCharaCG->GetNode()->SetActive(hasBonus);
        if (hasBonus) {
            targets.push_back(m_IsBonusCharaCG);
        }
    }
    if (m_SwitchLabel) {
        // The target list is handed over even when empty, so the label does not go on using the
        // bonus mark of an earlier character.
        m_SwitchLabel->SetTarget(std::move(targets));
    }
}

void SelectedCharaInfoEventQuestInfo::SetDispDropItem(int charaId, bool flg, eEventQuestDropExtPlusType plusType) {
    // The display is rebuilt only when one of the three values changes. The initial id of -1
    // differs from that of a real character, so the first such call gets through even without a
    // bonus.
    if (m_CharaID == charaId && m_DispDropItem == flg && m_PlusType == plusType) {
        return;
    }
    m_CharaID = charaId;
    m_DispDropItem = flg;
    m_PlusType = plusType;
    UpdateDropItemDisp();
}

void SelectedCharaInfoEventQuestInfo::UpdateDropItemDisp() {
    if (!m_DropDisp) {
        return;
    }
    if (!m_DispDropItem) {
        m_DropDisp->Clear();
        return;
    }
    // The node is activated before it is filled from the remembered character and type.
    m_DropDisp->GetNode()->SetActive(true);
    m_DropDisp->SetFromCharaID(m_CharaID, m_PlusType);
}

// Marks the layout for a rebuild once per call while the counter lasts: an m_frame of 3 gives
// three marked updates, and the fourth does nothing. The counter runs down even when no transform
// is set.
void SelectedCharaInfoFriendship::Update() {
    if (m_frame > 0) {
        --m_frame;
        if (m_LayoutGroupTransform) {
            Layout::MarkDirty(m_LayoutGroupTransform.Get());
        }
    }
}

// Each node is compared with its own state, so NotExist matches neither and hides both.
void SelectedCharaInfoFriendshipIcon::SetState(eState state) {
    Show(m_Complete, state == eState::Complete);
    Show(m_NotComplete, state == eState::NotComplete);
}

// Without a controller the old level stays on display.
void SelectedCharaInfoArousalLv::SetArousalLv(const Ref<EquipWeaponCharacterDataController>& cdc) {
    if (!cdc) {
        return;
    }
    const int level = cdc->GetArousalLv();
    const eRare rarity = cdc->GetRarity();
    if (m_Icon) {
        // Whether a level is the greatest depends on the rarity as well, so the table is asked
        // with both.
        m_Icon->Apply(level,
                      ArousalLevelsDB_Ext::IsMax(DatabaseManager::Current().GetArousalLevelsDB(), rarity, level));
    }
    if (m_AroualExpGauge) {
        m_AroualExpGauge->Apply(rarity, level, cdc->GetDuplicatedCount());
    }
}
