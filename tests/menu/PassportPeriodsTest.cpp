/*
 * Checks the rows that PassportPeriods::Collect makes of the store's products for a given moment:
 * which are kept, how they are sorted and how their dates are written. Products are built by Pass,
 * and the moment is handed in, so the results don't hang on the clock.
 */
#include "menu/purchase/PassportPeriods.h"

namespace {

using StoreDefine::eProductType;
using StoreDefine::eRegularPassType;
using Row = PassportPeriods::Row;

// Builds a product with premium data whatever its type, so that a gem can carry an end date too.
// An empty expiration or reload date stays unset.
Ref<StoreManager::Product> Pass(eProductType type, std::string name, int id, eRegularPassType passType,
                                std::optional<DateTime> expiration, std::optional<DateTime> reload = {}) {
    auto product = MakeRef<StoreManager::Product>();
    product->m_ProductType = type;
    product->m_Name = std::move(name);
    product->m_Premium = MakeRef<StoreManager::PremiumData>();
    product->m_Premium->m_ID = id;
    product->m_Premium->m_PassType = passType;
    product->m_Premium->m_ExpirationDate = expiration;
    product->m_Premium->m_ReloadDate = reload;
    return product;
}

TEST(PassportPeriods, PremiumsWithoutATypeComeFirstByIdThenPassesByType) {
    const DateTime end(2024, 6, 1);
    const auto none = eRegularPassType::None;
    // The order is mixed on purpose, and the weapon pass has a lower id than the summon pass, so
    // sorting passes by id would fail. The last two must drop out: one has no expiration, the
    // other is a gem despite its date.
    const StoreManager::Products products = {
        Pass(eProductType::Passport, "weapon", 1, eRegularPassType::Weapon, end),
        Pass(eProductType::Premium, "event 9", 9, none, end),
        Pass(eProductType::Passport, "summon", 2, eRegularPassType::Summon, end, DateTime(2024, 5, 29)),
        Pass(eProductType::Premium, "event 3", 3, none, end),
        Pass(eProductType::Premium, "never bought", 4, none, std::nullopt),
        Pass(eProductType::Gem, "not a pass", 5, none, end)};
    std::vector<std::string> names;
    for (const Row& row : PassportPeriods::Collect(products, DateTime(2024, 5, 1))) {
        names.push_back(row.m_Title);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"event 3", "event 9", "summon", "weapon"}));
    // Index 2 is the summon pass, after the two premiums; it is the only product with a reload
    // date, which fills the row's last text.
    EXPECT_EQ(PassportPeriods::Collect(products, DateTime(2024, 5, 1))[2], (Row{"summon", "2024/06/01", "2024/05/29"}));
}

TEST(PassportPeriods, APassStaysListedForTheWholeDayOnWhichItEnds) {
    // The pass ends at 9:00, so 23:59 that day is past its end and must still list it, while
    // midnight of the next day must not.
    const StoreManager::Products products = {
        Pass(eProductType::Passport, "daily", 1, eRegularPassType::Chara, DateTime(2024, 5, 1, 9))};
    struct Case {
        DateTime now;
        bool listed;
    };
    for (const Case& c : {Case{DateTime(2024, 5, 1, 8), true}, Case{DateTime(2024, 5, 1, 23, 59), true},
                          Case{DateTime(2024, 5, 2), false}}) {
        const std::vector<Row> rows = PassportPeriods::Collect(products, c.now);
        EXPECT_EQ(rows.size(), c.listed ? 1u : 0u) << Format("{0:yyyy/MM/dd HH:mm}", c.now);
        // An empty result has no front to read, and the size check above doesn't stop the test
        // when it fails.
        if (!rows.empty()) {
            // The hour of the end is not shown, and a missing reload date is written as two
            // dashes.
            EXPECT_EQ(rows.front(), (Row{"daily", "2024/05/01", "--"}));
        }
    }
}

} // namespace
