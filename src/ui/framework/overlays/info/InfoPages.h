#pragma once

/// The ids of the notices' pages in the table of web addresses.
namespace InfoPages {

/// In the order of the tabs.
inline constexpr std::array TABS{1010, 1011, 1012};
inline constexpr int WEEKLY_QUEST = 1017;
inline constexpr int CRAFT = 1018;
inline constexpr int ABILITY_TREE = 1019;

} // namespace InfoPages
