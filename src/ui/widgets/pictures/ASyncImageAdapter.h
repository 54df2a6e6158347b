/*
 * Puts bust, illustration and framed-icon widgets behind one interface, so that a view can apply a
 * character or clear it without knowing the widget. ASyncImageAdapterSyncImage serves widgets
 * derived from ASyncImage: a subclass supplies GetASyncImage, and Destroy, IsDoneLoad and the host
 * component follow from it. CharaIconWithFrameAdapter answers these calls itself.
 */
#pragma once

#include "ui/widgets/pictures/CharaPictures.h"

class AnimUIPlayer;
class CharaIconWithFrame;

/// Lets a character view drive any picture widget. An adapter whose widget is missing does nothing.
class ASyncImageAdapter {
public:
    virtual ~ASyncImageAdapter() = default;

    // The three concrete adapters below ignore weaponID and pick the picture by charaID alone.
    virtual void Apply(int charaID, int weaponID) = 0;
    virtual void Destroy() = 0;
    virtual bool IsDoneLoad() const = 0;
    virtual Handle<Component> GetHostComponent() const = 0;
    /// The player on the widget's node.
    Handle<AnimUIPlayer> GetAnimUIPlayer() const;
};

class ASyncImageAdapterSyncImage : public ASyncImageAdapter {
public:
    void Destroy() override;
    bool IsDoneLoad() const override;
    // The picture is its own host, so GetAnimUIPlayer starts its search there.
    Handle<Component> GetHostComponent() const override { return GetASyncImage(); }
    virtual Handle<ASyncImage> GetASyncImage() const = 0;
};

class BustImageAdapter : public ASyncImageAdapterSyncImage {
public:
    explicit BustImageAdapter(Handle<BustImage> bustImage) : m_BustImage(std::move(bustImage)) {}

    void Apply(int charaID, int weaponID) override;
    Handle<ASyncImage> GetASyncImage() const override { return m_BustImage; }

private:
    Handle<BustImage> m_BustImage;
};

class CharaIllustAdapter : public ASyncImageAdapterSyncImage {
public:
    // The type is fixed for the adapter's lifetime; Apply passes it along with the character.
    explicit CharaIllustAdapter(Handle<CharaIllust> illust,
                                CharaIllust::eCharaIllustType type = CharaIllust::eCharaIllustType::Card)
        : m_CharaIllust(std::move(illust)), m_CharacterIllustType(type) {}

    void Apply(int charaID, int weaponID) override;
    Handle<ASyncImage> GetASyncImage() const override { return m_CharaIllust; }

private:
    Handle<CharaIllust> m_CharaIllust;
    CharaIllust::eCharaIllustType m_CharacterIllustType;
};

class CharaIconWithFrameAdapter : public ASyncImageAdapter {
public:
    explicit CharaIconWithFrameAdapter(Handle<CharaIconWithFrame> icon) : m_CharacterIcon(std::move(icon)) {}

    void Apply(int charaID, int weaponID) override;
    void Destroy() override;
    bool IsDoneLoad() const override { return false; }
    // Defined in the .cpp because CharaIconWithFrame is only forward-declared here.
    Handle<Component> GetHostComponent() const override;

private:
    Handle<CharaIconWithFrame> m_CharacterIcon;
};
