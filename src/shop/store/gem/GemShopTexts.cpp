/*
 * Turns store products into the texts that the shop shows. DetailOf picks a builder by product
 * type, and the builders put reward lines into the master data's text forms. The line functions
 * take their form as a parameter, so that other callers can lay out the same rewards differently.
 * Gems can be named as paid or free through GemLine, or by the name of their kind through
 * RewardLine.
 */
#include "shop/store/gem/GemShopTexts.h"

#include "data/master/tables/ItemListDB.h"
#include "ui/framework/UIUtility.h"

using StoreDefine::eGrantType;
using StoreDefine::eProductType;

namespace GemShopTexts {

namespace {

using enum eText_CommonDB;

// Puts a two-line name on one line, for use inside a sentence.
std::string JoinedName(const std::string& name) {
    return Strings::Replace(name, "\n", "");
}

Detail CreateDetailWindowText_Premium(const Store::Product& product) {
    const int days = product.m_Premium->m_ExpiredDay;
    std::vector<std::string> lines;
    for (const Store::PremiumReward& reward : product.m_Premium->m_RewardItem) {
        const int64_t amount = reward.m_ContentAmount;
        // Free gems are told per day and in total: 50 a day for 30 days gives 50 and 1500. Other
        // rewards show a single amount.
        lines.push_back(reward.m_ContentType == ePresentType::LimitedGem
                            ? Common(GemShopLimitedGemFormatDetailWindow, Common(GemShopLoginGemNameDetailWindow, days),
                                     UIUtility::GemValueToString(amount), UIUtility::GemValueToString(amount * days))
                            : PassRewardLine(Common(GemShopItemFormatDetailWindow), reward.m_ContentType,
                                             reward.m_ContentID, amount));
    }
    // The message form takes its values in this order: reward lines, days, the whole name, and the
    // name's first line.
    return {Common(GemShopDetailWindowTitle), Common(GemShopDetailWindowMessage, Strings::Join(lines, "\n"), days,
                                                     JoinedName(product.m_Name), NameLines(product.m_Name).first)};
}

Detail CreateDetailWindowText_GemPack(const Store::Product& product) {
    std::vector<std::string> warnings;
    // A limit below 1 means that no warning about the number of purchases is written.
    if (product.m_Limit >= 1) {
        warnings.push_back(Common(GemShopGemPackWarningFormatNTime, product.m_Name, product.m_Limit));
    }
    for (const Store::StoreReward& reward : product.m_Package->m_StoreRewards) {
        const auto& item = ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), reward.m_ContentID);
        // Only gacha tickets with an end date get a warning, which names the day but not the hour.
        if (const auto& end = reward.m_ExpiredAt;
            end && reward.m_ContentID >= 1 && item.m_Type == eItemType::GachaTicket) {
            warnings.push_back(
                Common(GemShopGemPackUseLimitFormat, item.m_Name, end->Year(), end->Month(), end->Day()));
        }
    }
    std::string message =
        Common(GemShopDetailWindowMessageGemPack, GemPackLines(product, Common(GemShopItemFormatDetailWindow),
                                                               Common(GemShopItemFormatDetailWindowForItem)));
    // The warning form is added only when there is something to put in it, so a pack without
    // warnings shows no empty warning part.
    if (!warnings.empty()) {
        message += Common(GemShopDetailWindowWarningFormatGemPack, Strings::Join(warnings, "\n"));
    }
    return {Common(GemShopDetailWindowTitleGemPack), message};
}

// The notice comes ready from the pass's data; only the title is built here.
Detail CreateDetailWindowText_Regular(const Store::PremiumData& pass) {
    return {Common(GemShopDetailWindowTitleRegularPass, JoinedName(pass.m_Name)), pass.m_Notice};
}

} // namespace

std::string Price(int64_t price) {
    return Common(GemShopAmount, UIUtility::MoneyValueToString(price));
}

