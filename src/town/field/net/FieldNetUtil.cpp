/*
 * Reads ids out of an answer's text, copies an answer's player into the profile and switches the
 * connecting indicator.
 */
#include "town/field/net/FieldNetUtil.h"

#include "data/player/UserDataManager.h"
#include "net/convert/Converters.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/ConnectingUI.h"

std::optional<int64_t> FieldNetUtil::ReadManageID(std::string_view text) {
    int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Parsing stops at the first character that is no digit, so the end check turns away "12a"; a
    // number too large for 64 bits sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return id;
}

void FieldNetUtil::CopyPlayer(const Ref<WWWTypes::Player>& player) {
    if (player) {
        APIUtility::wwwToUserData(player, UserDataManager::Current().GetUserData());
    }
}

void FieldNetUtil::ShowConnecting(bool isShown) {
    const auto game = GameSystem::Inst();
    if (game && game->ConnectingIcon()) {
        isShown ? game->ConnectingIcon()->Open() : game->ConnectingIcon()->Close();
    }
}
