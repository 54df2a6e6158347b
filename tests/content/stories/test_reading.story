@id 9900003
@title 読み方の見本

BGVisible 0 bg_town
FadeIn black 0.3
WaitFade
* {風見坂|かざみざか}、朝

CharaIn koharu CenterLeftLeft LeftSide 0.5 OutCubic
CharaIn suzu CenterRightRight RightSide 0.5 OutCubic
WaitCharaMove
CharaPose koharu wave
koharu (Joy, sparkle) [voice_003]: おはようございます、{灯守|ひもり}さん！
  {風見坂|かざみざか}郵便局から、<color=#f2765f>お届けもの</color>でーす！
CharaPose suzu hips
suzu (Angry, anger) [voice_011]: ちょっと、こはる。
  それ、あたしの担当でしょ。
  {宛名|あてな}を読んでから走りなさいよ。
"灯守": <color=#2fa7a0>……ぼくに、</color>{手紙|てがみ}？

CloseTalk
> 封筒には、{宛名|あてな}がなかった。
  ただ、小さな{灯|あか}りの絵がひとつ。
>
> 風が、坂をのぼっていく。
koharu: <mov=koharu,Center,0.3,OutQuad>行きましょう！
