#pragma once

/// What the stamina shop's choices cost and give. A choice is a stamina item's id, or GEMS.
namespace StaminaRecovery {

inline constexpr int GEMS = -1;

/// Gems first, then the stamina items from the end of the item table.
std::vector<int> Choices();
std::string Name(int itemID);
/// The gems or items that one recovery takes.
int Cost(int itemID);
int64_t Held(int itemID);
/// Of the player's maximum.
int Percentage(int itemID);
/// The stamina that one recovery gives.
int64_t Amount(int itemID);
/// "120/80": the player's stamina with `added` more, and the maximum.
std::string GaugeText(int64_t added);

} // namespace StaminaRecovery
