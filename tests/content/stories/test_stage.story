@id 9900004
@title 舞台の見本

BGVisible 0 bg_inn
FillScreen #0000
CharaShot koharu suzu fumi shion mei
CharaPose koharu wave
CharaPose fumi chest
CharaPose mei hips
CharaFace koharu Joy
CharaFace suzu Wink
CharaFace shion Calm
CharaFace mei Angry
fumi (Surprise, surprise): cast

BGVisible 0 bg_hill
SetCharaShotPosition CenterLeft CenterRight
CharaShot shion nagi
CharaHighlightAll
BGScale 0 1.3 0.2 Linear
BGScroll 0 0 -100 0.2 Linear
EffectCharaLoop_CharaBehind ef_ADV_lantern_glow shion Face
EffectCharaLoop ef_ADV_lantern_glow nagi Face
EffectScreenLoop ef_ADV_petals Middle
SpriteSet 0 letter
SpriteScale 0 0.4 0.4
SpriteFadeIn 0 0.2 0 -60
Wait 2
shion: effects

Enable_PP_Chroma on
SetPP_ChromaLevel -1 0
nagi: grey

Enable_PP_Chroma off
SpriteFadeOut 0 0
EnableDistorsion_BG on
SetDistorsionLevel_BG 0.05 0
Distorsion_CharaAdd shion
EnableDistorsion_Chara on
SetDistorsionLevel_Chara 0.05 0
shion: distorted

Distorsion_CharaClear
EnableDistorsion_Chara off
EnableDistorsion_BG off
WarpPrepare nagi 0.2
WarpPrepareWait
WarpStart 2
shion: warp
