/*
 * Converts fields to and from Value trees and makes deep copies, steered by each field's FieldType
 * instead of its C++ type. ValueReader::Read, Reflection::Write and Copier::Copy each switch on
 * the kind and recurse through items, records and references. With isSource set, reading is looser
 * about how a value is spelled, so "5" will do for a number, but stricter about surplus items and
 * unknown keys. Bad input is refused with a ValueError, which gathers the names of the fields on
 * its way out; TryRead turns it into a Status. What was read before an error stays in the target.
 */
#include "platform/core/Serialize.h"

using Kind = FieldType::Kind;

namespace {

constexpr std::string_view TYPE_KEY = "type";

// Casts away const as well as the type, so the caller must match T to the field's kind and must
// not write through a source pointer.
template <class T>
T& As(const void* field) {
    return *static_cast<T*>(const_cast<void*>(field));
}

// Widens by the field's own size and sign. An unsigned 64-bit number above the int64_t maximum
// comes out negative, but StoreInt copies the same bits back, so it survives the round trip.
int64_t LoadInt(const void* field, const FieldType& type) {
    switch (type.byteCount) {
    case 1: return type.isSigned ? int64_t{As<int8_t>(field)} : As<uint8_t>(field);
    case 2: return type.isSigned ? int64_t{As<int16_t>(field)} : As<uint16_t>(field);
    case 4: return type.isSigned ? int64_t{As<int32_t>(field)} : As<uint32_t>(field);
    default: return As<int64_t>(field);
    }
}

void StoreInt(const Value& source, int64_t number, void* field, const FieldType& type) {
    static_assert(std::endian::native == std::endian::little);
    // For int8_t the range is 256 and the lowest -128, so -128 to 127 pass; for uint8_t it is 0 to
    // 255. The `% 8` turns the shift for 8 bytes into 0, as a shift by 64 would be undefined; that
    // size needs no check.
    if (const int64_t range = int64_t{1} << (type.byteCount % 8 * 8); type.byteCount < 8) {
        const int64_t lowest = type.isSigned ? -range / 2 : 0;
        if (number < lowest || number >= lowest + range) {
            source.Refuse(fmt::format("{} does not fit in {} bits", number, type.byteCount * 8));
        }
    }
    // The low bytes come first on a little-endian machine, so the first byteCount bytes are the
    // number itself.
    std::memcpy(field, &number, type.byteCount);
}

double ReadReal(const Value& value, bool isSource) {
    const auto parsed = isSource && value.IsString() ? Strings::ParseDouble(value.AsString()) : std::nullopt;
    return parsed ? *parsed : value.AsDouble();
}

// Text is accepted for an enumeration in either mode, for other integers only from a source.
// Digits are tried before names, so "2" is the number 2 even for an enumeration.
int64_t ReadInt(const Value& value, const FieldType& type, bool isSource) {
    if (value.IsString() && (isSource || type.kind == Kind::Enum)) {
        const std::string& text = value.AsString();
        auto parsed = Strings::ParseInt64(text);
        if (!parsed && type.kind == Kind::Enum) {
            parsed = EnumNames::Parse(*type.id, text);
        }
        if (!parsed) {
            value.Refuse(fmt::format("\"{}\" is no {}", text,
                                     type.kind == Kind::Enum ? "name that its ENUM lists" : "whole number"));
        }
        return *parsed;
    }
    return isSource && value.IsBool() ? value.AsBool() : value.AsInt();
}

// Outside a source only what AsBool takes will do. In a source 1, "1" and "TRUE" are true, while 2
// is refused.
bool ReadBool(const Value& value, bool isSource) {
    if (!isSource || value.IsBool()) {
        return value.AsBool();
    }
    const std::string text = value.IsInt() ? std::to_string(value.AsInt()) : Strings::ToLower(value.AsString());
    if (text != "true" && text != "false" && text != "0" && text != "1") {
        value.Refuse("expected true or false");
    }
    return text == "true" || text == "1";
}

std::string ReadText(const Value& value, bool isSource) {
    if (isSource && value.IsNumber()) {
        return value.IsInt() ? std::to_string(value.AsInt()) : fmt::format("{}", value.AsDouble());
    }
    if (isSource && value.IsBool()) {
        return value.AsBool() ? "true" : "false";
    }
    return value.IsNull() ? std::string() : value.AsString();
}

Bytes ReadBytes(const Value& value, bool isSource) {
    if (!value.IsList() && !value.IsNull()) {
        return {value.AsBinary().begin(), value.AsBinary().end()};
    }
    Bytes bytes(value.Size());
    const FieldType& byte = *Reflection::FieldTypeOf<uint8_t>;
    for (size_t i = 0; i < bytes.size(); ++i) {
        StoreInt(value.At(i), ReadInt(value.At(i), byte, isSource), &bytes[i], byte);
    }
    return bytes;
}

/// The type that a Ref's or Handle's target really has, and its address as that type.
std::pair<const TypeInfo*, void*> ActualTarget(const void* field, const FieldType& type) {
    const TypeInfo& declared = type.record();
    void* target = type.target(field);
    // A plain record carries no type of its own at run time, so the declared one has to serve. An
    // Object is asked for its real type, and its address is converted to match, because the
    // offsets in that type's table count from there.
    if (!target || !declared.IsObject()) {
        return {&declared, target};
    }
    Object* object = declared.ToObject(target);
    return {&object->GetType(), object->GetType().FromObject(object)};
}

Value WriteRef(const void* field, const FieldType& type) {
    const auto [actual, target] = ActualTarget(field, type);
    if (!target) {
        return {};
    }
    Value record = Reflection::WriteRecord(target, *actual);
    // The type is named only where it differs from the declared one, which ReadRef assumes when
    // the key is missing. A record with a field of its own called "type" gets no such entry, as
    // the two would collide.
    if (actual != &type.record() && actual->IsObject() && !actual->FindField(TYPE_KEY)) {
        record.Append(std::string(TYPE_KEY), actual->Name());
    }
    return record;
}

/// One deep copy. It copies each record once, so references that were shared, or went round in a circle, still do.
class Copier {
public:
    explicit Copier(const ObjectRemap& remap) : m_Remap(remap) {}

