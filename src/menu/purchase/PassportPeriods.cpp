/*
 * Picks the products that carry premium data, orders them, and turns those still running into rows
 * of ready-made text.
 */
#include "menu/purchase/PassportPeriods.h"

namespace PassportPeriods {

namespace {

constexpr const char* NO_DATE = "--";

std::string DateText(DateTime date) {
    return Format("{0:yyyy/MM/dd}", date);
}

/// Premium products without a pass type compare by their id, and come before those with one.
std::pair<int, int> OrderOf(const StoreManager::Product& product) {
    const int passType = ToInt(product.m_Premium->m_PassType);
    // Type -1 with id 7 gives {-1, 7}, which sorts before {0, 0}. Products sharing a type of 0 or
    // more have equal keys.
    return {passType, passType < 0 ? product.m_Premium->m_ID : 0};
}

} // namespace

std::vector<Row> Collect(const StoreManager::Products& products, DateTime now) {
    std::vector<Ref<StoreManager::Product>> passes;
    for (const auto type : {StoreDefine::eProductType::Passport, StoreDefine::eProductType::Premium}) {
        for (const auto& product : products) {
            // Products without premium data are dropped here, which lets OrderOf and the loop
            // below dereference m_Premium unchecked.
            if (product->m_ProductType == type && product->m_Premium) {
                passes.push_back(product);
            }
        }
    }
    // The sort is stable, so the passport-first order of the loop above decides between products
    // with equal keys.
    std::ranges::stable_sort(passes, std::less{}, [](const auto& product) { return OrderOf(*product); });
    std::vector<Row> rows;
    for (const auto& product : passes) {
        const StoreManager::PremiumData& premium = *product->m_Premium;
        // An expiry on 10 May at 15:00 is cut to midnight and moved on a day, so the row stays
        // until 11 May 00:00, when it drops out.
        if (!premium.m_ExpirationDate || now >= premium.m_ExpirationDate->Date().AddDays(1)) {
            continue;
        }
        rows.push_back({product->m_Name, DateText(*premium.m_ExpirationDate),
                        premium.m_ReloadDate ? DateText(*premium.m_ReloadDate) : NO_DATE});
    }
    return rows;
}

} // namespace PassportPeriods
