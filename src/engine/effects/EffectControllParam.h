#pragma once

class EffectHandler;

// An effect may have variants, of which its user picks one by index.

/// Each variant shows some of the target nodes and hides the others.
struct EffectControllParam_Visible {
    RECORD(EffectControllParam_Visible);
    struct Arg {
        RECORD(Arg);
        std::vector<int> m_Indices;
    };

    void Apply(int index) const;

    std::vector<Arg> m_Args;
    std::vector<Handle<Node>> m_TargetGos;
};

/// Each variant recolours some of the named objects of the model. They keep their alpha.
struct EffectControllParam_Color {
    RECORD(EffectControllParam_Color);
    struct Arg {
        RECORD(Arg);
        std::vector<int> m_Indices;
        Color m_Color;
    };

    void Apply(int index, const EffectHandler& effHndl) const;

    std::vector<std::string> m_TargetGoPaths;
    std::vector<Arg> m_Args;
};
