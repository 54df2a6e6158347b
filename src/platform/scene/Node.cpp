/*
 * Builds, searches, copies and reorders the tree of nodes, and tells components what changed in
 * it. New nodes come from SceneTree, which also carries out moves, activation and destruction.
 * Changes made here to layers, sibling order or the list of components raise version counters that
 * SceneTree holds. Hooks and messages sent from here run through World::Guard, except OnFieldsSet
 * in a clone, which is called directly.
 */
#include "platform/scene/Node.h"

#include "platform/scene/SceneTree.h"
#include "platform/scene/World.h"

FIELDS(Node);
METHODS(Node, SetActive);

Node::Node(std::string name) : m_Name(std::move(name)) {}
Node::~Node() = default;

Handle<Node> Node::Create(std::string name, const Handle<Node>& parent) {
    return &SceneTree::MakeNode(std::move(name), parent ? *parent : SceneTree::TopOf(SceneTree::Get().ActiveScene()));
}

Handle<Node> Node::CreateDormant(std::string name) {
    return &SceneTree::MakeNode(std::move(name), SceneTree::TopOf(SceneTree::Get().DormantScene()));
}

Handle<Node> Node::FindInWorld(std::string_view nameOrPath) {
    // "menu/list/item" splits into "menu" and "list/item". Without a slash the rest is empty, and
    // Find then gives the matching node itself.
    const size_t slash = std::min(nameOrPath.find('/'), nameOrPath.size());
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest = nameOrPath.substr(std::min(slash + 1, nameOrPath.size()));
    Handle<Node> found;
    const auto matches = [&](Node& node) {
        // Each visit overwrites `found`, and a path that leads to an inactive node does not end
        // the search. `found` may therefore be left holding such a node, which is why `isFound`
        // decides the result.
        found = node.m_Name == first ? node.Find(rest) : nullptr;
        return found && found->IsActiveInHierarchy();
    };
    const std::vector<Handle<Node>> roots = World::Roots();
    // Roots go first: a screen is named after its scene, and so may be the button that opens it.
    const bool isFound =
        FindIndex(roots, [&](const Handle<Node>& root) { return matches(*root); }) >= 0 ||
        FindIndex(roots, [&](const Handle<Node>& root) { return root->Walk(Inactive::Skip, matches); }) >= 0;
    return isFound ? found : nullptr;
}

// Works in passes: the whole tree is made first, then the fields are copied, then OnFieldsSet is
// called. A field may refer to any node or component of the tree, so every copy must exist before
// the first field is written.
Handle<Node> Node::CloneDormant() const {
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, const Component*>> components;
    const auto copyTree = [&](const auto& self, const Node& source, Node& parent) -> Node& {
        Node& copy = SceneTree::MakeNode(source.m_Name, parent);
        copies[&source] = &copy;
        copy.CopyPlacement(source);
        for (const auto& component : source.m_Components) {
            Component& added = *copy.AddComponent(component->GetType());
            added.m_IsEnabled = component->m_IsEnabled;
            copies[component.get()] = &added;
            components.emplace_back(&added, component.get());
        }
        for (const auto& child : source.m_Children) {
            self(self, *child, copy);
        }
        return copy;
    };
    Node& root = copyTree(copyTree, *this, SceneTree::TopOf(SceneTree::Get().DormantScene()));
    const ObjectRemap remap = [&](Object* object) {
        // A reference into the source tree leads to its copy; one to an object outside it stays as
        // it is.
        const auto found = copies.find(object);
        return found == copies.end() ? object : found->second;
    };
    for (const auto& [copy, source] : components) {
        Reflection::CopyObject(*copy, *source, remap);
    }
    // A loop of its own, so that each hook finds the fields of the whole copy written, not just
    // its own component's.
    for (const auto& [copy, source] : components) {
        copy->OnFieldsSet();
    }
    root.RefreshRect();
    return &root;
}

Handle<Node> Node::Clone(const Handle<Node>& parent, Keep keep) const {
    const Handle<Node> copy = CloneDormant();
    copy->m_Name += "(Clone)";
    // The source's world placement becomes the copy's local one under the dormant top, and
    // SetParent then carries it over to the new parent.
    if (keep == Keep::World) {
        copy->SetLocalPosition(Position());
        copy->SetLocalRotation(Rotation());
        copy->SetLocalScale(WorldScale());
    }
    copy->SetParent(parent, keep);
    return copy;
}

