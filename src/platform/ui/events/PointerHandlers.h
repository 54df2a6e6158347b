#pragma once

#include "platform/ui/events/PointerEventData.h"

// Further bases for a component that takes touches. An event goes to the nearest node, from the one that was hit
// upwards, that has an enabled handler of its kind, and there to every such handler. A lifted finger sends, in this
// order: up, click, drag end, exit.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Goes to the node that was pressed, wherever the finger is by now; early, when another node starts to drag.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// The finger was lifted over the node that it pressed, and no other node dragged in between.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// Enter and exit go to every node that the finger comes over or leaves, parents included.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& event) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData& event) = 0;

protected:
    ~IPointerExitHandler() = default;
};

/// Found separately from the pressed node, so a list scrolls under its buttons.
class IDragHandler {
public:
    /// The finger came down, and may or may not go on to drag.
    virtual void OnPotentialDrag(const PointerEventData& /*event*/) {}
    /// False begins the drag with the first pixel, and not after EventSystem::DRAG_THRESHOLD.
    virtual bool UsesDragThreshold() const { return true; }
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    /// In each frame in which the finger moved.
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}

protected:
    ~IDragHandler() = default;
};