    void Copy(void* to, const void* from, const FieldType& type);
    void CopyFields(void* to, const void* from, const TypeInfo& type);

private:
    void CopyRef(void* to, const void* from, const FieldType& type);
    void CopyItems(void* to, const void* from, const FieldType& type);

    const ObjectRemap& m_Remap;
    // The type is part of the key because a record and its first member can share an address.
    std::map<std::pair<const TypeInfo*, void*>, std::shared_ptr<void>> m_Copies;
};

void Copier::CopyFields(void* to, const void* from, const TypeInfo& type) {
    for (const FieldInfo& field : type.Fields()) {
        Copy(field.In(to), field.In(from), *field.type);
    }
}

void Copier::CopyRef(void* to, const void* from, const FieldType& type) {
    const auto [actual, target] = ActualTarget(from, type);
    if (!target || actual->IsA(Asset::StaticType())) {
        type.setRef(to, type.share(from));
        return;
    }
    // The entry is filled before the fields are copied, so a reference that leads back here finds
    // the copy and the recursion ends. Holding a reference to it is sound while nested calls add
    // entries, because a std::map does not move its elements.
    std::shared_ptr<void>& copy = m_Copies[{actual, target}];
    if (!copy) {
        copy = actual->CreateShared();
        CopyFields(copy.get(), target, *actual);
    }
    // Shares ownership of the copy but points at its address as the declared type, which setRef
    // takes as it is.
    type.setRef(to, {copy, actual->Upcast(copy.get(), type.record())});
}

void Copier::CopyItems(void* to, const void* from, const FieldType& type) {
    const size_t count = type.size(from);
    // This drops what the target held, so `to` and `from` must be different objects. A map is only
    // emptied here and gets its entries from insert below.
    type.reset(to, count);
    for (size_t i = 0; i < count; ++i) {
        const auto copyKey = [&](void* key) { Copy(key, type.keyAt(from, i), *type.key); };
        void* item = type.kind == Kind::Map ? type.insert(to, copyKey) : type.at(to, i);
        Copy(item, type.at(const_cast<void*>(from), i), *type.item);
    }
}

} // namespace

const FieldType Reflection::TypeOf<std::vector<bool>>::value{
    .kind = Kind::Custom,
    .id = &typeid(std::vector<bool>),
    .write =
        [](const void* field) {
            Value list = Value::List();
            for (const bool flag : As<const std::vector<bool>>(field)) {
                list.Add(flag);
            }
            return list;
        },
    .read =
        [](const Value& list, void* field) {
            if (!list.IsList() && !list.IsNull()) {
                list.Refuse("expected a list");
            }
            As<std::vector<bool>>(field).clear();
            for (const Value& flag : list.Items()) {
                // Passes true whatever the reader's own mode, so "1" or "true" will do for a flag
                // here.
                As<std::vector<bool>>(field).push_back(ReadBool(flag, true));
            }
        },
    .assign = [](void* to, const void* from) { As<std::vector<bool>>(to) = As<std::vector<bool>>(from); }};

