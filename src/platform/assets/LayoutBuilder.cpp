/*
 * Builds a packed layout in two passes. CreateNodes makes the whole tree, places the nodes and
 * adds their components, noting each component's data in m_Pending; ReadFields then fills the
 * fields, so that a reference may lead to a node that stands later in the data. Paths are followed
 * from m_Holder, the component being read, so the finding methods work only once ReadComponent has
 * set it. Steps run inside Attempt, which turns a ValueError into a report and a lasting mark in
 * m_IsSound, so that one mistake does not hide the next.
 */
#include "platform/assets/LayoutBuilder.h"

#include "platform/assets/LayoutAsset.h"
#include "platform/scene/Layers.h"

/// Keeps alive the layouts of a bundle into whose originals the handles of its tree point.
class LayoutKeeper : public Component {
    RECORD(LayoutKeeper, Component);

    std::vector<Ref<Asset>> layouts;
};

FIELDS(LayoutKeeper, layouts);

namespace {

constexpr std::string_view ENABLED_KEY = "enabled";

/// What stands before and after the first `mark`.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char mark) {
    // Without the mark, `at` is npos: the first part is then the whole text and the second is
    // empty. "Image#2" cut at '#' gives "Image" and "2".
    const size_t at = text.find(mark);
    return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + 1)};
}

bool IsNodePath(std::string_view text) {
    return text.starts_with('.') || text.starts_with('~') || text.starts_with('/');
}

/// The node itself or a component of it; `choice` is empty, "Type" or "Type#2".
Object* Pick(Node& node, const TypeInfo& type, std::string_view choice) {
    // With no choice, a type that Node itself fits is answered by the node, before any component
    // is looked at.
    if (choice.empty() && Node::StaticType().IsA(type))
        return &node;
    const auto [name, ordinal] = Cut(choice, '#');
    const TypeInfo* chosen = name.empty() ? &type : TypeInfo::Find(name);
    // Counts from 1, which also stands in for a missing number. For "Image#2" the first match
    // lowers `wanted` from 2 to 1 and the second to 0, which is the one returned. An ordinal of 0
    // matches nothing, since it is lowered before it is compared.
    int wanted = Strings::ParseInt(ordinal).value_or(1);
    for (int i = 0; chosen && i < node.ComponentCount(); ++i) {
        const TypeInfo& own = node.ComponentAt(i)->GetType();
        // The chosen type narrows the one asked for and does not replace it, because callers store
        // or cast the result as `type`.
        if (own.IsA(*chosen) && own.IsA(type) && --wanted == 0)
            return node.ComponentAt(i);
    }
    return nullptr;
}

Component* ListenerOn(const Node& node, std::string_view method) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        if (node.ComponentAt(i)->GetType().FindMethod(method))
            return node.ComponentAt(i);
    }
    return nullptr;
}

// The strictest reading is tried first: "true" gives a bool, "3" an integer, "3.5" a double, and
// whatever is left stays text.
Value ParseArgument(std::string_view text) {
    if (text == "true" || text == "false")
        return text == "true";
    if (const auto number = Strings::ParseInt64(text))
        return *number;
    if (const auto number = Strings::ParseDouble(text))
        return *number;
    return text;
}

/// Refuses a constant that the method's first parameter cannot take, and turns an enumerator into its number.
Value FitArgument(const Value& where, const Value& argument, const MethodInfo& method) {
    using Kind = FieldType::Kind;
    if (method.parameters.empty())
        where.Refuse(fmt::format("{} takes no argument", method.name));
    const FieldType& type = *method.parameters.front();
    // A name that the enum does not have stays text and is refused by the check for whole numbers
    // below.
    if (type.kind == Kind::Enum && argument.IsString()) {
        if (const auto number = EnumNames::Parse(*type.id, argument.AsString()))
            return *number;
    }
    // ParseArgument has already made a number of a text such as 12, so a method that takes text
    // gets it back as "12".
    if (type.kind == Kind::String && argument.IsInt())
        return std::to_string(argument.AsInt());
    const bool isWhole = type.kind == Kind::Int || type.kind == Kind::Enum;
    const bool isReal = type.kind == Kind::Float || type.kind == Kind::Double;
    if ((isWhole && !argument.IsInt()) || (isReal && !argument.IsNumber()) ||
        (type.kind == Kind::Bool && !argument.IsBool())) {
        where.Refuse(fmt::format("{} cannot take this argument", method.name));
    }
    return argument;
}

