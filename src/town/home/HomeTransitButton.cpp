/*
 * Passes the count on to the Badge inside the instance that the button's cloner holds.
 */
#include "town/home/HomeTransitButton.h"

#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/marks/Badge.h"

FIELDS(HomeTransitButton, m_BadgeCloner);
REQUIRED(HomeTransitButton, m_BadgeCloner);

void HomeTransitButton::SetBadgeValue(int n) {
    m_BadgeCloner->GetInst<Badge>()->Apply(n);
}