void ValueReader::Read(const Value& value, void* field, const FieldType& type) {
    // Null leaves these kinds at the value they had, so defaults from the class survive. For the
    // rest null has a meaning of its own: a string becomes empty, a Ref or Handle null, an
    // Optional loses its value. The comparison relies on the order of Kind's enumerators.
    const bool isPlain = type.kind <= Kind::Double || type.kind == Kind::Record || type.kind == Kind::Custom;
    if (value.IsNull() && isPlain) {
        return;
    }
    switch (type.kind) {
    case Kind::Bool: As<bool>(field) = ReadBool(value, isSource); break;
    case Kind::Int:
    case Kind::Enum: StoreInt(value, ReadInt(value, type, isSource), field, type); break;
    case Kind::Float: As<float>(field) = static_cast<float>(ReadReal(value, isSource)); break;
    case Kind::Double: As<double>(field) = ReadReal(value, isSource); break;
    case Kind::String: As<std::string>(field) = ReadText(value, isSource); break;
    case Kind::Binary: As<Bytes>(field) = ReadBytes(value, isSource); break;
    case Kind::Custom: type.read(value, field); break;
    case Kind::List: ReadList(value, field, type); break;
    case Kind::Map: ReadMap(value, field, type); break;
    case Kind::Record: ReadRecord(value, field, type.record()); break;
    case Kind::Ref: ReadRef(value, field, type); break;
    case Kind::Handle: type.setHandle(field, value.IsNull() ? nullptr : FindObject(value, type.record())); break;
    case Kind::Event: ReadEvent(value, As<EventBase>(field)); break;
    case Kind::Optional:
        type.reset(field, value.IsNull() ? 0 : 1);
        if (!value.IsNull()) {
            Read(value, type.at(field, 0), *type.item);
        }
        break;
    }
}

void ValueReader::ReadList(const Value& value, void* field, const FieldType& type) {
    if (!value.IsList() && !value.IsNull()) {
        value.Refuse("expected a list");
    }
    // A vector takes the size asked for, an array keeps its own. Five items for a std::array of
    // three are refused in a source; otherwise the first three are read and the rest ignored.
    type.reset(field, value.Size());
    if (isSource && value.Size() > type.size(field)) {
        value.Refuse(fmt::format("expected at most {} items", type.size(field)));
    }
    for (size_t i = 0; i < std::min(value.Size(), type.size(field)); ++i) {
        Read(value.Items()[i], type.at(field, i), *type.item);
    }
}

void ValueReader::ReadMap(const Value& value, void* field, const FieldType& type) {
    if (!value.IsMap() && !value.IsNull()) {
        value.Refuse("expected a map");
    }
    type.reset(field, 0);
    for (size_t i = 0; i < value.Size(); ++i) {
        // Keys of a Value map are text, so they are read by source rules in either mode: "3"
        // becomes the key 3 of an int map. The values follow this reader's own mode.
        void* item = type.insert(field, [&](void* key) { Reflection::ReadArgument(value.Keys()[i], key, *type.key); });
        Read(value.Items()[i], item, *type.item);
    }
}

void ValueReader::ReadRef(const Value& value, void* field, const FieldType& type) {
    const TypeInfo& declared = type.record();
    if (value.IsNull()) {
        type.setRef(field, nullptr);
        return;
    }
    if (value.IsString() && declared.IsA(Asset::StaticType())) {
        const Ref<Asset> asset = FindAsset(value, declared);
        if (asset && !asset->GetType().IsA(declared)) {
            value.Refuse(
                fmt::format("\"{}\" is a {}, not a {}", value.AsString(), asset->GetType().Name(), declared.Name()));
        }
        // The asset stays owned as a whole while the pointer is its address as the declared type.
        // A null asset gives a null reference.
        type.setRef(field, {asset.Shared(), asset ? declared.FromObject(asset.Get()) : nullptr});
        return;
    }
    const TypeInfo* actual = &declared;
    // The key picks a derived type to create, so a Ref to a base can hold any kind of it. If the
    // declared type has a field of that name, the key is just that field.
    if (const Value* name = value.Find(TYPE_KEY); name && declared.IsObject() && !declared.FindField(TYPE_KEY)) {
        actual = TypeInfo::Find(name->AsString());
        if (!actual || !actual->IsA(declared)) {
            name->Refuse(fmt::format("\"{}\" is no kind of {}", name->AsString(), declared.Name()));
        }
    }
    const std::shared_ptr<void> record = actual->CreateShared();
    ReadRecord(value, record.get(), *actual);
    if (actual->IsA(Asset::StaticType())) {
        if (const Status status = static_cast<Asset*>(actual->ToObject(record.get()))->OnLoaded(); !status) {
            value.Refuse(status.Error());
        }
    }
    type.setRef(field, {record, actual->Upcast(record.get(), declared)});
}

