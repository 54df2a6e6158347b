#pragma once

// The StatusRows family: WeaponStatus, CharaStatus, CharaStatusBase and CharaStatusPercent.

class Text;

/// A weapon's Atk, Mgc, Def and MDef, and what they would become.
class WeaponStatus : public Component {
    COMPONENT(WeaponStatus, Component);

public:
    using Values = std::array<int, 4>;

    void Apply(const Values& values, const std::optional<Values>& addValues = std::nullopt);

private:
    std::array<Handle<Text>, 4> m_ValueText;
    std::array<Handle<Text>, 4> m_AddValueText;
};

/// A character's HP, Atk, Mgc, Def, MDef and Spd, and what they would become.
class CharaStatus : public Component {
    COMPONENT(CharaStatus, Component);

public:
    using Values = std::array<int, 6>;

    void Apply(const Values& values, const std::optional<Values>& addValues = std::nullopt);
    void ApplyNA();

private:
    std::array<Handle<Text>, 6> m_ValueText;
    std::array<Handle<Text>, 6> m_AddValueText;
};

/// The same six places, for any texts.
class CharaStatusBase : public Component {
    COMPONENT(CharaStatusBase, Component);

public:
    static constexpr int STATUS_NUM = 6;
    using Texts = std::vector<std::optional<std::string>>;

    /// A missing text hides its place. A list that is not six long hides as many places as it has texts.
    static void Apply(std::span<const Handle<Text>> targets, const Texts& texts);
    void Apply(const Texts& texts) { Apply(m_ValueText, texts); }

private:
    std::array<Handle<Text>, STATUS_NUM> m_ValueText;
};

class CharaStatusPercent : public CharaStatusBase {
    COMPONENT(CharaStatusPercent, CharaStatusBase);

public:
    /// Nothing unless there are six.
    void Apply(std::span<const float> percents);
};
