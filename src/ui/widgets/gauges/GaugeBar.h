#pragma once

class Image;

/// What the gauges have in common.
namespace GaugeBar {

/// What stands for the remainder at the highest level.
inline constexpr std::string_view NO_REMAIN = "--";

/// 0 when nothing is needed.
float Rate(int64_t current, int64_t need);
/// Gives a part of the preview the bar's place and size.
void Cover(const Handle<Node>& part, const Node& bar);
/// Draws a preview of `rate` levels: `extend` for the present level, and `later` in `laterObj` for one beyond it.
void ShowPreview(const Handle<Image>& extend, const Handle<Node>& laterObj, const Handle<Image>& later, float rate,
                 bool reachesMax);

} // namespace GaugeBar
