#pragma once

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

class TypeInfo;

/// Base of whatever is made by name or held through a base type: nodes, components, assets, polymorphic records.
class Object : public Tracked {
public:
    using Self = Object;
    virtual ~Object() = default;
    static TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }
};

/// Specialise for a type that is written as one Value, with `static Value Write(const T&)` and
/// `static void Read(const Value&, T&)`, which throws ValueError.
template <class T>
struct ValueTraits;

/// How to reach into a field of some C++ type without knowing the type. Only the members of its kind are set.
struct FieldType {
    enum class Kind {
        Bool,
        Int,
        Enum,
        Float,
        Double,
        String,
        Binary,
        Custom,
        List,
        Optional,
        Map,
        Record,
        Ref,
        Handle,
        Event
    };

    Kind kind;
    // Int, Enum
    int byteCount = 0;
    bool isSigned = false;
    /// Enum, Custom
    const std::type_info* id = nullptr;
    // Custom
    Value (*write)(const void*) = nullptr;
    void (*read)(const Value&, void*) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    // List, Optional (a list of 0 or 1) and Map (whose items are its values)
    const FieldType* item = nullptr;
    size_t (*size)(const void*) = nullptr;
    void* (*at)(void*, size_t) = nullptr;
    /// Leaves `count` default items; a fixed array keeps its size, and a map is emptied.
    void (*reset)(void*, size_t count) = nullptr;
    // Map
    const FieldType* key = nullptr;
    const void* (*keyAt)(const void*, size_t) = nullptr;
    /// Adds the entry whose key `fill` writes, and gives its value.
    void* (*insert)(void*, const std::function<void(void* key)>& fill) = nullptr;
    /// Record, Ref, Handle
    TypeInfo& (*record)() = nullptr;
    // Ref, Handle: the target as `record`
    void* (*target)(const void*) = nullptr;
    std::shared_ptr<void> (*share)(const void*) = nullptr;
    void (*setRef)(void*, const std::shared_ptr<void>&) = nullptr;
    void (*setHandle)(void*, Object*) = nullptr;
};

struct FieldInfo {
    std::string name;
    /// From the start of the type that lists it in Fields().
    size_t offset;
    const FieldType* type;

    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

struct MethodInfo {
    std::string name;
    std::vector<const FieldType*> parameters;
    /// Takes at least one Value for each parameter, and throws ValueError for one of a wrong type.
    std::function<void(Object&, std::span<const Value>)> call;
};

namespace Reflection {

template <class T>
struct TypeOf;

template <class T>
inline constexpr const FieldType* FieldTypeOf = &TypeOf<std::remove_cvref_t<T>>::value;

void ReadArgument(const Value& value, void* to, const FieldType& type);

struct FieldAddress {
    template <class T>
    FieldAddress(const T& field) : address(&field), type(FieldTypeOf<T>) {}
    const void* address;
    const FieldType* type;
};

} // namespace Reflection

/// The run-time table of a record or component: its name, base, fields and callable methods.
class TypeInfo {
public:
    /// Types that derive from Object, by the name given to FIELDS. Null when unknown.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();

    const std::string& Name() const { return m_Name; }
    const TypeInfo* Base() const { return m_Base; }
    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* type = this; type; type = type->m_Base) {
            if (type == &other) {
                return true;
            }
        }
        return false;
    }
    bool IsObject() const { return m_IsObject; }

    /// The base's fields, then its own, in the order listed.
    const std::vector<FieldInfo>& Fields() const { return m_Fields; }
    const FieldInfo* FindField(std::string_view name) const;
    /// The listed field that lies at this address of the record, or null.
    const FieldInfo* FieldAt(const void* record, const void* address) const;
    /// Whether a layout must wire this reference.
    bool IsRequired(std::string_view field) const;
    /// Its own listed methods, without the base's.
    const std::vector<MethodInfo>& Methods() const { return m_Methods; }
    /// The first listed method of that name, here or in a base.
    const MethodInfo* FindMethod(std::string_view name) const;

    /// False for an abstract type, and for one with no default constructor.
    bool CanCreate() const { return m_Create != nullptr; }
    std::shared_ptr<void> CreateShared() const;
    std::unique_ptr<Object> CreateObject() const;
    /// From a pointer to this type to one to a base, and back from Object.
    void* Upcast(void* record, const TypeInfo& base) const;
    void* FromObject(Object* object) const;
    Object* ToObject(void* record) const;

    // What the macros of Reflection.h call.
    template <class T>
    static TypeInfo& Declare(const char* name);
    void AddFields(const void* record, std::string_view names, std::initializer_list<Reflection::FieldAddress> fields);
    bool Require(std::string_view names);
    template <class T, class Returned, class... Args>
    void AddMethod(const char* name, Returned (T::*method)(Args...)) {
        AddMethod<T, Args...>(name, method, std::index_sequence_for<Args...>());
    }
    template <class T, class Returned, class... Args>
    void AddMethod(const char* name, Returned (T::*method)(Args...) const) {
        AddMethod<T, Args...>(name, method, std::index_sequence_for<Args...>());
    }

