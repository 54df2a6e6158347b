/*
 * Shows what a weapon gains by evolving, asks for the evolution and plays its effect. The screen's
 * Refresh fills the group from the weapon's record and stores the unmet conditions, which decide
 * the button's look and what a press does. The press travels from the group's event to the screen,
 * which opens either the list of reasons or a yes/no question; a yes raises OnClickExecuteButton
 * with the record and recipe IDs. Two step machines run from the Update methods: the screen's for
 * moving in and out, the group's for the effect. The effect uses the recipe that the group's Setup
 * kept, so Setup has to come before it.
 */
#include "shop/workshop/ShopWeaponEvolutionUI.h"

#include "assets/sound/SoundManager.h"
#include "assets/sound/VoiceController.h"
#include "battle/SkillLearnData.h"
#include "battle/tables/SkillExpDB.h"
#include "character/CharacterParamCalculator.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "growth/EditUtility.h"
#include "platform/ui/ContentFitter.h"
#include "platform/ui/Text.h"
#include "shop/scene/MixPopUp.h"
#include "shop/scene/RecipeMaterials.h"
#include "shop/scene/ShopScreenAnims.h"
#include "shop/workshop/MixWpnUpgradeEffectScene.h"
#include "shop/workshop/WeaponMaterialIcon.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/details/StatusRows.h"
#include "ui/widgets/details/WeaponNamePlate.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"
#include "ui/widgets/scroll/FixScrollRect.h"
#include "ui/widgets/skills/SkillInfo.h"
#include "weapon/WeaponParam.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(ShopWeaponEvolutionGroup, m_WeaponNamePlate, m_WeaponIcon, m_Price, m_WeaponLevelFitter, m_WeaponLevel,
       m_BeforeLevel, m_AfterLevel, m_WeaponSkillLevelFitter, m_WeaponSkillLevel, m_BeforeSkillLevel, m_AfterSkillLevel,
       m_ContainerScroll, m_DecideButton, m_DecideButtonOKImage, m_DecideButtonNGText, m_DecideButtonWarningText,
       m_RecipeMaterials, m_UseMaterialIcons, m_MixEffectScene, m_UpgradePopUpCloner, m_StatusTemplate, m_SkillTemplate,
       m_SeparatorWeaponEffectTemplate, m_SeparatorWeaponSkillTemplate, m_SeparatorPassiveSkillTemplate,
       m_SeparatorArrowTemplate, m_BadgeTemplate);
// The two level labels, their fitters and m_UseMaterialIcons are left out of this list.
// MakeLevelInfo therefore tests the first four for null, and the loops over the icons stop at the
// vector's size.
REQUIRED(ShopWeaponEvolutionGroup, m_WeaponNamePlate, m_WeaponIcon, m_Price, m_BeforeLevel, m_AfterLevel,
         m_BeforeSkillLevel, m_AfterSkillLevel, m_ContainerScroll, m_DecideButton, m_DecideButtonOKImage,
         m_DecideButtonNGText, m_DecideButtonWarningText, m_RecipeMaterials, m_MixEffectScene, m_UpgradePopUpCloner,
         m_StatusTemplate, m_SkillTemplate, m_SeparatorWeaponEffectTemplate, m_SeparatorWeaponSkillTemplate,
         m_SeparatorPassiveSkillTemplate, m_SeparatorArrowTemplate, m_BadgeTemplate);
METHODS(ShopWeaponEvolutionGroup, OnClickEvolutionButton);
ENUM(ShopWeaponEvolutionGroup::eEffectStep, None, Init, WaitInit, WaitMove, PlayEffect, WaitEffect, Finish);
FIELDS(ShopWeaponEvolutionUI, m_AnimUIPlayerArray, m_ConfirmGroup);
REQUIRED(ShopWeaponEvolutionUI, m_ConfirmGroup);
ENUM(ShopWeaponEvolutionUI::eStep, Hide, In, Idle, Out, End);

