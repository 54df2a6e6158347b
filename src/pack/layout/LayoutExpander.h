#pragma once

#include "platform/core/Value.h"

#include <map>

class Packer;
class SourceFile;
class Theme;
struct Scope;

/// Turns a layout as it is written (templates, overrides, repeats, names of values) into the plain nodes that
/// LayoutBuilder reads. A mistake is refused to the packer, and the work goes on with the next key.
class LayoutExpander {
public:
    explicit LayoutExpander(Packer& packer);

    Value ExpandScene(const Value& roots);
    Value ExpandTree(const Value& root, const std::string& defaultName);

private:
    struct Draft;

    Draft Expand(const Value& source, const Scope* scope);
    Draft ExpandDocument(const Value& source, const Value& arguments);
    Draft ExpandTemplate(const Value& name, const Value& arguments);
    void Apply(Draft& node, const Value& source, const Scope* scope);
    void ApplyKey(Draft& node, const std::string& key, const Value& value, size_t inheritedCount);
    void ApplyOverride(Draft& node, const std::string& path, const Value& source, const Scope* scope);
    void AddChildren(Draft& parent, const Value& sources, const Scope* scope);
    void AddChild(Draft& parent, const Value& source, const Scope* scope);

    Packer& m_Packer;
    Theme& m_Theme;
    std::map<std::string, const SourceFile*> m_Templates;
    /// The templates being expanded, outermost first.
    std::vector<std::string> m_InUse;
};