void ValueReader::ReadField(const Value& value, void* record, const FieldInfo& field) {
    try {
        Read(value, field.In(record), *field.type);
    } catch (const ValueError& error) {
        // Each level puts its field's name in front, so a bad id within parts reads "parts: id:
        // ...". The innermost line number is kept; an outer value's line serves only where none
        // was known.
        throw ValueError(field.name + ": " + error.what(), error.line ? error.line : value.Line());
    }
}

void ValueReader::ReadRecord(const Value& value, void* record, const TypeInfo& type) {
    const std::vector<FieldInfo>& fields = type.Fields();
    // A list fills the fields by position, in the order of FIELDS. If it is shorter than the
    // table, the remaining fields keep what they had, as do fields whose key is missing from a
    // map.
    if (value.IsList()) {
        if (isSource && value.Size() > fields.size()) {
            value.Refuse(fmt::format("{} has only {} fields", type.Name(), fields.size()));
        }
        for (size_t i = 0; i < std::min(fields.size(), value.Size()); ++i) {
            ReadField(value.Items()[i], record, fields[i]);
        }
        return;
    }
    if (!value.IsMap()) {
        value.Refuse(fmt::format("expected the fields of {}", type.Name()));
    }
    for (size_t i = 0; i < value.Size(); ++i) {
        const std::string& key = value.Keys()[i];
        // Most maps were written from this very table, in its order.
        const FieldInfo* field = i < fields.size() && fields[i].name == key ? &fields[i] : type.FindField(key);
        if (field) {
            ReadField(value.Items()[i], record, *field);
        } else if (isSource && !(type.IsObject() && key == TYPE_KEY)) {
            // Outside a source an unknown key is passed over. The type key of an object is let
            // through in both modes, since ReadRef looks at it itself.
            value.Items()[i].Refuse(fmt::format("{} has no field {}", type.Name(), key));
        }
    }
}

void ValueReader::ReadObject(const Value& value, Object& object) {
    ReadRecord(value, object.GetType().FromObject(&object), object.GetType());
}

Object* ValueReader::FindObject(const Value& value, const TypeInfo& type) {
    value.Refuse(fmt::format("only a layout can refer to a {}", type.Name()));
}

Ref<Asset> ValueReader::FindAsset(const Value& value, const TypeInfo& type) {
    value.Refuse(fmt::format("a {} cannot be named here", type.Name()));
}

void ValueReader::ReadEvent(const Value& value, EventBase& event) {
    event.Bindings().clear();
    if (value.IsNull()) {
        return;
    }
    // A single binding may stand without a list around it. An absent argument stays apart from one
    // that is given as null.
    for (const Value& binding : value.IsList() ? std::span(value.Items()) : std::span(&value, 1)) {
        const Value* argument = binding.Find("argument");
        event.Bindings().push_back({FindObject(binding["target"], Object::StaticType()), binding["method"].AsString(),
                                    argument ? std::optional(*argument) : std::nullopt});
    }
}

void Reflection::ReadArgument(const Value& value, void* to, const FieldType& type) {
    ValueReader reader;
    reader.isSource = true;
    reader.Read(value, to, type);
}

Status Reflection::TryRead(const Value& value, void* field, const FieldType& type) {
    try {
        // Reads by the strict rules, with isSource off. Only a ValueError becomes a Status; other
        // exceptions pass through.
        ValueReader().Read(value, field, type);
        return {};
    } catch (const ValueError& error) {
        return Failure{error.what()};
    }
}

Value Reflection::WriteRecord(const void* record, const TypeInfo& type) {
    Value map = Value::Map();
    // Writes in table order, which is what lets ReadRecord match most keys without a search.
    for (const FieldInfo& field : type.Fields()) {
        map.Append(field.name, Write(field.In(record), *field.type));
    }
    return map;
}

