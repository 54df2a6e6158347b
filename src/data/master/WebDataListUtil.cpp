/*
 * Looks up web page addresses in the current hub's table and can add the player's code as a query.
 * The code is percent-encoded before it goes in.
 */
#include "data/master/WebDataListUtil.h"

#include "data/master/DatabaseManager.h"
#include "data/master/tables/WebDataListDB.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"

namespace WebDataListUtil {

const std::string& GetIDToAdress(int accessId) {
    return DatabaseManager::Current().GetWebDataListDB().Get(accessId).m_WebAdress;
}

std::string GetIDToAdressMRLUID(int accessId) {
    return GetIDToAdressMRLUID(accessId, UserDataManager::Current().GetUserData()->MyCode());
}

std::string GetIDToAdressMRLUID(int accessId, std::string_view playerCode) {
    const std::string& address = GetIDToAdress(accessId);
    // An unknown id stays empty instead of becoming a query without a page.
    return address.empty() ? address : address + Format(MRLUID, EscapeQueryValue(playerCode));
}

std::string EscapeQueryValue(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        // Works byte by byte, so "a b" becomes "a%20b"; the cast keeps bytes above 127 from
        // turning negative.
        escaped +=
            UNRESERVED.find(c) != UNRESERVED.npos ? std::string(1, c) : Format("%{0:X2}", static_cast<uint8_t>(c));
    }
    return escaped;
}

} // namespace WebDataListUtil
