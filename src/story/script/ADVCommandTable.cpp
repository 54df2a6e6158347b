/*
 * Builds a table of signatures from the list of script commands and calls them from script rows.
 * On first use each listed command gets its parameter types, deduced from the method's own
 * declaration, and a closure that converts the values and calls it. Running a row finds the
 * signature by name and argument count, reads each text as its coded type and checks that the
 * parameter accepts that type. The call comes last, so a row refused at any point has no effect.
 */
#include "story/script/ADVCommandTable.h"

namespace {

struct IntegerRange {
    double min;
    double max;
};

/// By type code, from Int8 to UInt64.
constexpr IntegerRange INTEGER_RANGES[] = {
    {INT8_MIN, INT8_MAX}, {INT16_MIN, INT16_MAX}, {INT32_MIN, INT32_MAX}, {-0x1p63, 0x1p63},
    {0, UINT8_MAX},       {0, UINT16_MAX},        {0, UINT32_MAX},        {0, 0x1p64}};

// Null for every code outside the integers: Float (9) gives index 8, one past the eight ranges,
// and an unknown 0 gives -1.
const IntegerRange* RangeOf(eADVArgType type) {
    const int index = ToInt(type) - ToInt(eADVArgType::Int8);
    return HasIndex(INTEGER_RANGES, index) ? &INTEGER_RANGES[index] : nullptr;
}

bool IsText(eADVArgType type) {
    return type >= eADVArgType::String && type <= eADVArgType::LastString;
}

// An integer is accepted when its type's whole range fits, whatever its actual value: Int8 goes
// into Int32, but not into UInt32, because -128 lies below 0. Other types must match exactly, so a
// Float parameter refuses a Double.
bool Accepts(eADVArgType parameter, eADVArgType argument) {
    if (parameter == eADVArgType::String) {
        return IsText(argument);
    }
    const IntegerRange* from = RangeOf(argument);
    if (!from) {
        return parameter == argument;
    }
    const IntegerRange* to = RangeOf(parameter);
    // A parameter without a range is a real number here, and it takes an integer of any width.
    return !to || (to->min <= from->min && from->max <= to->max);
}

template <class T>
ADVParameter Describe() {
    using enum eADVArgType;
    if constexpr (std::is_same_v<T, float>) {
        return {Float, eADVArgKind::Number};
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        return {UInt32, eADVArgKind::Number};
    } else if constexpr (std::is_same_v<T, int8_t>) {
        return {Int8, eADVArgKind::Number};
    } else if constexpr (std::is_same_v<T, bool>) {
        return {UInt32, eADVArgKind::Flag};
    } else if constexpr (std::is_enum_v<T>) {
        return {std::is_same_v<T, eSoundVoiceListDB> ? UInt32 : Int32, eADVArgKind::Enum, &typeid(T)};
    } else if constexpr (std::is_same_v<T, Color>) {
        return {String, eADVArgKind::Color};
    } else {
        // Any other parameter type must declare a KIND and be constructible from a string, as
        // Convert builds it that way.
        return {String, T::KIND};
    }
}

template <class T>
T Convert(const Value& value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.AsFloat();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        // The step through 64 bits keeps the upper half of uint32_t: 3000000000 would not fit a
        // 32-bit int.
        return static_cast<T>(TruncToInt64(value.AsDouble()));
    } else if constexpr (std::is_same_v<T, Color>) {
        // A text that is no colour becomes the clear colour and does not stop the command.
        return Color::Parse(value.AsString()).value_or(Color::Clear());
    } else {
        return T(value.AsString());
    }
}

template <class... Args>
ADVSignature MakeSignature(std::string_view name, std::string_view declaration,
                           void (ADVScriptCommand::*method)(Args...)) {
    // The span needs at least as many values as the method has parameters. Run passes all six
    // slots, and those beyond the parameters are ignored.
    const auto call = [method](ADVScriptCommand& commands, std::span<const Value> values) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            (commands.*method)(Convert<std::remove_cvref_t<Args>>(values[I])...);
        }
        (std::index_sequence_for<Args...>());
    };
    return {name, declaration, {Describe<std::remove_cvref_t<Args>>()...}, call};
}

/// Derives from the commands only to have their parameter types in scope.
struct Vocabulary : ADVScriptCommand {
    // The cast to the listed parameter types selects the overload, so one name can appear once for
    // each of its forms.
    static std::vector<ADVSignature> List() {
        return {
#define COMMAND(name, parameters)                                                                                      \
    MakeSignature(#name, #parameters, static_cast<void(ADVScriptCommand::*) parameters>(&ADVScriptCommand::name)),
#include "story/script/ADVCommandList.inc"
#undef COMMAND
        };
    }
};

} // namespace

namespace ADVCommandTable {

const std::vector<ADVSignature>& All() {
    // Built once and never changed, which keeps the pointers that Find stores and returns valid.
    static const std::vector<ADVSignature> signatures = Vocabulary::List();
    return signatures;
}

const ADVSignature* Find(const std::string& name, int argNum) {
    static const auto byForm = [] {
        std::map<std::pair<std::string_view, int>, const ADVSignature*> forms;
        for (const ADVSignature& signature : All()) {
            // Overloads of a name must differ in their number of parameters; with equal counts the
            // later one would replace the earlier.
            forms[{signature.name, Count(signature.parameters)}] = &signature;
        }
        return forms;
    }();
    const auto found = byForm.find({name, argNum});
    return found == byForm.end() ? nullptr : found->second;
}

std::optional<Value> ReadArgument(const ADVCommand::ArgParam& argument) {
    const auto type = static_cast<eADVArgType>(argument.ArgType);
    if (IsText(type)) {
        return Value(argument.value);
    }
    const std::optional<double> number = Strings::ParseDouble(argument.value);
    if (!number) {
        return std::nullopt;
    }
    if (const IntegerRange* range = RangeOf(type)) {
        // An integer must be written plainly: "3.0" and "1e3" are refused, as is "300" for UInt8,
        // whose maximum is 255.
        const bool isWhole = argument.value.find_first_of(".eE") == std::string::npos;
        return isWhole && *number >= range->min && *number <= range->max ? std::optional(Value(*number)) : std::nullopt;
    }
    const bool isReal = type == eADVArgType::Float || type == eADVArgType::Double;
    // A Double must fit a float too, so 1e39 is refused for both real types.
    return isReal && std::isfinite(static_cast<float>(*number)) ? std::optional(Value(*number)) : std::nullopt;
}

bool Run(const ADVCommand& row, ADVScriptCommand& commands) {
    // A negative count is treated as 0 and finds the form without parameters.
    const ADVSignature* signature = Find(row.param.FuncName, std::max(row.param.ArgNum, 0));
    if (!signature) {
        return false;
    }
    // The values are copies: a jump replaces the list that holds the row.
    std::array<Value, ADVCommand::ARG_MAX> values;
    for (int i = 0; i < Count(signature->parameters); ++i) {
        const ADVCommand::ArgParam& argument = row.param.argParam[i];
        std::optional<Value> value = ReadArgument(argument);
        if (!value || !Accepts(signature->parameters[i].type, static_cast<eADVArgType>(argument.ArgType))) {
            return false;
        }
        values[i] = std::move(*value);
    }
    signature->call(commands, values);
    return true;
}

} // namespace ADVCommandTable
