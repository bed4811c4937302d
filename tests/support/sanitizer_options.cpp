// Settings that the sanitizers read from the program itself, so that a test behaves the same however it is started.

extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:handle_abort=1:detect_stack_use_after_return=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
