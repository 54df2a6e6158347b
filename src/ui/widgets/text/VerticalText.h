#pragma once

#include "platform/ui/MeshEffect.h"

/// For writing from top to bottom: the layout turns the text a quarter clockwise, and this turns its characters back.
class VerticalText : public MeshEffect {
    COMPONENT(VerticalText, MeshEffect);

public:
    void ModifyMesh(UIMesh& mesh) override;
};
