#include "shop/scene/ShopTradeTopUI.h"

ENUM(ShopTradeTopUI::eMainButton, None, Trade, Limit, Sale, Chest);

bool ShopTradeTopUI::ShopTradeTopUISelectData::AcquireParameterList() {
    if (!m_Parameter) {
        m_Parameter.emplace();
    }
    return true;
}

void ShopTradeTopUI::ShopTradeTopUISelectData::PushParameter(int parameter) {
    AcquireParameterList();
    m_Parameter->push_back(parameter);
}

int ShopTradeTopUI::ShopTradeTopUISelectData::HowManyParameters() const {
    return m_Parameter ? Count(*m_Parameter) : 0;
}

int ShopTradeTopUI::ShopTradeTopUISelectData::GetParameter(int cursor) const {
    if (cursor < 0 || cursor >= HowManyParameters()) {
        return -1;
    }
    return (*m_Parameter)[cursor];
}

ShopTradeTopUI::TransitLimitTradeData::TransitLimitTradeData(int groupId) {
    OnClickMainButton(eMainButton::Limit);
    PushParameter(groupId);
}

ShopTradeTopUI::TransitChestData::TransitChestData(int chestId) {
    OnClickMainButton(eMainButton::Chest);
    PushParameter(chestId);
}
