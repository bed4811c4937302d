// One value kept on the device under its own key. A record remembers nothing itself, so make one where it is needed.
#pragma once

#include <string>

#include "client/core/logging/log_system.h"
#include "client/core/persistence/client_timer.h"
#include "client/core/persistence/persistence_system.h"

namespace Tavrin::Ostra::Client {

template <Storable T>
class LocalRecord {
public:
    LocalRecord(std::string recordId, IGameSystemLocator& locator)
        : recordId(std::move(recordId)), persistenceSystem(locator.GetSystem<PersistenceSystem>()) {}
    virtual ~LocalRecord() = default;

    virtual void Save(T data) { persistenceSystem.SetData<T>(recordId, std::move(data)); }
    virtual bool Validate() { return persistenceSystem.HasValue(recordId); }
    void Remove() { persistenceSystem.RemoveData(recordId); }

    T Unwrap() {
        if (Validate()) return persistenceSystem.GetData<T>(recordId);
        LogSystem::Instance().LogError("Unable to unwrap local record with id " + recordId + ".");
        return {};
    }

private:
    std::string recordId;
    PersistenceSystem& persistenceSystem;
};

// Counts as absent once the server time at which it was told to expire has passed.
template <Storable T>
class LocalRecordTimed final : public LocalRecord<T> {
public:
    LocalRecordTimed(const std::string& recordId, std::int64_t absoluteExpirationTime, IGameSystemLocator& locator)
        : LocalRecord<T>(recordId, locator),
          absoluteExpirationTime(absoluteExpirationTime),
          clientTimer(locator, recordId) {
        Validate();
    }

    void Save(T data) override {
        clientTimer.StartAbsolute(absoluteExpirationTime);
        LocalRecord<T>::Save(std::move(data));
    }

    bool Validate() override {
        if (!clientTimer.IsRunning()) this->Remove();
        return LocalRecord<T>::Validate();
    }

private:
    std::int64_t absoluteExpirationTime;
    ClientTimer clientTimer;
};

}  // namespace Tavrin::Ostra::Client
