// Settings that the sanitizers read from the program itself, so that a test behaves the same however it is started.

extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:handle_abort=1:detect_stack_use_after_return=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// Mesa keeps some of its memory to the end, and so does D-Bus, which SDL starts wherever there is a display.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// A library that has been unloaded has no name left for a suppression to match.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// Mesa's software renderer and SDL are not built for the thread sanitizer, which does not see how they synchronise:
// Mesa's threads meet on futexes, and SDL guards the pixel formats that all its surfaces share with a spin lock of
// its own, so a picture decoded on a worker while the main thread makes another looks like a race.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\nrace:libSDL2-2.0.so\n";
}