private:
    static TypeInfo& Declare(const char* name, const TypeInfo* base, size_t baseOffset, bool isObject);
    static const void* Scratch(size_t size);
    void AddMethod(MethodInfo method);

    template <class T>
    static T Argument(const Value& value) {
        T argument{};
        Reflection::ReadArgument(value, &argument, *Reflection::FieldTypeOf<T>);
        return argument;
    }

    template <class T, class... Args, class Method, size_t... I>
    void AddMethod(const char* name, Method method, std::index_sequence<I...>) {
        AddMethod({name,
                   {Reflection::FieldTypeOf<Args>...},
                   [method](Object& target, [[maybe_unused]] std::span<const Value> values) {
                       (static_cast<T&>(target).*method)(Argument<std::remove_cvref_t<Args>>(values[I])...);
                   }});
    }

    friend class Object;
    std::string m_Name;
    const TypeInfo* m_Base = nullptr;
    size_t m_BaseOffset = 0;
    bool m_IsObject = false;
    void* (*m_Create)() = nullptr;
    void (*m_Delete)(void*) = nullptr;
    Shareable* (*m_AsShareable)(void*) = nullptr;
    std::vector<FieldInfo> m_Fields;
    std::vector<std::string> m_Required;
    std::vector<MethodInfo> m_Methods;
};

template <class T>
TypeInfo& TypeInfo::Declare(const char* name) {
    // Only addresses are taken from this stand-in; it is never read.
    const T* layout = static_cast<const T*>(Scratch(sizeof(T)));
    const TypeInfo* base = nullptr;
    size_t baseOffset = 0;
    if constexpr (!std::is_void_v<typename T::Super>) {
        using Base = typename T::Super::Self;
        base = &Base::StaticType();
        baseOffset = reinterpret_cast<size_t>(static_cast<const Base*>(layout)) - reinterpret_cast<size_t>(layout);
    }
    TypeInfo& type = Declare(name, base, baseOffset, std::is_base_of_v<Object, T>);
    if constexpr (requires { new T(); }) {
        type.m_Create = []() -> void* { return new T(); };
        type.m_Delete = [](void* record) { delete static_cast<T*>(record); };
    }
    if constexpr (std::is_base_of_v<Shareable, T>) {
        type.m_AsShareable = [](void* record) -> Shareable* { return static_cast<T*>(record); };
    }
    layout->T::ListFields(type);
    return type;
}

/// Calls a listed method by name. False, with an error printed, when it is not listed or the arguments do not fit;
/// surplus arguments are dropped.
bool CallMethod(Object& target, std::string_view method, std::span<const Value> arguments = {});

/// The names given to ENUM. An unlisted enumeration is read and written as numbers only.
namespace EnumNames {

void Register(const std::type_info& type, std::string_view names, const std::vector<int64_t>& values);
std::optional<int64_t> Parse(const std::type_info& type, std::string_view name);
/// The number in decimal when it has no name.
std::string NameOf(const std::type_info& type, int64_t value);

template <class Enum>
bool Register(std::string_view names, std::initializer_list<Enum> enumerators) {
    std::vector<int64_t> values;
    for (const Enum enumerator : enumerators) {
        values.push_back(static_cast<int64_t>(enumerator));
    }
    Register(typeid(Enum), names, values);
    return true;
}

} // namespace EnumNames

template <class Enum>
std::string EnumName(Enum value) {
    return EnumNames::NameOf(typeid(Enum), static_cast<int64_t>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto value = EnumNames::Parse(typeid(Enum), name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}