void Node::Destroy(float delay) {
    // Only a destruction without delay dooms the node at once, and a later call with a delay does
    // not take that back.
    m_IsDoomed |= delay <= 0;
    SceneTree::Get().DestroyLater(this, delay);
}

void Node::DestroyNow() {
    SceneTree::Get().DestroyNow(*this);
}

bool Node::IsDoomed() const {
    // Nodes below a doomed one count as doomed too, though their own flags are not set.
    return m_IsDoomed || m_IsDying || (m_Parent && m_Parent->IsDoomed());
}

void Node::KeepAcrossScenes() {
    SceneTree::Get().KeptScene().Adopt(this);
}

std::string Node::Path() const {
    return ParentOrNull() ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetLayer(int layer) {
    // Keeps the number within the 32 bits of a LayerMask: 40 becomes 31.
    m_Layer = Clamp(layer, 0, 31);
    ++SceneTree::hierarchyVersion;
}

void Node::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const auto& child : m_Children) {
        child->SetLayerRecursively(layer);
    }
}

Scene* Node::GetScene() const {
    // Only the top of a tree stores its scene, so a moved node needs no update of its own.
    return m_Parent ? m_Parent->GetScene() : m_SceneOfTop;
}

void Node::SetActive(bool active) {
    if (std::exchange(m_IsActiveSelf, active) == active || !m_Parent) {
        return;
    }
    // The parent's components hear of the switch before this node and those below it are
    // refreshed.
    m_Parent->Notify(&Component::OnChildrenChanged);
    SceneTree::Get().Refresh(*this);
}

Handle<Node> Node::Root() {
    return ParentOrNull() ? m_Parent->Root() : this;
}

void Node::SetParent(const Handle<Node>& parent, Keep keep) {
    if (m_IsDying) {
        return;
    }
    // IsUnder counts the node itself, so making it its own parent throws as well. A loop would
    // leave the walks up through the parents without an end.
    if (parent && parent->IsUnder(this)) {
        throw std::logic_error(fmt::format("{} cannot go under itself", Path()));
    }
    // Without a parent the node goes to the top of the scene it is in, or of the active one if it
    // has none.
    Node& target = parent ? *parent : SceneTree::TopOf(GetScene() ? *GetScene() : SceneTree::Get().ActiveScene());
    if (&target != m_Parent) {
        SceneTree::Move(*this, target, keep);
        SceneTree::Get().Refresh(*this);
    }
}

bool Node::IsUnder(const Handle<Node>& ancestor) const {
    return ancestor == this || (m_Parent && m_Parent->IsUnder(ancestor));
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) {
        children.emplace_back(child.get());
    }
    return children;
}

int Node::SiblingIndex() const {
    return m_Parent ? FindIndex(m_Parent->m_Children, [this](const auto& sibling) { return sibling.get() == this; })
                    : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!m_Parent) {
        return;
    }
    auto& siblings = m_Parent->m_Children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, Count(siblings) - 1);
    if (from == to) {
        return;
    }
    // The nodes between the two places shift by one and keep their order. In A B C D, moving A to
    // 2 gives B C A D, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    ++SceneTree::hierarchyVersion;
    ++SceneTree::structureVersion;
    m_Parent->Notify(&Component::OnChildrenChanged);
}

Handle<Node> Node::Find(std::string_view path) {
    Node* node = this;
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Takes off the name and its slash, if one follows: "../title" leaves "title", and then
        // nothing. An empty path gives the node itself.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            node = node->ParentOrNull();
        } else if (name != ".") {
            const int index = FindIndex(node->m_Children, [&](const auto& child) { return child->m_Name == name; });
            node = index < 0 ? nullptr : node->Child(index);
        }
    }
    return node;
}

Handle<Node> Node::FindDescendant(std::string_view name, Inactive inactive) {
    Node* found = nullptr;
    // A miss sets `found` back to null, so it holds a node only if the walk stopped there. The
    // walk begins with this node, which can itself be the answer.
    Walk(inactive, [&](Node& node) { return (found = node.m_Name == name ? &node : nullptr) != nullptr; });
    return found;
}

