#pragma once

#include "platform/core/Reflection.h"
#include "platform/scene/Component.h"

/// Where in a frame a service of the platform runs. Components tick between them:
/// Input, Loading, (scene loads, OnStart, FixedUpdate,) Events, (Update, routines,) Animation, (LateUpdate,) Layout,
/// Audio, (drawing, end-of-frame routines, destruction,) End.
enum class FramePhase { Input, Loading, Events, Animation, Layout, Audio, End, Count };

/// The frame loop over every scene.
class World {
public:
    /// One frame of `realSeconds`. `draw` is called where the frame is drawn; without it nothing is.
    static void RunFrame(float realSeconds, const std::function<void()>& draw = {});

    static void SetPaused(bool paused);
    /// Asks the host to end the program after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Tells the components that the program ends, then resets.
    static void Quit();
    /// Destroys every node and puts back every static, as if the process had just started.
    static void Reset();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// The nodes that exist, dormant ones included.
    static int NodeCount();
    /// The roots of every scene, those kept across scenes first.
    static std::vector<Handle<Node>> Roots();

    /// The first on an active node, in any scene.
    template <class T>
    static Handle<T> FindComponent() {
        for (const Handle<Node>& root : Roots()) {
            if (Handle<T> found = root->IsActiveSelf() ? root->GetComponentInChildren<T>() : Handle<T>()) {
                return found;
            }
        }
        return {};
    }

    /// Runs `call`; what it throws is printed with the component's path. For whatever calls into the game.
    template <class Call>
    static void Guard(const Component* component, Call&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            Report(component, error);
        }
    }

    static bool AddService(FramePhase phase, void (*step)());

private:
    static void Report(const Component* component, const std::exception& error);
};

/// `EVERY_FRAME(Animation) { ... }` at namespace scope.
#define EVERY_FRAME(phase) EVERY_FRAME_NAMED(phase, UNIQUE_NAME(StepService))
#define EVERY_FRAME_NAMED(phase, name)                                                                                 \
    static void name();                                                                                                \
    [[maybe_unused]] static const bool UNIQUE_NAME(s_Service) = World::AddService(FramePhase::phase, &name);           \
    static void name()
