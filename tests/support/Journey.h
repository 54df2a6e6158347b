#pragma once

#include "support/Target.h"

#include <chrono>

/// Plays the running program as a player does: by touches at the place where a thing is drawn. Every step first waits
/// for its target; one that waits in vain ends the test, saying what is on the screen and what is in the way.
/// With `--show` it plays in a window and on the sound device at normal speed. See docs/journeys.md.
class Journey {
public:
    using Line = Target::Line;

    /// Half a minute of play.
    static constexpr int DEFAULT_WAIT_FRAMES = 900;

    /// Installs the packed content in the test's data folder.
    Journey();
    virtual ~Journey();
    Journey(const Journey&) = delete;

    // Starting

    /// Loads the scene and runs until it is there.
    void Start(const std::string& scene, Line line = Line::current());
    /// Ends the program and starts it in the same scene, keeping the data folder, the clock and the screen.
    void Restart(Line line = Line::current());
    void Resize(int width, int height);

    // Touching. These wait until the target stands still and a touch on it would really reach it.

    void Tap(const Target& target);
    void Hold(const Target& target, float seconds = 0.7f);
    /// By screen pixels, y up. The finger rests before it lifts, so nothing coasts.
    void Drag(const Target& target, Vector2 by);
    /// The same, but quick and lifted on the move.
    void Flick(const Target& target, Vector2 by);
    /// To a share of its range.
    void DragSlider(const Target& slider, float share);
    /// Drags the list by `step` until `wanted` can be touched.
    void ScrollTo(const Target& list, const Target& wanted, Vector2 step = {0, 160});
    /// Taps the input field on or below the target, replaces its text, and ends the editing.
    void Type(const Target& field, std::string_view text);

    // These do not wait for anything to take the touch.

    /// In the middle of a shown target, even one that is locked or covered.
    void TapRegardless(const Target& target);
    void TapAt(Vector2 screenPoint);
    void TapScreen() { TapAt(Screen::Size() / 2); }
    void Back();

    // Waiting

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// `what` completes "Gave up waiting for ...".
    void WaitUntil(std::string_view what, const std::function<bool()>& done, int maxFrames = DEFAULT_WAIT_FRAMES,
                   Line line = Line::current());
    Handle<Node> WaitFor(const Target& target, int maxFrames = DEFAULT_WAIT_FRAMES);
    void WaitUntilGone(const Target& target, int maxFrames = DEFAULT_WAIT_FRAMES);
    /// Gives the place to touch.
    Vector2 WaitUntilTouchable(const Target& target, int maxFrames = DEFAULT_WAIT_FRAMES);
    void WaitForScene(const std::string& scene, Line line = Line::current());

    // Looking

    bool Shows(const Target& target) const { return !target.Matches().empty(); }
    /// Whether some label on the screen holds the piece.
    bool ShowsText(std::string_view piece) const;
    bool CanTouch(const Target& target) const;
    /// Waits for the target, and reads the labels on and below it, one a line, without markup.
    std::string TextOf(const Target& target);
    /// Waits for the target, and gives the first T on or below it.
    template <class T>
    Handle<T> Get(const Target& target) {
        const Handle<T> component = WaitFor(target)->GetComponentInChildren<T>();
        if (!component) {
            Fail(target.Describe() + " has no " + std::string(T::StaticType().Name()), target.Where());
        }
        return component;
    }
    /// Draws the screen into build/screens/<name>.png, checks it against its approved look, and gives that path. A
    /// look that differs, or none approved, fails the test (see docs/journeys.md).
    std::string Screenshot(const std::string& name, Line line = Line::current());

protected:
    /// Why the node, which a press would reach, would not act on it now; empty when it would.
    virtual std::string WhyRefused(const Handle<Node>& pressed) const;
    /// Further lines for a failure's report.
    virtual std::string DescribeState() const { return {}; }
    /// Runs before the first frame of every start, to put back what a restart resets.
    virtual void OnStarting() {}
    /// Sleeps this long after each frame, so that the game's own threads, outside the lockstep, keep up with frames
    /// that take no time.
    void PauseAfterEachFrame(std::chrono::milliseconds pause) { m_Pause = pause; }

    [[noreturn]] void Fail(const std::string& problem, const Line& line);

private:
    /// Where a node can be touched, or why it cannot.
    struct Reach {
        Handle<Node> node;
        std::optional<Vector2> point;
        std::string obstacle;
    };

    /// Empty when a touch at the point would reach the node and be taken.
    std::string ObstacleAt(Vector2 point, const Handle<Node>& node) const;
    Reach ReachOf(const Handle<Node>& node) const;
    Reach ReachOf(const Target& target) const;
    Reach WaitForReach(const Target& target, int maxFrames = DEFAULT_WAIT_FRAMES);
    std::string Explain(const Target& target) const;
    std::string DescribeScreen() const;
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    /// One finger: down at `from`, to `to` in `moveFrames`, still for `restFrames`, and up.
    void Stroke(Vector2 from, Vector2 to, int moveFrames, int restFrames);

    std::string m_FirstScene;
    bool m_IsShown = false;
    std::chrono::steady_clock::time_point m_NextFrameTime;
    int m_UndrawnFrames = 0;
    std::chrono::milliseconds m_Pause{};
};

/// Makes a shown run that its watcher stops end quietly, as a stopped program, with no failure reported: call it once
/// the test flags are read.
void EndStopsQuietly();
