/*
 * Passes the values of a character panel on to whichever widgets the layout has: each handle is
 * tested before use, so a missing part is skipped. Setup comes first, because it clones the weapon
 * icon that the weapon setters and Destroy work on, and gives the gauges the text for their level.
 * The level setters feed two kinds of display side by side, a before/after pair and separate
 * lines. ApplyState works out the stats itself, through CharacterParamCalculator, from one party
 * member.
 */
#include "character/info/SelectedCharaInfoState.h"

#include "character/info/SelectedCharaInfoFields.h"

#include "character/CharacterParamCalculator.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "party/view/CharacterDataController.h"
#include "platform/ui/Text.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/details/StatusRows.h"
#include "ui/widgets/gauges/ExpGauge.h"
#include "ui/widgets/marks/GrowthMarks.h"

// m_WeaponIconComponent is not in this list: Setup fills it from m_WeaponIconCloner.
FIELDS(SelectedCharaInfoState, m_LevelState, m_LevelInfo, m_AfterLevelInfo, m_ExpGaugeWrapper, m_ExpGauge,
       m_WeaponIconCloner, m_CostText, m_StatusDisplay, m_StatusDisplayAfter, m_StatusFriendship, m_StatusDisplayTown,
       m_StatusDisplayWeapon, m_StatusDisplayArousal, m_HaveTitleTextFields, m_IconArousalLv);

// The second test overwrites the result of the first, so the order of the two blocks is what gives
// the after line its priority.
std::optional<Handle<Text>> SelectedCharaInfoState::LevelDestination() const {
    std::optional<Handle<Text>> destination;
    if (m_LevelState) {
        destination = m_LevelState->GetAfterLevelText();
    }
    if (m_AfterLevelInfo) {
        destination = m_AfterLevelInfo->GetLevelText();
    }
    return destination;
}

void SelectedCharaInfoState::Setup() {
    if (m_LevelState) {
        m_LevelState->Setup();
    }
    for (const auto& line : {m_LevelInfo, m_AfterLevelInfo}) {
        if (line) {
            line->Setup();
        }
    }
    // Looked up once and handed to both gauges, so they write their level into the same text. The
    // optional tells only whether a level part exists.
    const std::optional<Handle<Text>> destination = LevelDestination();
    if (m_ExpGaugeWrapper) {
        m_ExpGaugeWrapper->Setup();
        if (destination) {
            m_ExpGaugeWrapper->SetDestination(*destination);
        }
    }
    if (m_ExpGauge) {
        m_ExpGauge->Setup();
        if (destination) {
            m_ExpGauge->SetLevelText(*destination);
        }
    }
    // Without a cloner or a template m_WeaponIconComponent is not assigned, and the weapon setters
    // below then do nothing. The cloner is set up before its instance is asked for.
    if (m_WeaponIconCloner && m_WeaponIconCloner->IsExistTemplate()) {
        m_WeaponIconCloner->Setup();
        m_WeaponIconComponent = m_WeaponIconCloner->GetInst<WeaponIconWithFrame>();
    }
}

void SelectedCharaInfoState::Destroy() {
    if (m_WeaponIconComponent) {
        m_WeaponIconComponent->Destroy();
    }
}

// The emphasis info reaches only the separate line; the pair takes just the two numbers.
void SelectedCharaInfoState::SetBeforeLevel(int nowLevel, int maxLevel,
                                            const std::optional<EmphasisExpressionInfo>& info) {
    if (m_LevelState) {
        m_LevelState->SetBeforeLevel(nowLevel, maxLevel);
    }
    if (m_LevelInfo) {
        m_LevelInfo->SetLevel(nowLevel, maxLevel, info);
    }
}

// Mirrors SetBeforeLevel for the after side: the same pair object, but m_AfterLevelInfo as the
// separate line.
void SelectedCharaInfoState::SetAfterLevel(int nowLevel, int maxLevel,
                                           const std::optional<EmphasisExpressionInfo>& info) {
    if (m_LevelState) {
        m_LevelState->SetAfterLevel(nowLevel, maxLevel);
    }
    if (m_AfterLevelInfo) {
        m_AfterLevelInfo->SetLevel(nowLevel, maxLevel, info);
    }
}

void SelectedCharaInfoState::SetBeforeLimitBreakIconValue(int value) {
    if (m_LevelState) {
        m_LevelState->SetBeforeLimitBreakIconValue(value);
    }
    if (m_LevelInfo) {
        m_LevelInfo->SetLimitBreakIconValue(value);
    }
}

void SelectedCharaInfoState::SetAfterLimitBreakIconValue(int value) {
    if (m_LevelState) {
        m_LevelState->SetAfterLimitBreakIconValue(value);
    }
    if (m_AfterLevelInfo) {
        m_AfterLevelInfo->SetLimitBreakIconValue(value);
    }
}

// Either gauge kind may be present, or both; they get identical values. Experience is 64 bits wide
// here, levels are plain ints, so keep the argument order in mind: level, current, maximum level,
// needed.
void SelectedCharaInfoState::SetExpData(int level, int64_t nowexp, int maxLevel, int64_t needExp) {
    if (m_ExpGaugeWrapper) {
        m_ExpGaugeWrapper->SetExpData(level, nowexp, maxLevel, needExp);
    }
    if (m_ExpGauge) {
        m_ExpGauge->SetExpData(level, nowexp, maxLevel, needExp);
    }
}