namespace {

constexpr int EFFECT_SORTING_ORDER = 1;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

// Works on the integer values, so the conditions can be gathered in one flag and told apart later
// only while each has a bit of its own.
constexpr EvolutionFailCondition operator|(EvolutionFailCondition a, EvolutionFailCondition b) {
    return static_cast<EvolutionFailCondition>(static_cast<int>(a) | static_cast<int>(b));
}

// True when the two share a bit. A value of zero shares none, so the absence of failures is tested
// with == NONE and not with this.
constexpr bool Has(EvolutionFailCondition flag, EvolutionFailCondition bit) {
    return (static_cast<int>(flag) & static_cast<int>(bit)) != 0;
}

const WeaponListDB_Param& RowOf(int weaponID) {
    return WeaponListDB_Ext::GetParam(Db().GetWeaponListDB(), weaponID);
}

// The order attack, magic, defence, magic defence is fixed here; MakeScrollPanel subtracts two
// such arrays place by place and hands them to the status row.
std::array<int, 4> StatsAt(const WeaponListDB_Param& row, int lv) {
    const OutputCharaParam stats = CharacterParamCalculator::CalcWeaponStatsAtLv(row, lv);
    return {stats.Atk(), stats.Mgc(), stats.Def(), stats.MDef()};
}

/// "{0} / {1}", the cap in the increase colour when it rises.
std::string LevelText(int now, int cap, bool isRaised) {
    const std::string capText = isRaised
                                    ? UIUtility::CharaCurrentLvValueToString(cap, UIUtility::eLvColorChange::Increase)
                                    : std::to_string(cap);
    return Db().GetTextCommon(eText_CommonDB::WeaponEvolutionLevelFormat, now, capText);
}

} // namespace

// The group.

void ShopWeaponEvolutionGroup::Setup(int64_t weaponMngID) {
    // Cleared before anything can return, so a missing record or a weapon without an evolution
    // leaves no recipe from the weapon shown before. OnClickEvolutionButton then reports -1, and
    // the effect skips the flights.
    m_EvolutionParam.reset();
    m_RecipeID = -1;
    m_MngID = weaponMngID;
    m_ContainerScroll->KeepScrollNormalizePosition(false);
    const Ref<UserWeaponData> record = UserDataManager::Current().GetUserWpnData(weaponMngID);
    if (!record) {
        return;
    }
    const WeaponParam& weapon = *record->Param();
    const WeaponListDB_Param& row = RowOf(weapon.WeaponID());
    m_WeaponNamePlate->Apply(row);
    m_WeaponIcon->Apply(weapon.WeaponID(), true);
    const Ref<SkillLearnData>& skill = weapon.GetSkillLearnData();
    // A weapon without skill data is shown at skill level 1 against the cap of its row.
    const int skillLv = skill ? skill->SkillLv() : 1;
    m_RecipeMaterials->Setup();
    m_RecipeMaterials->SetEnableRenderItemIcon(true);
    const WeaponEvolutionListDB_Param* recipe =
        WeaponEvolutionListDB_Ext::GetParamBySrcWeaponID(Db().GetWeaponEvolutionListDB(), weapon.WeaponID());
    if (!recipe) {
        // The weapon's own caps stand on both sides, so neither counts as raised and the texts
        // after the evolution keep the plain colour.
        MakeLevelInfo(weapon.Lv(), row.m_LimitLv, row.m_LimitLv, skillLv, row.m_SkillLimitLv, row.m_SkillLimitLv);
        m_Price->SetText(UIUtility::GoldValueToString(0, true));
        m_RecipeMaterials->Apply({}, {});
        // With the same row on both sides, the panel adds no arrow and no second skill.
        MakeScrollPanel(*record, row, row);
        return;
    }
    const WeaponListDB_Param& evolved = RowOf(recipe->m_DestWeaponID);
    MakeLevelInfo(weapon.Lv(), row.m_LimitLv, evolved.m_LimitLv, skillLv, row.m_SkillLimitLv, evolved.m_SkillLimitLv);
    m_Price->SetText(UIUtility::GoldValueToString(recipe->m_AmountGold, true));
    m_RecipeMaterials->Apply(recipe->m_ItemIDs, recipe->m_ItemNums);
    // The index is the material position, shared by the recipe and the icons, so an empty position
    // (-1) is skipped without moving the later ones up. The shorter of the two lists ends the
    // loop.
    for (size_t i = 0; i < recipe->m_ItemIDs.size() && i < m_UseMaterialIcons.size(); ++i) {
        if (recipe->m_ItemIDs[i] != -1) {
            // The flying icons stay hidden until StepWaitInit shows them; until then the materials
            // are seen through m_RecipeMaterials.
            m_UseMaterialIcons[i]->SetEnableRender(false);
            m_UseMaterialIcons[i]->SetStartPosition();
            m_UseMaterialIcons[i]->Apply(recipe->m_ItemIDs[i]);
        }
    }
    MakeScrollPanel(*record, row, evolved);
    // A copy of the recipe, which the effect's steps read later without looking the weapon up
    // again.
    m_EvolutionParam = *recipe;
    m_RecipeID = recipe->m_RecipeID;
}

