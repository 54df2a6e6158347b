/*
 * Wraps arguments of different types into FormatArgument, a small tagged value, so that the
 * formatting itself is ordinary code and not a template. Format builds an array of them on the
 * stack and passes it to FormatList, while ToText takes a single one. Borrowed texts must outlive
 * the call.
 */
#pragma once

#include "platform/core/DateTime.h"

/// One argument of Format. It only borrows a text.
struct FormatArgument {
    enum class Kind { Text, Int, Single, Double, Date, Span, Enum };

    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(const std::string& value) : text(value) {}
    // Without this overload a literal would prefer the conversion to bool and print as "True".
    FormatArgument(const char* value) : text(value) {}
    FormatArgument(bool value) : text(value ? "True" : "False") {}
    template <class T>
        requires std::is_integral_v<T> FormatArgument(T value)
            : kind(Kind::Int), integer(static_cast<int64_t>(value)) {}
        template <class T>
            requires std::is_enum_v<T> FormatArgument(T value)
                : kind(Kind::Enum), integer(static_cast<int64_t>(value)), enumType(&typeid(T)) {}
            FormatArgument(float value) : kind(Kind::Single), real(value) {}
            FormatArgument(double value) : kind(Kind::Double), real(value) {}
            FormatArgument(DateTime value) : kind(Kind::Date), integer(value.Ticks()) {}
            FormatArgument(TimeSpan value) : kind(Kind::Span), integer(value.Ticks()) {}

            Kind kind = Kind::Text;
            std::string_view text;
            // Holds the ticks of dates and spans and the numbers of enumerators as well.
            int64_t integer = 0;
            double real = 0;
            // Set for enumerators alone; ToText dereferences it when their pattern is empty.
            const std::type_info* enumType = nullptr;
};

/// One value by one pattern: "D2", "F1", "N0", "X8", "#,0", "0.##", "+0;-0;0", "yyyy/MM/dd HH:mm".
std::string ToText(const FormatArgument& value, std::string_view pattern = {});

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// The game's texts: "{0}", "{0,5:#,0}", "{1:D2}", "{{". A bad placeholder stays as it is written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    // The extra item keeps the array from having no elements when there are no arguments; the span
    // leaves it out.
    const FormatArgument arguments[] = {args..., ""};
    return FormatList(pattern, {arguments, sizeof...(Args)});
}
