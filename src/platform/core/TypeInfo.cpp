/*
 * Holds the run-time tables of types, fields, methods and enumerations, and finds, creates and
 * calls through them by name. Declare enters a type in the registry, then AddFields, Require and
 * AddMethod fill it in. A base must have its fields before a derived type is declared, because
 * Declare copies them. Pointers move between a record and its Object side by the base offsets
 * stored along the chain of types. The registry has no lock.
 */
#include "platform/core/TypeInfo.h"

namespace {

struct Enumeration {
    std::vector<std::string> names;
    std::vector<int64_t> values;
};

/// Filled before main and read-only from then on. It outlives every static.
struct Registry {
    // A deque, because growing at the end leaves its elements in place: the references held by
    // each StaticType and the pointers in `objectTypes` stay valid.
    std::deque<TypeInfo> types;
    std::map<std::string, const TypeInfo*, std::less<>> objectTypes;
    std::unordered_map<std::type_index, Enumeration> enumerations;
};

Registry& GetRegistry() {
    // Made on first use, so it is there in whatever order the static initialisers run, and never
    // deleted.
    static Registry& registry = *new Registry;
    return registry;
}

/// The names in a macro's argument list.
std::vector<std::string> SplitNames(std::string_view list) {
    std::vector<std::string> names;
    for (const std::string& piece : Strings::Split(list, ',')) {
        std::string_view name = Strings::Trim(piece);
        // One trailing underscore is dropped, so a member `speed_` is listed as "speed". Empty
        // pieces, as after a trailing comma, are skipped.
        if (name.ends_with('_')) {
            name.remove_suffix(1);
        }
        if (!name.empty()) {
            names.emplace_back(name);
        }
    }
    return names;
}

} // namespace

// The root of the object types: it has no base, which is where the walks of Upcast and FromObject
// end.
TypeInfo& Object::StaticType() {
    static TypeInfo& type = TypeInfo::Declare("Object", nullptr, 0, true);
    return type;
}

FIELDS(Asset);

// Each call returns the same block; `size` only serves to check that the type fits.
const void* TypeInfo::Scratch(size_t size) {
    alignas(64) static char block[1 << 20];
    if (size > sizeof block) {
        throw std::length_error("a type with a field table must be smaller than 1 MiB");
    }
    return block;
}

TypeInfo& TypeInfo::Declare(const char* name, const TypeInfo* base, size_t baseOffset, bool isObject) {
    TypeInfo& type = GetRegistry().types.emplace_back();
    type.m_Name = name;
    type.m_Base = base;
    type.m_BaseOffset = baseOffset;
    type.m_IsObject = isObject;
    if (base) {
        for (const FieldInfo& field : base->m_Fields) {
            // Inherited offsets are shifted to count from the derived record: a field at 8 in a
            // base that lies at 16 is stored at 24. Methods and required names are not copied;
            // their lookups walk the bases instead.
            type.m_Fields.push_back({field.name, field.offset + baseOffset, field.type});
        }
    }
    // Only object types are found by name, so plain records may share one. On a duplicate the
    // first type keeps the name, and the second stays listed in All alone.
    if (isObject && !GetRegistry().objectTypes.emplace(name, &type).second) {
        Log::Error("two types are named {}; give FIELDS the name with its namespace", name);
    }
    return type;
}

// `fields` holds addresses of members inside `record`, and their distance from its start is the
// offset. Names and addresses pair up by position; with fewer names than addresses `at` throws.
void TypeInfo::AddFields(const void* record, std::string_view names,
                         std::initializer_list<Reflection::FieldAddress> fields) {
    const std::vector<std::string> keys = SplitNames(names);
    size_t index = 0;
    for (const Reflection::FieldAddress& field : fields) {
        const size_t offset = static_cast<const char*>(field.address) - static_cast<const char*>(record);
        m_Fields.push_back({keys.at(index++), offset, field.type});
    }
}

// Has to run after AddFields, or the names are not found. A name that is not found is logged and
// still added.
bool TypeInfo::Require(std::string_view names) {
    for (std::string& name : SplitNames(names)) {
        if (!FindField(name)) {
            Log::Error("{} requires {}, which FIELDS does not list", m_Name, name);
        }
        m_Required.push_back(std::move(name));
    }
    return true;
}

void TypeInfo::AddMethod(MethodInfo method) {
    m_Methods.push_back(std::move(method));
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = GetRegistry().objectTypes.find(name);
    return found == GetRegistry().objectTypes.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const TypeInfo& type : GetRegistry().types) {
        all.push_back(&type);
    }
    return all;
}

// Covers inherited fields too, since Declare copied them. The result points into `m_Fields` and
// does not survive adding another field.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const int index = FindIndex(m_Fields, [&](const FieldInfo& field) { return field.name == name; });
    return index < 0 ? nullptr : &m_Fields[index];
}

