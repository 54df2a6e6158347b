#pragma once

#include <compare>
#include <string>
#include <string_view>

/// The interned name of a shader property or keyword. A name converts implicitly, at the cost of a hash lookup;
/// keep the id where a property is written every frame.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    int Number() const { return m_Number; }
    bool IsEmpty() const { return m_Number == 0; }

    auto operator<=>(const PropertyId&) const = default;

private:
    int m_Number = 0;
};
