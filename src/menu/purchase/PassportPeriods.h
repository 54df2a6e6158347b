#pragma once

#include "shop/store/StoreManager.h"

/// Which passes the pass period window lists, and how.
namespace PassportPeriods {

struct Row {
    std::string m_Title;
    std::string m_PeriodDate;
    std::string m_RepeatDate;

    bool operator==(const Row&) const = default;
};

/// Passes before premium products, those without a pass type first, each ordered by pass type or else by id. One that
/// has ended stays listed for the whole day on which it ended; one that was never bought is not listed.
std::vector<Row> Collect(const StoreManager::Products& products, DateTime now);

} // namespace PassportPeriods
