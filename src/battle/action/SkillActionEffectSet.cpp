/*
 * Turns one result of a skill, such as a heal, a raised status or a new abnormal state, into timed
 * effects and pop-up icons on its target. A SetupTo_ method picks icons and effect entries, often
 * graded against database thresholds, and stores them through Build. Play then runs as a coroutine
 * that starts each entry once its delay has passed, and StartEntry places the effect and remembers
 * it. Setup must come before Play, which uses up the delays. Update returns finished effects to
 * the cache, and Destroy returns whatever is left.
 */
#include "battle/action/SkillActionEffectSet.h"

#include "battle/action/SkillActionUtility.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace {

using Combi = eSkillContentAndEffectCombiDB;
using Icon = ePopUpStateIconType;

// Positions in the list of status values. Indexes 0 to 3 share one group of thresholds, while
// speed and luck each have their own.
constexpr int STATUS_NUM = 6;
constexpr int STATUS_SPD = 4;
constexpr int STATUS_LUCK = 5;
constexpr int RING_SORTING_ORDER = 1000;

// Steps from the first icon of a run to a later one. The icons must therefore stand in the same
// order as the statuses, elements or abnormal states whose index is the offset.
Icon IconAfter(Icon first, int offset) {
    return static_cast<Icon>(ToInt(first) + offset);
}

/// Walks the thresholds from the strongest down; the first one reached is the grade.
int GradeOver(std::span<const float> thresholds, const std::function<bool(float)>& reaches) {
    // Thresholds are compared by magnitude, so a row for reductions may hold negative numbers.
    // With 10, 20 and 30, a value of 25 fails 30, reaches 20 and gets grade 1.
    for (int i = Count(thresholds) - 1; i >= 0; --i) {
        if (reaches(std::abs(thresholds[i]))) {
            return i;
        }
    }
    // A value below every threshold, or an empty row, gets the same grade 0 as one that just
    // reaches the first.
    return 0;
}

// One row an element: line, option, ring and closing effect. Only the first two names contain the
// element; the ring and the closing effect are shared, and CreateEffectDatas_ElementUp tells them
// apart by passing the element index as a parameter.
std::array<std::array<std::string, 4>, 6> ElementUpIDs() {
    std::array<std::array<std::string, 4>, 6> ids;
    for (int e = 0; e < 6; ++e) {
        const std::string element = SkillActionUtility::ConvertEffectID_element(static_cast<eElementType>(e));
        ids[e] = {"ef_btl_" + element + "_up_line", "ef_btl_" + element + "_up_option_0", "ef_btl_up_ring",
                  "ef_btl_up_option_1"};
    }
    return ids;
}

std::array<std::array<std::string, 3>, 6> ElementDownIDs() {
    std::array<std::array<std::string, 3>, 6> ids;
    // All six rows are alike. The element shows only through the visibility index that
    // CreateEffectDatas_ElementDown gives to the third effect.
    ids.fill({"ef_btl_debuff_line", "ef_btl_debuff_ring", "ef_btl_down"});
    return ids;
}

} // namespace

const std::array<std::array<std::string, 4>, 6> SkillActionEffectSet::EffectID_ElementUp = ElementUpIDs();
const std::array<std::array<std::string, 3>, 6> SkillActionEffectSet::EffectID_ElementDown = ElementDownIDs();

SkillActionEffectSet::SkillActionEffectSet(Handle<CharacterHandler> targetCharaHndl)
    : m_TargetCharaHndl(std::move(targetCharaHndl)) {
    // Without a target m_EffectTo stays empty, and StartEntry then places the effects around the
    // world's origin.
    if (!m_TargetCharaHndl) {
        return;
    }
    const Ref<CharacterAnim>& anim = m_TargetCharaHndl->CharaAnim();
    // The second model set is the anchor when there is one; otherwise the character's own node is.
    m_EffectTo =
        anim && anim->ModelSetsNum() >= 2 ? anim->ModelSets()[1]->m_Obj : Handle<Node>(m_TargetCharaHndl->GetNode());
    m_dispScale = m_TargetCharaHndl->CharaBattle() ? 1 : m_TargetCharaHndl->DispScale();
}

