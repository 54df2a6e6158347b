#pragma once

#include "platform/core/Value.h"

#include <map>

class Packer;

/// The names that hold in one place of a layout: its template's parameters and the values of the repeats around it.
struct Scope {
    Value values;
    const Scope* outer = nullptr;
};

/// What `$name` stands for: an entry of a scope or of theme.yaml, or a text of the text tables.
class Theme {
public:
    explicit Theme(Packer& packer);

    /// Null when theme.yaml has no such entry.
    const Value* Find(std::string_view name) const { return m_Scope.values.Find(name); }
    /// A copy with every name replaced. Throws ValueError for an unknown one.
    Value Substitute(const Value& value, const Scope* scope = nullptr);

private:
    Value SubstituteText(const Value& text, const Scope* scope);
    Value Lookup(const Value& where, std::string_view name, const Scope* scope);
    std::string TableText(const Value& where, std::string_view table, std::string_view id);

    Packer& m_Packer;
    Scope m_Scope;
    std::map<std::string, Value> m_TextRows;
};

/// A number or a text as it is written inside another text.
std::string ScalarText(const Value& value);
