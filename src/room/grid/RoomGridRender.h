#pragma once

#include "platform/scene/Component.h"

class Material;
class Mesh;
class MeshRenderer;

/// The lines of a grid of cells, as one mesh.
class RoomGridRender : public Component {
    COMPONENT(RoomGridRender, Component);

public:
    /// A new node "Grid" showing the lines of a grid of that many cells.
    static Handle<RoomGridRender> CreateGridTile(int fsizex, int fsizey);
    void CreateModel(int fsizex, int fsizey);

    Ref<Mesh> m_GridLine;
    Ref<Material> m_Material;
    Handle<MeshRenderer> m_Render;
};