Value Reflection::Write(const void* field, const FieldType& type) {
    const auto item = [&](size_t index) { return Write(type.at(const_cast<void*>(field), index), *type.item); };
    switch (type.kind) {
    case Kind::Bool: return As<bool>(field);
    case Kind::Int:
    case Kind::Enum: return LoadInt(field, type);
    case Kind::Float: return As<float>(field);
    case Kind::Double: return As<double>(field);
    case Kind::String: return As<std::string>(field);
    case Kind::Binary: return Value::Binary(As<Bytes>(field));
    case Kind::Custom: return type.write(field);
    case Kind::Record: return WriteRecord(field, type.record());
    case Kind::Ref: return WriteRef(field, type);
    case Kind::Optional: return type.size(field) ? item(0) : Value();
    // These point at live objects, which a Value cannot hold. Reading the null back clears the
    // handle or the bindings.
    case Kind::Handle:
    case Kind::Event: return {};
    case Kind::List:
    case Kind::Map: break;
    }
    Value items = type.kind == Kind::List ? Value::List() : Value::Map();
    for (size_t i = 0; i < type.size(field); ++i) {
        if (type.kind == Kind::List) {
            items.Add(item(i));
        } else {
            // Keys have to be text: an int key 3 becomes "3", and an enumeration's key its number,
            // both of which ReadMap parses again.
            items.Append(ReadText(Write(type.keyAt(field, i), *type.key), true), item(i));
        }
    }
    return items;
}

void Reflection::Copy(void* to, const void* from, const FieldType& type, const ObjectRemap& remap) {
    Copier(remap).Copy(to, from, type);
}

void Copier::Copy(void* to, const void* from, const FieldType& type) {
    // Without a remap function the copy goes on pointing at the same object.
    const auto mapped = [&](Object* object) { return object && m_Remap ? m_Remap(object) : object; };
    switch (type.kind) {
    case Kind::Bool: As<bool>(to) = As<bool>(from); break;
    case Kind::Int:
    case Kind::Enum: std::memcpy(to, from, type.byteCount); break;
    case Kind::Float: As<float>(to) = As<float>(from); break;
    case Kind::Double: As<double>(to) = As<double>(from); break;
    case Kind::String: As<std::string>(to) = As<std::string>(from); break;
    case Kind::Binary: As<Bytes>(to) = As<Bytes>(from); break;
    case Kind::Custom: type.assign(to, from); break;
    case Kind::List:
    case Kind::Optional:
    case Kind::Map: CopyItems(to, from, type); break;
    case Kind::Record: CopyFields(to, from, type.record()); break;
    case Kind::Ref: CopyRef(to, from, type); break;
    case Kind::Handle:
        // The remap works on Objects, so the address is converted first. setHandle casts the
        // answer back, and an object of an unfitting type leaves the handle null.
        type.setHandle(to, type.target(from) ? mapped(type.record().ToObject(type.target(from))) : nullptr);
        break;
    case Kind::Event:
        As<EventBase>(to).Bindings() = As<EventBase>(from).Bindings();
        for (EventBinding& binding : As<EventBase>(to).Bindings()) {
            binding.target = mapped(binding.target.Get());
        }
        break;
    }
}

void Reflection::CopyObject(Object& to, const Object& from, const ObjectRemap& remap) {
    // The fields that both have: a record copied into one of its base type takes the base's, as a mesh of a model's
    // piece copied into a plain mesh does. The source's own table would write its own fields past the target's end.
    const TypeInfo& type = from.GetType().IsA(to.GetType()) ? to.GetType() : from.GetType();
    // Passes when either type derives from the other. A base copied into a derived object sets
    // only the base's fields; two siblings share no usable table and throw.
    if (!to.GetType().IsA(type))
        throw std::logic_error(
            fmt::format("a {} cannot be copied into a {}", from.GetType().Name(), to.GetType().Name()));
    Copier(remap).CopyFields(type.FromObject(&to), type.FromObject(const_cast<Object*>(&from)), type);
}

// Both addresses must be built records of exactly this type. The memory of what was copied lasts
// for one call, so a target shared by two records copied separately ends up as two copies.
void Reflection::CopyRecord(void* to, const void* from, const TypeInfo& type, const ObjectRemap& remap) {
    Copier(remap).CopyFields(to, from, type);
}