// The present level is the same on both sides and only the cap differs. A weapon at level 40 with
// a cap of 40 that evolves to a cap of 60 reads "40 / 40" before and "40 / 60" after, with the 60
// in the increase colour. An equal or lower cap stays plain.
void ShopWeaponEvolutionGroup::MakeLevelInfo(int weaponNowLv, int weaponMaxLv, int weaponEvoMaxLv, int skillNowLv,
                                             int skillMaxLv, int skillEvoMaxLevel) {
    if (m_WeaponLevel) {
        m_WeaponLevel->SetText(Db().GetTextCommon(eText_CommonDB::WeaponEvolutionWeaponLevel));
    }
    if (m_WeaponSkillLevel) {
        m_WeaponSkillLevel->SetText(Db().GetTextCommon(eText_CommonDB::WeaponEvolutionWeaponSkillLevel));
    }
    m_BeforeLevel->SetText(LevelText(weaponNowLv, weaponMaxLv, false));
    m_AfterLevel->SetText(LevelText(weaponNowLv, weaponEvoMaxLv, weaponEvoMaxLv > weaponMaxLv));
    m_BeforeSkillLevel->SetText(LevelText(skillNowLv, skillMaxLv, false));
    m_AfterSkillLevel->SetText(LevelText(skillNowLv, skillEvoMaxLevel, skillEvoMaxLevel > skillMaxLv));
    // Runs after all the texts are set, so that the layout is built from their new widths.
    for (const Handle<ContentFitter>& fitter : {m_WeaponLevelFitter, m_WeaponSkillLevelFitter}) {
        if (fitter) {
            Layout::Rebuild(fitter->GetNode());
        }
    }
}

// Clones the template under the group, activates the clone and gives it to the scroll. Callers
// fill the returned row, so the template itself stays unfilled for the next one.
Handle<Node> ShopWeaponEvolutionGroup::AddRow(const Handle<Node>& rowTemplate) {
    const Handle<Node> row = rowTemplate->Clone(GetNode());
    row->SetActive(true);
    m_ContainerScroll->AddItem(row);
    return row;
}

void ShopWeaponEvolutionGroup::AddStatus(const std::array<int, 4>& values, const std::array<int, 4>& addValues) {
    AddRow(m_StatusTemplate->GetNode())->GetComponent<WeaponStatus>()->Apply(values, addValues);
}

Handle<SkillInfo> ShopWeaponEvolutionGroup::AddActiveSkill(int skillID, int lv, int maxLv, int64_t remainExp,
                                                           bool isRaised) {
    const Handle<SkillInfo> line = AddRow(m_SkillTemplate->GetNode())->GetComponent<SkillInfo>();
    line->Apply(SkillIcon::eSkillDBType::Weapon, skillID, eElementType::None, lv, maxLv, remainExp, false);
    // Has to follow Apply, which is given the level and the cap too; this call then replaces the
    // level text with the raised form.
    if (isRaised) {
        line->SetLevelText(lv, maxLv, true, false);
    }
    return line;
}

void ShopWeaponEvolutionGroup::AttachNewBadge(const Handle<Node>& row) {
    const Handle<Node> badge = m_BadgeTemplate->Clone(row);
    badge->SetActive(true);
    badge->SetLocalPosition({m_BadgePosition.x, m_BadgePosition.y, 0});
    // The search includes inactive nodes, so the text is found even when its own node is switched
    // off. A badge without a text is still kept.
    if (const Handle<Text> text = badge->GetComponentInChildren<Text>(Inactive::Include)) {
        text->SetText(Db().GetTextCommon(eText_CommonDB::WeaponEvolutionSkillLearnNew));
    }
    // Kept so that CleanUp can destroy the badge before the panel is filled again.
    m_NewBadgeList.push_back(badge);
}

