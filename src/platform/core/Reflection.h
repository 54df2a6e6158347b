/*
 * Turns the C++ types of a record's fields into tables that can be walked at run time without
 * knowing those types. RECORD declares the hooks inside the class and FIELDS defines them; the
 * other macros do their work in namespace-scope initialisers. For a field's type, DescribeLeaf or
 * a specialisation of TypeOf gives a FieldType: a kind, plus callbacks that take the field's
 * address as void*. Containers point at the FieldType of their items, so nested types are walked
 * by recursion. The callbacks cast without a check, so they must be given a field of exactly their
 * own type.
 */
#pragma once

#include "platform/core/TypeInfo.h"

// A record or component lists its fields once, and that table drives every format, layouts and cloning.
//
//     struct Item {                       // Item.h
//         RECORD(Item);                   // RECORD(Item, Base) when it derives from a record, Object or Asset
//         int id = 0;
//         std::vector<Ref<Item>> parts;
//     };
//     FIELDS(Item, id, parts);            // Item.cpp, in the same namespace; FIELDS(Item) when there are none
//
// A field is a bool, number, enumeration, std::string, Bytes, Value, DateTime, vector or colour, a record, Ref, Handle
// or Event, or a std::vector, std::array, std::optional or OrderedMap of those. The target of a Ref or Handle must be a
// complete type where FIELDS stands. A trailing underscore is not part of the key: `friend_`.

/// In the class body. Leaves the access public.
#define RECORD(Type, ...)                                                                                              \
public:                                                                                                                \
    using Self = Type;                                                                                                 \
    using Super = Reflection::FirstOrVoid<__VA_ARGS__>::Result;                                                        \
    static TypeInfo& StaticType();                                                                                     \
    const TypeInfo& GetType() const {                                                                                  \
        return StaticType();                                                                                           \
    }                                                                                                                  \
    template <class Tag>                                                                                               \
    static void Describe(TypeInfo& type);                                                                              \
    void ListFields(TypeInfo& table_) const

/// In the body of a component. `Super` names the base, as in `Super::Update()`.
#define COMPONENT(Type, Base)                                                                                          \
    RECORD(Type, Base);                                                                                                \
                                                                                                                       \
private:                                                                                                               \
    static_assert(true)

