/*
 * Fills the status tab from a character's data and runs its two switches. Setup labels the
 * switches and binds them to handlers that pass the new index on to the callbacks. Apply writes
 * name, cost, level, stats and gauges, with the stats computed through CharaDetailInfo.
 * SaveToggleState and LoadToggleState work as a pair around a time when the options are locked:
 * the first records how each button stood, the second puts that back and empties the record.
 * Widgets are checked before use, so a layout may leave some out.
 */
#include "character/info/CharaContentsStatus.h"

#include "character/CharacterParamCalculator.h"
#include "character/info/CharaDetailInfo.h"
#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserInventory.h"
#include "growth/EditUtility.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/select/RadioButton.h"
#include "ui/widgets/details/StatusRows.h"
#include "ui/widgets/gauges/ArousalLvGauge.h"
#include "ui/widgets/gauges/ExpGauge.h"
#include "ui/widgets/gauges/FriendshipGauge.h"
#include "ui/widgets/marks/GrowthMarks.h"

FIELDS(CharaContentsStatus, m_NameText, m_CostText, m_LevelInfo, m_StatusDisplay, m_ExpGauge, m_ArousalIcon,
       m_AroualExpGauge, m_FriendshipGauge, m_StatusDetailButton, m_CharacterToggle, m_EvolutionToggle);
METHODS(CharaContentsStatus, OnClickStatusDetailButton, OnClickInfoButton);

namespace {

// The index that GetEvolutionToggleState treats as no choice made. As it differs from 0, a plain
// test against 0 would take it for option 1.
constexpr int UNDECIDED = -1;

// Goes through the GameSystem instance on each call, so the game system and its database manager
// must exist before Setup or Apply runs.
const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

/// Right-aligned in three places, as the level lines are.
std::string Padded(int value) {
    // Pads with spaces on the left: 7 gives two spaces and "7", 100 is unchanged, and a longer
    // number is not cut.
    return fmt::format("{:>3}", value);
}

} // namespace

void CharaContentsStatus::Setup() {
    using enum eText_CommonDB;
    if (m_CharacterToggle) {
        // The order of the labels fixes the option indexes, and the bool setters and getters below
        // depend on it.
        m_CharacterToggle->Setup({Db().GetTextCommon(ProfileViewRadioButtonIllustButton),
                                  Db().GetTextCommon(ProfileViewRadioButtonSDButton)});
        m_CharacterToggle->OnChangeIndex = Bind(this, &CharaContentsStatus::OnChangeIndexCharacterSwitch);
    }
    if (m_EvolutionToggle) {
        m_EvolutionToggle->Setup({Format("{0}{1}", Db().GetTextCommon(Evolution), Db().GetTextCommon(CommonBefore)),
                                  Format("{0}{1}", Db().GetTextCommon(Evolution), Db().GetTextCommon(CommonAfter))});
        m_EvolutionToggle->OnChangeIndex = Bind(this, &CharaContentsStatus::OnChangeIndexEvolutionSwitch);
    }
    // Drops a record left from an earlier use, so LoadToggleState does nothing until
    // SaveToggleState has run again.
    m_SaveToggleState.clear();
}

void CharaContentsStatus::Apply(int friendship, int64_t friendshipExp, const Ref<UserCharacterData>& userCharacterData,
                                const Ref<UserWeaponData>& userWeaponData, const Ref<UserMasterOrbData>& userOrbData,
                                const Ref<UserAbilityData>& userAbilityData) {
    // Without a character nothing is written, and the widgets keep what they showed before.
    if (!userCharacterData) {
        return;
    }
    const CharacterParam& param = *userCharacterData->Param();
    if (m_NameText) {
        m_NameText->SetText(CharacterListDB_Ext::GetParam(Db().CharaListDB(), param.CharaID()).m_Name);
    }
    // A missing weapon counts as cost 0, which SetCostText shows by leaving out the weapon part.
    SetCostText(param.Cost(), userWeaponData ? userWeaponData->Param()->Cost() : 0);
    if (m_LevelInfo) {
        m_LevelInfo->SetLevel(Db().GetTextCommon(eText_CommonDB::ProfileParameterLevelFormat, Padded(param.Lv())),
                              Padded(param.MaxLv()));
        m_LevelInfo->SetLimitBreakIconValue(param.LimitBreak());
    }
    const CharaDetailInfo info =
        CharaDetailInfo::Of(*userCharacterData, friendship, userWeaponData, userOrbData, userAbilityData);
    // Computed even when there is no stat display, because the exp gauge below needs NextMaxExp
    // from the same result.
    const OutputCharaParam stats = info.MakeCalculator().Calc(eCharaParamCalc::All);
    if (m_StatusDisplay) {
        m_StatusDisplay->Apply(stats.ToIntsForCharaStatus());
    }
    if (m_ExpGauge) {
        m_ExpGauge->Setup();
        m_ExpGauge->SetExpData(param.Lv(), EditUtility::GetCharaNowExp(param.Lv(), param.Exp()), param.MaxLv(),
                               stats.NextMaxExp());
    }
    if (m_ArousalIcon) {
        m_ArousalIcon->Apply(param.ArousalLv(), ArousalLevelsDB_Ext::IsMax(Db().GetArousalLevelsDB(), param.RareType(),
                                                                           param.ArousalLv()));
    }
    if (m_AroualExpGauge) {
        m_AroualExpGauge->Apply(param.RareType(), param.ArousalLv(), param.DuplicatedCount());
    }
    if (m_FriendshipGauge) {
        // The friendship table is looked up by named type, not by character ID, so characters with
        // the same named type share one table.
        const int8_t table = NamedListDB_Ext::GetParam(Db().GetNamedListDB(), param.NamedType()).m_FriendshipTableID;
        m_FriendshipGauge->Apply(friendship, friendshipExp, table);
    }
}