const FieldInfo* TypeInfo::FieldAt(const void* record, const void* address) const {
    const auto found =
        std::ranges::find_if(m_Fields, [&](const FieldInfo& field) { return field.In(record) == address; });
    return found == m_Fields.end() ? nullptr : &*found;
}

bool TypeInfo::IsRequired(std::string_view field) const {
    return Contains(m_Required, field) || (m_Base && m_Base->IsRequired(field));
}

// The type's own methods come first, so one of the same name hides that of a base.
const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    const int index = FindIndex(m_Methods, [&](const MethodInfo& method) { return method.name == name; });
    return index >= 0 ? &m_Methods[index] : m_Base ? m_Base->FindMethod(name) : nullptr;
}

std::shared_ptr<void> TypeInfo::CreateShared() const {
    if (!m_Create) {
        throw ValueError(fmt::format("a {} cannot be made by name", m_Name), 0);
    }
    void* record = m_Create();
    if (!m_AsShareable) {
        return {record, m_Delete};
    }
    // Owned through its Shareable side, so that RefTo works on it.
    const std::shared_ptr<Shareable> owner(m_AsShareable(record),
                                           [record, drop = m_Delete](Shareable*) { drop(record); });
    // Shares the count of `owner` but points at the start of the record, where the field offsets
    // count from.
    return {owner, record};
}

std::unique_ptr<Object> TypeInfo::CreateObject() const {
    if (!m_Create || !m_IsObject) {
        throw ValueError(fmt::format("a {} cannot be made by name", m_Name), 0);
    }
    // `m_Create` returns the start of the record, which need not be where its Object part lies, so
    // the pointer is shifted and not merely cast.
    return std::unique_ptr<Object>(ToObject(m_Create()));
}

// Adds one base offset per level: with offsets of 8 and then 16 the result is `record` + 24. Types
// are compared by the address of their TypeInfo. Running out of bases before `base` throws.
void* TypeInfo::Upcast(void* record, const TypeInfo& base) const {
    if (this == &base) {
        return record;
    }
    if (!m_Base) {
        throw std::logic_error(fmt::format("RECORD of {} does not lead to {}", m_Name, base.m_Name));
    }
    return m_Base->Upcast(static_cast<char*>(record) + m_BaseOffset, base);
}

Object* TypeInfo::ToObject(void* record) const {
    return static_cast<Object*>(Upcast(record, Object::StaticType()));
}

// The reverse of ToObject: the recursion reaches the root first, then each level subtracts its
// offset. Nothing checks the object's type; it must be of this type or derived from it.
void* TypeInfo::FromObject(Object* object) const {
    return m_Base ? static_cast<char*>(m_Base->FromObject(object)) - m_BaseOffset : static_cast<void*>(object);
}

bool CallMethod(Object& target, std::string_view name, std::span<const Value> arguments) {
    const TypeInfo& type = target.GetType();
    const MethodInfo* method = type.FindMethod(name);
    if (!method) {
        Log::Error("{} has no method {}; list it in METHODS", type.Name(), name);
        return false;
    }
    // Too few arguments are refused here; surplus ones are passed on to the method.
    if (arguments.size() < method->parameters.size()) {
        Log::Error("{}.{} takes {} arguments", type.Name(), name, method->parameters.size());
        return false;
    }
    try {
        method->call(target, arguments);
        // True means that the call ran, whatever the method did. Only a ValueError is turned into
        // a logged failure; other exceptions reach the caller.
        return true;
    } catch (const ValueError& error) {
        Log::Error("{}.{}: {}", type.Name(), name, error.what());
        return false;
    }
}

// Names and values pair up by position. Registering the same enumeration again replaces its lists.
void EnumNames::Register(const std::type_info& type, std::string_view names, const std::vector<int64_t>& values) {
    GetRegistry().enumerations[type] = {SplitNames(names), values};
}

std::optional<int64_t> EnumNames::Parse(const std::type_info& type, std::string_view name) {
    const auto found = GetRegistry().enumerations.find(type);
    // An unregistered enumeration and an unknown name both end as -1, so the caller cannot tell
    // them apart.
    const int index = found == GetRegistry().enumerations.end() ? -1 : IndexOf(found->second.names, name);
    return index < 0 ? std::nullopt : std::optional(found->second.values[index]);
}

std::string EnumNames::NameOf(const std::type_info& type, int64_t value) {
    const auto found = GetRegistry().enumerations.find(type);
    const int index = found == GetRegistry().enumerations.end() ? -1 : IndexOf(found->second.values, value);
    // A value without a name is given as its digits, which Parse does not read back, as it looks
    // up names only.
    return index < 0 ? std::to_string(value) : found->second.names[index];
}
