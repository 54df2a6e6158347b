#pragma once

#include "platform/core/Reflection.h"

/// How a Value is read into fields. The default suits JSON and saves: absent keeps the default, unknown keys are
/// ignored, a wrong type fails. Null empties a Ref, optional, text or list, and leaves a number or record as it is.
/// A record is a map, or a list in field order. A Ref to an Object may name a derived type under "type".
class ValueReader {
public:
    virtual ~ValueReader() = default;

    /// Throws ValueError, whose text starts with the path of the field.
    void Read(const Value& value, void* field, const FieldType& type);
    void ReadRecord(const Value& value, void* record, const TypeInfo& type);
    void ReadObject(const Value& value, Object& object);

    /// For hand-written sources: unknown keys fail, and texts, numbers and flags stand for each other where they can.
    bool isSource = false;

protected:
    /// The node or component that a layout means by `value`. By default references are refused.
    virtual Object* FindObject(const Value& value, const TypeInfo& type);
    /// The asset that a text names. By default references are refused.
    virtual Ref<Asset> FindAsset(const Value& value, const TypeInfo& type);
    /// By default an event is one binding, or a list of them: {target: <reference>, method: Name, argument: 3}.
    virtual void ReadEvent(const Value& value, EventBase& event);

private:
    void ReadList(const Value& value, void* field, const FieldType& type);
    void ReadMap(const Value& value, void* field, const FieldType& type);
    void ReadRef(const Value& value, void* field, const FieldType& type);
    void ReadField(const Value& value, void* record, const FieldInfo& field);
};

/// Maps each node and component of a cloned tree to its copy; anything else to itself.
using ObjectRemap = std::function<Object*(Object*)>;

namespace Reflection {

/// Enumerations become numbers; handles and events become null.
Value Write(const void* field, const FieldType& type);
Value WriteRecord(const void* record, const TypeInfo& type);
Status TryRead(const Value& value, void* field, const FieldType& type);
/// Copies what is listed. Records behind a Ref are copied too; assets are shared.
void Copy(void* to, const void* from, const FieldType& type, const ObjectRemap& remap = {});
void CopyObject(Object& to, const Object& from, const ObjectRemap& remap = {});
/// The same for the listed fields of a record of that type, `to` and `from` each pointing at its start.
void CopyRecord(void* to, const void* from, const TypeInfo& type, const ObjectRemap& remap = {});

} // namespace Reflection

template <class T>
Value ToValue(const T& data) {
    return Reflection::Write(&data, *Reflection::FieldTypeOf<T>);
}

/// After a failure `data` may be partly filled.
template <class T>
Status FromValue(const Value& value, T& data) {
    return Reflection::TryRead(value, &data, *Reflection::FieldTypeOf<T>);
}

/// A copy of the listed fields that shares no record with the source. Works on a Ref, a record or a list of either.
template <class T>
T DeepCopy(const T& source) {
    T copy{};
    Reflection::Copy(&copy, &source, *Reflection::FieldTypeOf<T>);
    return copy;
}
