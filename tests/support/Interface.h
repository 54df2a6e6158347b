#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

// Small pieces of interface for tests that need no layout file.

/// An overlay canvas that takes touches.
inline Handle<Canvas> MakeCanvas(int order = 0) {
    const auto node = Node::Create("Canvas");
    node->AddComponent<GraphicRaycaster>();
    const auto canvas = node->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    return canvas;
}

/// A node at `place`, measured from the lower left corner of its parent.
inline Handle<Node> MakeRect(const Handle<Node>& parent, const Rect& place, std::string name = "Rect") {
    const auto node = Node::Create(std::move(name), parent);
    node->SetAnchors({}, {});
    node->SetOffsets(place.Min(), place.Max());
    return node;
}

inline Handle<Image> MakeBox(const Handle<Node>& parent, const Rect& place, Color color = Color::White(),
                             std::string name = "Box") {
    const auto image = MakeRect(parent, place, std::move(name))->AddComponent<Image>();
    image->SetColor(color);
    return image;
}