// A handle is wired when it has a target and a list when it is not empty. For other kinds there is
// no telling a default from a missing value, so they count as wired.
bool IsWired(const FieldInfo& field, const void* record) {
    const FieldType& type = *field.type;
    if (type.target)
        return type.target(field.In(record)) != nullptr;
    if (type.size)
        return type.size(field.In(record)) > 0;
    return true;
}

std::string FieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const FieldInfo& field : type.Fields())
        names.push_back(field.name);
    return names.empty() ? "none" : Strings::Join(names, ", ");
}

} // namespace

template <class Step>
void LayoutBuilder::Attempt(Step step) {
    // Other exceptions than ValueError pass through and end the build. m_IsSound is not set back,
    // so one failed step decides the result of ReadFields.
    try {
        step();
    } catch (const ValueError& mistake) {
        m_IsSound = false;
        m_Set.Report(m_Layout.name, mistake);
    }
}

// Meant for one call on each builder: a second would add the trees to m_Roots and their components
// to m_Pending once more. m_Roots is needed again in ReadFields, as the place where paths from the
// top begin.
std::vector<Handle<Node>> LayoutBuilder::CreateNodes() {
    for (const Value& root : m_Layout.data.Items())
        m_Roots.push_back(CreateNode(root, {}));
    return m_Roots;
}

Handle<Node> LayoutBuilder::CreateNode(const Value& data, const Handle<Node>& parent) {
    const std::string name = data["name"].IsString() ? data["name"].AsString() : std::string();
    const Handle<Node> node = parent ? Node::Create(name, parent) : Node::CreateDormant(name);
    // The parent's layer is only a default, so it has to be set before Place reads the node's own.
    if (parent)
        node->SetLayer(parent->Layer());
    // Placing is one step: a bad entry skips those that Place reads after it, but the node keeps
    // its components and children.
    Attempt([&] { Place(*node, data); });
    const Value& components = data["components"];
    for (size_t i = 0; i < components.Keys().size(); ++i) {
        // Each component is a step of its own, so an unknown type costs only that component.
        Attempt([&] { AddComponent(*node, components.Keys()[i], components.At(i)); });
    }
    for (const Value& child : data["children"].Items())
        CreateNode(child, node);
    return node;
}

void LayoutBuilder::Place(Node& node, const Value& data) {
    // Goes through the reader for fields, so a vector is written here in the same forms as in a
    // component's Vector3 field.
    const auto vector = [this](const Value& value) {
        Vector3 read;
        Read(value, &read, *Reflection::FieldTypeOf<Vector3>);
        return read;
    };
    if (const Value* active = data.Find("active"))
        node.SetActive(active->AsBool());
    if (const Value* layer = data.Find("layer"))
        node.SetLayer(Layers::IndexOf(layer->AsString()));
    if (const Value* position = data.Find("position"))
        node.SetLocalPosition(vector(*position));
    if (const Value* rotation = data.Find("rotation"))
        node.SetLocalEulerAngles(vector(*rotation));
    if (const Value* scale = data.Find("scale"))
        node.SetLocalScale(vector(*scale));
    // Ten numbers in a row, taken two at a time: pair(3), the anchored position, reads entries 6
    // and 7.
    if (const Value* rect = data.Find("rect")) {
        const auto pair = [rect](size_t index) {
            return Vector2{rect->At(2 * index).AsFloat(), rect->At(2 * index + 1).AsFloat()};
        };
        node.SetAnchors(pair(0), pair(1));
        node.SetPivot(pair(2));
        node.SetAnchoredPosition(pair(3));
        node.SetSizeDelta(pair(4));
    }
}

