#pragma once

/// The kind of client that the server is told it is talking to.
namespace Platform {

enum class Type { Other, iOS, Android };

constexpr Type GetEnum() {
    return Type::Android;
}

constexpr int Get() {
    return static_cast<int>(GetEnum());
}

} // namespace Platform
