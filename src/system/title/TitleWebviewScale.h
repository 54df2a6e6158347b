#pragma once

#include "ui/framework/UIDefine.h"

/// Shrinks a web view and its window, laid out for the screen's width, until they fit the height of a wide screen.
class TitleWebviewScale : public Component {
    COMPONENT(TitleWebviewScale, Component);

private:
    void OnStart() override;

    Handle<Node> m_WebviewRect;
    Handle<Node> m_GachaDetailWindow;
    int m_BaseWidth = UIDefine::SCREEN_SIZE_X;
    int m_BaseHeight = UIDefine::SCREEN_SIZE_Y;
};
