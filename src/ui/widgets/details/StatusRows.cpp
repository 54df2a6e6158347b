/*
 * Writes status values into fixed rows of texts, where the place in the array decides which text a
 * value goes to. WeaponStatus and CharaStatus take numbers and can add a second column with the
 * values after a change. CharaStatusBase takes ready texts, and CharaStatusPercent turns six
 * numbers into such texts and hands them on. Texts that are not wired are skipped.
 */
#include "ui/widgets/details/StatusRows.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/OptionalPart.h"

FIELDS(WeaponStatus, m_ValueText, m_AddValueText);
FIELDS(CharaStatus, m_ValueText, m_AddValueText);
FIELDS(CharaStatusBase, m_ValueText);
FIELDS(CharaStatusPercent);

void WeaponStatus::Apply(const Values& values, const std::optional<Values>& addValues) {
    for (int i = 0; i < Count(values); ++i) {
        OptionalPart::Write(m_ValueText[i], UIUtility::StatusValueToString(values[i]));
        if (!addValues) {
            OptionalPart::Show(m_AddValueText[i], false);
            continue;
        }
        // The second column tells the result, not the difference: 120 with 15 added reads 135,
        // marked as an increase. A change of 0 or less is written plainly.
        const int add = (*addValues)[i];
        const std::string sum = UIUtility::StatusValueToString(values[i] + add);
        OptionalPart::Write(m_AddValueText[i], add > 0 ? UIUtility::GetIncreaseString(sum) : sum);
    }
}

void CharaStatus::Apply(const Values& values, const std::optional<Values>& addValues) {
    for (int i = 0; i < Count(values); ++i) {
        const int add = addValues ? (*addValues)[i] : 0;
        const std::string sum = UIUtility::StatusValueToString(values[i] + add);
        // Green for a gain, red for a loss: 200 with -20 gives 180 in red. An unchanged value
        // keeps the text's own colour.
        const std::string_view pattern = add > 0   ? "<color=#00c882>{0}</color>"
                                         : add < 0 ? "<color=#ff4141>{0}</color>"
                                                   : "{0}";
        OptionalPart::Write(m_ValueText[i], UIUtility::StatusValueToString(values[i]));
        OptionalPart::Write(m_AddValueText[i], Format(pattern, sum));
        // Without added values the second column holds the plain value, but is switched off.
        OptionalPart::Show(m_AddValueText[i], addValues.has_value());
    }
}

void CharaStatus::ApplyNA() {
    for (const Handle<Text>& text : m_ValueText) {
        OptionalPart::Write(text, "-");
    }
}

void CharaStatusBase::Apply(std::span<const Handle<Text>> targets, const Texts& texts) {
    for (int i = 0; i < std::min(Count(targets), Count(texts)); ++i) {
        // The length is tested for each place, so a list of four hides the first four places and
        // leaves the last two as they were.
        if (Count(texts) == STATUS_NUM && texts[i]) {
            OptionalPart::ShowText(targets[i], *texts[i]);
        } else {
            OptionalPart::Show(targets[i], false);
        }
    }
}

void CharaStatusPercent::Apply(std::span<const float> percents) {
    // Returns before the base is reached, which would hide places for a list of the wrong length;
    // here the old texts stay.
    if (Count(percents) != STATUS_NUM) {
        return;
    }
    const std::string& unit = DatabaseManager::Current().GetTextCommon(eText_CommonDB::ProfileStateDetailPercent);
    Texts texts;
    for (const float percent : percents) {
        texts.emplace_back(ToText(percent) + unit);
    }
    // Named through Super because the Apply of this class hides those of the base.
    Super::Apply(texts);
}