void SelectedCharaInfoState::SetWeaponIcon(int weaponId) {
    if (m_WeaponIconComponent) {
        m_WeaponIconComponent->Apply(weaponId, true);
    }
}

void SelectedCharaInfoState::SetWeaponIcon(const Ref<EquipWeaponCharacterDataController>& partyMember) {
    if (m_WeaponIconComponent) {
        m_WeaponIconComponent->Apply(partyMember);
    }
}

void SelectedCharaInfoState::SetWeaponIconMode(WeaponIconWithFrame::eMode mode) {
    if (m_WeaponIconComponent) {
        m_WeaponIconComponent->SetMode(mode);
    }
}

void SelectedCharaInfoState::SetCost(int cost) {
    if (m_CostText) {
        m_CostText->SetText(Format("{0}", cost));
    }
}

// Fills each stat widget from one member. The level-only and the full stats come from two
// calculators, because each is given different inputs and a different set of parts to add up.
void SelectedCharaInfoState::ApplyState(const Ref<EquipWeaponCharacterDataController>& partyMember) {
    // With both displays in the layout, m_StatusDisplay shows the stats from level alone and
    // m_StatusDisplayAfter the full ones. With m_StatusDisplay alone, levelLine is null and that
    // single display takes the full stats.
    const Handle<CharaStatus> levelLine = m_StatusDisplayAfter ? m_StatusDisplay : nullptr;
    const Handle<CharaStatus> fullLine = m_StatusDisplayAfter ? m_StatusDisplayAfter : m_StatusDisplay;
    // Without a member both stay as constructed, and Calc below still runs on them, so the two
    // lines are rewritten rather than left with the previous member's stats.
    CharacterParamCalculator level;
    CharacterParamCalculator full;
    if (partyMember) {
        const EquipWeaponCharacterDataController& m = *partyMember;
        level.SetCharaID(m.GetCharaId()).SetCharaLv(m.GetCharaLv());
        // The ability data is found by the id of the owned character (GetCharaMngId), not by the
        // character id used for the other inputs. It may be null, in which case an empty list of
        // equipped items is passed.
        const auto board = UserDataManager::Current().GetUserAbilityDataFromCharaMngID(m.GetCharaMngId());
        full.SetCharaID(m.GetCharaId())
            .SetCharaLv(m.GetCharaLv())
            .SetCharaExp(m.GetCharaExp())
            .SetWeaponID(m.GetWeaponId())
            .SetWeaponLv(m.GetWeaponLv())
            .SetArousalLv(m.GetArousalLv())
            .SetFriendship(m.GetFriendship())
            .SetAbilityEquipItemIDs(board ? board->Param()->EquipItemIDs() : std::vector<int>{});
    }
    if (levelLine) {
        levelLine->Apply(level.Calc(eCharaParamCalc::Lv).ToIntsForCharaStatus());
    }
    if (fullLine) {
        // The mask picks which parts Calc adds. A new source of stats has to be added here as well
        // as to the setters above, or it will not show in the full line.
        constexpr auto WITHOUT_ORB = eCharaParamCalc::Lv | eCharaParamCalc::Weapon | eCharaParamCalc::Arousal |
                                     eCharaParamCalc::Ability | eCharaParamCalc::Friendship | eCharaParamCalc::Town;
        fullLine->Apply(full.Calc(WITHOUT_ORB).ToIntsForCharaStatus());
    }
    // These rates are the member's own: without a member the two lines keep what they show.
    if (partyMember) {
        const EquipWeaponCharacterDataController& m = *partyMember;
        if (m_StatusFriendship) {
            m_StatusFriendship->Apply(CharacterParamCalculator::CalcFriendshipRate(m.GetCharaId(), m.GetFriendship())
                                          .ToFloatsForCharaStatusPercent());
        }
        if (m_StatusDisplayTown) {
            m_StatusDisplayTown->Apply(
                CharacterParamCalculator::CalcTownBuffRate(m.GetCharaId()).ToFloatsForCharaStatusPercent());
        }
    }
    // Unlike the two rate lines, this one is written without a member too, with value-initialized
    // figures, so the last weapon's stats do not linger.
    if (m_StatusDisplayWeapon) {
        m_StatusDisplayWeapon->Apply(partyMember ? partyMember->GetWeaponParam().ToIntsForCharaStatus()
                                                 : CharaStatus::Values{});
    }
    if (m_StatusDisplayArousal) {
        // CalcArousalParam needs a rarity even when there is no member; Star3 with arousal level 0
        // stands for that case.
        const eRare rare = partyMember ? partyMember->GetRarity() : eRare::Star3;
        const int arousal = partyMember ? partyMember->GetArousalLv() : 0;
        m_StatusDisplayArousal->Apply(CharacterParamCalculator::CalcArousalParam(rare, arousal).ToIntsForCharaStatus());
    }
    if (m_IconArousalLv) {
        m_IconArousalLv->Apply(-1, false);
    }
}
