#pragma once

// The Canvas family: Canvas and CanvasScaler.

#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

class Camera;
class CanvasBatcher;
class CanvasScaler;

enum class CanvasMode {
    /// Over every camera, with screen pixels as its world.
    Overlay,
    /// Filling the view of its camera; without one, as Overlay.
    Camera,
    /// Where its node stands, for every camera that sees its layer.
    World,
};

/// Draws the graphics on and below its node, parents before children. A root canvas that is not in the world places
/// and sizes its node. One nested in another takes mode, camera and scale from the root, and may have its own order.
class Canvas : public Component, public DrawSource {
    COMPONENT(Canvas, Component);

public:
    Canvas();
    ~Canvas() override;

    /// The enabled root canvases, in the order in which they were enabled.
    static std::vector<Handle<Canvas>> Roots();
    /// The same into `roots`, reusing its room: for what asks every frame.
    static void Roots(std::vector<Handle<Canvas>>& roots);

    /// A root has no canvas above it; the walk to the top is not needed to tell.
    bool IsRoot() const { return ParentCanvas() == nullptr; }
    Canvas* RootCanvas() const;

    /// Overlay for a camera canvas that has no camera.
    CanvasMode Mode() const;
    void SetMode(CanvasMode mode);
    Handle<Camera> GetCamera() const { return RootCanvas()->m_Camera; }
    void SetCamera(const Handle<Camera>& camera);
    /// The camera through which screen points reach it: none for an overlay; in the world, the main one by default.
    Handle<Camera> EventCamera() const;
    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance);

    /// That of the canvas above, unless this is a root or overrides it.
    int SortingOrder() const;
    void SetSortingOrder(int order) { m_Order = order; }
    /// A nested canvas with an order of its own also leaves the masks above it.
    bool OverrideSorting() const { return m_OverrideOrder; }
    void SetOverrideSorting(bool overrides) { m_OverrideOrder = overrides; }

    /// Screen pixels for each unit; 1 in the world.
    float ScaleFactor() const;
    /// The part of the screen that it covers.
    Rect PixelRect() const;
    /// Fits every enabled root, as the frame does twice: after the input, and again before the layout.
    static void FitAll();
    /// Fits the root's node to the screen now. It also happens twice in every frame.
    void FitToScreen();
    /// `FitToScreen` for a canvas known to be a root, which does not look for one above it. The frame's fits call it
    /// only for a root that something it reads may have changed since the fit before.
    void FitRoot();

    /// How many vertices it has written for drawing so far, to tell what a change costs.
    int64_t WrittenVertexCount() const;

    /// How many times canvases have looked for the canvas above them and the scaler beside them: once for each change
    /// of the tree's structure that they meet, however often they are asked.
    static inline int64_t searches = 0;
    /// How many times root canvases have been placed: only when what they are fitted to, their node, or (under a
    /// parent) the place, size or pivot of the node above changed since the last time.
    static inline int64_t placements = 0;
    /// How many times root canvases have been fitted (`FitRoot`), placed or found as they were: by the frame's fits,
    /// only after a change of the screen, of the camera's view, of the canvas, its scaler, its node or one above it.
    static inline int64_t fits = 0;

    void OnFieldsSet() override { Unfit(); }

