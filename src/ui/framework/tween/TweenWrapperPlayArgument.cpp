/*
 * Keeps tween values as a list of named numbers, which AddParameter holds to one entry per name,
 * and picks out x, y and z when a wrapper starts.
 */
#include "ui/framework/tween/TweenWrapperPlayArgument.h"

TweenWrapperPlayArgument& TweenWrapperPlayArgument::AddParameter(std::string_view paramName, float value) {
    const auto known = std::ranges::find(parameters, paramName, &TweenParameter::paramName);
    if (known != parameters.end()) {
        known->value = value;
    } else {
        parameters.push_back({std::string(paramName), value});
    }
    return *this;
}

const TweenParameter* TweenWrapperPlayArgument::GetParameter(int index) const {
    // The pointer is good only until a new parameter is added, which may move the list.
    return HasIndex(parameters, index) ? &parameters[index] : nullptr;
}

const TweenParameter* TweenWrapperPlayArgument::GetParameter(std::string_view paramName) const {
    return GetParameter(
        FindIndex(parameters, [&](const TweenParameter& known) { return known.paramName == paramName; }));
}

TweenAxes TweenWrapperPlayArgument::Axes() const {
    const auto valueOf = [this](std::string_view name) {
        const TweenParameter* parameter = GetParameter(name);
        // A missing axis stays empty, so a tween can tell it from a given 0.
        return parameter ? std::optional(parameter->value) : std::nullopt;
    };
    return {valueOf("x"), valueOf("y"), valueOf("z")};
}
