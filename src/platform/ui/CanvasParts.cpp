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

} // namespace

CanvasParts::CanvasParts(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component* component = node.ComponentAt(i);
        // One walk up the component's table tells which part it is: every node of every canvas is looked at for each
        // touch and each drawing, where a cast for each part walked the names of the types.
        for (const TypeInfo* type = &component->GetType(); type; type = type->Base()) {
            if (type == &Graphic::StaticType()) {
                Take(component, graphic);
            } else if (type == &CanvasGroup::StaticType()) {
                Take(component, group);
            } else if (type == &RectMask::StaticType()) {
                Take(component, rectMask);
            } else if (type == &Mask::StaticType()) {
                Take(component, mask);
            } else if (type == &Canvas::StaticType()) {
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