std::string Date(DateTime date) {
    return ToText(date, "yyyy/MM/dd");
}

// A span of 25 hours gives 1 day and one of 5 hours gives 5 hours. Half an hour has 0 whole hours
// and is raised to 1, so the text does not say 0.
std::string DaysOrHours(TimeSpan span) {
    return span.Days() >= 1 ? Common(GemShopDirectRestockSpanDay, span.Days())
                            : Common(GemShopDirectRestockSpanHour, std::max(1, span.Hours()));
}

std::pair<std::string, std::string> NameLines(const std::string& name) {
    std::vector<std::string> lines = Strings::Split(name, '\n');
    // Makes both lines safe to read: a name without a break gets an empty second line, and
    // anything after the second is dropped.
    lines.resize(2);
    return {lines[0], lines[1]};
}

std::string RewardLine(const std::string& form, ePresentType type, int id, int64_t amount) {
    return Format(form, UIUtility::GetPresentTypeToName(type, id),
                  UIUtility::GetPresentValueToString(type, static_cast<int>(amount)));
}

std::string PassRewardLine(const std::string& form, ePresentType type, int id, int64_t amount) {
    // Gems leave here for GemLine, because RewardLine would name them by their kind and not say
    // whether they are paid.
    if (type == ePresentType::UnlimitedGem || type == ePresentType::LimitedGem) {
        return GemLine(form, type, amount);
    }
    return RewardLine(form, type, id, amount);
}

std::string GemLine(const std::string& form, ePresentType type, int64_t amount) {
    // Any type but LimitedGem gets the paid name, so callers pass only the two gem types.
    return Format(form, Common(type == ePresentType::LimitedGem ? GemShopLimitedGemName : GemShopUnlimitedGemName),
                  UIUtility::GemValueToString(amount));
}

std::string GemPackLines(const Store::Product& product, const std::string& gemForm, const std::string& itemForm) {
    std::string lines;
    if (product.m_UnlimitedGem >= 1) {
        lines = GemLine(gemForm, ePresentType::UnlimitedGem, product.m_UnlimitedGem);
    }
    if (product.m_LimitedGem >= 1) {
        lines += "\n" + GemLine(gemForm, ePresentType::LimitedGem, product.m_LimitedGem);
    }
    // Items follow the gems in the order of the package, which must be present for a gem pack.
    for (const Store::StoreReward& reward : product.m_Package->m_StoreRewards) {
        lines += "\n" + RewardLine(itemForm, reward.m_ContentType, reward.m_ContentID, reward.m_ContentAmount);
    }
    return lines;
}

std::string CreateProductString(const std::string& form, const std::string& formFirstDay,
                                const std::vector<Store::PremiumReward>& storeRewards) {
    std::string lines;
    for (const Store::PremiumReward& reward : storeRewards) {
        // A reward without a grant type is left out of the text.
        if (reward.m_GrantType == eGrantType::None) {
            continue;
        }
        lines += PassRewardLine(reward.m_GrantType == eGrantType::OnEvery ? formFirstDay : form, reward.m_ContentType,
                                reward.m_ContentID, reward.m_ContentAmount);
        if (&reward != &storeRewards.back()) {
            lines += "\n";
        }
    }
    return lines;
}

// Each type reads its own record: passes need m_Premium, gem packs m_Package, and direct sales and
// exchanges Stock(). The product must hold the one that fits its type.
Detail DetailOf(const Store::Product& product) {
    switch (product.m_ProductType) {
    case eProductType::Premium: return CreateDetailWindowText_Premium(product);
    case eProductType::GemPack: return CreateDetailWindowText_GemPack(product);
    case eProductType::Passport: return CreateDetailWindowText_Regular(*product.m_Premium);
    case eProductType::DirectSale:
    case eProductType::Exchange: return {Common(GemShopDetailWindowTitleDirectSale), product.Stock()->m_DetailText};
    default: return {};
    }
}

} // namespace GemShopTexts
