#pragma once

#include "ui/widgets/pictures/SpriteLease.h"

class ADVSprite;

/// The layer of free pictures, which a script addresses by instance number. Their images load ahead in the order of
/// the script. A number without an instance does nothing.
class ADVSpriteManager : public Component {
    COMPONENT(ADVSpriteManager, Component);

public:
    /// With no more instances than this, no row has to wait for its image.
    static constexpr int INSTMAX = 8;
    static constexpr int LOADMAX = 16;

    /// One image that the script sets. It stays listed until its instance gets another.
    struct ImageInfo {
        void Load();
        void Unload() { m_SpriteHandler.Release(); }
        /// False again when the sprite manager, over its limit, has taken the picture away.
        bool IsActive() const;
        bool IsLoading() const { return IsActive() && !IsAvailable(); }
        bool IsAvailable() const { return m_SpriteHandler.IsAvailable(); }

        int m_ImageId = -1;
        int m_InstId = -1;
        std::string m_FileName;
        SpriteLease m_SpriteHandler;
    };

    void Prepare();
    void Destroy();
    Handle<Node> RectTransform() const { return GetNode(); }

    /// Keeps the images that instances still show.
    void ClearNeedList();
    /// Gives the instance number; -1 for a negative one, for which no image is listed.
    int AddNeedList(int instId, const std::string& fileName);
    int CreateADVSpriteInst(int instId);
    /// Gives the image's id.
    int AddNeedSprite(int instId, const std::string& fileName);
    void LoadRecentNeedSprite();
    bool IsLoading() const;
    bool IsExistLoadingInst() const;

    /// False when the image is not there yet: the instance gets it on a later frame.
    bool SetUse(int id, const std::string& fileName);
    void EnableRender(int id, bool flag);
    void Move(int id, Vector2 pos, float sec);
    void Scale(int id, Vector2 scale, float sec);
    void SetColor(int id, Color color, float sec);
    void SetFadeIn(int id, float sec);
    void SetFadeOut(int id, float sec);
    // -1 asks about any instance.
    bool IsMoving(int id) const;
    bool IsScaling(int id) const;
    bool IsChangingColor(int id) const;
    bool IsFade(int id) const;

    Handle<ADVSprite> GetADVSpriteFromInstID(int instId) const;
    Ref<ImageInfo> GetAvailableImageInfo(const std::string& fileName) const;
    bool ApplySprite(const Handle<ADVSprite>& inst);
    void ApplySpriteAll();
    void UnuseAndLoadNext(int instId);

private:
    void Update() override { ApplySpriteAll(); }
    Ref<ImageInfo> FindImage(const std::string& fileName) const;
    Ref<ImageInfo> NextImageOf(int instId) const;
    bool IsAny(int id, bool (ADVSprite::*isBusy)() const) const;

    Handle<ADVSprite> m_Template;
    std::vector<Ref<ImageInfo>> m_ImageList;
    std::vector<Handle<ADVSprite>> m_InstList;
    int m_ImageIdMax = -1;
};
