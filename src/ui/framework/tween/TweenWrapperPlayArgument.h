#pragma once

#include "platform/animation/Tween.h"

using OnTweenCompleteDelegate = Callback<>;

struct TweenParameter {
    std::string paramName;
    float value = 0;
};

/// What a tween wrapper is to play.
struct TweenWrapperPlayArgument {
    explicit TweenWrapperPlayArgument(const Handle<Node>& target) : target(target) {}

    /// Replaces the value of a parameter of that name.
    TweenWrapperPlayArgument& AddParameter(std::string_view paramName, float value);
    TweenWrapperPlayArgument& AddXParameter(float v) { return AddParameter("x", v); }
    TweenWrapperPlayArgument& AddYParameter(float v) { return AddParameter("y", v); }
    TweenWrapperPlayArgument& AddZParameter(float v) { return AddParameter("z", v); }
    TweenWrapperPlayArgument& AddRParameter(float v) { return AddParameter("r", v); }
    TweenWrapperPlayArgument& AddGParameter(float v) { return AddParameter("g", v); }
    TweenWrapperPlayArgument& AddBParameter(float v) { return AddParameter("b", v); }
    TweenWrapperPlayArgument& AddAParameter(float v) { return AddParameter("a", v); }
    // Null when there is none.
    const TweenParameter* GetParameter(int index) const;
    const TweenParameter* GetParameter(std::string_view paramName) const;
    int HowManyParameters() const { return Count(parameters); }
    /// The parameters x, y and z.
    TweenAxes Axes() const;

    Handle<Node> target;
    bool isLocal = true;
    std::vector<TweenParameter> parameters;
    float time = 0;
    Ease easeType = Ease::Linear;
    float delay = 0.001f;
    TweenLoop loopType = TweenLoop::None;
    /// A listed method, called on `onupdatetarget` at every step.
    std::string onupdate;
    Handle<Node> onupdatetarget;
    OnTweenCompleteDelegate oncompletecallback;
    bool ignoretimescale = false;
};
