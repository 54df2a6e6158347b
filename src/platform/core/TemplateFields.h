#pragma once

#include "platform/core/Reflection.h"

/// FIELDS for a record that is a template over one type. It stands in the header.
#define TEMPLATE_FIELDS(Type, ...)                                                                                     \
    template <class T>                                                                                                 \
    void Type<T>::ListFields(TypeInfo& table_) const {                                                                 \
        table_.AddFields(this, #__VA_ARGS__, {__VA_ARGS__});                                                           \
    }                                                                                                                  \
    template <class T>                                                                                                 \
    TypeInfo& Type<T>::StaticType() {                                                                                  \
        static TypeInfo& type = TypeInfo::Declare<Type>(#Type);                                                        \
        return type;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)
