#pragma once

#include <cstdint>

/// The management id under which the content room's builder and its scripted events keep a placed piece or
/// character.
struct BuilderManagedId {
    BuilderManagedId(int64_t value = 0) : id(value) {}
    BuilderManagedId(const BuilderManagedId& other) = default;
    BuilderManagedId& operator=(const BuilderManagedId& other) = default;
    operator int64_t() const { return id; }

    int64_t id = 0;
};
