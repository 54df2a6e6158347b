@id 3000001
@category Chara
@persons koharu
@title 走る理由

BGVisible 0 bg_town
PlayBGM bgm_adv_1
FadeIn black 1
WaitFade
* {風見坂|かざみざか}、朝
PlaySE adv_run_fast_1
CharaIn koharu Center LeftSide 0.5 OutCubic
WaitCharaMove
CharaPose koharu wave
koharu (Joy, sparkle) [voice_003]: おはようございます、{灯守|ひもり}さん！
  きょうは配達を手伝ってくれるんですよね！
"灯守": うん。まずは、どこへ？
CharaPose koharu default
koharu (Happy): <mot=koharu,hop>走りながら読みます！
CloseTalk
CharaOut koharu RightSide 0.35 InCubic
Wait 1.2
CharaIn koharu Center RightSide 0.6 OutCubic
WaitCharaMove
koharu (Shy, sweat) [voice_009]: ……反対でした。

CloseTalk
FadeOut black 0.7
WaitFade
BGVisible 0 bg_postoffice
PlayBGM bgm_adv_2 1
CharaFace koharu Default
FadeIn black 0.7
WaitFade
: 坂を十一回のぼりおりして、かばんは空になった。
"灯守": どうして、そんなに急ぐの？
CharaPose koharu chest
koharu (Calm): 小さいころ、お父さんが船に乗っていて。
  わたし、毎日ポストの前で待ってたんです。
koharu (Sorrow): 待ってる一分って、すごく長いんですよ。
koharu (Default): でもある日、配達員さんが坂の下から走ってきて。
  「来たよー！」って、封筒をふってくれたんです。
koharu (Happy, flowers): 手紙を開ける前から、もう、うれしくて。
  だからわたしも、走っていくって決めました。
"灯守": 遠回りしても？
koharu (Wink): そこは、これからの課題です！
PlaySE adv_letter_00
koharu (Surprise, idea): あっ、いけない。もう一通ありました。
CloseTalk
CharaOut koharu LeftSide 0.35 InCubic
Wait 1
PlaySE adv_run_fast_2
CharaPose koharu wave
CharaIn koharu Center LeftSide 0.7 OutCubic
WaitCharaMove
EffectChara ef_ADV_sparkle koharu Center
koharu (Joy, joy): <mot=koharu,hop2>灯守さーん！　来ましたよー！
: わざわざ助走をつけて届けられた葉書には、
  はみ出しそうな字で「またいっしょに」とあった。
CloseTalk
StopBGM 2
FadeOut black 1.5
WaitFade
