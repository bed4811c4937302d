// A record on the device that expires at a time of the server's clock.
#pragma once

#include <cstdint>
#include <string>

#include "client/core/persistence/local_record.h"
#include "client/meta_client/timers/client_timer.h"

namespace Tavrin::Ostra::Client {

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
