#pragma once

class CharacterHandler;

/// The pop-ups that a content leaves over one battler. Only what the rules ask for is here so far: which pop-up and
/// the raw value that grades it; the presentation turns them into effects and icons.
class SkillActionEffectSet {
public:
    enum class eKind { None, DrainRecover, Recover };

    explicit SkillActionEffectSet(Handle<CharacterHandler> target) : m_Target(std::move(target)) {}

    void SetupTo_DrainRecover() { m_Kind = eKind::DrainRecover; }
    /// Graded by the content's raw power.
    void SetupTo_Recover(int rawPower) {
        m_Kind = eKind::Recover;
        m_RawValue = rawPower;
    }

    const Handle<CharacterHandler>& Target() const { return m_Target; }
    eKind Kind() const { return m_Kind; }
    int RawValue() const { return m_RawValue; }

private:
    Handle<CharacterHandler> m_Target;
    eKind m_Kind = eKind::None;
    int m_RawValue = 0;
};
