/*
 * Writes a pair of values, with the second coloured by the direction of the change. The number
 * versions only build the texts and the difference; they all end in the first Apply, which alone
 * touches the labels.
 */
#include "ui/widgets/text/TextFieldValueChange.h"

#include "platform/ui/Text.h"
#include "ui/framework/UIUtility.h"

FIELDS(TextFieldValueChange, m_BeforeValue, m_AfterValue);
REQUIRED(TextFieldValueChange, m_BeforeValue, m_AfterValue);

void TextFieldValueChange::Apply(std::string_view before, std::string_view after, float sub) {
    m_BeforeValue->SetText(before);
    m_AfterValue->SetText(sub > 0   ? UIUtility::GetIncreaseString(after)
                          : sub < 0 ? UIUtility::GetDecreaseString(after)
                                    : std::string(after));
}

void TextFieldValueChange::Apply(int before, int after) {
    // Both are converted before the subtraction, so ints far apart cannot overflow: 12 and 15 give
    // 3, a rise.
    Apply(std::to_string(before), std::to_string(after), static_cast<float>(after) - static_cast<float>(before));
}

void TextFieldValueChange::ApplyBuff(int before, int after) {
    // The plus sign is fixed text and does not depend on the value, so this suits bonuses of 0 or
    // more.
    Apply("+" + std::to_string(before), "+" + std::to_string(after),
          static_cast<float>(after) - static_cast<float>(before));
}

void TextFieldValueChange::ApplyPercent(float before, float after) {
    Apply(ToText(before) + "%", ToText(after) + "%", after - before);
}

void TextFieldValueChange::ApplyBuffPercent(float before, float after) {
    Apply("+" + ToText(before) + "%", "+" + ToText(after) + "%", after - before);
}
