// The device's files that its owner may edit: the settings, read into their store, asked for and written again; and
// the config file, read as the device is installed, then every setting that the game takes from it put to its use:
// the server's addresses, the header names, the keys of the bodies and of the bundles.
#include "assets/bundles/AssetBundleCrypter.h"
#include "assets/bundles/AssetServerSettings.h"
#include "net/ProjDepend.h"
#include "net/codec/AesCryptUtil.h"
#include "platform/core/Json.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/SettingsStore.h"
#include "support/Fuzz.h"

#include <fstream>

namespace {

enum Reader : size_t { SETTINGS, CONFIG, READERS };

constexpr std::string_view BODY = R"({"playerId": 1})";

void Plant(const std::string& path, ByteView contents) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << Strings::AsText(contents);
}

std::string SettingsFile() {
    return Device::DataFolder() + "/fuzzed-settings.json";
}

void ReadSettings(ByteView file) {
    Plant(SettingsFile(), file);
    SettingsStore settings(SettingsFile());
    for (const char* name : {"volume", "speed", "name"}) {
        (void)settings.GetString(name);
        (void)settings.GetInt(name);
        (void)settings.GetFloat(name);
    }
    settings.SetInt("written", 1);
    (void)settings.Save();
}

void ReadConfig(ByteView file) {
    Plant(Device::Setup().configFile, file);
    Device::Install(Device::Setup());
    for (const auto& name :
         {ProjDepend::SERVER_URL, ProjDepend::REQUESTHASH_SECRET, ProjDepend::REQUESTHASH_SECRET_APPLYING,
          ProjDepend::WHCRYSC, ProjDepend::WHRTID, ProjDepend::WHERHK, ProjDepend::WHSIK, ProjDepend::WHCRY,
          ProjDepend::WHRPK, ProjDepend::WHRCRY, AssetServerSettings::assetServerURL})
        (void)name();
    const Bytes cipher = AesCryptUtil::encrypt(Strings::AsBytes(BODY), "/api/player/get_all");
    (void)AesCryptUtil::decrypt(cipher, "/api/player/get_all");
    const AssetBundleCrypter crypter;
    if (const std::optional<Bytes> bundle = crypter.Encipher(Strings::AsBytes(BODY), 0))
        (void)crypter.DecryptAsset(Device::DataFolder() + "/a.b2/fu/fuzzed", *bundle);
}

} // namespace

/// The settings as the game writes them, and a config file that gives every setting its built-in value.
std::vector<Bytes> Fuzz::Seeds() {
    Files::Remove(SettingsFile());
    {
        SettingsStore settings(SettingsFile());
        settings.SetFloat("volume", 0.5f);
        settings.SetInt("speed", 2);
        settings.SetString("name", "ひかり");
    }
    Value config;
    for (const auto& [name, value] :
         {std::pair("net.serverUrl", ProjDepend::SERVER_URL()),
          std::pair("assets.serverUrl", std::string("https://assets.tsudoi.invalid/{0}/")),
          std::pair("net.openingKey", ProjDepend::CKHAK()), std::pair("net.openingVector", ProjDepend::CKHAIV())})
        config.Set(name, value);
    const Bytes bodyKey = ProjDepend::CRYPT_AES_CBC_KEY();
    config.Set("net.bodyKey", std::string(bodyKey.begin(), bodyKey.end()));
    return {Chosen(SETTINGS, *Files::Read(SettingsFile())), Chosen(CONFIG, Strings::AsBytes(Json::Write(config)))};
}

void Fuzz::Read(ByteView input) {
    const auto [reader, rest] = Choose(input, READERS);
    (reader == SETTINGS ? ReadSettings : ReadConfig)(rest);
}
