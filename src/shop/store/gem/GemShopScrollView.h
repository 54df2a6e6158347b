#pragma once

#include "shop/store/gem/GemShopCommon.h"
#include "ui/widgets/list/ScrollViewBase.h"

/// A list of store products. Each category has cells of its own, in one look or several.
class GemShopScrollView : public ScrollViewBase {
    COMPONENT(GemShopScrollView, ScrollViewBase);

public:
    struct ScrollItemIconArray {
        RECORD(ScrollItemIconArray);
        std::vector<Handle<ScrollItemIcon>> m_Array;
    };

    /// Call it while the list has no cells. An index beyond the category's looks takes the last.
    void SetCurrentTemplate(GemShopCommon::eCategory category, int index);

private:
    /// By category.
    std::vector<ScrollItemIconArray> m_ItemIconTemplateList;
};
