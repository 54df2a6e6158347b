@id 3000401
@category Chara
@persons nagi
@friendship 5
@title 九人めのお客

BGVisible 0 bg_tearoom
PlayBGM bgm_adv_5
FadeIn black 1
WaitFade
* 閉店後の{星見台|ほしみだい}
: 忘れものを取りに戻ると、テーブルの下から、
  聞いたことのない声がした。
"？？？": おいちいでちゅか。よかったでちゅねえ。
PlaySE adv_fell_obj
Shake VerticalS 0.3
PlayBGM bgm_adv_4
CharaInFade nagi Center 0.2
WaitCharaFade
nagi (Surprise, surprise): <mot=nagi,startle>…………いつから。
"灯守": 「おいちい」の、少し前から。
nagi (Shy, silence): ……お客。迷いこんできた。白くて、小さい。
  ミルクは人肌。砂糖はなし。顔に書いてあった。
"灯守": なぎは、どうして顔を見ただけでわかるの？
PlayBGM bgm_adv_2 1
nagi (Calm): ボクは、話すのが下手だから。
  言えない人の顔なら、よく知ってる。鏡で。
PlaySE adv_pour
nagi (Default): ……どうぞ。はちみつ、多め。
  きょうの灯守さんは、少しがんばりすぎた顔。
: ひと口で、肩の力が抜けた。
"灯守": ありがとう。さっきのことは、だれにも言わない。
nagi (Happy, flowers) [voice_007]: ……うん。<wait=0.4>なでて、いいよ。猫のほう。
CloseTalk
StopBGM 2
FadeOut black 1.5
WaitFade