void LayoutBuilder::AddComponent(Node& node, const std::string& key, const Value& fields) {
    // Keys of a map have to differ, so a second component of a type is written as "Type#2". Only
    // the part before '#' matters here.
    const std::string_view name = Cut(key, '#').first;
    const TypeInfo* type = TypeInfo::Find(name);
    // Refuse leaves by an exception, which the use of `type` below relies on.
    if (!type || !type->IsA(Component::StaticType()))
        fields.Refuse(fmt::format("there is no component {}", name));
    if (!type->CanCreate())
        fields.Refuse(fmt::format("{} is abstract, or has no default constructor", name));
    // The pointer leads into the layout's own data, which must stay in place until ReadFields is
    // done.
    m_Pending.push_back({node.AddComponent(*type), &fields});
}

bool LayoutBuilder::ReadFields() {
    for (const Pending& pending : m_Pending)
        ReadComponent(pending);
    // A check wants only the mistakes, so no component is told that its fields are set.
    if (m_Set.IsCheckOnly())
        return m_IsSound;
    // A loop of its own, so that OnFieldsSet finds the fields of the other components in this
    // layout filled as well. It is also called after mistakes, when some fields may still have
    // their defaults.
    for (const Pending& pending : m_Pending)
        pending.component->OnFieldsSet();
    return m_IsSound;
}

void LayoutBuilder::ReadComponent(const Pending& pending) {
    m_Holder = pending.component;
    const Value& fields = *pending.fields;
    for (size_t i = 0; i < fields.Keys().size(); ++i) {
        Attempt([&] { ReadComponentField(*m_Holder, fields.Keys()[i], fields.At(i)); });
    }
    const TypeInfo& type = m_Holder->GetType();
    for (const FieldInfo& field : type.Fields()) {
        // A field that the data gives has been read above, or reported if that failed, so only
        // those left out or null are looked at.
        if (!type.IsRequired(field.name) || !fields[field.name].IsNull())
            continue;
        // A default that the component gave itself also meets the need.
        if (IsWired(field, type.FromObject(m_Holder.Get())))
            continue;
        Attempt([&] {
            fields.Refuse(fmt::format("{} on {} needs {}", type.Name(), m_Holder->GetNode()->Path(), field.name));
        });
    }
}

void LayoutBuilder::ReadComponentField(Component& component, const std::string& name, const Value& value) {
    const TypeInfo& type = component.GetType();
    const FieldInfo* field = type.FindField(name);
    // The component's own switch, unless its type has a field of that name, which then goes first.
    if (!field && name == ENABLED_KEY)
        return component.SetEnabled(value.AsBool());
    if (!field)
        value.Refuse(fmt::format("{} has no field {} (it has {})", type.Name(), name, FieldNames(type)));

    void* place = field->In(type.FromObject(&component));
    // A list of handles may be written as one string, a pattern that ReadMatches expands into the
    // children it fits.
    const bool isHandleList =
        field->type->kind == FieldType::Kind::List && field->type->item->kind == FieldType::Kind::Handle;
    try {
        isHandleList&& value.IsString() ? ReadMatches(value, place, *field->type) : Read(value, place, *field->type);
    } catch (const ValueError& mistake) {
        // Adds the type and field to the message, and the line of the whole value where the
        // mistake carries none.
        throw ValueError(fmt::format("{}.{}: {}", type.Name(), name, mistake.what()),
                         mistake.line ? mistake.line : value.Line());
    }
}