int SkillActionEffectSet::CalcGrade(float src, std::span<const float> thresholds) {
    return GradeOver(thresholds, [&](float threshold) { return std::abs(src) >= threshold; });
}

// The upper bound protects the three-element DELAYS arrays, which are indexed by ring. The lower
// one guarantees a first ring, and that ring is the entry that pops up the icons.
int SkillActionEffectSet::ClampOverlay(int overlayNum) {
    return std::clamp(overlayNum, 1, 3);
}

// Returns a view of the thresholds, not a copy, so it must not be kept longer than the database
// row itself.
std::span<const float> SkillActionEffectSet::Row(Combi type) {
    const auto& db = DatabaseManager::Current().GetSkillContentAndEffectCombiDB();
    return SkillContentAndEffectCombiDB_Ext::GetParam(db, type).m_Thresholds;
}

int SkillActionEffectSet::GradeIn(Combi type, float value) {
    // Only the first EFFECT_THRESHOLDS_NUM thresholds count, or all of them when the row is
    // shorter; first() must not be asked for more than the span holds.
    return CalcGrade(value, Row(type).first(std::min<size_t>(Row(type).size(), EFFECT_THRESHOLDS_NUM)));
}

// The end of every setup. With no effect list, Play pops up the icons at once; with one, they wait
// for the entry marked m_IsPopupIcon. With no icon list, that mark has no effect.
SkillActionEffectSet& SkillActionEffectSet::Build(int overlayNum, std::optional<std::vector<IconData>> icons,
                                                  std::optional<EffectList> effects) {
    m_OverlayNum = overlayNum;
    m_IconDatas = std::move(icons);
    m_EffectDatas = std::move(effects);
    return *this;
}

SkillActionEffectSet& SkillActionEffectSet::BuildOne(Icon icon, int grade, int overlayNum, EffectList effects) {
    return Build(overlayNum, std::vector<IconData>{{icon, grade, false}}, std::move(effects));
}