void ShopWeaponEvolutionGroup::AddPassiveSkill(int passiveSkillID) {
    AddRow(m_SkillTemplate->GetNode())
        ->GetComponent<SkillInfo>()
        ->ApplyPassive(passiveSkillID, eElementType::None, true);
}

// The rest goes into the text as a number, so -1 must not come here; MakeScrollPanel sends that
// case to AddNoSkill.
void ShopWeaponEvolutionGroup::AddPassiveSkillLocked(int rest) {
    AddRow(m_SkillTemplate->GetNode())
        ->GetComponent<SkillInfo>()
        ->ApplyEmpty(Db().GetTextCommon(eText_CommonDB::SkillLearnRemain, rest));
}

void ShopWeaponEvolutionGroup::AddNoSkill() {
    AddRow(m_SkillTemplate->GetNode())
        ->GetComponent<SkillInfo>()
        ->ApplyEmpty(Db().GetTextCommon(eText_CommonDB::SkillNoExist));
}

void ShopWeaponEvolutionGroup::MakeScrollPanel(const UserWeaponData& record, const WeaponListDB_Param& weaponParam,
                                               const WeaponListDB_Param& evolutionWeaponParam) {
    const WeaponParam& weapon = *record.Param();
    AddSeparatorWeaponEffect();
    const std::array<int, 4> now = StatsAt(weaponParam, weapon.Lv());
    // The evolved weapon is measured at its initial level, not at the present one, so a gain can
    // be negative. An attack of 120 now and 150 after gives +30, while 120 and 110 gives -10.
    const std::array<int, 4> evolved = StatsAt(evolutionWeaponParam, evolutionWeaponParam.m_InitLv);
    std::array<int, 4> gain{};
    for (size_t i = 0; i < gain.size(); ++i) {
        gain[i] = evolved[i] - now[i];
    }
    AddStatus(now, gain);
    const Ref<SkillLearnData>& skill = weapon.GetSkillLearnData();
    // Without an active skill the whole section is left out, its separator included; the passive
    // section below is always added.
    if (skill && skill->SkillID() != -1) {
        AddSeparatorWeaponSkill();
        const int64_t remain = SkillExpDB_Ext::GetNeedRemainExp(
            Db().GetSkillExpDB(), skill->SkillLv(), skill->SkillMaxLv(), skill->TotalUseNum(), skill->ExpTableID());
        // The level text takes its raised form only when the skill is at its cap and the weapon
        // really turns into another. Level 10 of 10 qualifies, 9 of 10 does not, and neither does
        // a weapon without a recipe, because both rows are then the same.
        const bool isRaised = skill->SkillLv() >= skill->SkillMaxLv() && evolutionWeaponParam.m_ID != weaponParam.m_ID;
        AddActiveSkill(skill->SkillID(), skill->SkillLv(), skill->SkillMaxLv(), remain, isRaised);
        // The arrow and the second line appear only when the evolution brings a different,
        // existing skill. A skill that stays the same keeps its single line.
        if (evolutionWeaponParam.m_SkillID != weaponParam.m_SkillID && evolutionWeaponParam.m_SkillID != -1) {
            AddSeparatorArrow();
            // The new skill is shown at the present skill level, against the cap of the evolved
            // weapon's row.
            const Handle<SkillInfo> next = AddActiveSkill(evolutionWeaponParam.m_SkillID, skill->SkillLv(),
                                                          evolutionWeaponParam.m_SkillLimitLv, remain, false);
            AttachNewBadge(next->GetNode());
        }
    }
    AddSeparatorPassiveSkill();
    // Three cases in order: a passive skill already learned, a weapon that has none to learn (a
    // rest of -1), and one still locked behind the remaining count.
    if (weapon.PassiveSkillID() != -1) {
        AddPassiveSkill(weapon.PassiveSkillID());
    } else if (const int rest = EditUtility::CalcRestPassiveSkillLearn(weapon.WeaponID()); rest == -1) {
        AddNoSkill();
    } else {
        AddPassiveSkillLocked(rest);
    }
}

void ShopWeaponEvolutionGroup::CleanUp() {
    m_WeaponNamePlate->Destroy();
    m_WeaponIcon->Apply(-1, true);
    m_ContainerScroll->Destroy();
    // The exchange empties the member before the loop, so a later CleanUp meets no badge twice.
    // Handles that are already empty are passed over.
    for (const Handle<Node>& badge : std::exchange(m_NewBadgeList, {})) {
        if (badge) {
            badge->Destroy();
        }
    }
}

