@id 9900001
@title 宛先のない手紙

# The screen starts black.
BGVisible 0 bg_town
PlayBGM bgm_adv_1
FadeIn black 1
WaitFade
* 風見坂、朝

CharaIn koharu Center LeftSide 0.5 OutCubic
WaitCharaMove
koharu (Joy, sparkle) [voice_003]: おはようございます、{灯守|ひもり}さん！
  <mot=koharu,hop>お届けものでーす！
"灯守": ……ぼくに？

CloseTalk
> 封筒には、宛名がなかった。
