/*
 * Expands written nodes in two phases. Expand first builds a tree of drafts: the template named by
 * "use" comes first, then the node's own keys, its path overrides and finally its children are
 * applied on top. Once a tree is complete, Draft::Finish consumes it and produces the plain
 * values. Names of values are looked up through scopes, one for each template document and one for
 * each copy of a repeated node. Most steps run in an Attempt of their own, so that a mistake costs
 * as little of the tree as possible.
 */
#include "pack/layout/LayoutExpander.h"

#include "pack/Packer.h"
#include "pack/Theme.h"
#include "pack/Yaml.h"
#include "pack/layout/RectSpec.h"

namespace {

// Limits a repeat that is written as a count; the length of a list is not checked.
constexpr int MAX_REPEAT = 10'000;

bool IsPath(std::string_view key) {
    return key.starts_with("./") || key.starts_with('~');
}
bool IsRemoval(const Value& value) {
    return value.IsString() && value.AsString() == "remove";
}

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

/// Maps are merged key by key; anything else is replaced.
void Overwrite(Value& target, Value changes) {
    // Changing {a: 1, b: {c: 2}} by {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}. A list is not
    // merged, so the new one takes the place of the whole old one.
    if (!target.IsMap() || !changes.IsMap()) {
        target = std::move(changes);
        return;
    }
    for (size_t i = 0; i < changes.Size(); ++i) {
        Value* known = target.Find(changes.Keys()[i]);
        // An unknown key is appended as a null value, which is no map, so the nested call just
        // moves the change into it.
        Overwrite(known ? *known : target.Append(changes.Keys()[i], {}), std::move(changes.Items()[i]));
    }
    target.SetLine(changes.Line());
}

bool Derives(const std::string& name, const std::string& baseName) {
    const TypeInfo* type = TypeInfo::Find(name);
    const TypeInfo* base = TypeInfo::Find(baseName);
    // A name that TypeInfo does not know has no relatives, so such a component is matched by its
    // exact name alone.
    return type && base && type->IsA(*base);
}

/// "rotation: 90" and "scale: 2" as vectors; a pair gets a neutral z.
Value AsVector(const std::string& key, const Value& value) {
    const bool isScale = key == "scale";
    // Rotation 90 becomes [0, 0, 90] and scale 2 becomes [2, 2, 2]. A lone number is no shorthand
    // for a position and goes through unchanged.
    if (value.IsNumber() && key != "position")
        return isScale ? Value::List({value, value, value}) : Value::List({0, 0, value});
    Value vector = value;
    // Neutral means 1 for a scale and 0 otherwise: scale [2, 3] becomes [2, 3, 1] and position [4,
    // 5] becomes [4, 5, 0].
    if (vector.IsList() && vector.Size() == 2)
        vector.Add(isScale ? 1 : 0);
    return vector;
}

/// The names that each copy of a repeated node sees.
std::vector<Value> RepeatValues(const Value& repeat) {
    if (!repeat.IsList() && (repeat.AsInt() < 0 || repeat.AsInt() > MAX_REPEAT))
        repeat.Refuse("expected a sensible count");
    // The list [{a: 1}, 7] gives the copies {a: 1, i: 0, n: 1} and {item: 7, i: 1, n: 2}. A count
    // of 2 gives just i and n, and 0 gives no copies at all.
    std::vector<Value> copies(repeat.IsList() ? repeat.Size() : static_cast<size_t>(repeat.AsInt()));
    for (size_t i = 0; i < copies.size(); ++i) {
        if (repeat.IsList() && repeat.At(i).IsMap())
            copies[i] = repeat.At(i);
        if (repeat.IsList() && !repeat.At(i).IsMap())
            copies[i].Set("item", repeat.At(i));
        // These are set last, so they win over an "i" or "n" that a map in the list brings along.
        copies[i].Set("i", i);
        copies[i].Set("n", i + 1);
    }
    return copies;
}

} // namespace

// A node that is still being put together. Children are held by value, so a pointer to one is good
// only until the list it sits in is changed.
struct LayoutExpander::Draft {
    std::string name;
    /// Those of active, layer, position, rotation and scale that are given.
    Value placement = Value::Map();
    std::optional<RectSpec> rect;
    std::vector<std::pair<std::string, Value>> components;
    std::vector<Draft> children;
    /// The path to where a user's children go; null for the node itself.
    Value slot;

    Draft* Child(std::string_view childName) {
        // Copies of a repeated node may share a name; the first of them is found.
        const auto found = std::ranges::find(children, childName, &Draft::name);
        return found == children.end() ? nullptr : &*found;
    }