// For "./Star*:Image" the path is "./Star*" with its slash at 1, so the prefix is the 7 - 1 - 2 =
// 4 characters "Star" and the parent is ".". The result is the Image of each child whose name
// starts with "Star", in the order of the children; a child without an Image is passed over.
void LayoutBuilder::ReadMatches(const Value& pattern, void* list, const FieldType& type) {
    const auto [path, choice] = Cut(pattern.AsString(), ':');
    const size_t slash = path.rfind('/');
    if (!path.ends_with('*') || slash == path.npos)
        pattern.Refuse("expected a list, or a pattern such as ./Star*");
    const std::string_view prefix = path.substr(slash + 1, path.size() - slash - 2);

    std::vector<Object*> matches;
    // For "/Star*" the part before the slash is empty, for which FindNode gives null, and the
    // roots themselves are searched.
    for (const Handle<Node>& child : ChildrenOf(FindNode(pattern, path.substr(0, slash)))) {
        Object* match = child->Name().starts_with(prefix) ? Pick(*child, type.item->record(), choice) : nullptr;
        if (match)
            matches.push_back(match);
    }
    if (matches.empty())
        pattern.Refuse(fmt::format("no {} matches {}", type.item->record().Name(), path));
    type.reset(list, matches.size());
    // The size is read back because a list may hold fewer than it was asked for.
    if (type.size(list) < matches.size())
        pattern.Refuse(fmt::format("more than {} nodes match", type.size(list)));
    for (size_t i = 0; i < matches.size(); ++i)
        type.item->setHandle(type.at(list, i), matches[i]);
}

Object* LayoutBuilder::FindObject(const Value& value, const TypeInfo& type) {
    const auto [path, choice] = Cut(value.AsString(), ':');
    // A path starts with '.', '~' or '/' and stays within this tree; any other text names another
    // layout, whose original is meant.
    Node* node = IsNodePath(path) ? FindNode(value, path) : FindOriginal(value, std::string(path));
    // FindNode gives null for the top, which is fine as a parent to search but is no object to
    // point to.
    if (!node)
        value.Refuse(fmt::format("{} leads out of the layout", path));
    Object* found = Pick(*node, type, choice);
    if (!found)
        value.Refuse(
            fmt::format("{} has no {}", node->Path(), choice.empty() ? std::string_view(type.Name()) : choice));
    return found;
}

void LayoutBuilder::ReadEvent(const Value& value, EventBase& event) {
    // Bindings from the data replace those already there, and a null leaves the event with none.
    event.Bindings().clear();
    if (value.IsNull())
        return;
    if (!value.IsList())
        return event.Bindings().push_back(ReadBinding(value));
    for (const Value& item : value.Items())
        event.Bindings().push_back(ReadBinding(item));
}

/// "Method", "Method(argument)", "path.Method(argument)" or {target: path, method: Method, argument: value}.
EventBinding LayoutBuilder::ReadBinding(const Value& value) {
    EventBinding binding;
    std::string_view path;
    if (value.IsMap()) {
        binding.method = value["method"].AsString();
        if (const Value* target = value.Find("target"))
            path = target->AsString();
        if (const Value* argument = value.Find("argument"))
            binding.argument = *argument;
    } else {
        // Cut at the bracket first, so that a dot in the argument is not taken for the end of the
        // path: "./Panel.Show(1.5)" gives the path "./Panel", the method "Show" and the argument
        // 1.5.
        const auto [call, rest] = Cut(value.AsString(), '(');
        const size_t dot = call.rfind('.');
        // Without a dot, npos + 1 wraps to 0 and the whole call is the method.
        binding.method = call.substr(dot + 1);
        // ".Show" has its dot at 0 and means the holder's own node, whereas plain "Show" leaves
        // the path empty and is searched for upwards.
        if (dot != call.npos)
            path = dot == 0 ? "." : call.substr(0, dot);
        if (!rest.empty() && !rest.ends_with(')'))
            value.Refuse("a bracket is left open");
        // For "Show()" the rest is just ")", which means no argument.
        if (rest.size() > 1)
            binding.argument = ParseArgument(rest.substr(0, rest.size() - 1));
    }
    Component* listener = FindListener(value, path, binding.method);
    binding.target = listener;
    // FindListener returns only a component that has the method, so FindMethod is not null here.
    if (binding.argument)
        binding.argument = FitArgument(value, *binding.argument, *listener->GetType().FindMethod(binding.method));
    return binding;
}

