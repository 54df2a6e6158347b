/*
 * Drives the picture and screen effects of a script: warp, HDR, colour correction, distortion,
 * bloom and shade-off. Colour correction is split in two: the Enable commands set a switch
 * directly on the post-process renderer, while the level commands start a timed change through the
 * player. The warp runs as a sequence of prepare, wait, start and wait. Character distortion works
 * on a set of pictures that the add, remove and clear commands maintain.
 */
#include "engine/core/filters/PostProcessRenderer.h"
#include "story/player/ADVPlayer.h"
#include "story/script/ADVScriptCommandInherited.h"
#include "story/stage/ADVStandPic.h"
#include "story/stage/StandPicManager.h"

void ADVScriptCommandInherited::WarpPrepare(Chara chara, float sec) {
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        // The picture is registered before the preparation starts, so that the start can take it
        // in. If the character has no picture, the preparation starts all the same.
        m_Player->AddPicForPixelCrash(pic);
    }
    m_Player->StartPixelCrashPrepare(sec);
}

void ADVScriptCommandInherited::WarpPrepareWait() {
    m_Player->WaitPixelCrashPrepare();
}

void ADVScriptCommandInherited::WarpStart(float sec) {
    m_Player->StartPixelCrash(sec);
}

void ADVScriptCommandInherited::WarpWait() {
    m_Player->WaitPixelCrash();
}

void ADVScriptCommandInherited::SetHDRFactor(Chara chara, float value, float sec) {
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        pic->SetHDRFactor(value, sec);
    }
}

void ADVScriptCommandInherited::Enable_PP_Contrast(bool enable) {
    // Without a renderer the request is dropped here and not stored, so it must be issued again
    // once there is one. The other Enable_PP commands and SetPP_ColorBlendColor work alike.
    if (const auto& filter = m_Player->postProcessRenderer()) {
        filter->SetEnableCorrectContrast(enable);
    }
}

void ADVScriptCommandInherited::SetPP_Contrast_Level(float value, float sec) {
    // The script gives the value and then the time, but the player takes the time first. Both are
    // floats, so a mix-up would still compile. The other level commands that go to the player swap
    // them in the same way.
    m_Player->Start_PP_Contrast(sec, value);
}

void ADVScriptCommandInherited::Enable_PP_Brightness(bool enable) {
    if (const auto& filter = m_Player->postProcessRenderer()) {
        filter->SetEnableCorrectBrightness(enable);
    }
}

void ADVScriptCommandInherited::SetPP_BrightnessLevel(float value, float sec) {
    m_Player->Start_PP_Brightness(sec, value);
}

void ADVScriptCommandInherited::Enable_PP_Chroma(bool enable) {
    if (const auto& filter = m_Player->postProcessRenderer()) {
        filter->SetEnableCorrectChroma(enable);
    }
}

void ADVScriptCommandInherited::SetPP_ChromaLevel(float value, float sec) {
    m_Player->Start_PP_Chroma(sec, value);
}

void ADVScriptCommandInherited::Enable_PP_ColorBlend(bool enable) {
    if (const auto& filter = m_Player->postProcessRenderer()) {
        filter->SetEnableCorrectColorBlend(enable);
    }
}

void ADVScriptCommandInherited::SetPP_ColorBlendColor(uint32_t r, uint32_t g, uint32_t b) {
    // FULL is a float so that the divisions keep their fraction: 51 becomes 0.2, where an integer
    // division would give 0. Inputs are not clamped, so 510 becomes 2.
    constexpr float FULL = 255;
    if (const auto& filter = m_Player->postProcessRenderer()) {
        filter->SetCorrectBlendColor({r / FULL, g / FULL, b / FULL});
    }
}

void ADVScriptCommandInherited::SetPP_ColorBlendLevel(float value, float sec) {
    m_Player->Start_PP_ColorBlend(sec, value);
}

void ADVScriptCommandInherited::EnableDistorsion_BG(bool enable) {
    m_Player->EnableBGDistorsion(enable);
}

void ADVScriptCommandInherited::SetDistorsionLevel_BG(float value, float sec) {
    m_Player->StartBGDistorsion(sec, value);
}

void ADVScriptCommandInherited::Distorsion_CharaClear() {
    m_Player->ClearPicForDistorsion();
}

void ADVScriptCommandInherited::Distorsion_CharaAdd(Chara chara) {
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        m_Player->AddPicForDistorsion(pic);
    }
}

void ADVScriptCommandInherited::Distorsion_CharaRemove(Chara chara) {
    if (const auto pic = m_StandPicManager->GetStandPic(chara)) {
        m_Player->RemovePicForDistorsion(pic);
    }
}

void ADVScriptCommandInherited::EnableDistorsion_Chara(bool enable) {
    m_Player->EnableCharaDistorsion(enable);
}

void ADVScriptCommandInherited::SetDistorsionLevel_Chara(float value, float sec) {
    m_Player->SetCharaDistorsion(sec, value);
}

void ADVScriptCommandInherited::SetPP_BloomThshold(float value, float sec) {
    m_Player->Start_PP_BloomThreshold(sec, value);
}

void ADVScriptCommandInherited::Enable_ShadeOff(bool enable) {
    m_Player->EnableShadeOff(enable);
}

void ADVScriptCommandInherited::Set_ShadeOffLevel(float value, float sec) {
    m_Player->Start_ShadeOff_Level(sec, value);
}
