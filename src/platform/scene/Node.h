#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Reflection.h"

class Component;
class Scene;

enum class Inactive { Skip, Include };
/// What stays the same when a node changes its parent.
enum class Keep { Local, World };

/// A named place in a scene, with children and components. It is at once the scene object, its transform and, in the
/// interface, its rectangle. The scene owns it: hold a Handle.
class Node final : public Object {
    RECORD(Node, Object);

    /// Without a parent, at the root of the active scene.
    static Handle<Node> Create(std::string name, const Handle<Node>& parent = {});
    /// A root outside every scene, under which no hook runs: a template, or a scene being built.
    static Handle<Node> CreateDormant(std::string name);
    /// The first active node of that name, or at that "Parent/Child" path, in any scene.
    static Handle<Node> FindInWorld(std::string_view nameOrPath);
    ~Node() override;

    /// A copy of the tree, named with "(Clone)", whose inner references and bindings point at the copies.
    Handle<Node> Clone(const Handle<Node>& parent = {}, Keep keep = Keep::Local) const;
    /// A dormant copy with the same name, to adjust before it joins a scene.
    Handle<Node> CloneDormant() const;
    /// At the end of the frame, or of the frame in which `delay` seconds have passed.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Whether it, or a node above it, goes at the end of this frame.
    bool IsDoomed() const;
    /// Makes it a root that no scene load removes.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// "Root/Child/Self"
    std::string Path() const;
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    /// Null while dormant.
    Scene* GetScene() const;

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool active);

    // Hierarchy
    Handle<Node> Parent() const { return ParentOrNull(); }
    Node* ParentOrNull() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }
    Handle<Node> Root();
    /// Without a parent it becomes a root of its scene; a dormant node, of the active scene.
    void SetParent(const Handle<Node>& parent, Keep keep = Keep::World);
    /// Also true for itself.
    bool IsUnder(const Handle<Node>& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node* Child(int index) const { return m_Children.at(index).get(); }
    /// A copy, safe to walk while the children change.
    std::vector<Handle<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// By a path of child names, active or not; "." and ".." work.
    Handle<Node> Find(std::string_view path);
    /// Depth first, itself first.
    Handle<Node> FindDescendant(std::string_view name, Inactive inactive = Inactive::Include);
    /// Visits itself and all below, depth first, until `visit` returns true. It must not change the tree.
    bool Walk(Inactive inactive, const std::function<bool(Node&)>& visit);
    /// Changes whenever any node is added, removed, reordered or switched, or a component is switched.
    static uint64_t HierarchyVersion();

    // Components. T may be any base or interface.
    template <class T>
    Handle<T> AddComponent() {
        T* component = new T();
        const Handle<T> handle = component;
        Attach(component);
        return handle;
    }
    Handle<Component> AddComponent(const TypeInfo& type);
    int ComponentCount() const { return static_cast<int>(m_Components.size()); }
    Component* ComponentAt(int index) const { return m_Components.at(index).get(); }
    Handle<Component> GetComponent(const TypeInfo& type) const;
    template <class T>
    Handle<T> GetComponent() const {
        return As<T>(Search(&Is<T>, Reach::Self, Inactive::Include));
    }
    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// These search the node itself first, whether it is active or not.
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return As<T>(Search(&Is<T>, Reach::Down, inactive));
    }
    template <class T>
    Handle<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return As<T>(Search(&Is<T>, Reach::Up, inactive));
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return Collect<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Collect<T>(Reach::Down, inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return Collect<T>(Reach::Up, inactive);
    }
    /// Calls the method on each of its components that lists it. False when none does.
    bool SendMessage(std::string_view method, std::span<const Value> arguments = {});

    // Placement
    Vector3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 Position() const { return LocalToWorld().Translation(); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// The product of the scales above it; exact unless a turned child is stretched.
    Vector3 WorldScale() const;
    /// Whether the world scale is kept as last worked out: false from a change of scale or parent here or above until
    /// it is next asked for. A listener that reads only the scale has nothing to look at while it is kept.
    bool IsWorldScaleKept() const { return !m_IsScaleStale; }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());
    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    /// An axis of scale zero gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Rectangle. Any setter makes the node one; anchors and pivot start at the centre, the size at zero.
    bool IsRect() const { return m_IsRect; }
    void MakeRect();
    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, m_AnchorMax); }
    void SetAnchorMax(Vector2 max) { SetAnchors(m_AnchorMin, max); }
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot);
    /// The pivot's distance from its place between the anchors.
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    /// How much larger it is than the span of its anchors.
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// Each corner's distance from its anchor.
    Vector2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);
    void SetOffsetMin(Vector2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vector2 max) { SetOffsets(OffsetMin(), max); }
    Vector2 Size() const { return m_Size; }
    /// Whatever the anchors are.
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// Fills its parent.
    void Stretch();
    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const { return {-m_Size.x * m_Pivot.x, -m_Size.y * m_Pivot.y, m_Size.x, m_Size.y}; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    friend class Component;
    friend class Scene;
    friend class SceneTree;
    enum class Reach { Self, Down, Up };
    using Matcher = bool (*)(Component*);

    explicit Node(std::string name);

    /// Whether T is a component that has a table of its own, so that its table's bases tell what derives from it.
    template <class T>
    static constexpr bool HAS_OWN_TABLE = requires {
        requires std::is_same_v<typename T::Self, T>;
    };

    // Lists and layouts look components up many times a frame. A cast walks the names of the types; the tables'
    // bases are compared by address, which costs far less and answers the same for a type with a table of its own.
    template <class T>
    static bool Is(Component* component) {
        if constexpr (HAS_OWN_TABLE<T>) {
            return TypeOf(*component).IsA(T::StaticType());
        } else {
            return dynamic_cast<T*>(component) != nullptr;
        }
    }
    /// Of a component that Is<T>.
    template <class T>
    static Handle<T> As(Component* component) {
        if (!component) {
            return {};
        }
        if constexpr (HAS_OWN_TABLE<T>) {
            return Handle<T>(static_cast<T*>(component), LifelineOf(*component));
        } else {
            return Handle<T>(dynamic_cast<T*>(component), LifelineOf(*component));
        }
    }
    template <class T>
    std::vector<Handle<T>> Collect(Reach reach, Inactive inactive) const {
        std::vector<Component*> found;
        Search(&Is<T>, reach, inactive, &found);
        std::vector<Handle<T>> handles;
        for (Component* component : found) {
            handles.push_back(As<T>(component));
        }
        return handles;
    }
    static const Lifeline& LifelineOf(const Component& component);
    static const TypeInfo& TypeOf(const Component& component);
    /// The first match, or with `all` every match and null.
    Component* Search(Matcher matches, Reach reach, Inactive inactive, std::vector<Component*>* all = nullptr) const;

    void Attach(Component* component);
    void Notify(void (Component::*hook)());
    /// Tells the components that hear of moves; finds out whether any still may.
    void NotifyMoved();
    void NotifyTree(void (Component::*hook)());
    void CopyPlacement(const Node& source);
    /// Its matrix and world scale, and those of every node below, are to be worked out again; those who listen are
    /// told.
    void MarkMoved();
    /// The same for a move or a turn, which changes no world scale: only the matrices are marked.
    void MarkMovedKeepingScale();
    Vector2 AnchorSpan() const;
    Vector2 AnchorPoint() const;
    void RefreshRect(bool pivotMoved = false);

    std::string m_Name;
    /// A root's parent is the hidden top node of its scene.
    Node* m_Parent = nullptr;
    Scene* m_SceneOfTop = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsDoomed = false;
    bool m_IsDying = false;
    bool m_IsRect = false;
    /// Whether a component here may still hear of moves: set by every new component, cleared once a move has found
    /// none that does. A node with none is moved without a look at its components.
    bool m_MayHearMoves = false;
    mutable bool m_IsMatrixStale = true;
    /// Of the world scale, which many ask for in every frame: stale with the matrix, and kept apart from it.
    mutable bool m_IsScaleStale = true;

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
    mutable Matrix4 m_LocalToWorld;
    mutable Vector3 m_WorldScale;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta;
    Vector2 m_Size;
};
