#include "platform/assets/AssetReader.h"

namespace AssetReaders {
namespace {

struct Registered {
    Reader read;
    Thread thread;
};

std::unordered_map<std::string, Registered>& Registry() {
    static std::unordered_map<std::string, Registered> readers;
    return readers;
}

Ref<Asset> ReadByFields(const Ref<const AssetData>& stored, AssetSet& set) {
    const TypeInfo* type = TypeInfo::Find(stored->kind);
    if (!type || !type->IsA(Asset::StaticType()) || !type->CanCreate()) {
        stored->data.Refuse(fmt::format("\"{}\" is no type of asset that can be made from fields", stored->kind));
    }
    const std::shared_ptr<void> record = type->CreateShared();
    const Ref<Asset> asset(std::shared_ptr<Asset>(record, static_cast<Asset*>(type->ToObject(record.get()))));
    AssetFieldReader(set).ReadObject(stored->data, *asset);
    return asset;
}

} // namespace

bool Register(std::string kind, Reader reader, Thread thread) {
    return Registry().emplace(std::move(kind), Registered{reader, thread}).second;
}

bool RunsOnAnyThread(const std::string& kind) {
    const auto found = Registry().find(kind);
    return found != Registry().end() && found->second.thread == Thread::Any;
}

Ref<Asset> Read(const Ref<const AssetData>& stored, AssetSet& set) {
    const auto found = Registry().find(stored->kind);
    const Ref<Asset> asset = (found == Registry().end() ? ReadByFields : found->second.read)(stored, set);
    asset->SetName(stored->name);
    if (const Status status = asset->OnLoaded(); !status)
        stored->data.Refuse(status.Error());
    return asset;
}

} // namespace AssetReaders
