#pragma once

class Text;

/// A value before a change and after it; the after is coloured as a rise or a fall by the sign of the change.
class TextFieldValueChange : public Component {
    COMPONENT(TextFieldValueChange, Component);

public:
    /// `sub` above 0 colours the after as a rise, below 0 as a fall; 0 leaves it plain.
    void Apply(std::string_view before, std::string_view after, float sub);
    void Apply(int before, int after);
    /// "+12" and "+15".
    void ApplyBuff(int before, int after);
    /// "1.5%" and "2%".
    void ApplyPercent(float before, float after);
    /// "+1.5%" and "+2%".
    void ApplyBuffPercent(float before, float after);

private:
    Handle<Text> m_BeforeValue;
    Handle<Text> m_AfterValue;
};
