#pragma once

// The AnimEventSinks family: AppAnimEventNotifier and Template_AnimEventNotifier.

#include "platform/scene/Component.h"

// These take a clip's events and do nothing, so that a clip that has such events plays on any node.

class AppAnimEventNotifier : public Component {
    COMPONENT(AppAnimEventNotifier, Component);

public:
    void Notify_AppAnimEvent(int /*id*/) {}
};

class Template_AnimEventNotifier : public Component {
    COMPONENT(Template_AnimEventNotifier, Component);

public:
    void CallBack(int, int) {}
};
