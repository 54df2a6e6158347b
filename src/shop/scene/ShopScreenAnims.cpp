/*
 * Plays a list of animation players in or out and tests their states; an empty list has none in
 * any state, so a wait on it ends at once.
 */
#include "shop/scene/ShopScreenAnims.h"

#include "ui/framework/AnimUIPlayer.h"

namespace ShopScreenAnims {

void PlayIn(const Players& players) {
    for (const auto& player : players) {
        player->PlayIn();
    }
}

void PlayOut(const Players& players) {
    for (const auto& player : players) {
        player->PlayOut();
    }
}

bool IsAnyIn(const Players& players, int state) {
    return std::ranges::any_of(players, [&](const auto& player) { return player->State() == state; });
}

} // namespace ShopScreenAnims
