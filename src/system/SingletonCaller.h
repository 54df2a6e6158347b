#pragma once

#include "system/SingletonComponent.h"

/// Makes the screen's geometry and the frame clock, and runs the clock. It lets a scene do without the root object.
class SingletonCaller : public SingletonComponent<SingletonCaller> {
    COMPONENT(SingletonCaller, SingletonComponent<SingletonCaller>);

private:
    /// Ahead of the root object, whose touch tracker needs the geometry.
    int ExecutionOrder() const override { return -2000; }
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
};