// CleanUp alone runs on each Refresh and leaves the effect prepared; the effect is given up only
// here.
void ShopWeaponEvolutionGroup::Destroy() {
    CleanUp();
    m_MixEffectScene->Destroy();
}

// With false, both the button and its input while not interactable are off, so a press does
// nothing although the OK image still shows. Refresh uses this for weapons that cannot evolve at
// all.
void ShopWeaponEvolutionGroup::EnaleDecdieButton(bool interactable) {
    m_DecideButton->SetInteractable(interactable);
    m_DecideButton->SetEnableInputOnNotInteractable(interactable);
    m_DecideButtonOKImage->SetActive(true);
    m_DecideButtonNGText->GetNode()->SetActive(false);
    m_DecideButtonWarningText->GetNode()->SetActive(false);
}

void ShopWeaponEvolutionGroup::DisableDecdieButton() {
    m_DecideButton->SetInteractable(false);
    // The button looks disabled but still takes the press, which is how the player reaches the
    // window that lists the unmet conditions.
    m_DecideButton->SetEnableInputOnNotInteractable(true);
    m_DecideButtonOKImage->SetActive(false);
    m_DecideButtonNGText->GetNode()->SetActive(true);
    m_DecideButtonNGText->SetText(Db().GetTextCommon(eText_CommonDB::WeaponEvolutionButtonDetail));
    m_DecideButtonWarningText->GetNode()->SetActive(true);
    m_DecideButtonWarningText->SetText(Db().GetTextCommon(eText_CommonDB::WeaponEvolutionButtonNotCondition));
}

// Only reports the IDs; whether to ask, refuse or go on is decided by the screen. The recipe ID is
// -1 when the weapon has no evolution.
void ShopWeaponEvolutionGroup::OnClickEvolutionButton() {
    m_OnExecute(m_MngID, m_RecipeID);
}

void ShopWeaponEvolutionGroup::Update() {
    UIGroup::Update();
    // The step is read once for each call, so a change made by one case takes effect at the next
    // Update. None and Finish have no case, and the machine rests there.
    switch (m_Step) {
    case eEffectStep::Init: StepInit(); break;
    case eEffectStep::WaitInit: StepWaitInit(); break;
    case eEffectStep::WaitMove:
        if (!WeaponMaterialIcon::IsAnyPlaying(m_UseMaterialIcons)) {
            m_Step = eEffectStep::PlayEffect;
        }
        break;
    case eEffectStep::PlayEffect: StepPlayEffect(); break;
    case eEffectStep::WaitEffect:
        // A failed effect counts as over, so the sequence still reaches Finish instead of waiting
        // for good.
        if (m_MixEffectScene->IsOverOrFailed()) {
            m_Step = eEffectStep::Finish;
        }
        break;
    default: break;
    }
}

void ShopWeaponEvolutionGroup::StepInit() {
    // An effect that is already prepared is used again as it is.
    if (!m_MixEffectScene->IsCompletePrepare()) {
        m_MixEffectScene->Prepare(EFFECT_SORTING_ORDER);
    }
    // Requested before the step changes, so that StepWaitInit can wait for the sheet along with
    // the effect.
    GameSystem::Inst()->SoundMng()->LoadCueSheet(eSoundCueSheetDB::Mix);
    m_Step = eEffectStep::WaitInit;
}

void ShopWeaponEvolutionGroup::StepWaitInit() {
    // Holds until both the effect and the sounds are there. A failed effect counts as ready, and
    // the sequence goes on without it.
    if (!m_MixEffectScene->IsReadyOrFailed() || GameSystem::Inst()->SoundMng()->IsLoadingCueSheets()) {
        return;
    }
    // With no materials there is nothing to fly, so WaitMove is skipped.
    if (!m_EvolutionParam || m_EvolutionParam->m_ItemIDs.empty()) {
        m_Step = eEffectStep::PlayEffect;
        return;
    }
    // The list's own item icons vanish in the same call that shows the flying ones, so no material
    // is seen twice.
    m_RecipeMaterials->SetEnableRenderItemIcon(false);
    const std::vector<int>& items = m_EvolutionParam->m_ItemIDs;
    for (size_t i = 0; i < items.size() && i < m_UseMaterialIcons.size(); ++i) {
        if (items[i] != -1) {
            m_UseMaterialIcons[i]->SetEnableRender(true);
            // The argument grows with the position and not with the number of icons in flight. For
            // items {5, -1, 7} the flights get 0 and 2 * MOVESPAN, and the empty position leaves a
            // gap.
            m_UseMaterialIcons[i]->MoveTo(static_cast<float>(i) * MOVESPAN);
        }
    }
    m_Step = eEffectStep::WaitMove;
}

