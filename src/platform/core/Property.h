#pragma once

#include <utility>

/// A plain read-write property: `PROPERTY(int, Lv, 1);` gives `Lv()` and `SetLv(value)`. Its field is `Lv_`, which
/// FIELDS stores under the key "Lv". Leaves the access public.
#define PROPERTY(Type, Name, ...)                                                                                      \
public:                                                                                                                \
    const Type& Name() const {                                                                                         \
        return Name##_;                                                                                                \
    }                                                                                                                  \
    Type& Name() {                                                                                                     \
        return Name##_;                                                                                                \
    }                                                                                                                  \
    void Set##Name(Type value) {                                                                                       \
        Name##_ = std::move(value);                                                                                    \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type Name##_{__VA_ARGS__};                                                                                         \
                                                                                                                       \
public:                                                                                                                \
    static_assert(true)

/// The same accessors for a field that lives elsewhere: `PROPERTY_OF(float, Volume, m_Record.m_Volume);`
#define PROPERTY_OF(Type, Name, field)                                                                                 \
    const Type& Name() const {                                                                                         \
        return field;                                                                                                  \
    }                                                                                                                  \
    Type& Name() {                                                                                                     \
        return field;                                                                                                  \
    }                                                                                                                  \
    void Set##Name(Type value) {                                                                                       \
        field = std::move(value);                                                                                      \
    }                                                                                                                  \
    static_assert(true)