// Grades start at 0 and ring counts at 1, hence the + 1: grade 1 shows two rings.
SkillActionEffectSet& SkillActionEffectSet::SetupTo_UpDownEffect(bool isMinus, Icon popUpIcon, int grade) {
    return BuildOne(popUpIcon, grade, grade + 1,
                    isMinus ? CreateEffectDatas_Debuff(grade + 1) : CreateEffectDatas_Buff(grade + 1));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_UpDownEffectCombi(bool isMinus, Combi efCombi, Icon popUpIcon,
                                                                      float opt_value) {
    return SetupTo_UpDownEffect(isMinus, popUpIcon, GradeIn(efCombi, opt_value));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_Recover(int opt_power) {
    m_Kind = eKind::Recover;
    return Build(1, std::nullopt, CreateEffectDatas_Recover(GradeIn(Combi::Recover, static_cast<float>(opt_power))));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_DrainRecover() {
    m_Kind = eKind::DrainRecover;
    return Build(1, std::nullopt, CreateEffectDatas_Recover(0));
}

// Handles all the changed statuses in one set: each gets an icon with its own grade, but they
// share a single effect whose ring count follows the strongest grade among them.
SkillActionEffectSet& SkillActionEffectSet::SetupTo_StatusChange(bool isMinus, const std::vector<float>& opt_values) {
    const std::span<const float> row = Row(isMinus ? Combi::StatusChange_Down : Combi::StatusChange_Up);
    // Cuts the row into consecutive groups: 0 for the first four statuses, 1 for luck, 2 for
    // speed. Both the start and the length are limited to the row's size, so a short row gives a
    // shorter or empty group, and an empty one grades as 0.
    const auto group = [&](int index) {
        return row.subspan(std::min<size_t>(row.size(), index * BUFFEFFECT_THRESHOLDS_NUM))
            .first(std::min<size_t>(BUFFEFFECT_THRESHOLDS_NUM,
                                    row.size() - std::min<size_t>(row.size(), index * BUFFEFFECT_THRESHOLDS_NUM)));
    };
    // A list shorter than STATUS_NUM is allowed: a missing value reads as 0, which means no
    // change.
    const auto value = [&](int k) { return k < Count(opt_values) ? opt_values[k] : 0.0f; };

    float strongest = 0;
    for (int k = 0; k < STATUS_SPD; ++k) {
        strongest = std::max(strongest, std::abs(value(k)));
    }
    const int mainGrade = CalcGrade(strongest, group(0));
    const int luckGrade = value(STATUS_LUCK) == 0 ? 0 : CalcGrade(value(STATUS_LUCK), group(1));
    // Speed is a ratio of the interval between turns: a raise is the stronger the smaller it is.
    const float spd = std::abs(value(STATUS_SPD));
    // For a raise the thresholds must fall. With 0.9, 0.8 and 0.7, a speed of 0.75 is not down to
    // 0.7 but is under 0.8, so it gets grade 1. An unchanged speed has to be sorted out first,
    // because 0 is below every threshold and would otherwise come out as the strongest raise.
    const int spdGrade = value(STATUS_SPD) == 0 ? 0
                         : isMinus              ? GradeOver(group(2), [&](float threshold) { return spd >= threshold; })
                                   : GradeOver(group(2), [&](float threshold) { return spd <= threshold; });

    std::vector<IconData> icons;
    for (int k = 0; k < STATUS_NUM; ++k) {
        // An unchanged status shows no icon.
        if (value(k) == 0) {
            continue;
        }
        const int grade = k == STATUS_SPD ? spdGrade : k == STATUS_LUCK ? luckGrade : CalcGrade(value(k), group(0));
        icons.push_back({IconAfter(isMinus ? Icon::StatusAtkDown : Icon::StatusAtkUp, k), grade, false});
    }
    // If attack has grade 0 and speed grade 2, the effect shows three rings while the two icons
    // keep grades 0 and 2.
    const int overlay = std::max({mainGrade, luckGrade, spdGrade}) + 1;
    return Build(overlay, std::move(icons),
                 isMinus ? CreateEffectDatas_Debuff(overlay) : CreateEffectDatas_Buff(overlay));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_StatusChange_Up(const std::vector<float>& opt_values) {
    m_Kind = eKind::StatusChange_Up;
    return SetupTo_StatusChange(false, opt_values);
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_StatusChange_Down(const std::vector<float>& opt_values) {
    m_Kind = eKind::StatusChange_Down;
    return SetupTo_StatusChange(true, opt_values);
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_StatusChangeReset(bool isBoth, bool isBuff) {
    m_Kind = eKind::StatusChangeReset;
    // isBuff matters only when isBoth is false.
    const Icon icon = isBoth ? Icon::StatusReset_Both : isBuff ? Icon::StatusReset_Up : Icon::StatusReset_Down;
    return BuildOne(icon, 1, 1, CreateEffectDatas_StatusChangeReset());
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_StatusChangeDisable(bool isBuff) {
    m_Kind = eKind::StatusChangeDisable;
    return BuildOne(isBuff ? Icon::StatusChangeDisableUp : Icon::StatusChangeDisableDown, 0, 1,
                    CreateEffectDatas_StatusChangeDisable(isBuff));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_Abnormal(eStateAbnormal opt_stateAbnormal) {
    m_Kind = eKind::Abnormal;
    // No threshold is consulted for a state, so the icon gets -1 in place of a grade. The offset
    // from Confusion needs the icons to follow the order of eStateAbnormal.
    return BuildOne(IconAfter(Icon::Confusion, ToInt(opt_stateAbnormal)), -1, 1,
                    CreateEffectDatas_Abnormal(ToInt(opt_stateAbnormal)));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_AbnormalMiss() {
    m_Kind = eKind::AbnormalMiss;
    // There is no effect to wait for, so Play pops up this entry immediately. It has no icon of
    // its own and is told apart by the last field, which the other setups leave false.
    return Build(0, std::vector<IconData>{{Icon::None, -1, true}}, std::nullopt);
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_AbnormalRecover() {
    m_Kind = eKind::AbnormalRecover;
    return Build(1, std::nullopt, CreateEffectDatas_AbnormalRecover());
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_AbnormalAdditionalProbability(bool opt_isUp) {
    m_Kind = eKind::AbnormalAdditionalProbability;
    return BuildOne(opt_isUp ? Icon::AbnormalAdditionalProbabilityUp : Icon::AbnormalAdditionalProbabilityDown, 0, 1,
                    opt_isUp ? CreateEffectDatas_Abnormal(ToInt(eStateAbnormal::Num))
                             : CreateEffectDatas_AbnormalRecover());
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_ElementResist_Up(eElementType opt_elementType, float opt_value) {
    m_Kind = eKind::ElementResist_Up;
    const int e = ToInt(opt_elementType);
    // Each element has its own threshold row. The rows must follow ElementResist_FireUp in the
    // order of eElementType, as the icons follow ElementFireUp; an element of index 2 uses the
    // third of each.
    const int grade = GradeIn(static_cast<Combi>(ToInt(Combi::ElementResist_FireUp) + e), opt_value);
    return BuildOne(IconAfter(Icon::ElementFireUp, e), grade, grade + 1,
                    CreateEffectDatas_ElementUp(grade + 1, opt_elementType));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_ElementResist_Down(eElementType opt_elementType, float opt_value) {
    m_Kind = eKind::ElementResist_Down;
    const int e = ToInt(opt_elementType);
    const int grade = GradeIn(static_cast<Combi>(ToInt(Combi::ElementResist_FireDown) + e), opt_value);
    return BuildOne(IconAfter(Icon::ElementFireDown, e), grade, grade + 1,
                    CreateEffectDatas_ElementDown(grade + 1, opt_elementType));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_ElementChange(eElementType opt_elementType) {
    m_Kind = eKind::ElementChange;
    // Borrows the effect of a raised resistance, with a single ring, since a change of element has
    // no strength to grade.
    return BuildOne(IconAfter(Icon::ElementChangeFire, ToInt(opt_elementType)), 0, 1,
                    CreateEffectDatas_ElementUp(1, opt_elementType));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_WeakElementBonus(float opt_value) {
    m_Kind = eKind::WeakElementBonus;
    // The grade reaches only the icon; the effect keeps one ring however large the bonus.
    return BuildOne(Icon::WeakElementBonus, GradeIn(Combi::WeakElementBonus, opt_value), 1, CreateEffectDatas_Buff(1));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_CriticalDamageUp(float opt_value) {
    m_Kind = eKind::CriticalDamageUp;
    const int grade = GradeIn(Combi::CriticalDamageUp, opt_value);
    return BuildOne(Icon::CriticalDamageUp, grade, grade + 1, CreateEffectDatas_Buff(grade + 1));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_CriticalDamageDown(float opt_value) {
    m_Kind = eKind::CriticalDamageDown;
    const int grade = GradeIn(Combi::CriticalDamageDown, opt_value);
    return BuildOne(Icon::CriticalDamageDown, grade, grade + 1, CreateEffectDatas_Debuff(grade + 1));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_NextAttackUp(bool opt_isAtk, float opt_value) {
    m_Kind = eKind::NextAttackUp;
    const int grade = GradeIn(Combi::NextAttackUp, opt_value);
    return BuildOne(opt_isAtk ? Icon::NextAtkUp : Icon::NextMgcUp, grade, grade + 1, CreateEffectDatas_Buff(grade + 1));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_NextAttackCritical() {
    m_Kind = eKind::NextAttackCritical;
    return BuildOne(Icon::NextCritical, -1, 1, CreateEffectDatas_Buff(1));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_Barrier(bool isPlayerReceived, float cutRatio) {
    m_Kind = eKind::Barrier;
    // The ratio is a percentage: from 100 up it is a full barrier, while 99 is still a damage cut.
    // CreateEffectDatas_Barrier tests the same limit, and the two must stay in step for icon and
    // effect to agree.
    return BuildOne(cutRatio >= 100 ? Icon::Barrier : Icon::DamageCut, -1, 1,
                    CreateEffectDatas_Barrier(isPlayerReceived, cutRatio));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_RecastChange(bool opt_isUp) {
    m_Kind = eKind::RecastChange;
    // The effects are the other way round from most changes: a raised recast plays the debuff, a
    // lowered one the buff.
    return BuildOne(opt_isUp ? Icon::RecastUp : Icon::RecastDown, -1, 1,
                    opt_isUp ? CreateEffectDatas_Debuff(1) : CreateEffectDatas_Buff(1));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_MireloJumpGaugeChange(float value) {
    m_Kind = eKind::MireloJumpGaugeChange;
    // Only the sign counts, not the amount, and 0 is shown as a raise.
    return BuildOne(value < 0 ? Icon::TogetherAttackGaugeDown : Icon::TogetherAttackGaugeUp, -1, 1,
                    value < 0 ? CreateEffectDatas_Debuff(1) : CreateEffectDatas_Buff(1));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_MireloJumpGaugeUpOnDamage() {
    m_Kind = eKind::MireloJumpGaugeUpOnDamage;
    return SetupTo_UpDownEffect(false, Icon::TogetherAttackGaugeUpOnDamage, 0);
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_HateChange(bool opt_isUp, float opt_value) {
    m_Kind = eKind::HateChange;
    return BuildOne(opt_isUp ? Icon::HateUp : Icon::HateDown, GradeIn(Combi::HateChange, opt_value), 1,
                    opt_isUp ? CreateEffectDatas_HateUp() : CreateEffectDatas_HateDown());
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_ChargeChange(bool opt_isUp) {
    m_Kind = eKind::ChargeChange;
    return BuildOne(opt_isUp ? Icon::ChargeCountUp : Icon::ChargeCountDown, -1, 1,
                    opt_isUp ? CreateEffectDatas_Buff(1) : CreateEffectDatas_Debuff(1));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_ChainCoefChange(float value) {
    m_Kind = eKind::ChainCoefChange;
    // The icon is the same for both directions, so the effect alone shows whether the value is
    // negative.
    return BuildOne(Icon::TogetherAttackChainCoefChange, -1, 1,
                    value < 0 ? CreateEffectDatas_Debuff(1) : CreateEffectDatas_Buff(1));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_StunRecover() {
    m_Kind = eKind::StunRecover;
    return Build(1, std::nullopt, CreateEffectDatas_AbnormalRecover());
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_Regene() {
    m_Kind = eKind::Regene;
    return BuildOne(Icon::Regene, -1, 1, CreateEffectDatas_Recover(0));
}

SkillActionEffectSet& SkillActionEffectSet::SetupTo_LoadFactorReduce() {
    m_Kind = eKind::LoadFactorReduce;
    return Build(1, std::nullopt, CreateEffectDatas_LoadFactorReduce());
}

// Builds the line, which starts at once, followed by one to three rings at 0.1, 0.3 and 0.5 s.
// Each further ring is shifted by EFFECT_PLAY_OVERLAY_OFFSET_Z, so that overlapping rings do not
// share one depth. Only the first ring is marked for the icons, as every marked entry pops them up
// again.
SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_Rings(const char* lineID, const char* ringID,
                                                                               int overlayNum) const {
    const Vector3 scale = Vector3::One() * (0.8f * m_dispScale);
    EffectList list{{.m_EffectID = lineID, .m_AnimSpeed = 0.6f, .m_Scale = scale}};
    constexpr std::array<float, 3> DELAYS{0.1f, 0.3f, 0.5f};
    for (int k = 0; k < ClampOverlay(overlayNum); ++k) {
        list.push_back({.m_EffectID = ringID,
                        .m_AnimSpeed = 0.65f,
                        .m_DelaySec = DELAYS[k],
                        .m_Offset = {0, -0.03f, k * EFFECT_PLAY_OVERLAY_OFFSET_Z},
                        .m_Scale = scale,
                        .m_IsPopupIcon = k == 0});
    }
    return list;
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_Buff(int overlayNum) const {
    return CreateEffectDatas_Rings("ef_btl_buff_line", "ef_btl_buff_ring", overlayNum);
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_Debuff(int overlayNum) const {
    return CreateEffectDatas_Rings("ef_btl_debuff_line", "ef_btl_debuff_ring", overlayNum);
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_ElementUp(int overlayNum,
                                                                                   eElementType elementType) const {
    const int e = ToInt(elementType);
    // An element outside the table gives an empty list, so nothing is played.
    if (!HasIndex(EffectID_ElementUp, e)) {
        return {};
    }
    const auto& ids = EffectID_ElementUp[e];
    const Vector3 scale = Vector3::One() * m_dispScale;
    EffectList list{{.m_EffectID = ids[0], .m_AnimSpeed = 0.8f, .m_Scale = scale},
                    {.m_EffectID = ids[1], .m_AnimSpeed = 0.8f, .m_Scale = scale}};
    constexpr std::array<float, 3> DELAYS{0, 0.15f, 0.3f};
    for (int k = 0; k < ClampOverlay(overlayNum); ++k) {
        list.push_back({.m_EffectID = ids[2],
                        .m_AnimSpeed = 1.2f,
                        .m_DelaySec = DELAYS[k],
                        .m_Offset = {0, 0, k * EFFECT_PLAY_OVERLAY_OFFSET_Z},
                        .m_Scale = scale,
                        .m_IsPopupIcon = k == 0,
                        .m_ArgIndexCtrlParam_Color = e});
    }
    // Starts at 0.4 s, after the last possible ring at 0.3 s. The effect is shared by all
    // elements, and the index selects what it shows.
    list.push_back({.m_EffectID = ids[3],
                    .m_AnimSpeed = 1,
                    .m_DelaySec = 0.4f,
                    .m_Scale = scale,
                    .m_ArgIndexCtrlParam_Visible = e});
    return list;
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_ElementDown(int overlayNum,
                                                                                     eElementType elementType) const {
    const int e = ToInt(elementType);
    if (!HasIndex(EffectID_ElementDown, e)) {
        return {};
    }
    const auto& ids = EffectID_ElementDown[e];
    const Vector3 scale = Vector3::One() * m_dispScale;
    EffectList list{{.m_EffectID = ids[0], .m_AnimSpeed = 0.8f, .m_Scale = scale}};
    constexpr std::array<float, 3> DELAYS{0, 0.15f, 0.3f};
    // Unlike the rings of a raise, these get no colour index and look alike for every element.
    for (int k = 0; k < ClampOverlay(overlayNum); ++k) {
        list.push_back({.m_EffectID = ids[1],
                        .m_AnimSpeed = 1.2f,
                        .m_DelaySec = DELAYS[k],
                        .m_Offset = {0, 0, k * EFFECT_PLAY_OVERLAY_OFFSET_Z},
                        .m_Scale = scale,
                        .m_IsPopupIcon = k == 0});
    }
    list.push_back({.m_EffectID = ids[2],
                    .m_AnimSpeed = 1,
                    .m_DelaySec = 0.4f,
                    .m_Scale = scale,
                    .m_ArgIndexCtrlParam_Visible = e});
    return list;
}

// A list of one entry that starts without delay and brings the icons with it, if the set has any.
SkillActionEffectSet::EffectList SkillActionEffectSet::Single(std::string effectID, float speed, Vector3 offset) const {
    return {{.m_EffectID = std::move(effectID),
             .m_AnimSpeed = speed,
             .m_Offset = offset,
             .m_Scale = Vector3::One() * m_dispScale,
             .m_IsPopupIcon = true}};
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_Recover(int grade) const {
    // Limits the grade to 0 to 2 by way of the ring clamp: grade 4 becomes 5, is clamped to 3 and
    // names ef_btl_recover_02.
    return Single(Format("ef_btl_recover_{0:D2}", ClampOverlay(grade + 1) - 1), 1);
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_StatusChangeReset() const {
    return CreateEffectDatas_AbnormalRecover();
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_StatusChangeDisable(bool isBuff) const {
    return Single(isBuff ? "ef_btl_disable_up" : "ef_btl_disable_down", 1);
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_Abnormal(int stateAbnormal) const {
    EffectList list = Single("ef_btl_abnormal", 1);
    // The symbol is added for real states only, with the state's index choosing which one is
    // visible. It does not carry the icon mark, because the base effect already does.
    if (stateAbnormal >= 0 && stateAbnormal < ToInt(eStateAbnormal::Num)) {
        list.push_back({.m_EffectID = "ef_btl_abnormal_symbol",
                        .m_AnimSpeed = 1,
                        .m_Offset = {0, 0.14f, 0},
                        .m_Scale = Vector3::One() * m_dispScale,
                        .m_ArgIndexCtrlParam_Visible = stateAbnormal});
    }
    return list;
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_AbnormalRecover() const {
    return Single("ef_btl_abnormal_recover", 1.15f);
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_Barrier(bool isPlayerReceived,
                                                                                 float cutRatio) const {
    EffectList list = Single(cutRatio >= 100 ? "ef_btl_barrier_01" : "ef_btl_barrier_00", 1.15f, {0, 0.15f, 0});
    // An enemy faces the other way: its barrier is mirrored.
    list[0].m_Scale = {isPlayerReceived ? m_dispScale : -m_dispScale, m_dispScale, m_dispScale};
    return list;
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_HateUp() const {
    return Single("ef_btl_hate_up", 1.75f, {0, 0.3f, 0});
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_HateDown() const {
    return Single("ef_btl_hate_down", 1.75f, {0, 0.3f, 0});
}

SkillActionEffectSet::EffectList SkillActionEffectSet::CreateEffectDatas_LoadFactorReduce() const {
    return Single("ef_btl_quickmove", 1);
}

void SkillActionEffectSet::PopUpIcons() {
    // The locator and offset used here are set at the start of Play, so this must not run before
    // it.
    if (m_UI && m_IconDatas && !m_IconDatas->empty()) {
        m_UI->PopUpIcon(*m_IconDatas, m_IconLocator, m_IconOffsetY);
    }
}

// Plays one entry at the target and, if marked, pops up the icons. The sideways and vertical
// offsets are scaled by the parent, while the depth offset is left unscaled and follows the
// camera's direction.
void SkillActionEffectSet::StartEntry(EffectData& entry, const Camera& camera, const Node* parent) {
    const Node& cameraNode = *camera.GetNode();
    const float s = parent ? parent->WorldScale().x : 1;
    const Vector3 anchor = m_EffectTo ? m_EffectTo->Position() : Vector3();
    Vector3 position = anchor + Vector3(entry.m_Offset.x * s, entry.m_Offset.y * s, 0);
    int sortingOrder = RING_SORTING_ORDER;
    SkillActionUtility::CorrectEffectParam(camera, entry.m_EffectID, position, sortingOrder);
    // Added after the correction, along the view direction and not the world's z axis: with the
    // camera looking along -z, an offset of 0.1 moves the effect by -0.1 in z.
    position += cameraNode.Forward() * entry.m_Offset.z;
    // A camera looking towards +z gets the effect turned by half a turn about the vertical axis.
    const Quaternion rotation = cameraNode.Forward().z > 0 ? Quaternion::Euler({0, 180, 0}) : Quaternion();
    if (const Handle<EffectManager>& effects = EffectManager::Inst()) {
        const Handle<EffectHandler> effect =
            effects->PlayUnManaged(entry.m_EffectID, position, rotation, Handle<Node>(const_cast<Node*>(parent)), false,
                                   WrapMode::ClampForever, sortingOrder, entry.m_AnimSpeed, true, 1);
        if (effect) {
            effect->SetScale(entry.m_Scale);
            // An index of -1 means that the effect takes no such parameter; 0 is a valid index.
            if (entry.m_ArgIndexCtrlParam_Visible != -1) {
                effect->ApplyControllParam_Visible(entry.m_ArgIndexCtrlParam_Visible);
            }
            if (entry.m_ArgIndexCtrlParam_Color != -1) {
                effect->ApplyControllParam_Color(entry.m_ArgIndexCtrlParam_Color);
            }
            m_ActiveEffectList.push_back(effect);
        }
    }
    if (entry.m_IsPopupIcon) {
        PopUpIcons();
    }
    // Set even when no effect could be created, so that Play does not try the entry again every
    // frame. The icons above do not depend on the effect either.
    entry.m_IsPlayed = true;
}

// Starts the entries as their delays run out and finishes when the last has been started, not when
// it has ended. The entries themselves are counted down and marked, so a set plays only once: a
// second call finds every entry played and starts nothing.
Routine SkillActionEffectSet::Play(Handle<Camera> camera, Handle<Node> parent, BattlePopUpIconView* battleUI) {
    m_UI = battleUI;
    m_IsDoneEffectDatas = false;
    if (m_TargetCharaHndl && m_TargetCharaHndl->CharaAnim()) {
        const CharacterAnim::LocatorPos body =
            m_TargetCharaHndl->CharaAnim()->GetLocatorPos(CharacterAnim::eLocatorIndex::Body, false);
        m_IconLocator = body.locator;
        m_IconOffsetY = body.offsetYfromLocator;
    }
    if (!m_EffectDatas) {
        PopUpIcons();
        m_IsDoneEffectDatas = true;
        co_return;
    }
    while (true) {
        bool isComplete = true;
        for (EffectData& entry : *m_EffectDatas) {
            if (entry.m_IsPlayed) {
                continue;
            }
            // Counted down before the test, so an entry without delay starts in the first pass. A
            // delay of 0.1 s at 0.04 s a frame leaves 0.06, 0.02 and then -0.02, and starts in the
            // third.
            entry.m_DelaySec -= Time::Delta();
            if (entry.m_DelaySec > 0) {
                isComplete = false;
                continue;
            }
            if (camera) {
                StartEntry(entry, *camera, parent.Get());
            } else {
                // Without a camera there is no way to place the effect. The entry is passed over,
                // along with its icons, so that the loop can still end.
                entry.m_IsPlayed = true;
            }
        }
        // An entry started in this pass does not hold the loop back, so no frame is spent waiting
        // after the last one.
        if (isComplete) {
            break;
        }
        co_await NextFrame();
    }
    m_IsDoneEffectDatas = true;
}

bool SkillActionEffectSet::IsPlaying(bool isCheckTime) const {
    // While entries are still waiting for their delay the set counts as playing, even if no effect
    // is on screen yet.
    if (!m_IsDoneEffectDatas) {
        return true;
    }
    for (const auto& effect : m_ActiveEffectList) {
        // With isCheckTime, an effect that has stopped still counts until its playing time reaches
        // its full length.
        if (effect && (effect->IsPlaying() || (isCheckTime && effect->GetPlayingSec() < effect->GetMaxSec()))) {
            return true;
        }
    }
    return m_UI && m_UI->IsPlayingPopUpIcon();
}

void SkillActionEffectSet::Update() {
    // Runs backwards so that erasing an element does not shift those still to be visited. Handles
    // that have become empty are dropped too, without a call to the manager.
    for (int i = Count(m_ActiveEffectList) - 1; i >= 0; --i) {
        const Handle<EffectHandler> effect = m_ActiveEffectList[i];
        if (!effect || !effect->IsPlaying()) {
            if (effect && EffectManager::Inst()) {
                EffectManager::Inst()->DestroyToCache(effect);
            }
            m_ActiveEffectList.erase(m_ActiveEffectList.begin() + i);
        }
    }
}

// Returns the effects to the cache even if they are still playing. The manager is checked for
// each, as it may already be gone. Icons on screen and the state of Play are not touched.
void SkillActionEffectSet::Destroy() {
    for (const auto& effect : m_ActiveEffectList) {
        if (effect && EffectManager::Inst()) {
            EffectManager::Inst()->DestroyToCache(effect);
        }
    }
    m_ActiveEffectList.clear();
}
