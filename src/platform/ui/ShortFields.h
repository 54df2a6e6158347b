#pragma once

#include "platform/core/Reflection.h"

/// "m_Size, m_MinSize" becomes "size, minSize".
std::string ShortFieldNames(std::string_view members);

/// As FIELDS, for the components from which every layout is made: content writes `minSize` for `m_MinSize`.
#define SHORT_FIELDS(Type, ...)                                                                                        \
    void Type::ListFields(TypeInfo& table_) const {                                                                    \
        static const std::string names = ShortFieldNames(#__VA_ARGS__);                                                \
        table_.AddFields(this, names, {__VA_ARGS__});                                                                  \
    }                                                                                                                  \
    TypeInfo& Type::StaticType() {                                                                                     \
        static TypeInfo& type = TypeInfo::Declare<Type>(#Type);                                                        \
        return type;                                                                                                   \
    }                                                                                                                  \
    [[maybe_unused]] static const TypeInfo& UNIQUE_NAME(s_Type) = Type::StaticType()
