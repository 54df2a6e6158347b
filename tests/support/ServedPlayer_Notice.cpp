// The page that the server's notice points to, as its page server gives it.
#include "support/ServedPlayer.h"

#include "platform/assets/Resources.h"
#include "platform/render/Png.h"
#include "platform/render/Texture.h"

namespace {

/// By their name on the page, the game's own pictures.
constexpr std::pair<std::string_view, std::string_view> PICTURES[] = {
    {"sky.png", "title/sky_lantern"}, {"lantern.png", "curtain/lantern"}, {"gem.png", "ui/tokens/gem"}};
constexpr int PARAGRAPHS = 40;

} // namespace

std::map<std::string, std::string> ServedPlayer::NoticeSite() {
    const std::string_view page = NOTICE_PAGE;
    const std::string folder(page.substr(0, page.rfind('/') + 1));
    std::map<std::string, std::string> site;
    for (const auto& [name, texture] : PICTURES) {
        const Bytes png = EncodePng(*Resources::Load<Texture>(texture));
        site[folder + std::string(name)] = std::string(png.begin(), png.end());
    }
    std::string& notice = site[NOTICE_PAGE];
    notice = R"(<style>h1 { color: #c2553d } p { margin: 0.5em 0 }</style><h1>灯まつりのお知らせ</h1>)"
             R"(<p><img src="sky.png"></p>)";
    for (int i = 1; i <= PARAGRAPHS; ++i) {
        notice += fmt::format(
            "<p>{}日目: 川べりに灯がともります。<img src=\"gem.png\">を集めると、夜店でくじが引けます。</p>", i);
    }
    notice += R"(<p><img src="lantern.png"></p><p>おしまい</p>)";
    return site;
}
