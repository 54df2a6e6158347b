#include "data/save/UnsavedRecords.h"

#include "platform/core/Log.h"
#include "platform/core/PerRun.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

/// A store that a save has refused in this run, unsaved or not, with what the player was told of it.
struct Entry {
    SaveStore* store = nullptr;
    /// While the last save was refused.
    std::optional<SaveRefusal> refusal;
    /// While the record waits for the disk to hold its key.
    bool isWaiting = false;
    /// Since when the store has been unsaved, and when it was last refused.
    double unsavedSince = 0;
    double lastRefusedAt = 0;
    /// The cause last told, and when; empty when none is.
    std::optional<Cause> toldCause;
    double toldAt = 0;

    bool IsUnsaved() const { return refusal || isWaiting; }
};

struct Register {
    std::mutex mutex;
    std::vector<Entry> entries;
    std::function<void(const SaveRefusal&)> listener;

    Entry* Find(const SaveStore& store) {
        const auto found = std::ranges::find(entries, &store, &Entry::store);
        return found == entries.end() ? nullptr : &*found;
    }
    std::vector<SaveStore*> Unsaved(const SaveStore* besides) const {
        std::vector<SaveStore*> stores;
        for (const Entry& entry : entries) {
            if (entry.IsUnsaved() && entry.store != besides)
                stores.push_back(entry.store);
        }
        return stores;
    }
};
Register& Records() {
    static auto* const records = new Register;
    return *records;
}

/// Whether a refusal with this cause, now, is told to the player: the first since the store saved for a while, one
/// whose cause has changed, and one that has lasted since it was told.
bool IsToBeTold(const Entry& entry, const Cause& cause, double now) {
    if (!entry.toldCause || *entry.toldCause != cause)
        return true;
    return now - entry.unsavedSince >= UnsavedRecords::RETELL_SECONDS &&
           now - entry.toldAt >= UnsavedRecords::RETELL_SECONDS;
}

/// One store's save, and what the register keeps of it.
Status SaveOne(SaveStore& store, SaveStore::Telling telling) {
    const Status written = store.Store();
    const bool isWaiting = !written && store.IsWaitingForDisk();
    const double now = Time::Real();
    Register& records = Records();
    std::function<void(const SaveRefusal&)> listener;
    std::optional<SaveRefusal> refusal;
    {
        const std::scoped_lock lock(records.mutex);
        Entry* entry = records.Find(store);
        if (written || isWaiting) {
            if (entry) {
                entry->refusal.reset();
                entry->isWaiting = isWaiting;
            } else if (isWaiting) {
                records.entries.push_back({.store = &store, .isWaiting = true});
            }
        } else {
            if (!entry)
                entry = &records.entries.emplace_back(Entry{.store = &store});
            if (!entry->IsUnsaved()) {
                // A store that has saved for a while since its last refusal is told of the next one as new.
                if (now - entry->lastRefusedAt >= UnsavedRecords::RETELL_SECONDS)
                    entry->toldCause.reset();
                entry->unsavedSince = now;
            }
            entry->isWaiting = false;
            entry->refusal = SaveRefusal{store.SaveFile(), written.Error(), store.Kind(), written.Why()};
            entry->lastRefusedAt = now;
            // A caller that tells of it has told.
            if (IsToBeTold(*entry, written.Why(), now)) {
                entry->toldCause = written.Why();
                entry->toldAt = now;
                if (telling == SaveStore::Telling::Player)
                    listener = records.listener;
            }
            refusal = entry->refusal;
        }
    }
    if (isWaiting) {
        Log::Info("{} waits for the disk to hold its key; its record is kept until then", store.SaveFile());
        return {};
    }
    if (written)
        return written;
    Log::Warning("{} was not saved: {}; its record is kept until it can be", store.SaveFile(), written.Error());
    if (listener)
        listener(*refusal);
    return written;
}

} // namespace

// Whoever listens belongs to the run.
ON_RUN_RESET {
    Register& records = Records();
    const std::scoped_lock lock(records.mutex);
    records.listener = nullptr;
}

namespace UnsavedRecords {

Status Save(SaveStore& store, SaveStore::Telling telling) {
    std::vector<SaveStore*> others;
    {
        Register& records = Records();
        const std::scoped_lock lock(records.mutex);
        others = records.Unsaved(&store);
    }
    for (SaveStore* other : others)
        (void)SaveOne(*other, SaveStore::Telling::Player);
    return SaveOne(store, telling);
}

bool RetryAll() {
    Register& records = Records();
    std::vector<SaveStore*> stores;
    {
        const std::scoped_lock lock(records.mutex);
        stores = records.Unsaved(nullptr);
    }
    for (SaveStore* store : stores)
        (void)SaveOne(*store, SaveStore::Telling::Player);
    const std::scoped_lock lock(records.mutex);
    return records.Unsaved(nullptr).empty();
}

void RetryAnswered() {
    Register& records = Records();
    std::vector<SaveStore*> answered;
    {
        const std::scoped_lock lock(records.mutex);
        for (const Entry& entry : records.entries) {
            if (entry.isWaiting && !entry.store->IsWaitingForDisk())
                answered.push_back(entry.store);
        }
    }
    for (SaveStore* store : answered)
        (void)SaveOne(*store, SaveStore::Telling::Player);
}

std::optional<SaveRefusal> RefusalOf(const SaveStore& store) {
    Register& records = Records();
    const std::scoped_lock lock(records.mutex);
    const Entry* entry = records.Find(store);
    return entry ? entry->refusal : std::nullopt;
}

void Forget(const SaveStore& store) {
    Register& records = Records();
    const std::scoped_lock lock(records.mutex);
    std::erase_if(records.entries, [&](const Entry& entry) { return entry.store == &store; });
}

void SetListener(std::function<void(const SaveRefusal& refusal)> listener) {
    Register& records = Records();
    const std::scoped_lock lock(records.mutex);
    records.listener = std::move(listener);
}

} // namespace UnsavedRecords