    /// The parent of the nearest node of that name below this one.
    Draft* NearestParentOf(std::string_view childName) {
        // The search goes level by level, so a shallow match wins over a deeper one. The queue
        // grows while it is read, which is why it is walked by index.
        std::vector<Draft*> queue{this};
        for (size_t i = 0; i < queue.size(); ++i) {
            if (queue[i]->Child(childName))
                return queue[i];
            for (Draft& child : queue[i]->children)
                queue.push_back(&child);
        }
        return nullptr;
    }

    /// The node at the path, and its parent.
    std::pair<Draft*, Draft*> Find(const Value& where, const std::string& path) {
        Draft* node = this;
        Draft* parent = nullptr;
        // In "./Panel/~Label" the dot is skipped, Panel must be a direct child, and Label may lie
        // at any depth below Panel. A path that takes no step at all gives this node with a null
        // parent.
        for (const std::string& piece : Strings::Split(path, '/')) {
            std::string_view step = piece;
            if (step == ".")
                continue;
            const bool searches = step.starts_with('~');
            // Drops one character when the piece starts with a tilde and none otherwise.
            step.remove_prefix(searches);
            parent = searches ? node->NearestParentOf(step) : node;
            node = parent ? parent->Child(step) : nullptr;
            if (!node)
                where.Refuse(fmt::format("{} has no node {}", name, path));
        }
        return {node, parent};
    }

    /// Only the first `inheritedCount` components, which came from a template, stand for their relatives.
    void SetComponent(const std::string& key, Value fields, size_t inheritedCount) {
        auto same = std::ranges::find(components, key, &std::pair<std::string, Value>::first);
        // This runs only when no component has exactly this name. If the template has Base and the
        // key is Sub, which derives from it, the entry is renamed to Sub and keeps its fields. If
        // the template has Sub and the key is Base, the entry stays Sub and takes the changes. The
        // smaller count is used because a removal may have left fewer components than the template
        // brought.
        for (size_t i = 0; same == components.end() && i < std::min(inheritedCount, components.size()); ++i) {
            if (Derives(key, components[i].first))
                components[i].first = key;
            if (Derives(components[i].first, key))
                same = components.begin() + static_cast<std::ptrdiff_t>(i);
        }
        if (IsRemoval(fields)) {
            if (same == components.end())
                fields.Refuse(fmt::format("{} has no {} to remove", name, key));
            components.erase(same);
            return;
        }
        // A component written with nothing under it counts as an empty map, so it is still added;
        // the line is kept for later messages.
        if (fields.IsNull())
            fields = AtPlace(Value::Map(), fields.Line());
        if (!fields.IsMap())
            fields.Refuse(fmt::format("expected the fields of {}, or \"remove\"", key));
        // A new entry starts as null, so the first Overwrite stores the fields as they are, while
        // a known entry is merged.
        Overwrite(same == components.end() ? components.emplace_back(key, Value()).second : same->second,
                  std::move(fields));
    }

    // Moves everything out of the draft, so it can be called once and no draft may be used
    // afterwards.
    Value Finish(bool isInsideRect) && {
        // Below a rect, a node without a rect of its own gets an empty one. Writing a position is
        // how a node opts out of that.
        if (!rect && isInsideRect && !placement.Find("position"))
            rect.emplace();
        Value node = std::move(placement);
        node.Append("name", name);
        if (rect)
            node.Append("rect", rect->Resolve());
        Value fields = Value::Map();
        for (auto& [key, value] : components)
            fields.Append(key, std::move(value));
        Value below = Value::List();
        // Children count as inside a rect if this node has one, given or added above, or if it has
        // a Canvas. A node placed by position therefore ends the chain for its children.
        for (Draft& child : children)
            below.Add(std::move(child).Finish(rect || fields.Find("Canvas")));
        node.Append("components", std::move(fields));
        node.Append("children", std::move(below));
        return node;
    }
};

LayoutExpander::LayoutExpander(Packer& packer) : m_Packer(packer), m_Theme(packer.Shared<Theme>()) {
    for (const SourceFile* file : packer.GetSources().Under("templates/")) {
        // Templates are known by their stem, so files of one name in different folders collide.
        // The first one stays in the map.
        const auto [known, isNew] = m_Templates.emplace(file->Stem(), file);
        if (!isNew)
            packer.Refuse(file->Place(), fmt::format("{} has the same name", known->second->DiskPath()));
    }
}

