#pragma once

#include "goals/offer/OfferCutInScene.h"

/// New furniture has come to the content room: the cut-in, its sound and the keeper's line, which all stop with a
/// skip.
class RoomObjectAppearCutInScene : public SoundedOfferCutInScene {
public:
    static constexpr std::string_view VOICE_CUE = "voice_214";

    RoomObjectAppearCutInScene();

    void Play() override;
    void OnSkip() override;
    void Destroy() override;

    /// -1 when no line is playing.
    int VoiceRequestID() const { return m_VoiceRequestID; }

private:
    void DestroySound();

    int m_VoiceRequestID = -1;
};
