#pragma once

/// The loading screen.
class LoadingUI : public Component {
    COMPONENT(LoadingUI, Component);

public:
    /// With the curtain and a tip, or only the "now loading" mark.
    enum class eDisplayMode { Default, NowLoadingOnly };

    /// Without a tip.
    void Open(eDisplayMode displayMode);
    void Close();
    /// From its opening until it has finished closing.
    bool IsOverlay() const;
    /// Neither opening nor closing.
    bool IsComplete() const;
};
