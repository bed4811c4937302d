/*
 * Tracks the active log system, with a development console to fall back on when there is none.
 */
#include "client/core/logging/log_system.h"

#include "client/core/logging/buffer_logger.h"

namespace Tavrin::Ostra::Client {

namespace {
LogSystem* active = nullptr;
}

LogSystem& LogSystem::Instance() {
    static BufferLogger console(/*development=*/true);
    static LogSystem whileInactive(console);
    return active ? *active : whileInactive;
}

void LogSystem::Init() {
    active = this;
}

void LogSystem::Deinit() {
    // A log system that a later Init has replaced must not switch off its successor.
    if (active == this) active = nullptr;
}

}  // namespace Tavrin::Ostra::Client
