/*
 * Both badges share one helper and differ in their maximum: a Badge writes 99 as "99" and 100 as
 * "+99". At 0 or below the node is hidden and the text stays untouched.
 */
#include "ui/widgets/marks/Badge.h"

#include "platform/ui/Image.h"
#include "ui/widgets/OptionalPart.h"

FIELDS(Badge, m_Text);
FIELDS(ChestBadge, m_Image, m_Text);

namespace {

void ShowCount(Node& badge, const Handle<Text>& text, int value, int maxValue) {
    badge.SetActive(value > 0);
    if (value > 0) {
        OptionalPart::Write(text, value > maxValue ? Format("+{0}", maxValue) : ToText(value));
    }
}

} // namespace

void Badge::Apply(int value) {
    ShowCount(*GetNode(), m_Text, value, MAX_VALUE);
}

void ChestBadge::Apply(int value) {
    ShowCount(*GetNode(), m_Text, value, MAX_VALUE);
}