private:
    friend class CanvasScaler;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { m_IsMoved = true; }
    void OnRectChanged() override { m_Fitted.reset(); }
    void Collect(DrawList& list) override;
    /// So that the node has its size when the components beside and below it are created.
    int ExecutionOrder() const override { return -100; }

    /// The canvas above and the scaler beside, which the tree's structure alone decides.
    struct Surroundings {
        uint64_t structure = UINT64_MAX;
        Handle<Canvas> parent;
        Handle<CanvasScaler> scaler;
    };
    const Surroundings& Surrounding() const;
    Canvas* ParentCanvas() const;
    float PixelsPerUnitIn(const Camera& camera) const;
    /// What `Mode` and `ScaleFactor` give for a canvas known to be a root, without looking for one above it.
    CanvasMode RootMode() const;
    float RootScaleFactor(CanvasMode mode) const;

    /// Where a root's node goes: the size of its rectangle, and its place, turn and scale in the world.
    struct Placement {
        Vector2 size;
        Vector3 position;
        Quaternion rotation;
        float scale = 1;
        bool operator==(const Placement&) const = default;
    };
    /// A placement, and the node as it left it.
    struct Placed {
        static Placed Of(const Placement& placement, const Node& node);
        bool operator==(const Placed&) const = default;

        Placement placement;
        bool isRect = false;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;
        /// The size and pivot of the node above, which its rectangle's anchors follow.
        Vector2 parentSize, parentPivot;
    };
    void PlaceOnce(const Placement& placement);

    /// What a fit reads from outside the canvas and its node, none of which tells the canvas when it changes.
    struct Fitted {
        bool operator==(const Fitted&) const = default;

        CanvasMode mode = CanvasMode::Overlay;
        Vector2 screen;
        /// For a camera canvas: its camera, whether it hears of changes, what it has counted of them, and the size of
        /// its target, which it does not count.
        const Camera* camera = nullptr;
        bool isCameraLive = false;
        uint64_t cameraRevision = 0;
        Vector2 target;
    };
    Fitted Seen(CanvasMode mode) const;
    /// Whether a fit now would find everything that it reads as the last left it, and so leave the node as it is.
    bool IsStillFitted() const;
    /// Told of a change of what the fit reads, other than its own placement's: the next fit looks again, and so does
    /// the one after a fit that it reached in its hooks.
    void Unfit();

    CanvasMode m_Mode = CanvasMode::Overlay;
    Handle<Camera> m_Camera;
    float m_PlaneDistance = 100;
    int m_Order = 0;
    bool m_OverrideOrder = false;

    std::unique_ptr<CanvasBatcher> m_Batcher;
    /// As last found: asked for every canvas twice a frame, it is looked for again only after the structure changed.
    mutable Surroundings m_Surroundings;
    /// The last placement of a root, none when it has not been placed, or was placed under a parent while it could
    /// not hear of moves.
    std::optional<Placed> m_Placed;
    /// Its node, or one above it, moved since the last placement (the placement's own moves aside).
    bool m_IsMoved = false;
    /// The last pass of FitAll that fitted it.
    uint64_t m_FitPass = 0;
    /// What the last fit read, while nothing that it hears of has changed since: reset by a new size or pivot of its
    /// node, its fields, its scaler's fields and enabling, and every fit asked for (its own enabling, its setters). A
    /// move of its node or one above, a new parent too, is `m_IsMoved`; a disabled canvas is not fitted.
    std::optional<Fitted> m_Fitted;
    /// Counts the calls of `Unfit`, so that a fit can tell whether its placement's hooks made one.
    uint64_t m_Unfits = 0;
};

/// Scales the root canvas on its node, so that a layout made for one screen size suits all.
class CanvasScaler : public Component {
    COMPONENT(CanvasScaler, Component);

public:
    Vector2 ReferenceResolution() const { return m_Reference; }
    void SetReferenceResolution(Vector2 size);
    /// 0 keeps the reference width, 1 its height. None, the default, keeps all of the reference size in view.
    std::optional<float> Match() const { return m_Match; }
    void SetMatch(std::optional<float> match);

    /// Pixels for each unit on a screen of this size.
    float ScaleFor(Vector2 screen) const;

    void OnFieldsSet() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refit();
    /// Tells the canvas beside it that its next fit must look again.
    void Unfit();

    Vector2 m_Reference{1334, 750};
    std::optional<float> m_Match;
    /// The last scale worked out and what it was worked out from: the roots are fitted twice a frame, to a screen
    /// that seldom changes.
    struct Worked {
        Vector2 screen, reference;
        std::optional<float> match;
        float scale;
    };
    mutable std::optional<Worked> m_Worked;
};
