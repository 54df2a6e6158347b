#pragma once

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class Node;
class RectMask;

/// The components of one node that take part in drawing and touching, for the length of one walk of a canvas.
struct CanvasParts {
    explicit CanvasParts(const Node& node);

    /// A disabled canvas hides all below it.
    bool hidden = false;
    // Only the enabled ones, and a mask only when it has a graphic.
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    RectMask* rectMask = nullptr;
    Mask* mask = nullptr;
};
