#pragma once

#include "platform/ui/Text.h"

/// For the parts that a gacha layout may leave out: each call does nothing without its part.
namespace GachaLayoutParts {

inline void SetActive(const Handle<Node>& node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

inline void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

} // namespace GachaLayoutParts
