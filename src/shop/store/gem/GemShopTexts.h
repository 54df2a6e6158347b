#pragma once

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "shop/store/StoreRecords.h"

/// How the store's products are described to the player.
namespace GemShopTexts {

template <class... Args>
std::string Common(eText_CommonDB id, const Args&... args) {
    return DatabaseManager::Current().GetTextCommon(id, args...);
}

/// "1,200円"
std::string Price(int64_t price);
std::string Date(DateTime date);
/// Whole days, or else at least one hour.
std::string DaysOrHours(TimeSpan span);
/// A pass's name has up to two lines.
std::pair<std::string, std::string> NameLines(const std::string& name);
/// `form` takes a name and an amount. A reward goes by its kind's name, gems included.
std::string RewardLine(const std::string& form, ePresentType type, int id, int64_t amount);
/// As `RewardLine`, but a pass says whether its gems are paid or free.
std::string PassRewardLine(const std::string& form, ePresentType type, int id, int64_t amount);
/// A product's own paid (`UnlimitedGem`) or free (`LimitedGem`) gems.
std::string GemLine(const std::string& form, ePresentType type, int64_t amount);

/// The gems and items of a gem pack, one a line.
std::string GemPackLines(const Store::Product& product, const std::string& gemForm, const std::string& itemForm);
/// The rewards of a pass, one a line; the daily ones in `formFirstDay`.
std::string CreateProductString(const std::string& form, const std::string& formFirstDay,
                                const std::vector<Store::PremiumReward>& storeRewards);

struct Detail {
    std::string title;
    std::string message;
};

/// What the detail window says; nothing for plain gems.
Detail DetailOf(const Store::Product& product);

} // namespace GemShopTexts
