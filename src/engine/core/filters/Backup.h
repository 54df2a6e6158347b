#pragma once

#include <utility>

/// Whether `value` differs from the one last sent to a material. It counts as sent from then on.
template <class T>
bool UpdateBackup(T& backup, const T& value) {
    return std::exchange(backup, value) != value;
}

/// A backup that no real level equals, so that the first frame sends it.
inline constexpr float NEVER_SENT = -9999;
