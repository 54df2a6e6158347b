# Every form of every command. A line without a talker is a stop at which the journey looks at the stage.
@id 9900002
@fullvoice Voice_Fumi

BGVisible 0 bg_town
FadeIn black 0.2
WaitFade
PlayBGM bgm_adv_1 0.5
PlaySE adv_knock_1
PlaySE adv_wind 0.1 0.1
PlayVOICE koharu voice_007
PlayVOICECueName lantern voice_greeting
PlayFULLVOICE voice_008
WaitVOICE
WaitSE
StopVOICE
StopSE
: sound
StopBGM 0.2
PlayBGM bgm_adv_2
StopBGM
FillScreen #ff000080
Fade #ff000080 #00000000 0.1 OutCubic
WaitFade
Wait 0.1

SetBGAnchor 0 Lower
SetBGAnchor 0 Middle
BGScroll 0 0 60 0.1 InQuad
WaitBGScroll 0
BGScrollReset 0 0.1 Linear
WaitBGScroll
BGPointScale 0 1.5 0.1 100 50 Linear
WaitBGScale
BGScale 0 2 0.2 OutQuad
BGColor 0 white #8080ff 0.1 Linear
WaitBGScale 0
: zoomed
BGScale 0 1 0.1 Linear
BGScrollReset 0 0.1 Linear
BGColor 0 #8080ff white 0.1 Linear
WaitBGScale
BGVisible 1 bg_inn
: layers
SetBGPivot 1 0 0
: pivot

CharaShot koharu
CharaShot koharu suzu
CharaShot koharu suzu fumi
CharaShot koharu suzu fumi shion
CharaShotFade mei 0.1
CharaShotFade mei nagi 0.1
CharaShotFade mei nagi fumi 0.1
CharaShotFade mei nagi fumi suzu 0.1
CharaShotFade mei nagi fumi suzu shion 0.1
WaitCharaFade
SetCharaShotPosition Center
SetCharaShotPosition Left Center Right
SetCharaShotPosition Left Center Right LeftLeft
SetCharaShotPosition Left Center Right LeftLeft RightRight
SetCharaShotPosition Right Right
CharaShot koharu suzu
: one slot
CharaShot koharu suzu fumi shion nagi
: five
Shake VerticalM 0.1
ShakeChara RandomL 0.1
ShakeBG HorizontalS 0.1
Wait 0.2
ShakeChara RandomM 5 fumi
Wait 0.1
StopShake
CharaPriorityBottomSet fumi
CharaPriorityReset fumi
CharaPriorityTopSet koharu
CharaPriorityTop suzu
CharaPriorityBottom shion
CharaSwap suzu shion 0.1 Linear
WaitCharaMove
: reordered
CharaOutAllFade 0.1
WaitCharaFade
CharaIn koharu Left
CharaIn suzu Center LeftSide 0.1 OutQuad
CharaIn fumi Right RightSide 0.1 OutQuad -20
CharaInFade shion LeftLeft 0.1
CharaInFade nagi RightRight RightSide 0.1 Linear
CharaInFade mei CenterLeft LeftSide 0.1 Linear 10
WaitCharaMove
: entered
CharaOut koharu
CharaOut suzu LeftSide 0.1 InQuad
CharaOutFade shion 0.1
CharaOutFade nagi RightSide 0.1 Linear
Wait 0.4
CharaAlignment 0.1 Linear
WaitCharaMove
: aligned
CharaOutAll
SetTarget koharu - fumi - -
CharaInTarget RightSide 0.1 Linear
WaitCharaMove
CharaOutTarget LeftSide 0.1 Linear
WaitCharaMove
: left together
CharaInTarget LeftSide 0.1 Linear 30
WaitCharaMove
: came together

CharaPosition koharu Left 0 -10
CharaMove koharu CenterLeft 5 0.1 Linear
CharaMove fumi Right 0 -30 0.1 Linear
WaitCharaMove
CharaRotate koharu 0.5 0 10 0.1 Linear
WaitCharaRotate koharu
CharaRotate fumi Face -10 0.1 OutQuad
CharaRotate koharu Bottom 5 0.1
WaitCharaRotate
CharaRotateReset koharu 0.1
CharaRotateReset fumi 0.1
CharaMot koharu hop
WaitMotion
CharaPose koharu wave
CharaFace koharu Wink
EmotionOffsetRotateMode on
CharaEmotion koharu surprise
CharaEmotion fumi sleep CharaFaceLeft
WaitEmotion koharu surprise
EmotionEnd fumi sleep
CharaHighlightAll
CharaHighlightResetAll
CharaShadingAll
CharaHighlightReset koharu
CharaHighlightReset fumi
CharaHighlight koharu
CharaShading fumi
CharaTransparencyAll 20 0 Linear
Wait 0.2
CharaTransparencyResetAll
Wait 0.2
CharaTransparency fumi 50 0.1 Linear
Wait 0.3
: looks
CharaHighlightResetAll
CharaTransparencyResetAll