bool Node::Walk(Inactive inactive, const std::function<bool(Node&)>& visit) {
    // Looks at the node's own flag alone, so a walk may start below an inactive parent. An
    // inactive node hides all that lies below it.
    if (inactive == Inactive::Skip && !m_IsActiveSelf) {
        return false;
    }
    return visit(*this) || FindIndex(m_Children, [&](const auto& child) { return child->Walk(inactive, visit); }) >= 0;
}

uint64_t Node::HierarchyVersion() {
    return SceneTree::hierarchyVersion;
}

void Node::Attach(Component* component) {
    m_Components.emplace_back(component);
    component->m_Node = this;
    // NotifyMoved may have cleared this when no component listened; the new one has yet to be
    // asked.
    m_MayHearMoves = true;
    ++SceneTree::structureVersion;
    SceneTree::Get().Reconcile(*component);
}

Handle<Component> Node::AddComponent(const TypeInfo& type) {
    if (!type.IsA(Component::StaticType())) {
        throw ValueError(fmt::format("{} is no component", type.Name()), 0);
    }
    auto* component = static_cast<Component*>(type.CreateObject().release());
    // Taken before Attach, which may run the component's hooks, and one of those may destroy it.
    const Handle<Component> handle = component;
    Attach(component);
    return handle;
}

Handle<Component> Node::GetComponent(const TypeInfo& type) const {
    const int index = FindIndex(m_Components, [&](const auto& component) { return component->GetType().IsA(type); });
    return index < 0 ? nullptr : ComponentAt(index);
}

const Lifeline& Node::LifelineOf(const Component& component) {
    return component.GetLifeline();
}

const TypeInfo& Node::TypeOf(const Component& component) {
    return component.GetType();
}

// Without `all`, gives the first match. With it, matches are gathered and the result is always
// null, so that no early return cuts the search short.
Component* Node::Search(Matcher matches, Reach reach, Inactive inactive, std::vector<Component*>* all) const {
    for (const auto& component : m_Components) {
        if (!matches(component.get())) {
            continue;
        }
        if (!all) {
            return component.get();
        }
        all->push_back(component.get());
    }
    if (reach == Reach::Up) {
        const Node* above = ParentOrNull();
        // Inactive nodes above are passed over rather than ending the search. The node that it
        // starts from is searched even if inactive.
        while (above && inactive == Inactive::Skip && !above->m_IsActiveInHierarchy) {
            above = above->ParentOrNull();
        }
        return above ? above->Search(matches, reach, inactive, all) : nullptr;
    }
    for (size_t i = 0; reach == Reach::Down && i < m_Children.size(); ++i) {
        const Node& child = *m_Children[i];
        const bool isSearched = inactive == Inactive::Include || child.m_IsActiveSelf;
        if (Component* found = isSearched ? child.Search(matches, reach, inactive, all) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

bool Node::SendMessage(std::string_view method, std::span<const Value> arguments) {
    bool isReceived = false;
    // Walks a list of handles, since a method may destroy a component further on, whose handle
    // then tests false.
    for (const Handle<Component>& component : GetComponents<Component>()) {
        if (component && component->GetType().FindMethod(method)) {
            isReceived = true;
            World::Guard(component.Get(), [&] { CallMethod(*component, method, arguments); });
        }
    }
    return isReceived;
}

void Node::Notify(void (Component::*hook)()) {
    // Goes by index and reads the size each time, so that a component added by a hook does not
    // upset the walk.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        if (Component* component = m_Components[i].get(); component->m_IsLive) {
            World::Guard(component, [&] { (component->*hook)(); });
        }
    }
}

void Node::NotifyMoved() {
    bool mayHear = false;
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* component = m_Components[i].get();
        if (component->m_HearsMoves && component->m_IsLive) {
            World::Guard(component, [&] { component->OnMoved(); });
        }
        // One not yet live hears once it is.
        mayHear = mayHear || component->m_HearsMoves;
    }
    m_MayHearMoves = mayHear;
}

void Node::NotifyTree(void (Component::*hook)()) {
    // Ends the whole branch, as nothing below an inactive node is active. Otherwise a node hears
    // before its children.
    if (!m_IsActiveInHierarchy) {
        return;
    }
    Notify(hook);
    for (const auto& child : m_Children) {
        child->NotifyTree(hook);
    }
}
