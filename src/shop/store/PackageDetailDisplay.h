#pragma once

// The PackageDetailDisplay family: ShopPackageContentDetail and PackageDetailDisplay.

#include "shop/tables/PackageItemContentsDB.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class TemplateCloner;
class Text;
class VariableIconWithFrame;

/// One content of a package: icon, name and amount.
class ShopPackageContentDetail : public ScrollItemIcon {
    COMPONENT(ShopPackageContentDetail, ScrollItemIcon);

public:
    /// A kind that packages do not show leaves the row as it is.
    void Apply(const PackageItemContentsDB_Param& param);
    /// Tells what an item, the points or gold are. The rows of other kinds take no touch.
    void OnClick();

private:
    void ApplyChara();
    void ApplyItem();
    void ApplyWeapon();
    void ApplyRoomObj();
    void ApplyMRLPoint();
    void ApplyGold();
    VariableIconWithFrame& Icon() const;
    void Write(std::string_view name, std::string_view amount);
    bool HasDetail() const;

    Handle<TemplateCloner> m_IconCloner;
    Handle<Text> m_txtItemValue;
    Handle<Text> m_txtItemName;
    PackageItemContentsDB_Param m_data;
};

/// A package: its icon, name and description, and a row for each content.
class PackageDetailDisplay : public Component {
    COMPONENT(PackageDetailDisplay, Component);

public:
    void Apply(int itemID);
    void SetActive(bool active);

private:
    Handle<TemplateCloner> m_VariableIconCloner;
    Handle<Text> m_NameText;
    Handle<Node> m_ListParent;
    Handle<ShopPackageContentDetail> m_ContentTemplate;
    Handle<Text> m_DetailText;
};
