#pragma once

class TemplateCloner;
class Text;
class VariableIconWithFrame;

/// The icon, name and description of an item, a package or a currency.
class ItemDetailDisplay : public Component {
    COMPONENT(ItemDetailDisplay, Component);

public:
    /// The name carries a count above 1.
    void ApplyItem(int itemID, int count);
    void ApplyPackage(int packageID, int count);
    /// The name carries an amount above 0.
    void ApplyGold(int64_t amount);
    void ApplyMirelo(int64_t amount);
    void ApplyGem(int64_t amount);
    void SetActive(bool flag);

private:
    Handle<VariableIconWithFrame> Icon() const;
    void ShowWords(const std::string& name, const std::string& amount, std::string_view detail);

    Handle<TemplateCloner> m_VariableIconCloner;
    Handle<Text> m_NameText;
    Handle<Text> m_DetailText;
};
