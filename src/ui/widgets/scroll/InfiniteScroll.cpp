#include "ui/widgets/scroll/InfiniteScroll.h"

FIELDS(InfiniteScrollItem);
FIELDS(InfiniteScroll, m_ItemTemplate, m_Adjust);

void InfiniteScroll::Setup() {
    Unbuilt("endless scroll");
}
