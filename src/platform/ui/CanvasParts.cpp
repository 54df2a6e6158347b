#include "platform/ui/CanvasParts.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace {

template <class T>
void Take(Component* component, T*& part) {
    T* found = static_cast<T*>(component);
    if (found->IsEnabled()) {
        part = found;
    }
}

/// The parts' tables, looked up once rather than called for at every step of every walk.
struct PartTypes {
    const TypeInfo* graphic = &Graphic::StaticType();
    const TypeInfo* group = &CanvasGroup::StaticType();
    const TypeInfo* rectMask = &RectMask::StaticType();
    const TypeInfo* mask = &Mask::StaticType();
    const TypeInfo* canvas = &Canvas::StaticType();
};

} // namespace

CanvasParts::CanvasParts(const Node& node) {
    static const PartTypes PARTS;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component* component = node.ComponentAt(i);
        // One walk up the component's table tells which part it is: every node of every canvas is looked at for each
        // touch and each drawing, where a cast for each part walked the names of the types.
        for (const TypeInfo* type = &component->GetType(); type; type = type->Base()) {
            if (type == PARTS.graphic) {
                Take(component, graphic);
            } else if (type == PARTS.group) {
                Take(component, group);
            } else if (type == PARTS.rectMask) {
                Take(component, rectMask);
            } else if (type == PARTS.mask) {
                Take(component, mask);
            } else if (type == PARTS.canvas) {
                Take(component, canvas);
                hidden = !canvas;
            } else {
                continue;
            }
            break;
        }
    }
    if (!graphic) {
        mask = nullptr;
    }
}
