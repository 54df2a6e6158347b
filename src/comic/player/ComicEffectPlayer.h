#pragma once

class EffectHandler;

/// The effects that a comic started, in the cell or over the screen. They go back to the effect manager's pool,
/// and are never destroyed here.
class ComicEffectPlayer {
public:
    /// The width of the screen that screen effects are made for.
    static constexpr float SCREENEFFECT_SIZE = 1334.0f;
    static constexpr float CAMERA_ORTHOGRAPHIC_SIZE = 0.5f;

    void Play(const std::string& effectId, const Handle<Node>& parent, Vector2 position, float rotation, float scale,
              bool isApplyScreenScale, bool isLoop);
    /// The first of that id only.
    void StopEffect(const std::string& effectId);
    void StopAllEffect();
    void Destroy() { StopAllEffect(); }
    /// Ends every effect that plays once.
    void SkipShotEffect();
    bool IsPlayingShotEffect() const;
    /// Gives back what has ended.
    void Update();

    const std::vector<Handle<EffectHandler>>& Effects() const { return m_EffectHandlerList; }

private:
    std::vector<Handle<EffectHandler>> m_EffectHandlerList;
};
