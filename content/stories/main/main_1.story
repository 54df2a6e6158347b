@id 1000001
@category Story
@library 1
@title 第一話　宛先のない手紙

BGVisible 0 bg_dusk
BGScale 0 1.15 14 InOutQuad
PlayBGM bgm_adv_5 2
EffectScreenLoop ef_ADV_fireflies Middle
FadeIn black 1.5
WaitFade
> 物語と物語のあいだには、細い道が通っている。
> 道の交わるところに、一軒の宿がある。名を、つどい{亭|てい}という。
>
> 軒先の{灯|ひ}は、油では燃えない。
  だれかに届いた言葉が、その火になるのだという。
> あなたが{灯守|ひもり}になった晩、
  その灯は、いまにも消えそうだった。
ClearNovelText
StopBGM 1.5
FadeOut black 1
WaitFade
EffectEnd ef_ADV_fireflies
BGScale 0 1 0 Linear

BGVisible 0 bg_inn
FadeIn black 1
WaitFade
* 第一話　宛先のない手紙
PlaySE adv_knock_1
Wait 0.8
"？？？": ごめんくださーい！　お届けものでーす！
PlaySE adv_open_door_1
PlayBGM bgm_adv_1
CharaIn koharu Center RightSide 0.5 OutCubic
WaitCharaMove
CharaPose koharu wave
koharu (Joy, sparkle) [voice_005]: こんばんは！　{風見坂|かざみざか}郵便局の、
  {日向井|ひむかい}こはるです！
"灯守": いらっしゃい。……ぼく宛てに？
CharaPose koharu default
koharu (Happy): それが、わからないんです！
"灯守": わからないのに、届けにきたの？
koharu (Joy): <mot=koharu,nod>はい！　走っていれば、そのうち着くかなって！

PlaySE adv_run_fast_1
CharaMove koharu CenterLeftLeft 0 0.4 InOutQuad
CharaIn suzu CenterRightRight RightSide 0.4 OutCubic
WaitCharaMove
CharaPose suzu hips
Shake HorizontalS 0.3
suzu (Angry, anger) [voice_011]: 着くわけないでしょ！
  町を出て、森まで抜けて、ここどこよ！
koharu (Surprise): <mot=koharu,startle>すず先輩！　追いついてくれたんですね！
suzu (Unimpressed): 速達係をなめないで。……はあ。
  おじゃまします。{早瀬|はやせ}すず。この子の先輩。

CharaMove koharu Left 0 0.5 InOutQuad
CharaMove suzu Right 0 0.5 InOutQuad
CharaInFade fumi Center 0.6
WaitCharaFade
CharaPose fumi chest
fumi (Sorrow, sweat): あ、あの……ふたりとも、速すぎます……。
  仕分け係の、{栗原|くりはら}ふみ、です。
fumi (Default): 問題の手紙は、これなんです。
  けさ、仕分け棚の裏から出てきて。

CloseTalk
CharaOutAllFade 0.3
PlaySE adv_letter_00
SpriteSet 0 letter
SpriteFadeIn 0 0.5 0 90
WaitSpriteFade
: 日に焼けた、小さな封筒だった。
  宛名も、差出人も、切手もない。
: すみのほうに、豆粒ほどの絵がひとつ。
  ……ランプ、だろうか。
SpriteFadeOut 0 0.4
WaitSpriteFade

SetCharaShotPosition Left Center Right
CharaShotFade koharu fumi suzu 0.3
WaitCharaFade
suzu (Default): 宛先不明は、局で保管。それが決まりでしょ。
koharu (Sorrow): でも、十年も棚の裏で待ってたんですよ。
  書いた人は、届いたと思ってるかもしれません。
"灯守": 十年？　どうしてわかるの。
CharaPose fumi hips
PlayBGM bgm_adv_4
fumi (Happy, idea): <mot=fumi,hop>紙の焼けかたです！　それに、この線！
  六つか七つの子が、暗いところで描いています！
fumi (Joy): ふちの染みは紅茶、でも町のお店の葉じゃない。
  つまり差出人は、町の外の、夜ふかしな――
CharaPose fumi chest
fumi (Shy, fluster) [voice_012]: ……す、すみません。つい、早口に。
suzu (Calm): いつものことだから、気にしないで。

StopBGM 1
CloseTalk
EffectScreen ef_ADV_lantern_glow Upper
PlaySE adv_magic
Wait 1.2
koharu (Surprise, surprise) [voice_008]: いま、表の灯が、ゆれませんでした？
: 消えかけの灯が、かすかに首をのばしていた。
  まるで、封筒をのぞきこむように。
PlayBGM bgm_adv_2 1
"灯守": この灯は、届いた言葉で燃えるんだ。
  届かない言葉があると、弱ってしまう。
fumi (Default): では、この手紙が届けば……。
CharaPose koharu hips
koharu (Joy, sparkle): <mot=koharu,hop2>灯も元気になる！　決まりですね！
suzu (Calm): ……北の丘から、お茶のにおいの風が来てる。
suzu (Shy): べ、べつに。帰り道のついでだから。
koharu (Happy) [voice_015]: 灯守さんも、いっしょに行きましょう！
CloseTalk
StopBGM 2
FadeOut black 1.5
WaitFade
