#pragma once

// The RecipeMaterials family: RecipeMaterial and RecipeMaterials.

#include "platform/scene/Component.h"

class TemplateCloner;
class Text;

/// One material of a recipe: the item, the amount needed (red when too few are owned) and the amount owned.
class RecipeMaterial : public Component {
    COMPONENT(RecipeMaterial, Component);

public:
    /// An id of -1 or a need below 1 hides the row and shows "--".
    void Apply(int itemID, int useNum, int haveNum);
    void SetEnableRenderItemIcon(bool flg);
    /// The item's detail window.
    void OnClickIconCallBack();

private:
    Handle<TemplateCloner> m_ItemIconCloner;
    Handle<Text> m_UseText;
    Handle<Text> m_HaveText;
    int m_ItemID = -1;
};

/// The materials a recipe needs, up to five rows.
class RecipeMaterials : public Component {
    COMPONENT(RecipeMaterials, Component);

public:
    static constexpr int MATERIAL_MAX = 5;

    /// Makes the rows, once.
    void Setup();
    /// Fills the rows in order; a slot past the ids is hidden.
    void Apply(const std::vector<int>& itemIDs, const std::vector<int>& useNums);
    void SetEnableRenderItemIcon(bool flg);

private:
    Handle<RecipeMaterial> m_MaterialTemplate;
    Handle<Node> m_Parent;
    std::array<Handle<RecipeMaterial>, MATERIAL_MAX> m_Materials;
    bool m_IsDoneSetup = false;
};
