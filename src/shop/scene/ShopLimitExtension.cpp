/*
 * Puts the question of a paid storage extension to the player in the common message window. Ask
 * goes through its refusals first, the extension limit and then the gem balance, and each opens an
 * OK window and returns. Only a request that passes both gets the yes/no window, which takes over
 * the caller's callback.
 */
#include "shop/scene/ShopLimitExtension.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"

namespace {

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

/// Tunables drop their fraction.
int Tunable(eVelkaDefineDB id) {
    return static_cast<int>(VelkaDefineDB_Ext::GetValue(Db().GetVelkaDefineDB(), id));
}

} // namespace

void ShopLimitExtension::Ask(const Texts& texts, int limit, int count, Callback<int> onYes) {
    CommonMessageWindow& window = *GameSystem::Inst()->CmnMsgWindow();
    using eType = CommonMessageWindow::eType;
    // Counts the extension being asked for: with a maximum of 10, a count of 9 still passes and a
    // count of 10 is refused.
    if (count + 1 > Tunable(texts.max)) {
        window.Open(eType::OK, texts.title, texts.error);
        return;
    }
    const int amount = Tunable(texts.amount);
    const int num = Tunable(texts.num);
    const UserData& profile = *UserDataManager::Current().GetUserData();
    if (profile.IsShortOfGem(amount)) {
        window.Open(eType::OK, Db().GetTextMessage(texts.title), Format(Db().GetTextMessage(texts.gemIsShort), amount),
                    "");
        return;
    }
    const std::string text = Format(Db().GetTextMessage(texts.ask), UIUtility::GemValueToString(amount, true),
                                    UIUtility::ItemHaveNumToString(num, false));
    // Shows places and gems before and after: limit 100 and num 5 give 100 and 105, 500 gems at a
    // price of 200 give 500 and 300.
    const std::string sub =
        Format(Db().GetTextMessage(texts.sub), UIUtility::ItemHaveNumToString(limit, false),
               UIUtility::ItemHaveNumToString(limit + num, false), UIUtility::GemValueToString(profile.Gem(), true),
               UIUtility::GemValueToString(profile.Gem() - amount, true));
    window.Open(eType::YES_NO, Db().GetTextMessage(texts.title), text, sub, std::move(onYes));
}
