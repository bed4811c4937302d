// The analytics service, of which the game only checks that it can run.
#pragma once

#include "engine/async/task.h"

namespace sdk {

class Analytics {
public:
    enum class DependencyStatus { Available, Unavailable };

    static Analytics& Instance();
    virtual ~Analytics() = default;

    virtual engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
};

}  // namespace sdk