Value LayoutExpander::ExpandScene(const Value& roots) {
    // A nameless parent stands in for the scene, so roots go through the same repeat and duplicate
    // checks as other children.
    Draft top;
    AddChildren(top, roots, nullptr);
    Value nodes = Value::List();
    // Nothing surrounds a root, so it has a rect only if one is written or comes from its
    // template.
    for (Draft& root : top.children)
        nodes.Add(std::move(root).Finish(false));
    return nodes;
}

Value LayoutExpander::ExpandTree(const Value& root, const std::string& defaultName) {
    Draft node = ExpandDocument(root, {});
    // The default also replaces a name that came from a template the root uses; only a name
    // written on the root itself wins.
    if (!root.Find("name"))
        node.name = defaultName;
    Value nodes;
    // The result is a list with this one node, the same form that ExpandScene returns.
    nodes.Add(std::move(node).Finish(false));
    return nodes;
}

LayoutExpander::Draft LayoutExpander::ExpandDocument(const Value& source, const Value& arguments) {
    const Value& parameters = source["params"];
    for (const std::string& name : arguments.Keys()) {
        if (parameters.Find(name))
            continue;
        m_Packer.Refuse(arguments[name].Line(), fmt::format("the template has no parameter \"{}\" (it has: {})", name,
                                                            Strings::Join(parameters.Keys(), ", ")));
    }
    // The user's scope is not passed in, so a template sees its own parameters and not the names
    // around the place where it is used.
    Scope scope;
    for (const std::string& name : parameters.Keys()) {
        const Value* given = arguments.Find(name);
        // Given arguments were already substituted in the user's scope. A default is substituted
        // in the scope filled so far, so it can refer to parameters declared above it but not
        // below.
        scope.values.Set(name, given ? *given : m_Theme.Substitute(parameters[name], &scope));
    }
    return Expand(source, &scope);
}

LayoutExpander::Draft LayoutExpander::ExpandTemplate(const Value& name, const Value& arguments) {
    const auto found = m_Templates.find(name.AsString());
    if (found == m_Templates.end())
        name.Refuse(fmt::format("there is no template {}", name.AsString()));
    // Without this check, a template that reaches itself, directly or through others, would
    // recurse without end.
    if (std::ranges::count(m_InUse, found->first))
        name.Refuse(fmt::format("{} uses itself", found->first));
    Draft node;
    m_InUse.push_back(found->first);
    // The Attempt keeps a mistake in the template from leaving this function, so the name is still
    // popped from m_InUse. The draft then stays empty, and the user's own keys are applied to
    // that.
    m_Packer.Attempt(name.Line(), [&] {
        node = ExpandDocument(found->second->Yaml(), arguments);
        if (!found->second->Yaml().Find("name"))
            node.name = found->first;
    });
    m_InUse.pop_back();
    return node;
}

LayoutExpander::Draft LayoutExpander::Expand(const Value& source, const Scope* scope) {
    if (!source.IsMap())
        source.Refuse("expected a node, which is a map");
    Draft node;
    if (const Value* name = source.Find("use")) {
        // A failed template is caught here, so the node's own keys below are still checked.
        m_Packer.Attempt(name->Line(), [&] {
            node = ExpandTemplate(m_Theme.Substitute(*name, scope), m_Theme.Substitute(source["with"], scope));
        });
    } else if (const Value* arguments = source.Find("with")) {
        m_Packer.Refuse(arguments->Line(), "\"with\" needs \"use\"");
    }
    Apply(node, source, scope);
    return node;
}

void LayoutExpander::Apply(Draft& node, const Value& source, const Scope* scope) {
    // Counted before any key is applied, so that components the node adds itself are not taken for
    // a template's.
    const size_t inheritedCount = node.components.size();
    for (size_t i = 0; i < source.Size(); ++i) {
        const std::string& key = source.Keys()[i];
        // These keys are handled elsewhere: "use" and "with" in Expand, "params" in
        // ExpandDocument, "repeat" and "at" when a child is added, "children" and "slot" at the
        // end of this method.
        if (IsPath(key) || IsOneOf(key, {"use", "with", "params", "repeat", "at", "children", "slot"}))
            continue;
        m_Packer.Attempt(source.At(i).Line(),
                         [&] { ApplyKey(node, key, m_Theme.Substitute(source.At(i), scope), inheritedCount); });
    }
    // The template's nodes are changed before one's own are added, so that a name finds the template's.
    for (size_t i = 0; i < source.Size(); ++i) {
        if (!IsPath(source.Keys()[i]))
            continue;
        // The changes are handed on unsubstituted, because the nested Apply substitutes each value
        // itself.
        m_Packer.Attempt(source.At(i).Line(), [&] { ApplyOverride(node, source.Keys()[i], source.At(i), scope); });
    }
    m_Packer.Attempt(source.Line(), [&] {
        // The slot still in force here is the one the template set, so children written by its
        // user land there. For a node without a template it is null, and the children go to the
        // node itself.
        if (const Value* children = source.Find("children")) {
            AddChildren(node.slot.IsNull() ? node : *node.Find(node.slot, node.slot.AsString()).first, *children,
                        scope);
        }
        // Set after the children are added, so the path can lead to one of them and does not
        // redirect them. It is looked up now only to refuse a path that leads nowhere; the path is
        // stored rather than a pointer, since drafts move as lists grow.
        if (const Value* slot = source.Find("slot")) {
            node.Find(*slot, slot->AsString());
            node.slot = *slot;
        }
    });
}

