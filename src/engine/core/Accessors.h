#pragma once

#include <any>

/// Reads and writes one member of a record without knowing its type. A box of another type throws std::bad_any_cast.
/// An empty box, or one holding nullptr, is absent: it passes the cast, so an absent value is written as an empty
/// reference, while an absent record throws EmptyReferenceError, since there is no member to reach.
class IPropertyAccessor {
public:
    virtual ~IPropertyAccessor() = default;

    /// `target` holds a pointer to the record.
    virtual std::any GetValue(const std::any& target) const = 0;
    virtual void SetValue(const std::any& target, const std::any& value) const = 0;
};

template <class TTarget, class TProperty>
class PropertyAccessor final : public IPropertyAccessor {
public:
    using Getter = std::function<TProperty(const TTarget&)>;
    using Setter = std::function<void(TTarget&, TProperty)>;

    PropertyAccessor(Getter get, Setter set) : getter(std::move(get)), setter(std::move(set)) {}

    TProperty GetValue(const TTarget& target) const { return getter(target); }
    void SetValue(TTarget& target, TProperty value) const { setter(target, std::move(value)); }
    std::any GetValue(const std::any& target) const override { return GetValue(Unbox(target)); }
    void SetValue(const std::any& target, const std::any& value) const override {
        SetValue(Unbox(target), UnboxValue(value));
    }

private:
    static bool IsAbsent(const std::any& box) { return !box.has_value() || box.type() == typeid(std::nullptr_t); }

    static TTarget& Unbox(const std::any& target) {
        TTarget* record = IsAbsent(target) ? nullptr : std::any_cast<TTarget*>(target);
        if (!record)
            throw EmptyReferenceError("reached a member of an absent record through an accessor", &target, false);
        return *record;
    }

    static TProperty UnboxValue(const std::any& value) {
        if constexpr (std::is_constructible_v<TProperty, std::nullptr_t>) {
            if (IsAbsent(value))
                return TProperty(nullptr);
        }
        return std::any_cast<TProperty>(value);
    }

    Getter getter;
    Setter setter;
};

// A field is reached just as a property is.
using IFieldAccessor = IPropertyAccessor;
template <class TTarget, class TField>
using FieldAccessor = PropertyAccessor<TTarget, TField>;

namespace PropertyExtension {

template <class TTarget, class Got, class Given>
Ref<IPropertyAccessor> ToAccessor(Got (TTarget::*get)() const, void (TTarget::*set)(Given)) {
    return MakeRef<PropertyAccessor<TTarget, std::remove_cvref_t<Got>>>(get, set);
}

} // namespace PropertyExtension

namespace FieldExtension {

/// Fields get no accessor: the field tables serve instead.
inline Ref<IFieldAccessor> ToAccessor(const FieldInfo&) {
    return nullptr;
}

} // namespace FieldExtension

namespace FieldAccessorUtil {

/// For what the record lists under that name, whose values travel as a Value. Throws std::invalid_argument for a name
/// that the record does not list.
template <class TTarget>
Ref<IPropertyAccessor> GetPropertyAccessor(std::string_view propertyName) {
    const FieldInfo* field = TTarget::StaticType().FindField(propertyName);
    if (!field)
        throw std::invalid_argument(fmt::format("{} lists no field named \"{}\": check the name against its FIELDS",
                                                TTarget::StaticType().Name(), propertyName));
    return MakeRef<PropertyAccessor<TTarget, Value>>(
        [field](const TTarget& target) { return Reflection::Write(field->In(&target), *field->type); },
        [field](TTarget& target, Value value) { ValueReader().Read(value, field->In(&target), *field->type); });
}

} // namespace FieldAccessorUtil
