@id 4000301
@category Cross
@persons shion mei
@title 星の味

BGVisible 0 bg_hill
PlayBGM bgm_adv_5
EffectScreenLoop ef_ADV_shooting_stars Middle
SetCharaShotPosition CenterLeftLeft CenterRightRight
CharaShot mei shion
FadeIn black 1
WaitFade
* 流星群の夜
mei (Default, question): しおん。星は、なに味なのだ？
shion (Calm): 青いのは{薄荷|はっか}、赤いのは苺ですわ。
mei (Joy, idea): <mot=mei,hop>やっぱり！　めいの計算どおりなのだ！
shion (Surprise, sweat): あら。……冗談でしたのに。
CharaPose mei chest
mei (Sorrow): しおんは毎晩、見てるだけなのだ。
  あんなに好きなのに、さわれないのは、かわいそう。
PlayBGM bgm_adv_2 1
mei (Shy): だから、作ったのだ。三十七回、爆発したけど。
EffectChara ef_ADV_sparkle mei Center
PlaySE adv_magic
: 小さな手のひらで、こんぺいとうが青く光っていた。
CharaPose shion chest
shion (Surprise): <wait=0.5>……屋根の穴は、このためでしたの。
shion (Happy, flowers) [voice_006]: ふふ。ほんとうに、薄荷ですわ。
  わたくし、星を食べた最初の天文家ですわね。
CharaPose mei hips
mei (Joy, joy): つぎは、お月さまを作るのだ！　実物大で！
shion (Wink): <mot=shion,deny>それは、お外でなさいね。
CloseTalk
StopBGM 2
FadeOut black 1.5
WaitFade
