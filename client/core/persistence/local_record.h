// One value kept on the device under its own key. A record remembers nothing itself, so make one where it is needed.
#pragma once

#include <string>

#include "client/core/logging/log_system.h"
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

}  // namespace Tavrin::Ostra::Client
