@id 1000003
@category Story
@library 2
@title 第三話　まだ起きているあなたへ

BGVisible 0 bg_forest
BGColor 0 #50587f #50587f 0 Linear
PlayBGM bgm_adv_3
FadeIn black 1
WaitFade
* 第三話　まだ起きているあなたへ
PlaySE adv_run_fast_2
CharaIn suzu CenterRightRight LeftSide 0.4 OutCubic
CharaIn koharu CenterLeftLeft LeftSide 0.55 OutCubic
WaitCharaMove
suzu (Angry): まずい。道が薄くなってる。
  灯が消えたら、宿への道もなくなるんでしょ？
"灯守": うん。……もう、ほとんど見えない。
suzu (Sorrow, trouble): 風も止まった。これじゃ、方角が……。
koharu (Sorrow): あと少しなのに。手紙は、ここにあるのに。

SetCharaShotPosition Left Center Right
CharaShotFade nagi shion mei 0.3
WaitCharaFade
shion (Calm): 方角でしたら、目をつぶっていてもわかります。
  毎晩、見ておりましたもの。――あちらですわ。
nagi (Default): でも、足もとが暗い。<wait=0.3>……めい。
mei (Surprise, question): いいのだ？　森ではだめって、いつも言うのだ。
nagi (Wink): 今夜だけ。……いちばん大きいの。
CharaPose mei wave
mei (Joy, sparkle) [voice_015]: <mot=mei,hop2>まかせるのだ！　特製こんぺいとう、点火！
CloseTalk
PlaySE adv_varnok_explode
Shake VerticalM 0.5
FadeIn white 0.8
BGColor 0 #50587f #ffffff 1 OutQuad
EffectScreenLoop ef_ADV_shooting_stars Middle
PlayBGM bgm_adv_1
WaitFade

SetCharaShotPosition Left Center Right
CharaShotFade fumi koharu suzu 0.3
WaitCharaFade
fumi (Joy): 道が見えます！　それに、爆風が……追い風に！
suzu (Joy): 上出来！　こはる、行きなさい！
koharu (Surprise): えっ、速達なら、すず先輩のほうが――
suzu (Calm): あんたが預かった手紙でしょ。
koharu (Joy): <mot=koharu,nod>……はいっ！
CloseTalk
PlaySE adv_run_fast_1
CharaOut koharu RightSide 0.35 InCubic
WaitCharaMove
StopBGM 1.5
FadeOut black 1
WaitFade
EffectEnd ef_ADV_shooting_stars
CharaOutAll

BGVisible 0 bg_dusk
BGColor 0 #3c4068 #3c4068 0 Linear
FadeIn black 1
WaitFade
: 軒先の灯は、針の先ほどになっていた。
CharaInFade koharu Center 0.5
WaitCharaFade
CharaPose koharu chest
koharu (Default): はあ、はあ……。つどいの灯さん、ですね。
koharu (Happy): たいへん、お待たせしました。
  お届けものです。
CloseTalk
CharaOutFade koharu 0.5
PlaySE adv_letter_00
WaitCharaFade
: 字の読めない灯のかわりに、あなたは封を切った。
CloseTalk
PlayBGM bgm_adv_2 2
> まだ　おきている　あなたへ
>
> いつも　ついていてくれて　ありがとう。
  あなたがいるから　よるが　こわくなくなりました。
> あなたは　いつ　ねむるのですか。
  さみしくは　ないですか。
>
> おおきくなったら　わたしも　よるに　あかりをつけて
  だれかを　まっている　ひとに　なります。
ClearNovelText

PlaySE adv_summon
EffectScreen ef_ADV_lantern_glow Middle
BGColor 0 #3c4068 #ffffff 2.5 InOutQuad
Wait 2.5
EffectScreenLoop ef_ADV_fireflies Middle
: 灯は、人から人へ届く言葉を燃やしてきた。
  自分に宛てた言葉をもらったのは、はじめてだった。

SetCharaShotPosition CenterLeftLeft CenterRightRight
CharaShotFade koharu shion 0.6
WaitCharaFade
shion (Shy): ……読みあげられるとは、聞いておりませんわ。
koharu (Happy): しおんさん、書いたとおりの人になったんですね。
shion (Surprise): <wait=0.5>あら。
shion (Happy, flowers) [voice_006]: ……ほんとう。そうですわね。
CharaPose koharu chest
koharu (Default, question): あっ、受け取りのはんこ！　どうしましょう。
EffectChara ef_ADV_sparkle koharu Center
PlaySE adv_magic
: 火の粉がひとつ舞いおりて、伝票のすみに、
  まるい小さな焦げあとをつけた。
CharaPose koharu wave
koharu (Joy, joy): <mot=koharu,hop>たしかに、お届けしました！

SetCharaShotPosition Left Center Right
CharaShotFade suzu mei nagi 0.3
WaitCharaFade
PlaySE adv_hungry
mei (Sorrow): 感動したら、おなかがすいたのだ。
nagi (Calm): ……台所、借りる。めいは立入禁止。
suzu (Happy): 灯守さん。今夜、六人泊まれる？
"灯守": もちろん。――ようこそ、つどい亭へ。
CloseTalk
CharaOutAllFade 1
BGScale 0 1.2 8 InOutQuad
> その晩から、森のむこうの灯は、ふたつになった。
> 丘の上にひとつ。道の交わるところに、ひとつ。
  どちらも、まだ起きているだれかを待っている。
ClearNovelText
StopBGM 3
FadeOut black 2.5
WaitFade