void LayoutExpander::ApplyKey(Draft& node, const std::string& key, const Value& value, size_t inheritedCount) {
    if (key == "name") {
        node.name = ScalarText(value);
    } else if (key == "rect") {
        (node.rect ? *node.rect : node.rect.emplace()).Apply(value);
    } else if (IsOneOf(key, {"active", "layer"})) {
        node.placement.Set(key, value);
    } else if (IsOneOf(key, {"position", "rotation", "scale"})) {
        // AsVector may build a new list, so the line of the written value is put back on it.
        node.placement.Set(key, AtPlace(AsVector(key, value), value.Line()));
    } else if (key == "components") {
        for (const std::string& type : value.Keys())
            node.SetComponent(type, value[type], inheritedCount);
    } else if (std::isupper(static_cast<unsigned char>(key[0])) || TypeInfo::Find(key)) {
        // A capital first letter is enough to be taken as a component, even if TypeInfo does not
        // know the name.
        node.SetComponent(key, value, inheritedCount);
    } else {
        value.Refuse(
            fmt::format("a node has no \"{}\"; a field belongs under its component, a parameter under \"with\"", key));
    }
}

void LayoutExpander::ApplyOverride(Draft& node, const std::string& path, const Value& source, const Scope* scope) {
    const auto [target, parent] = node.Find(source, path);
    // A path that leads to the node itself has no parent, so "remove" falls through to the refusal
    // below.
    if (IsRemoval(source) && parent) {
        // The target points into the parent's list, so the difference of the pointers is its
        // index. The target is gone after this, hence the return.
        parent->children.erase(parent->children.begin() + (target - parent->children.data()));
        return;
    }
    if (!source.IsMap())
        source.Refuse("expected a map of changes, or \"remove\"");
    // These keys work only while a node is being made, and Apply would skip them without a word,
    // so they are refused here.
    for (const char* key : {"use", "with", "repeat", "at"}) {
        if (source.Find(key))
            source[key].Refuse(fmt::format("\"{}\" cannot change a node that is already made: set its fields", key));
    }
    // Overrides can nest, since this handles paths too. Each component the target already has
    // counts as inherited in that call.
    Apply(*target, source, scope);
}

void LayoutExpander::AddChildren(Draft& parent, const Value& sources, const Scope* scope) {
    if (sources.IsNull())
        return;
    if (!sources.IsList())
        sources.Refuse("expected a list of nodes");
    for (const Value& source : sources.Items()) {
        m_Packer.Attempt(source.Line(), [&] {
            const Value* repeat = source.Find("repeat");
            if (!repeat)
                return AddChild(parent, source, scope);
            // The repeat is read in the outer scope, while each copy is expanded in a scope of its
            // own that leads on to the outer one. A refusal that leaves AddChild ends the
            // remaining copies as well.
            for (Value& values : RepeatValues(m_Theme.Substitute(*repeat, scope))) {
                const Scope inner{std::move(values), scope};
                AddChild(parent, source, &inner);
            }
        });
    }
}

void LayoutExpander::AddChild(Draft& parent, const Value& source, const Scope* scope) {
    Draft child = Expand(source, scope);
    // With "use", an empty name means that the template failed, which has already been refused.
    if (child.name.empty() && !source.Find("use"))
        source.Refuse("a node needs a name");
    // Copies of a repeated node are let through, so they may share a name.
    if (!source.Find("repeat") && parent.Child(child.name)) {
        source.Refuse(
            fmt::format("there is already a node {0} here; to change a template's, write \"./{0}:\"", child.name));
    }
    const int64_t count = std::ssize(parent.children);
    const Value* at = source.Find("at");
    // Among three children, "at: 10" puts the node last and "at: -1" puts it first. Without "at"
    // it goes to the end.
    parent.children.insert(parent.children.begin() + (at ? std::clamp<int64_t>(at->AsInt(), 0, count) : count),
                           std::move(child));
}
