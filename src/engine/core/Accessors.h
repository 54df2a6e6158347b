#pragma once

#include <any>

/// Reads and writes one member of a record without knowing its type. A box of another type throws std::bad_any_cast.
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
        SetValue(Unbox(target), std::any_cast<TProperty>(value));
    }

private:
    static TTarget& Unbox(const std::any& target) {
        TTarget* record = std::any_cast<TTarget*>(target);
        return record ? *record : throw std::bad_any_cast();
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

/// For what the record lists under that name, whose values travel as a Value. Empty when it lists no such thing.
template <class TTarget>
Ref<IPropertyAccessor> GetPropertyAccessor(std::string_view propertyName) {
    const FieldInfo* field = TTarget::StaticType().FindField(propertyName);
    if (!field)
        return nullptr;
    return MakeRef<PropertyAccessor<TTarget, Value>>(
        [field](const TTarget& target) { return Reflection::Write(field->In(&target), *field->type); },
        [field](TTarget& target, Value value) { ValueReader().Read(value, field->In(&target), *field->type); });
}

} // namespace FieldAccessorUtil
