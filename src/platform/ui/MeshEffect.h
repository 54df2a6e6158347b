#pragma once

// The MeshEffect family: MeshEffect, Outline and Shadow.

#include "platform/scene/Component.h"
#include "platform/ui/UIMesh.h"

class Graphic;

/// Changes the triangles of the graphic on its node each time that they are built, while it is enabled.
class MeshEffect : public Component {
    COMPONENT(MeshEffect, Component);

public:
    /// Effects run stage by stage, whatever their order on the node.
    enum class Stage { Reshape, Outline, Shadow };

    virtual Stage GetStage() const { return Stage::Reshape; }
    virtual void ModifyMesh(UIMesh& mesh) = 0;

protected:
    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }

    Handle<Graphic> GetGraphic() const;
    void SetMeshDirty();
};

/// A rim around the graphic. Around a text it is a true, round stroke.
class Outline : public MeshEffect {
    COMPONENT(Outline, MeshEffect);

public:
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color);
    float Width() const { return m_Width; }
    void SetWidth(float width);

    Stage GetStage() const override { return Stage::Outline; }
    void ModifyMesh(UIMesh& mesh) override;

private:
    Color m_Color{0, 0, 0, 1};
    float m_Width = 2;
};

/// A displaced copy behind the graphic.
class Shadow : public MeshEffect {
    COMPONENT(Shadow, MeshEffect);

public:
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color);
    Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 offset);

    Stage GetStage() const override { return Stage::Shadow; }
    void ModifyMesh(UIMesh& mesh) override;

private:
    Color m_Color{0, 0, 0, 0.35f};
    Vector2 m_Offset{0, -2};
};
