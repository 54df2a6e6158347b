#pragma once

#include "platform/core/Core.h"

class Canvas;
class CanvasGroup;
class DrawList;
class Graphic;
class Mask;
class Material;
class Mesh;
class Node;
class Texture;

/// Turns the graphics of a root canvas into few draw calls, and redoes only what changed:
///  1. The tree is flattened into entries when any hierarchy has changed.
///  2. Each drawing lists what can be seen of them. A list like the last one ends the work.
///  3. Otherwise the items are dealt into batches, and only a batch with other items than before is written again.
class CanvasBatcher {
public:
    struct View {
        float pixelScale = 1;
        /// The rectangle of the canvas that fills the viewport; none in the world.
        std::optional<Rect> screen;

        bool operator==(const View&) const = default;
    };

    explicit CanvasBatcher(const Canvas& root) : m_Root(root) {}

    void Draw(DrawList& list, const View& view);
    int64_t WrittenVertexCount() const { return m_WrittenVertexCount; }

private:
    enum class Role : uint8_t { Draw, BeginShownMask, BeginHiddenMask, EndMask };

    /// What the canvases, groups and masks above a graphic do to it.
    struct Scope {
        int parent = -1;
        // One of these opens it.
        const Canvas* canvas = nullptr;
        const CanvasGroup* group = nullptr;
        const Node* clipper = nullptr;
        bool isStencil = false;

        float alpha = 1;
        int order = 0;
        int stencilDepth = 0;
        std::optional<Rect> clip;
    };

    struct Entry {
        Graphic* graphic;
        int scope;
        const Mask* mask = nullptr;
        bool endsMask = false;
    };

    /// Items with equal keys can share a draw call.
    struct Key {
        const Texture* texture;
        const Material* material;
        int order;
        int stencilDepth;
        Role role;
        std::optional<Rect> clip;
        /// Drawn without blending, since all of it is opaque.
        bool covers = false;

        bool operator==(const Key&) const = default;
    };

    /// Which triangles of a graphic a member draws.
    enum class Part : uint8_t { All, Covering, Rest };

    /// A graphic as it looks now; equal members give equal vertices.
    struct Member {
        Graphic* graphic;
        uint64_t stamp;
        float alpha;
        Part part = Part::All;

        bool operator==(const Member&) const = default;
    };

    struct Item {
        Member member;
        Key key;

        bool operator==(const Item&) const = default;
    };

    struct Batch {
        Key key;
        Rect bounds;
        size_t vertexCount = 0;
        std::vector<Member> members;
        const Mesh* mesh = nullptr;

        /// Whether it only marks the stencil, which it must do however faint its graphics are.
        bool IsBlank() const { return key.role == Role::BeginHiddenMask || key.role == Role::EndMask; }
    };

    /// A mesh and what was written into it.
    struct Store {
        std::vector<Member> members;
        bool isBlank = false;
        bool isInUse = false;
        Ref<Mesh> mesh;
    };

    void Flatten(Node& node, int scope);
    int OpenScope(const Scope& scope);
    void ResolveScopes();
    void ListItem(const Entry& entry);
    void Place(Graphic& graphic, const std::optional<Rect>& clip);
    void FindCover(Graphic& graphic, float pixelScale) const;
    void Deal();
    Batch& BatchFor(const Item& item);
    static bool Overlaps(const Batch& batch, const Rect& bounds);
    void AssignMeshes();
    void Write(const Batch& batch, Store& store);
    void Submit(DrawList& list, const Batch& batch) const;

    const Canvas& m_Root;
    View m_View;
    Matrix4 m_WorldToCanvas;
    std::optional<uint64_t> m_HierarchyVersion;
    std::vector<Scope> m_Scopes;
    std::vector<Entry> m_Entries;
    std::vector<Item> m_Items;
    std::vector<Item> m_LastItems;
    /// Those past the count are spare, and keep their memory.
    std::vector<Batch> m_Batches;
    int m_BatchCount = 0;
    std::vector<Store> m_Stores;
    int64_t m_WrittenVertexCount = 0;
};
