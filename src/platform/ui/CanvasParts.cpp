#include "platform/ui/CanvasParts.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace {

template <class T>
bool Take(Component* component, T*& part) {
    T* found = dynamic_cast<T*>(component);
    if (found && found->IsEnabled()) {
        part = found;
    }
    return found != nullptr;
}

} // namespace

CanvasParts::CanvasParts(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component* component = node.ComponentAt(i);
        if (Take(component, graphic) || Take(component, group) || Take(component, rectMask) || Take(component, mask)) {
            continue;
        }
        if (Take(component, canvas)) {
            hidden = !canvas;
        }
    }
    if (!graphic) {
        mask = nullptr;
    }
}
