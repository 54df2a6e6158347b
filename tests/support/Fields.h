/*
 * Reaches the fields of records through their reflected types, to set one by name or to fill a
 * whole record with test values. Fill and FillRecord call each other down through lists, optionals
 * and referenced records, and share one serial that rises with each plain value.
 */
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Serialize.h"

/// A listed field of a record or component, to set as a layout would: `Field<float>(*blink, "m_Speed") = 2`.
template <class T, class Record>
T& Field(Record& record, std::string_view name) {
    const FieldInfo* field = Record::StaticType().FindField(name);
    // The cast below checks nothing, so T must be exactly the field's listed type.
    if (!field || field->type != Reflection::FieldTypeOf<T>) {
        throw std::logic_error(fmt::format("There is no field {} of that type.", name));
    }
    return *static_cast<T*>(field->In(&record));
}

/// Gives every field, at any depth, a value that no other has.
void Fill(void* field, const FieldType& type, int& serial);

inline void FillRecord(void* record, const TypeInfo& type, int& serial) {
    for (const FieldInfo& field : type.Fields()) {
        Fill(field.In(record), *field.type, serial);
    }
}

inline void Fill(void* field, const FieldType& type, int& serial) {
    using enum FieldType::Kind;
    if (type.kind == List || type.kind == Optional) {
        // One element is enough to have the item type filled too; an empty list would leave it
        // untried.
        type.reset(field, 1);
        Fill(type.at(field, 0), *type.item, serial);
    } else if (type.kind == Ref) {
        type.setRef(field, type.record().CreateShared());
        FillRecord(type.target(field), type.record(), serial);
    } else {
        // Eight-byte fields get 2 to the power of 60 on top: serial 5 gives 1152921504606846981,
        // which neither 32 bits nor a double holds exactly, so a narrowing on the way shows.
        const int64_t number = ++serial + (type.byteCount == 8 ? int64_t{1} << 60 : 0);
        // A Bool has no distinct values to give, so it is true. Strings carry a quote and a
        // character beyond ASCII, to try escaping and encoding.
        const Value value = type.kind == Bool     ? Value(true)
                            : type.kind == String ? Value(fmt::format("文\"{}", number))
                            : type.kind == Custom ? Value(DateTime(2020, 1, 1).AddSeconds(serial).ToIso8601())
                                                  : Value(number);
        ValueReader().Read(value, field, type);
    }
}