EffectMuteSE
Effect ef_ADV_sparkle Right
Effect ef_ADV_sparkle Right 10 -20 45
EffectLoop ef_ADV_lantern_glow Right
EffectLoop ef_ADV_lantern_glow Right 10 -20 45
EffectLoopTarget ef_ADV_smoke ef_ADV_lantern_glow Right
EffectLoopTarget ef_ADV_smoke ef_ADV_lantern_glow Right 10 -20
WaitEffect ef_ADV_sparkle
WaitEffect ef_ADV_smoke
Wait 0.1
: effects
EffectEnd ef_ADV_lantern_glow
EffectChara ef_ADV_sparkle koharu Face
EffectChara ef_ADV_sparkle koharu Face 10 -20 45
EffectCharaLoop ef_ADV_lantern_glow koharu Face
EffectCharaLoop ef_ADV_lantern_glow koharu Face 10 -20 45
EffectCharaLoopTarget ef_ADV_smoke ef_ADV_lantern_glow koharu Face
EffectCharaLoopTarget ef_ADV_smoke ef_ADV_lantern_glow koharu Face 10 -20
WaitEffect ef_ADV_sparkle
WaitEffect ef_ADV_smoke
Wait 0.1
EffectEnd ef_ADV_lantern_glow
EffectScreen ef_ADV_sparkle Upper
EffectScreen ef_ADV_sparkle Upper 10 -20 45
EffectScreenLoop ef_ADV_lantern_glow Upper
EffectScreenLoop ef_ADV_lantern_glow Upper 10 -20 45
EffectScreenLoopTarget ef_ADV_smoke ef_ADV_lantern_glow Upper
EffectScreenLoopTarget ef_ADV_smoke ef_ADV_lantern_glow Upper 10 -20
WaitEffect ef_ADV_sparkle
WaitEffect ef_ADV_smoke
Wait 0.1
EffectEnd ef_ADV_lantern_glow
Effect_CharaBehind ef_ADV_sparkle Right
Effect_CharaBehind ef_ADV_sparkle Right 10 -20 45
EffectLoop_CharaBehind ef_ADV_lantern_glow Right
EffectLoop_CharaBehind ef_ADV_lantern_glow Right 10 -20 45
EffectLoopTarget_CharaBehind ef_ADV_smoke ef_ADV_lantern_glow Right
EffectLoopTarget_CharaBehind ef_ADV_smoke ef_ADV_lantern_glow Right 10 -20
WaitEffect ef_ADV_sparkle
WaitEffect ef_ADV_smoke
Wait 0.1
EffectEnd ef_ADV_lantern_glow
EffectChara_CharaBehind ef_ADV_sparkle koharu Face
EffectChara_CharaBehind ef_ADV_sparkle koharu Face 10 -20 45
EffectCharaLoop_CharaBehind ef_ADV_lantern_glow koharu Face
EffectCharaLoop_CharaBehind ef_ADV_lantern_glow koharu Face 10 -20 45
EffectCharaLoopTarget_CharaBehind ef_ADV_smoke ef_ADV_lantern_glow koharu Face
EffectCharaLoopTarget_CharaBehind ef_ADV_smoke ef_ADV_lantern_glow koharu Face 10 -20
WaitEffect ef_ADV_sparkle
WaitEffect ef_ADV_smoke
Wait 0.1
EffectEnd ef_ADV_lantern_glow
EffectScreen_CharaBehind ef_ADV_sparkle Upper
EffectScreen_CharaBehind ef_ADV_sparkle Upper 10 -20 45
EffectScreenLoop_CharaBehind ef_ADV_lantern_glow Upper
EffectScreenLoop_CharaBehind ef_ADV_lantern_glow Upper 10 -20 45
EffectScreenLoopTarget_CharaBehind ef_ADV_smoke ef_ADV_lantern_glow Upper
EffectScreenLoopTarget_CharaBehind ef_ADV_smoke ef_ADV_lantern_glow Upper 10 -20
WaitEffect ef_ADV_sparkle
WaitEffect ef_ADV_smoke
Wait 0.1
EffectEnd ef_ADV_lantern_glow
EffectMuteSEReset
PresetEffectLoop ef_ADV_smoke ef_ADV_lantern_glow ef_ADV_sparkle 1
EffectLoopWithPreset Right
Wait 0.1
EffectLoopTargetEnd ef_ADV_lantern_glow
PresetEffectLoop ef_ADV_smoke ef_ADV_lantern_glow ef_ADV_sparkle
EffectLoopWithPreset Right 10 -20 45
Wait 0.1
EffectLoopTargetEnd ef_ADV_lantern_glow
PresetEffectLoop ef_ADV_smoke ef_ADV_lantern_glow ef_ADV_sparkle
EffectCharaLoopWithPreset koharu Face
Wait 0.1
EffectLoopTargetEnd ef_ADV_lantern_glow
PresetEffectLoop ef_ADV_smoke ef_ADV_lantern_glow ef_ADV_sparkle
EffectCharaLoopWithPreset koharu Face 10 -20 45
Wait 0.1
EffectLoopTargetEnd ef_ADV_lantern_glow
PresetEffectLoop ef_ADV_smoke ef_ADV_lantern_glow ef_ADV_sparkle
EffectScreenLoopWithPreset Upper
Wait 0.1
EffectLoopTargetEnd ef_ADV_lantern_glow
PresetEffectLoop ef_ADV_smoke ef_ADV_lantern_glow ef_ADV_sparkle
EffectScreenLoopWithPreset Upper 10 -20 45
Wait 0.1
EffectLoopTargetEnd ef_ADV_lantern_glow
PresetEffectLoop ef_ADV_smoke ef_ADV_lantern_glow ef_ADV_sparkle
EffectEnd ef_ADV_smoke
EffectEnd ef_ADV_lantern_glow