Component* LayoutBuilder::FindListener(const Value& where, std::string_view path, std::string_view method) {
    // Without a path the nearest listener wins, from the holder's own node up to its root.
    if (path.empty()) {
        for (const Node* node = m_Holder->GetNode(); node; node = node->ParentOrNull()) {
            if (Component* listener = ListenerOn(*node, method))
                return listener;
        }
        where.Refuse(
            fmt::format("no component on or above {} lists {} under METHODS", m_Holder->GetNode()->Path(), method));
    }
    const auto [nodePath, choice] = Cut(path, ':');
    Node* node = FindNode(where, nodePath);
    Component* listener = nullptr;
    if (node)
        listener = choice.empty() ? ListenerOn(*node, method)
                                  : static_cast<Component*>(Pick(*node, Component::StaticType(), choice));
    // Pick chooses by type alone, so the method still has to be looked for.
    if (!listener || !listener->GetType().FindMethod(method)) {
        where.Refuse(fmt::format("no component of {} lists {} under METHODS", path, method));
    }
    return listener;
}

Node* LayoutBuilder::FindNode(const Value& where, std::string_view path) {
    // A null node is the top. Paths with a leading '/' begin there, and others at the holder's
    // node.
    Node* node = path.starts_with('/') || path.empty() ? nullptr : m_Holder->GetNode();
    for (const std::string& step : Strings::Split(path, '/')) {
        if (step.empty() || step == ".")
            continue;
        // From a root this leads to the top, so "../Other" on a root finds the root named Other. A
        // further ".." at the top is treated as a name.
        if (step == ".." && node) {
            node = node->ParentOrNull();
            continue;
        }
        // The search starts from the holder whatever came before, so '~' makes sense as the first
        // step: "~Panel/Icon" is the child Icon of the nearest Panel.
        if (step.starts_with('~')) {
            node = FindNearest(std::string_view(step).substr(1));
        } else {
            const std::vector<Handle<Node>> children = ChildrenOf(node);
            const auto child =
                std::ranges::find_if(children, [&](const Handle<Node>& each) { return each->Name() == step; });
            node = child == children.end() ? nullptr : child->Get();
        }
        if (!node)
            where.Refuse(fmt::format("there is no node {} from {}", path, m_Holder->GetNode()->Path()));
    }
    return node;
}

Node* LayoutBuilder::FindNearest(std::string_view name) const {
    // Searches below the holder's node, then below each ancestor, and last, with a null scope,
    // through all the roots. The node of a scope is not compared itself; it is met one scope
    // further out.
    for (const Node* scope = m_Holder->GetNode();; scope = scope->ParentOrNull()) {
        // Breadth first, so that a node of one's own wins over its namesake deep inside a template.
        std::vector<Handle<Node>> queue = ChildrenOf(scope);
        // Goes by index, because push_back may move the queue's storage.
        for (size_t i = 0; i < queue.size(); ++i) {
            Node* node = queue[i].Get();
            if (node->Name() == name)
                return node;
            for (int child = 0; child < node->ChildCount(); ++child)
                queue.push_back(node->Child(child));
        }
        if (!scope)
            return nullptr;
    }
}

Node* LayoutBuilder::FindOriginal(const Value& where, const std::string& name) {
    Value reference(name);
    reference.SetLine(where.Line());
    const Ref<LayoutAsset> layout = m_Set.Resolve(reference, LayoutAsset::StaticType()).As<LayoutAsset>();
    // Built-in originals stay for the whole run; those of a bundle need a holder.
    if (m_Set.IndexOf(name) && !Strings::EqualsIgnoreCase(name, m_Layout.name) && !m_Set.IsCheckOnly()) {
        // The keeper sits on the holder's node and so lives as long as the tree that needs it. A
        // layout that names itself is left out, since its own tree would then keep it alive.
        m_Holder->GetNode()->GetOrAddComponent<LayoutKeeper>()->layouts.push_back(layout);
    }
    return layout->Root().Get();
}

std::vector<Handle<Node>> LayoutBuilder::ChildrenOf(const Node* node) const {
    return node ? node->Children() : m_Roots;
}
