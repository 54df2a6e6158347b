#pragma once

#include "platform/ui/Text.h"

/// For the parts that a widget's template may leave out: one that is not wired is skipped.
namespace OptionalPart {

/// Switches a node, or the node of a component.
template <class T>
void Show(const Handle<T>& part, bool isShown) {
    if (!part) {
        return;
    }
    if constexpr (std::is_same_v<T, Node>) {
        part->SetActive(isShown);
    } else {
        part->GetNode()->SetActive(isShown);
    }
}

inline void Write(const Handle<Text>& part, std::string_view text) {
    if (part) {
        part->SetText(text);
    }
}

/// Writes the text and switches its node on.
inline void ShowText(const Handle<Text>& part, std::string_view text) {
    Show(part, true);
    Write(part, text);
}

} // namespace OptionalPart