void ShopWeaponEvolutionGroup::StepPlayEffect() {
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::MIX_WEAPON, {}, 1, 0, -1, -1);
    // The last evolution has its own voice line; without a kept recipe the ordinary one is taken.
    const bool isFinal = m_EvolutionParam && m_EvolutionParam->m_isFinalEvo != 0;
    GameSystem::Inst()->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_005, isFinal ? "voice_249" : "voice_247",
                                             true);
    // The effect starts together with the sound, the voice and the pop-up, but WaitEffect waits
    // for the effect alone.
    m_MixEffectScene->Play();
    m_UpgradePopUpCloner->GetInst<MixPopUp>()->PlayInOut(0);
    m_Step = eEffectStep::WaitEffect;
}

// The screen.

EvolutionFailCondition ShopWeaponEvolutionUI::CheckEvolutionCondition(int64_t weaponMngID) {
    const Ref<UserWeaponData> record = UserDataManager::Current().GetUserWpnData(weaponMngID);
    // Returned alone and before the other checks, because the shortages mean nothing for a weapon
    // that cannot evolve.
    if (!record || !EditUtility::IsWeaponEvolvable(*record->Param())) {
        return EvolutionFailCondition::IMPOSSIBLE;
    }
    const WeaponParam& weapon = *record->Param();
    // The remaining checks all run and add up, so the window can name every shortage at once. Too
    // little gold on a weapon below its level cap gives SHORTAGE_COST | NOT_LEVEL_MAX.
    EvolutionFailCondition flag = EvolutionFailCondition::NONE;
    if (!EditUtility::IsWeaponEvolutionEnoughGold(weapon)) {
        flag = flag | EvolutionFailCondition::SHORTAGE_COST;
    }
    if (!EditUtility::IsMaxLevelWeapon(weapon)) {
        flag = flag | EvolutionFailCondition::NOT_LEVEL_MAX;
    }
    if (!EditUtility::IsMaxSkillLevelWeapon(weapon)) {
        flag = flag | EvolutionFailCondition::NOT_SKILL_LEVEL_MAX;
    }
    if (!EditUtility::IsWeaponEvolutionEnoughMaterial(weapon)) {
        flag = flag | EvolutionFailCondition::SHORTAGE_MATERIAL;
    }
    return flag;
}

std::string ShopWeaponEvolutionUI::ConditionLines(EvolutionFailCondition flag) {
    using enum EvolutionFailCondition;
    std::string lines;
    // The order of this list, not the value of the bits, sets the order of the lines. IMPOSSIBLE
    // has no line of its own.
    for (const auto& [bit, text] :
         {std::pair{SHORTAGE_COST, eText_CommonDB::WeaponEvolutionConditionNotEnoughCoin},
          std::pair{NOT_LEVEL_MAX, eText_CommonDB::WeaponEvolutionConditionShortageLevel},
          std::pair{NOT_SKILL_LEVEL_MAX, eText_CommonDB::WeaponEvolutionConditionShortageSkillLevel},
          std::pair{SHORTAGE_MATERIAL, eText_CommonDB::WeaponEvolutionConditionNotEnoughMaterial}}) {
        if (Has(flag, bit)) {
            // The break goes before each line but the first, so two reasons are joined by one "\n"
            // and nothing trails.
            lines += (lines.empty() ? "" : "\n") + Db().GetTextCommon(text);
        }
    }
    return lines;
}

void ShopWeaponEvolutionUI::Setup(int64_t mngID) {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    // Kept so that Refresh can later be called alone for the same weapon.
    m_MngID = mngID;
    Refresh();
}

