/*
 * Holds the arithmetic and the placing that the gauges share, and copes with preview parts that a
 * scene lacks.
 */
#include "ui/widgets/gauges/GaugeBar.h"

#include "platform/ui/Image.h"
#include "ui/widgets/OptionalPart.h"

float GaugeBar::Rate(int64_t current, int64_t need) {
    return need > 0 ? static_cast<float>(current) / static_cast<float>(need) : 0;
}

void GaugeBar::Cover(const Handle<Node>& part, const Node& bar) {
    if (part) {
        part->SetSizeDelta(bar.SizeDelta());
        part->SetAnchoredPosition(bar.AnchoredPosition());
    }
}

void GaugeBar::ShowPreview(const Handle<Image>& extend, const Handle<Node>& laterObj, const Handle<Image>& later,
                           float rate, bool reachesMax) {
    OptionalPart::Show(extend, true);
    if (extend) {
        extend->SetFillAmount(Clamp01(rate));
    }
    // A rate of 2.25 fills `extend` and shows `later` at 0.25, while 0.4 leaves `laterObj` hidden.
    OptionalPart::Show(laterObj, rate >= 1);
    if (later) {
        // A whole rate has no fraction and would look empty at the maximum.
        later->SetFillAmount(reachesMax ? 1 : rate - std::floor(rate));
    }
}
