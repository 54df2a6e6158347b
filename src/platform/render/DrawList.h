#pragma once

#include "platform/core/Core.h"
#include "platform/render/RenderState.h"

class Camera;
class Material;
class Mesh;
class Texture;

/// One sub-mesh drawn with one material. The pointers need to last only until the camera has drawn.
struct DrawCall {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    /// From the mesh's space to the world; for the overlay, to screen pixels from the bottom left.
    Matrix4 transform;

    int sortingOrder = 0;
    /// Replaces the material's render queue.
    std::optional<int> queue;
    /// The point in the world whose distance from the camera breaks ties.
    Vector3 sortPoint;

    // What follows works with every shader, so that sprites and masked graphics can share their materials.

    /// Replaces the material's "_MainTex".
    const Texture* mainTexture = nullptr;
    /// Multiplies the vertex colours.
    Color tint{1, 1, 1, 1};
    /// Nothing is drawn outside the screen box around this rectangle of the mesh's x-y plane.
    std::optional<Rect> clip;
    /// Replaces the material's stencil state.
    std::optional<StencilState> stencil;
    /// False for a mask that only writes the stencil.
    bool colorWrite = true;
    /// Fully transparent pixels leave the stencil and depth alone.
    bool alphaClip = false;
    /// Every pixel that it draws has full alpha, so under the usual blending it simply replaces what is behind it.
    bool opaque = false;
};

/// How the world maps to a target.
struct DrawView {
    Matrix4 viewProjection;
    Vector3 eye;
    Vector3 forward;
};

std::array<Vector3, 8> BoxCorners(const Bounds& box);

/// All that one camera draws. The order is sorting order, then render queue, then depth, then the order of adding.
class DrawList {
public:
    /// Starts over for a camera, or for the overlay when there is none.
    void Begin(Camera* camera);

    /// None for the overlay, which is drawn over all cameras.
    Camera* GetCamera() const { return m_Camera; }
    /// Whether the camera draws the layer. The overlay draws all.
    bool Sees(int layer) const;
    /// False when the box lies wholly beside the camera's view.
    bool Sees(const Bounds& box, const Matrix4& transform) const;
    const DrawView& View() const { return m_View; }

    /// A call without a mesh or a material is dropped.
    void Add(const DrawCall& call);
    const std::vector<const DrawCall*>& Sorted();

private:
    struct Key {
        int sortingOrder;
        int queue;
        float depth;
        size_t index;

        auto operator<=>(const Key&) const = default;
    };

    Camera* m_Camera = nullptr;
    DrawView m_View;
    std::vector<DrawCall> m_Calls;
    std::vector<Key> m_Keys;
    std::vector<const DrawCall*> m_Sorted;
};

/// Anything that puts calls into draw lists: renderers and canvases. It is asked once for each camera and once for
/// the overlay, and only in frames that are drawn.
class DrawSource {
public:
    DrawSource() = default;
    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;
    virtual ~DrawSource() { SetDrawn(false); }

    /// Asks every source that is being drawn, in the order in which they joined.
    static void CollectAll(DrawList& list);

protected:
    /// Joins or leaves the sources that are drawn; call it from the enable and disable hooks.
    void SetDrawn(bool drawn);
    virtual void Collect(DrawList& list) = 0;

private:
    static void CloseUpSlots();

    std::optional<size_t> m_Slot;
};
