/*
 * Lists the scroll's page template and snap flag through FIELDS.
 */
#include "ui/widgets/InfiniteScroll.h"

FIELDS(InfiniteScrollItem);
FIELDS(InfiniteScroll, m_ItemTemplate, m_Adjust);
