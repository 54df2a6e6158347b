@id 1000002
@category Story
@library 2
@title 第二話　眠れない夜の喫茶室

BGVisible 0 bg_forest
PlayBGM bgm_adv_3 1
EffectScreenLoop ef_ADV_wind Middle
FadeIn black 1
WaitFade
* 第二話　眠れない夜の喫茶室
PlaySE adv_wind
SetCharaShotPosition Left Center Right
CharaShotFade fumi koharu suzu 0.4
WaitCharaFade
fumi (Sorrow): <mot=fumi,shiver>あの……この木、さっきも見ました。
suzu (Default): 物語のあいだの道は、ページみたいにめくれるの。
  風だけ見てて。はぐれたら置いてくから。
PlaySE adv_bushes
Wait 0.6
koharu (Surprise, question): なにか、聞こえませんか？
StopBGM 0.3
CloseTalk
PlaySE adv_varnok_explode
Shake RandomL 0.7
FadeIn white 0.7
Effect ef_ADV_smoke Center
CharaFace fumi Surprise
CharaFace suzu Surprise
WaitFade
"？？？": だいせいこう、なのだー！
suzu (Unimpressed, sweat): ……お茶のにおい、あっちからね。焦げてるけど。
CloseTalk
FadeOut black 0.7
WaitFade
EffectEnd ef_ADV_wind
CharaOutAll

BGVisible 0 bg_tearoom
PlayBGM bgm_adv_4
SetCharaShotPosition CenterLeftLeft CenterRightRight
CharaShot mei nagi
CharaPose mei hips
FadeIn black 0.7
WaitFade
mei (Joy, sparkle) [voice_013]: <mot=mei,hop2>お客なのだ！　ようこそ、{星見台|ほしみだい}喫茶室へ！
  いま、シュークリームが屋根を突破したのだ！
nagi (Calm): ……今月、三つめの穴。
mei (Wink): 星がよく見えるようになったのだ。
nagi (Default): ボクは、なぎ。こっちは、めい。……どうぞ。
PlaySE adv_pour
: 注文する前に、湯気の立つカップが四つ並んだ。
  どれも、少しずつ香りがちがう。

SetCharaShotPosition CenterLeftLeft CenterRightRight
CharaShotFade fumi nagi 0.3
WaitCharaFade
fumi (Surprise, idea): この色……！　封筒の染みと、おなじです！
nagi (Default): 「おやすみブレンド」。うちにしかない。
  昔から飲んでいる人は、ひとりだけ。
CloseTalk
PlayBGM bgm_adv_5 1
CharaOutAllFade 0.4
WaitCharaFade
CharaInFade shion Center 0.9
WaitCharaFade
shion (Calm, sleep): ……ふぁ。にぎやかな夜ですわね。
EmotionEnd shion sleep
shion (Default) [voice_005]: 店主の、{月代|つきしろ}しおんと申します。
  今夜は、どなたが眠れませんの？
CharaMove shion CenterRightRight 0 0.5 InOutQuad
CharaIn koharu CenterLeftLeft LeftSide 0.5 OutCubic
WaitCharaMove
koharu (Default): この手紙が、です。十年、眠れずにいました。
PlaySE adv_letter_00
CharaPose shion chest
shion (Surprise, surprise): ……まあ。
shion (Shy): <wait=0.4>まあ、まあ。どうしましょう。
  それ、わたくしが書いたものですわ。

CloseTalk
FadeOut white 1
WaitFade
CharaOutAll
BGVisible 0 bg_hill
Enable_PP_Chroma on
SetPP_ChromaLevel 0.25 0
BGScale 0 1.2 16 Linear
PlayBGM bgm_adv_2 1
FadeIn white 1.2
WaitFade
> 小さいころ、わたくしは夜がこわかったのです。
  みんなが眠ってしまうと、世界にひとりきりのようで。
>
> ある晩、望遠鏡を空ではなく、森のむこうへ向けてみました。
> 灯がひとつ、見えました。
  次の晩も、その次の晩も。
> だれかが、まだ起きていてくれる。
  そう思ったら、はじめて朝まで眠れましたの。
ClearNovelText
FadeOut white 1
WaitFade
Enable_PP_Chroma off
BGScale 0 1 0 Linear
BGVisible 0 bg_tearoom
SetCharaShotPosition Left Center Right
CharaShot koharu shion suzu
FadeIn white 1
WaitFade

shion (Calm): お礼を書いたものの、お名前も住所も知らなくて。
  ですから、窓から風にあずけましたの。
suzu (Surprise): 北風なら、うちの局の天窓に吹きこむ……。
  ちゃんと郵便局に着いてたんだ、この手紙。
shion (Sorrow): でも、その灯も、このごろは見えません。
  ……遅すぎましたわね。
"灯守": しおんさん。その灯は、どの方角でした？
shion (Default, question): 南の、森がふたつに分かれるあたり。
CharaFace suzu Surprise
koharu (Surprise, idea): <mot=koharu,startle>それって……！
CharaPose koharu hips
koharu (Joy): 遅すぎる手紙なんて、ありません。
  宛先、わかりました。<wait=0.3>いま来た道です！
CloseTalk
StopBGM 2
FadeOut black 1.5
WaitFade