void CharaContentsStatus::SetCostText(int charaCost, int weaponCost) {
    if (m_CostText) {
        // Costs of 12 and 5 give "12+5", while 12 and 0 give just "12".
        m_CostText->SetText(weaponCost > 0 ? Format("{0}+{1}", charaCost, weaponCost) : Format("{0}", charaCost));
    }
}

void CharaContentsStatus::Destroy() {
    // Only the four callbacks are dropped here. The widgets and the bindings made in Setup stay as
    // they are.
    OnClickStatusDetailCallback = nullptr;
    OnClickInfoCallback = nullptr;
    OnClickCharacterCallback = nullptr;
    OnClickEvolutionCallback = nullptr;
}

bool CharaContentsStatus::GetCharacterToggleState() const {
    return m_CharacterToggle && m_CharacterToggle->GetCurrent() != 0;
}

// A missing switch and an undecided one both give false, the same as option 0, so a caller can't
// tell these cases apart by the result.
bool CharaContentsStatus::GetEvolutionToggleState() const {
    return m_EvolutionToggle && m_EvolutionToggle->GetCurrent() != 0 && m_EvolutionToggle->GetCurrent() != UNDECIDED;
}

void CharaContentsStatus::SetCharacterToggleState(bool state) {
    if (m_CharacterToggle) {
        m_CharacterToggle->SetCurrent(state ? 1 : 0);
    }
}

void CharaContentsStatus::SetEvolutionToggleState(bool state) {
    if (m_EvolutionToggle) {
        m_EvolutionToggle->SetCurrent(state ? 1 : 0);
    }
}

void CharaContentsStatus::SetEvolutionToggleUndecided() {
    if (m_EvolutionToggle) {
        m_EvolutionToggle->Undecided();
    }
}

// `state` names the option to change, by the same rule as the setters (true is option 1), and
// `isActive` says whether it can be used. The current choice of the switch isn't set here.
void CharaContentsStatus::SetActiveOption(const Handle<RadioButton>& toggle, bool state, bool isActive) {
    const Handle<RadioButtonParts> option = toggle ? toggle->GetButton(state ? 1 : 0) : nullptr;
    if (!option || !option->Button()) {
        return;
    }
    CustomButton& button = *option->Button();
    // LoadToggleState makes the same three calls in the same order, so a change to one belongs in
    // the other too.
    button.SetInteractable(isActive);
    button.ApplyStandardColor();
    button.SetIsEnableInput(isActive);
}

void CharaContentsStatus::SetActiveCharacterToggleState(bool state, bool isActive) {
    SetActiveOption(m_CharacterToggle, state, isActive);
}

void CharaContentsStatus::SetActiveEvolutionToggleState(bool state, bool isActive) {
    SetActiveOption(m_EvolutionToggle, state, isActive);
}

// A missing switch or option leaves an empty handle in its slot instead of shortening the list.
// Slots 0 and 1 thus belong to the character switch and 2 and 3 to the evolution switch in any
// layout, which the saved flags rely on.
std::array<Handle<CustomButton>, 4> CharaContentsStatus::ToggleButtons() const {
    const auto buttonOf = [](const Handle<RadioButton>& toggle, int index) -> Handle<CustomButton> {
        const Handle<RadioButtonParts> option = toggle ? toggle->GetButton(index) : nullptr;
        return option ? option->Button() : nullptr;
    };
    return {buttonOf(m_CharacterToggle, 0), buttonOf(m_CharacterToggle, 1), buttonOf(m_EvolutionToggle, 0),
            buttonOf(m_EvolutionToggle, 1)};
}

void CharaContentsStatus::SaveToggleState() {
    // A new save replaces the old one; saves don't nest.
    m_SaveToggleState.clear();
    for (const Handle<CustomButton>& button : ToggleButtons()) {
        // Each button takes two entries, so button i is found at 2 * i and 2 * i + 1, and four
        // buttons make eight entries. A missing button stores two false values to keep the later
        // ones in place.
        m_SaveToggleState.push_back(button && button->Interactable());
        m_SaveToggleState.push_back(button && button->IsEnableInput());
    }
}

void CharaContentsStatus::LoadToggleState() {
    // An empty record means that nothing was saved, or that it has been restored already, and the
    // buttons are left alone.
    if (m_SaveToggleState.empty()) {
        return;
    }
    const auto buttons = ToggleButtons();
    // The second condition keeps both reads within the record: the last button, i = 3, reads
    // entries 6 and 7 of eight.
    for (int i = 0; i < Count(buttons) && 2 * i + 1 < Count(m_SaveToggleState); ++i) {
        if (const Handle<CustomButton>& button = buttons[i]) {
            button->SetInteractable(m_SaveToggleState[2 * i]);
            button->ApplyStandardColor();
            button->SetIsEnableInput(m_SaveToggleState[2 * i + 1]);
        }
    }
    // A record serves once, so a second load without a new save can't bring back old flags.
    m_SaveToggleState.clear();
}
