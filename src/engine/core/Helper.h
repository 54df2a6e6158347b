#pragma once

#include <string_view>

namespace Helper {

/// Hooks for a debugger: they do nothing.
inline void Break(bool /*holds*/, std::string_view /*message*/) {}
inline void Log(std::string_view /*message*/) {}

} // namespace Helper
