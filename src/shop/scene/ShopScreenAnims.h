#pragma once

class AnimUIPlayer;

/// The animation players that a shop screen plays in and out together.
namespace ShopScreenAnims {

using Players = std::vector<Handle<AnimUIPlayer>>;

void PlayIn(const Players& players);
void PlayOut(const Players& players);
/// Whether any of them is in that AnimUIPlayer state.
bool IsAnyIn(const Players& players, int state);

} // namespace ShopScreenAnims
