@id 1000004
@category Story
@title 宿の灯

BGVisible 0 bg_inn
PlayBGM bgm_adv_1
FadeIn black 1
WaitFade
CharaIn koharu Center LeftSide 0.5 OutCubic
WaitCharaMove
koharu (Joy): おつかれさまでした、灯守さん！
  はじめての戦い、とってもじょうずでしたよ。
"灯守": みんなが教えてくれたから。……まだ、手がふるえてるけど。
koharu (Default): 森の灯も、宿の灯も、今夜はしっかり燃えています。
  あしたからは、この町をいっしょに育てていきましょう。
koharu (Wink): まずは、町のみんなにごあいさつ、ですね！
CloseTalk
FadeOut black 1
WaitFade
