#pragma once

#include "platform/scene/Component.h"

class Text;

/// Collects lines in a text on the screen.
class TestLog : public Component {
    COMPONENT(TestLog, Component);

public:
    /// To the log that was made last; nowhere without one.
    static void Log(std::string_view s);

private:
    void OnCreate() override;

    /// By default the one on its node.
    Handle<Text> text;
};