SpriteSet 0 letter
SpriteVisible 0 on
SpritePos 0 0 0
SpriteScale 0 1 1
SpriteColor 0 white
SpriteFadeOut 0 0.1
WaitSpriteFade
SpriteFadeIn 0 0.1
SpriteFadeIn 0 0.1 0 80
WaitSpriteFade 0
SpritePos 0 120 100 0.1
WaitSpritePos 0
SpriteScale 0 0.5 0.5 0.2
WaitSpriteScale 0
SpriteColor 0 #ffd0d0 0.1
WaitSpriteColor 0
WaitSpritePos
WaitSpriteScale
WaitSpriteColor
: sprite
SpriteVisible 0 off

CharaHighlightTalker fumi
koharu: one
koharu (Joy) [voice_007]: two
koharu (Shy, heart): three
"？？？" koharu (Angry, anger, CharaFaceLeft): four
fumi [full voice_007]: five
fumi (Joy) [full voice_007]: six
fumi (Shy, heart) [full voice_007]: seven
fumi (Calm, idea, CharaFace) [full voice_007]: eight
koharu: a<se=adv_knock_1><voice=koharu,voice_008><fullvoice=voice_007><mot=koharu,nod><waitmot><pose=koharu,hips>b
  <face=koharu,Happy><emo=koharu,joy><shake=RandomS,0.1><wait=0.1><mov=koharu,Left,0.2,OutQuad><waitmov=koharu>tags
CloseTalk
NovelAnchorSetting UpperLeft 80 -80
> {灯守|ひもり}<b>の</b>手紙
>
> novel
ClearNovelText
NovelAnchorSettingDefault

SetCaptionBGSprite letter 600 200
SetCaptionBGStart -600 0 1 1 #ffffff00
SetCaptionBGIdle 0 0 1 1 white
SetCaptionBGEnd 600 0 1 1 #ffffff00
SetCaptionBGEaseIn 0.1 0 OutQuad
SetCaptionBGEaseOut 0.1 0.1 InQuad
SetCaptionTextStart -600 0 1 1 #ffffff00
SetCaptionTextIdle 0 0 1 1 white
SetCaptionTextEnd 600 0 1 1 #ffffff00
SetCaptionTextEaseIn 0.1 0 OutQuad
SetCaptionTextEaseOut 0.1 0.1 InQuad
SetCaptionTextAlignment MiddleLeft
* caption
SetCaptionDefault
GoTo filters
: never shown

== filters
# None of this was loaded for the first section.
BGVisible 1 bg_forest
CharaIn shion Center
CharaPose shion chest
CharaFace shion Calm
EffectScreenLoop ef_ADV_fireflies Middle
: jumped
EffectEnd ef_ADV_fireflies
Enable_PP_Contrast on
Enable_PP_Brightness on
Enable_PP_Chroma on
Enable_PP_ColorBlend on
SetPP_Contrast_Level 0.2 0.1
SetPP_BrightnessLevel -0.1 0.1
SetPP_ChromaLevel -1 0
SetPP_ColorBlendColor 255 128 0
SetPP_ColorBlendLevel 0.2 0.1
SetPP_BloomThshold 0.8 0.1
Wait 0.2
: graded
Enable_PP_Chroma off
Enable_PP_ColorBlend off
EnableDistorsion_BG on
SetDistorsionLevel_BG 0.03 0.1
Distorsion_CharaAdd shion
Distorsion_CharaAdd fumi
Distorsion_CharaRemove fumi
EnableDistorsion_Chara on
SetDistorsionLevel_Chara 0.05 0.1
Wait 0.2
: distorted
Distorsion_CharaClear
EnableDistorsion_Chara off
EnableDistorsion_BG off
Enable_ShadeOff on
Set_ShadeOffLevel 0.006 0.1
Wait 0.2
: blurred
Enable_ShadeOff off
SetHDRFactor shion 1.2 0.1
WarpPrepare shion 0.3
WarpPrepareWait
WarpStart 1
WarpWait
WarpPrepare fumi 0
WarpPrepareWait
WarpStart 0
WarpWait
: warped
FadeOut white 0.1
WaitFade
GoTo empty

== empty