void ShopWeaponEvolutionUI::Refresh() {
    // Comes before Setup, which adds rows and badges and would otherwise add them to those of the
    // last fill.
    m_ConfirmGroup->CleanUp();
    // Refresh can run many times on the same group; without clearing, one press would call the
    // handler once for each Refresh so far.
    m_ConfirmGroup->OnExecute().Clear();
    m_ConfirmGroup->OnExecute().Add(Bind(this, &ShopWeaponEvolutionUI::OnClickExecuteButtonCallBack));
    m_ConfirmGroup->Setup(m_MngID);
    // Evaluated again on each Refresh and then kept for the press. After a change in gold,
    // materials or levels, Refresh has to run before the button follows.
    m_EvolutionConditionFlag = CheckEvolutionCondition(m_MngID);
    if (m_EvolutionConditionFlag == EvolutionFailCondition::NONE) {
        m_ConfirmGroup->EnaleDecdieButton(true);
    } else if (Has(m_EvolutionConditionFlag, EvolutionFailCondition::IMPOSSIBLE)) {
        m_ConfirmGroup->EnaleDecdieButton(false);
    } else {
        m_ConfirmGroup->DisableDecdieButton();
    }
}

void ShopWeaponEvolutionUI::OpenEvolutionConditionWindow() {
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::OK,
        DatabaseManager::Current().GetTextCommon(eText_CommonDB::WeaponEvolutionConditionTitle),
        DatabaseManager::Current().GetTextCommon(eText_CommonDB::WeaponEvolutionConditionMessage),
        ConditionLines(m_EvolutionConditionFlag));
}

void ShopWeaponEvolutionUI::OnClickExecuteButtonCallBack(int64_t managedID, int recipeID) {
    // Uses the flag from the last Refresh and does not check the conditions again.
    if (m_EvolutionConditionFlag != EvolutionFailCondition::NONE) {
        OpenEvolutionConditionWindow();
        return;
    }
    const Ref<UserWeaponData> record = UserDataManager::Current().GetUserWpnData(managedID);
    const std::string name = record ? RowOf(record->Param()->WeaponID()).m_WeaponName : "";
    // The IDs are captured by value, so a yes applies to the weapon named in the question even if
    // Setup has changed m_MngID since. Any other answer raises nothing.
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::YES_NO, Db().GetTextCommon(eText_CommonDB::WeaponEvolutionEvolutionTitle),
        Db().GetTextCommon(eText_CommonDB::WeaponEvolutionEvolutionAskMessage, name), "",
        Bind(this, [this, managedID, recipeID](int answer) {
            if (answer == CommonMessageWindow::ANSWER_YES) {
                m_OnClickExecuteButton(managedID, recipeID);
            }
        }));
}

// Closes input in three places: the header, this screen and the input block held for its node.
// Unlock reopens the first two and UnlockInput releases the third, so both are needed to undo it
// fully.
void ShopWeaponEvolutionUI::Lock() {
    Header()->SetEnableInput(false);
    SetEnableInput(false);
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), true);
}

void ShopWeaponEvolutionUI::Unlock() {
    Header()->SetEnableInput(true);
    SetEnableInput(true);
}

void ShopWeaponEvolutionUI::UnlockInput() {
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), false);
}

void ShopWeaponEvolutionUI::Destroy() {
    m_ConfirmGroup->Destroy();
}

// Does the work of entering a step once; Update then only watches for the end of In and Out.
void ShopWeaponEvolutionUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        ShopScreenAnims::PlayIn(m_AnimUIPlayerArray);
        // The group has to open here, because Update leaves In only when the group has finished
        // its own entrance too.
        m_ConfirmGroup->Open();
        break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        ShopScreenAnims::PlayOut(m_AnimUIPlayerArray);
        // A group that is already closed or closing is not told to close again.
        if (m_ConfirmGroup->IsOpenOrIn()) {
            m_ConfirmGroup->Close();
        }
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

void ShopWeaponEvolutionUI::Update() {
    switch (m_Step) {
    case eStep::In:
        // Both the screen's animations and the group must be done, whichever takes longer. Out
        // waits in the same way, while Hide, Idle and End last until ChangeStep is called from
        // outside this method.
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_IN) && m_ConfirmGroup->IsDonePlayIn()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Out:
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_OUT) &&
            m_ConfirmGroup->IsDonePlayOut()) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
}
