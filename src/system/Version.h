#pragma once

namespace Version {

inline constexpr const char* CurrentVersion = "3.7.0";
inline constexpr int CurrentVersionCode = 37000;

/// Whether the alternative server addresses, those of a version under review, are in use.
bool IsApplying();
void SetIsApplying(bool isApplying);

} // namespace Version