// The list is used twice, as text for the names and as expressions for the members: FIELDS(Item,
// id, parts) passes "id, parts" and {id, parts}, in the same order. The local static declares the
// type on the first call, so another .cpp's initialiser may ask for it before this one has run.
// The last line makes that call at start-up even if nobody else does.
#define FIELDS(Type, ...)                                                                                              \
    void Type::ListFields(TypeInfo& table_) const {                                                                    \
        table_.AddFields(this, #__VA_ARGS__, {__VA_ARGS__});                                                           \
    }                                                                                                                  \
    TypeInfo& Type::StaticType() {                                                                                     \
        static TypeInfo& type = TypeInfo::Declare<Type>(#Type);                                                        \
        return type;                                                                                                   \
    }                                                                                                                  \
    [[maybe_unused]] static const TypeInfo& UNIQUE_NAME(s_Type) = Type::StaticType()

/// The references that the packer insists a layout wires.
#define REQUIRED(Type, ...)                                                                                            \
    [[maybe_unused]] static const bool UNIQUE_NAME(s_Required) = Type::StaticType().Require(#__VA_ARGS__)

/// The methods that layouts, clips and scripts may call by name; they may be private.
#define METHODS(Type, ...)                                                                                             \
    DESCRIBE(Type) {                                                                                                   \
        REFLECTION_EACH(REFLECTION_METHOD, __VA_ARGS__)                                                                \
    }                                                                                                                  \
    static_assert(true)

/// METHODS by hand, for overloads and other names: `DESCRIBE(Door) { type.AddMethod("Open", &Door::OpenSlowly); }`
#define DESCRIBE(Type) REFLECTION_DESCRIBE(Type, UNIQUE_NAME(Description))

/// Lets content write an enumeration by name, and EnumName print it: `ENUM(Door::eState, Shut, Open);` in one .cpp.
#define ENUM(Type, ...)                                                                                                \
    [[maybe_unused]] static const bool UNIQUE_NAME(s_Enum) = [] {                                                      \
        using enum Type;                                                                                               \
        return EnumNames::Register<Type>(#__VA_ARGS__, {__VA_ARGS__});                                                 \
    }()

// The counter gives a new number at each use, so several of these macros can stand in one .cpp.
// JOIN is needed in between because an operand of ## is not expanded: pasting at once would make
// s_Type__COUNTER__ instead of, say, s_Type7.
#define UNIQUE_NAME(prefix) REFLECTION_JOIN(prefix, __COUNTER__)
#define REFLECTION_JOIN(a, b) REFLECTION_PASTE(a, b)
#define REFLECTION_PASTE(a, b) a##b
// Tag is a new type for each use, so one class may have several such blocks, each its own
// specialisation of Describe. Being a member, it can reach private methods. It is declared before
// the initialiser that calls it, as C++ forbids specialising a template after a use has
// instantiated it. The comma turns the void call into a value for the bool. The braces written
// after the macro become the function's body.
#define REFLECTION_DESCRIBE(Type, Tag)                                                                                 \
    namespace {                                                                                                        \
    struct Tag;                                                                                                        \
    }                                                                                                                  \
    template <>                                                                                                        \
    void Type::Describe<Tag>(TypeInfo & type);                                                                         \
    [[maybe_unused]] static const bool UNIQUE_NAME(s_Described) = (Type::Describe<Tag>(Type::StaticType()), true);     \
    template <>                                                                                                        \
    void Type::Describe<Tag>(TypeInfo & type)
#define REFLECTION_METHOD(name) type.AddMethod(#name, &Self::name);
// Up to some 80 names; repeat METHODS for more.
#define REFLECTION_EACH(macro, ...) REFLECTION_SCAN64(REFLECTION_STEP(macro, __VA_ARGS__))
// Emits one name and leaves the rest for the next scan, as a macro cannot call itself within its
// own expansion. With a, b, c the first scan gives macro(a) REFLECTION_AGAIN () (macro, b, c),
// where AGAIN was passed over before PARENS had become brackets. The next scan turns AGAIN () into
// STEP, which takes b. __VA_OPT__ ends the chain after the last name.
#define REFLECTION_STEP(macro, first, ...)                                                                             \
    macro(first) __VA_OPT__(REFLECTION_AGAIN REFLECTION_PARENS(macro, __VA_ARGS__))
#define REFLECTION_AGAIN() REFLECTION_STEP
#define REFLECTION_PARENS ()
// Each level passes its arguments through four calls of the level below, so 4 x 4 x 4 gives 64
// plain scans, and the rescans of the outer levels add some more.
#define REFLECTION_SCAN64(...) REFLECTION_SCAN16(REFLECTION_SCAN16(REFLECTION_SCAN16(REFLECTION_SCAN16(__VA_ARGS__))))
#define REFLECTION_SCAN16(...) REFLECTION_SCAN4(REFLECTION_SCAN4(REFLECTION_SCAN4(REFLECTION_SCAN4(__VA_ARGS__))))
#define REFLECTION_SCAN4(...) REFLECTION_SCAN(REFLECTION_SCAN(REFLECTION_SCAN(REFLECTION_SCAN(__VA_ARGS__))))
#define REFLECTION_SCAN(...) __VA_ARGS__

namespace Reflection {

template <class First = void>
struct FirstOrVoid {
    using Result = First;
};

template <class T>
constexpr FieldType DescribeLeaf() {
    using Kind = FieldType::Kind;
    // bool counts as integral in C++, so it has to be caught first, or it would become an unsigned
    // Int and accept other numbers than 0 and 1.
    if constexpr (std::is_same_v<T, bool>) {
        return {.kind = Kind::Bool};
    } else if constexpr (std::is_integral_v<T>) {
        return {.kind = Kind::Int, .byteCount = sizeof(T), .isSigned = std::is_signed_v<T>};
    } else if constexpr (std::is_enum_v<T>) {
        // The underlying type sets the range that a number is checked against: an enum of uint8_t
        // takes 0 to 255, one of int8_t -128 to 127.
        constexpr bool isSigned = std::is_signed_v<std::underlying_type_t<T>>;
        return {.kind = Kind::Enum, .byteCount = sizeof(T), .isSigned = isSigned, .id = &typeid(T)};
    } else if constexpr (std::is_same_v<T, float>) {
        return {.kind = Kind::Float};
    } else if constexpr (std::is_same_v<T, double>) {
        return {.kind = Kind::Double};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {.kind = Kind::String};
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        return {.kind = Kind::Event};
    } else if constexpr (requires { T::StaticType(); }) {
        // Any class with the StaticType that RECORD declares. The function's address is kept, not
        // its result, because the call declares the type at run time and cannot stand in a
        // constant.
        return {.kind = Kind::Record, .record = &T::StaticType};
    } else {
        // Whatever is left needs a ValueTraits<T> with Write and Read, or the build fails here.
        // Copying is T's own assignment, so the walk does not look inside.
        return {.kind = Kind::Custom,
                .id = &typeid(T),
                .write = [](const void* field) { return ValueTraits<T>::Write(*static_cast<const T*>(field)); },
                .read = [](const Value& value, void* field) { ValueTraits<T>::Read(value, *static_cast<T*>(field)); },
                .assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }};
    }
}

// The fallback for what DescribeLeaf knows. Specialisations nest: a
// std::vector<std::optional<int>> is a List whose item is an Optional whose item is an Int.
template <class T>
struct TypeOf {
    static constexpr FieldType value = DescribeLeaf<T>();
};

// Bytes is a std::vector<uint8_t>. This full specialisation beats the one for vectors, which would
// treat each byte as an Int item.
template <>
struct TypeOf<Bytes> {
    static constexpr FieldType value{.kind = FieldType::Kind::Binary};
};

/// Its items have no address, so it travels whole.
template <>
struct TypeOf<std::vector<bool>> {
    static const FieldType value;
};

template <class T>
struct TypeOf<std::vector<T>> {
    using List = std::vector<T>;
    // reset swaps in a new list of default items, so nothing of the old ones is left and T need
    // not be copyable. An address from `at` holds only until the list is next reset or resized.
    static constexpr FieldType value{
        .kind = FieldType::Kind::List,
        .item = FieldTypeOf<T>,
        .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
        .at = [](void* list, size_t index) -> void* { return static_cast<List*>(list)->data() + index; },
        .reset = [](void* list, size_t count) { List(count).swap(*static_cast<List*>(list)); }};
};

template <class T, size_t N>
struct TypeOf<std::array<T, N>> {
    using List = std::array<T, N>;
    // The size is fixed, so reset ignores the count and puts the whole array back to defaults: two
    // numbers read into a std::array<int, 3> leave the third at 0. Callers must stop at size, not
    // at the count they asked for.
    static constexpr FieldType value{
        .kind = FieldType::Kind::List,
        .item = FieldTypeOf<T>,
        .size = [](const void*) { return N; },
        .at = [](void* list, size_t index) -> void* { return static_cast<List*>(list)->data() + index; },
        .reset = [](void* list, size_t) { *static_cast<List*>(list) = {}; }};
};

template <class T>
struct TypeOf<std::optional<T>> {
    using Optional = std::optional<T>;
    // Treated as a list of no item or one. `at` ignores the index and dereferences the optional,
    // so it may be called only when size gives 1. A reset with a nonzero count puts in a fresh T,
    // even over an old value.
    static constexpr FieldType value{
        .kind = FieldType::Kind::Optional,
        .item = FieldTypeOf<T>,
        .size = [](const void* field) -> size_t { return static_cast<const Optional*>(field)->has_value(); },
        .at = [](void* field, size_t) -> void* { return &**static_cast<Optional*>(field); },
        .reset = [](void* field,
                    size_t count) { *static_cast<Optional*>(field) = count ? Optional(T()) : Optional(); }};
};

template <class K, class V>
struct TypeOf<OrderedMap<K, V>> {
    using Map = OrderedMap<K, V>;
    // The items are the map's values; keyAt gives the key at the same index. reset only clears,
    // whatever the count, because an entry needs its key first: callers add entries with insert
    // and then fill the value at the address it returns.
    static constexpr FieldType value{
        .kind = FieldType::Kind::Map,
        .item = FieldTypeOf<V>,
        .size = [](const void* map) { return static_cast<const Map*>(map)->size(); },
        .at = [](void* map, size_t index) -> void* { return &static_cast<Map*>(map)->begin()[index].second; },
        .reset = [](void* map, size_t) { static_cast<Map*>(map)->Clear(); },
        .key = FieldTypeOf<K>,
        .keyAt = [](const void* map, size_t index) -> const void* {
            return &static_cast<const Map*>(map)->begin()[index].first;
        },
        .insert = [](void* map, const std::function<void(void*)>& fill) -> void* {
            // The caller knows the key only by its FieldType, so it fills a K made here. The map
            // is touched afterwards, so a key refused with an exception adds no entry.
            K key{};
            fill(&key);
            return &(*static_cast<Map*>(map))[key];
        }};
};

template <class T>
struct TypeOf<Ref<T>> {
    // setRef needs the address as a T: a cast from void* adjusts nothing, so a pointer to a
    // derived record must be upcast beforehand. The pointer it builds shares ownership with the
    // one it was given, so the record is still destroyed as the type it was made as.
    static constexpr FieldType value{
        .kind = FieldType::Kind::Ref,
        .record = &T::StaticType,
        .target = [](const void* field) -> void* { return static_cast<const Ref<T>*>(field)->Get(); },
        .share = [](const void* field) { return std::shared_ptr<void>(static_cast<const Ref<T>*>(field)->Shared()); },
        .setRef =
            [](void* field, const std::shared_ptr<void>& target) {
                *static_cast<Ref<T>*>(field) = Ref<T>(std::shared_ptr<T>(target, static_cast<T*>(target.get())));
            }};
};

template <class T>
struct TypeOf<Handle<T>> {
    // setHandle takes an Object and checks it, unlike setRef: dynamic_cast turns a target that is
    // no T into null.
    static constexpr FieldType value{
        .kind = FieldType::Kind::Handle,
        .record = &T::StaticType,
        .target = [](const void* field) -> void* { return static_cast<const Handle<T>*>(field)->Get(); },
        .setHandle = [](void* field, Object* target) { *static_cast<Handle<T>*>(field) = dynamic_cast<T*>(target); }};
};

} // namespace Reflection

template <>
struct ValueTraits<Value> {
    static Value Write(const Value& value) { return value; }
    static void Read(const Value& value, Value& to) { to = value; }
};

/// Something loaded and shared: a texture, a clip, a table. Clones and deep copies keep pointing at the same asset.
class Asset : public Object, public Shareable {
    RECORD(Asset, Object);

    const std::string& Name() const { return m_AssetName; }
    void SetName(std::string name) { m_AssetName = std::move(name); }

    /// Called once its fields have been read, to check them and build indexes. It may run on a worker thread.
    virtual Status OnLoaded() { return {}; }

private:
    std::string m_AssetName;
};
