#pragma once

#include "ui/widgets/pictures/SpriteLease.h"

class Image;
class Sprite;
class SpriteManager;

/// A picture that is loaded by kind and id, shown by the Image on its node. Each kind has an Apply, which hides the
/// picture until the new one has arrived; the same id again does nothing, and -1 clears it.
class ASyncImage : public Component {
    COMPONENT(ASyncImage, Component);

public:
    /// Clears the picture and gives its sprite back.
    virtual void Destroy();
    virtual bool IsDoneLoad() const { return m_SpriteHandler.IsAvailable(); }
    /// Empty until it has begun to load.
    Ref<SpriteHandler> GetSpriteHandler() const { return m_SpriteHandler.Get(); }
    /// Empty until it has loaded.
    Ref<Sprite> GetSprite() const;
    const Handle<Image>& GetImage();
    Handle<Node> RectTransform() const { return GetNode(); }

    virtual void ApplyLoadedSprite();
    /// Clears the image, and keeps holding the sprite.
    void ReleaseSprite();

protected:
    static SpriteManager& Sprites();
    static void Clear(const Handle<Image>& image);

    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override { Destroy(); }

    /// The first step of every kind's Apply: the earlier picture goes.
    void Apply();
    void BeginLoad(Ref<SpriteHandler> handler);
    /// Whether a picture of its own, loaded, is on show.
    bool IsShowingLoaded();
    /// A cell of a scrolled list shows one picture after another, most of them loaded already: one that is, and that
    /// replaces another on show, is put in its place at once rather than hidden and shown again late in the frame,
    /// which would switch the image off and on. Otherwise it leaves everything as it was and answers false.
    bool ShowAtOnce(const Ref<SpriteHandler>& handler);
    /// The whole Apply of a kind that `shownID` identifies. `load` gives the handler.
    template <class ID, class Load>
    void Change(ID& shownID, ID id, Load load) {
        if (id == shownID) {
            return;
        }
        if (id != static_cast<ID>(-1) && IsShowingLoaded()) {
            // Over a picture on show the new one is asked for before the old is given back: only then is it known
            // whether it can take the old one's place at once.
            if (Ref<SpriteHandler> handler = load(); !ShowAtOnce(handler)) {
                Apply();
                BeginLoad(std::move(handler));
            }
        } else {
            Apply();
            id == static_cast<ID>(-1) ? Destroy() : BeginLoad(load());
        }
        shownID = id;
    }
    /// The whole Destroy of such a kind.
    template <class ID>
    void Forget(ID& shownID) {
        ASyncImage::Destroy();
        shownID = static_cast<ID>(-1);
    }

    /// Stands in for a picture whose file failed to load.
    Handle<Image> m_NoImage;
    SpriteLease m_SpriteHandler;
    bool m_IsDoneApply = false;

private:
    Handle<Image> m_Image;
};
