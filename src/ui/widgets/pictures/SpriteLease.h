#pragma once

class SpriteHandler;

/// One reference on a picture of the sprite manager, given back exactly once.
class SpriteLease {
public:
    SpriteLease() = default;
    SpriteLease(const SpriteLease&) = delete;
    SpriteLease& operator=(const SpriteLease&) = delete;
    /// A picture that was applied on a node that never became active gets no OnDestroy.
    ~SpriteLease();

    /// Takes over the reference of a load that has just begun.
    void Hold(Ref<SpriteHandler> handler);
    /// While the game shuts down, the picture is only forgotten.
    void Release();

    bool IsAvailable() const;
    const Ref<SpriteHandler>& Get() const { return m_Handler; }
    SpriteHandler* operator->() const { return &*m_Handler; }
    explicit operator bool() const { return static_cast<bool>(m_Handler); }

private:
    Ref<SpriteHandler> m_Handler;
};
