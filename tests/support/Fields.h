#pragma once

/// A listed field of a record or component, to set as a layout would: `Field<float>(*blink, "m_Speed") = 2`.
template <class T, class Record>
T& Field(Record& record, std::string_view name) {
    const FieldInfo* field = Record::StaticType().FindField(name);
    if (!field || field->type != Reflection::FieldTypeOf<T>) {
        throw std::logic_error(fmt::format("There is no field {} of that type.", name));
    }
    return *static_cast<T*>(field->In(&record));
}
