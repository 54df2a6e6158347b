#pragma once

class ITownObjectHandler;
class Text;
class TownBuilder;

/// The bubble over a facility that has made something to collect: a coin or an item, with the count, or its full
/// variant at the facility's limit.
class TownPartsPopObject : public Component {
    COMPONENT(TownPartsPopObject, Component);

public:
    /// The bubble's icons, by index.
    enum class eIcon { Money, Item, New, MoneyMax, ItemMax, Num };
    static constexpr int ICON_NUM = int(eIcon::Num);

    void SetPopObject(Handle<TownBuilder> builder, const Handle<Node>& object,
                      const Handle<ITownObjectHandler>& handler, Vector3 offset);
    /// Index 2 and any index off the list show no icon.
    void ChangeIcon(int index);
    /// The count, or the full icon and no count at the limit.
    void ChangePer(int count, bool atMaximum);
    void SetViewActive(bool active);
    void DestroyRequest();

    int Step() const { return m_Step; }
    const Handle<Node>& PopIcon(eIcon icon) const { return m_PopObject[size_t(icon)]; }
    const Handle<Text>& Message() const { return m_Message; }

private:
    void Update() override;
    bool IsShown(eIcon icon) const;

    Handle<Node> m_Object;
    Handle<TownBuilder> m_Builder;
    Vector3 m_Offset;
    /// 0 place, 1 idle, 2 destroy requested, 3 destroyed.
    uint8_t m_Step = 0;
    std::array<Handle<Node>, ICON_NUM> m_PopObject;
    Handle<Node> m_CountSheet;
    Handle<Text> m_Message;
};
