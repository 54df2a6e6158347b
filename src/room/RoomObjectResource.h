#pragma once

#include "room/RoomEnums.h"

class CorvelAnimClipHolder;
class Sprite;
namespace CorvelResource {
class Handler;
}

/// What a resource needs of the room object that owns it.
class RoomResourceOwner {
public:
    struct Key {
        eRoomObjectCategory category{};
        int objID = 0;
        int subKeyID = 0;
        int subKeyID2 = 0;
    };

    virtual Key GetResourceKey() const = 0;
    /// With the new object, or none for a plain sprite.
    virtual void SetUpObjectKey(const Handle<Node>& object) = 0;

protected:
    ~RoomResourceOwner() = default;
};

/// Loads what a room object shows. Its owner calls Prepare once, UpdateRes every frame, then Destroy, and waits for
/// IsCompleteDestroy.
class IRoomObjectResource {
public:
    virtual ~IRoomObjectResource() = default;

    virtual void Prepare() = 0;
    virtual void UpdateRes();
    virtual void Destroy();
    virtual bool IsCompleteDestroy() const { return true; }

    bool IsPreparing() const { return m_IsPreparing; }
    /// A model whose load fails is then given up. Sprites are always retried.
    void SetDisableAutoRetry(bool disable) { m_DisableAutoRetry = disable; }
    bool IsDisableAutoRetry() const { return m_DisableAutoRetry; }

protected:
    void Open(const std::string& path);
    void OpenSprite(const RoomResourceOwner& owner);
    Handle<Node> InstantiateLoaded() const;
    virtual bool GivesUpOnError() const { return false; }
    virtual void HandOver() = 0;

    Ref<CorvelResource::Handler> m_Hndl;

private:
    bool m_IsPreparing = false;
    bool m_DisableAutoRetry = false;
};

class RoomObjectResModel : public IRoomObjectResource {
public:
    class Owner : public RoomResourceOwner {
    public:
        virtual void AttachModel(const Handle<Node>& model) = 0;
        virtual void AnimCtrlOpen() = 0;
        virtual void AddAnim(const std::string& actionKey, const Handle<CorvelAnimClipHolder>& clip) = 0;
        virtual void AnimCtrlClose() = 0;
        virtual void SetUpAnimation() = 0;
    };

    void Setup(Owner& owner) { m_Owner = &owner; }
    void Prepare() override;
    void UpdateRes() override;
    /// A load that still runs is waited for.
    void Destroy() override;
    bool IsCompleteDestroy() const override { return m_destroyState == eDestroyState::State_Complated; }

private:
    enum class eDestroyState { State_None, State_DisableAutoRetry, State_WaitDone, State_Release, State_Complated };

    bool GivesUpOnError() const override { return IsDisableAutoRetry(); }
    void HandOver() override;
    void SetUpBaseAnimation(const Handle<Node>& model);
    void UpdateDestroyPoc();
    void Release();

    Owner* m_Owner = nullptr;
    eDestroyState m_destroyState = eDestroyState::State_None;
};

class RoomObjectResSprite : public IRoomObjectResource {
public:
    class Owner : public RoomResourceOwner {
    public:
        virtual void AttachSprite(const Ref<Sprite>& sprite) = 0;
    };

    void Setup(Owner& owner) { m_Owner = &owner; }
    void Prepare() override { OpenSprite(*m_Owner); }

private:
    void HandOver() override;

    Owner* m_Owner = nullptr;
};

/// A floor, wall or background that is a small scene and not one picture.
class RoomObjectResMdlSprite : public IRoomObjectResource {
public:
    class Owner : public RoomResourceOwner {
    public:
        virtual void AttachSprite(const Handle<Node>& object) = 0;
    };

    void Setup(Owner& owner) { m_Owner = &owner; }
    void Prepare() override { OpenSprite(*m_Owner); }

private:
    void HandOver() override;

    Owner* m_Owner = nullptr;
};
