@id 2000001
@category Event
@library 101
@title 灯まつりと白紙の短冊

BGVisible 0 bg_dusk
PlayBGM bgm_adv_1
EffectScreenLoop ef_ADV_petals Middle
FadeIn black 1
WaitFade
* 灯まつりと白紙の短冊
> 年に一度の{灯|ひ}まつりには、{短冊|たんざく}をちょうちんに結んで空へ放す。
> 書くのは、願いごとではない。
  ふだん言えずにいる、ひとことだ。
ClearNovelText

SetCharaShotPosition CenterLeftLeft CenterRightRight
CharaShotFade mei fumi 0.4
WaitCharaFade
CharaPose mei wave
mei (Joy, joy): <mot=mei,hop>書けたのだ！　「屋根の穴は、ほんとは五つ」！
fumi (Surprise, sweat): そ、それは、直接あやまったほうが……。
mei (Default, question): ふみのは、まっしろなのだ。
CharaPose fumi chest
fumi (Sorrow) [voice_010]: 人の字なら、いくらでも読めるんです。
  でも、自分の番になると、なにも出てこなくて。

PlaySE adv_wind
EffectScreen ef_ADV_wind Middle
Shake HorizontalS 0.5
CharaFace mei Surprise
fumi (Surprise, surprise): <mot=fumi,startle>あっ、みなさんの短冊が！
CloseTalk
PlayBGM bgm_adv_4
CharaOut mei LeftSide 0.3 InCubic
PlaySE adv_run_fast_1
WaitCharaMove
CharaIn suzu CenterLeftLeft LeftSide 0.4 OutCubic
WaitCharaMove
CharaPose suzu hips
suzu (Wink): ぜんぶ拾った。……けど、名前がないじゃない。
  どれがだれのちょうちんか、わからないでしょ。
CharaPose fumi hips
fumi (Happy, idea): <mot=fumi,nod2>おまかせください！
PlaySE adv_letter_00
fumi (Default): 紙からはみ出しているのは、こはるさん。
  途中で眠っているのは、しおんさん。
fumi (Joy): すみに子猫を描いて、消してあるのが、なぎさん。
CharaIn nagi RightRight RightSide 0.3 OutCubic
WaitCharaMove
nagi (Shy, silence): …………。
CharaOut nagi RightSide 0.6 InCubic
WaitCharaMove

PlayBGM bgm_adv_2 1
CharaPose fumi chest
fumi (Default): 最後の一枚は……わざと左手で書いてありますね。
  「いつも宛先を読んでくれて、助かってる」。
CharaPose suzu default
suzu (Shy, fluster): <mot=suzu,deny>だ、だれのかしらね！　見当もつかないわ！
fumi (Surprise): でも、この「て」のはねかたは――
fumi (Calm): <wait=0.6>……いいえ。私にも、読めません。
  こんなこと、はじめてです。
suzu (Calm): ……そ。ふみにも読めない字、あるんだ。
PlaySE adv_text
fumi (Happy): すずさん、ペンを貸してください。
  書きたいこと、見つかりました。

CloseTalk
FadeOut black 1
WaitFade
CharaOutAll
EffectEnd ef_ADV_petals
BGVisible 0 bg_hill
BGScroll 0 0 -100 9 InOutQuad
EffectScreenLoop ef_ADV_fireflies Middle
EffectScreen ef_ADV_sky_lanterns Middle
# The lanterns warm the night sky as they rise.
Enable_PP_ColorBlend on
SetPP_ColorBlendColor 255 190 120
SetPP_ColorBlendLevel 0.15 3
SetPP_BloomThshold -0.25 3
FadeIn black 1.2
WaitFade
> 六つのちょうちんが、夜空へのぼっていく。
> いちばん後ろのひとつには、
  お手本のようにきれいな字で、こう書かれていた。
>
> 「どなたか存じませんが、こちらこそ」
ClearNovelText
StopBGM 2
FadeOut black 2
WaitFade
Enable_PP_ColorBlend off
SetPP_BloomThshold 0 0
