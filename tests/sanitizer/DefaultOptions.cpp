// The run-time options of every program of the sanitized tree. The sanitizer
// run-times call these before main(); ASAN_OPTIONS, UBSAN_OPTIONS and
// LSAN_OPTIONS still add to them (and win) for a run by hand.
//
// Any report ends the program with a failure, so an error found in the
// middle of a test fails that test instead of scrolling past in its output.
// Stacks are unwound through frame pointers: the system libraries have none,
// so a stack that starts inside one of them ends there, but unwinding every
// allocation from debug information instead makes the engine's tests five
// times slower than the plain tree's, past the deadlines they are built for.
//
// The web engine's library (built without the sanitizer) deletes some of its
// own objects with another size than it allocated them with. The sized-delete
// check would stop every program that shows a page, and its reports cannot
// be suppressed by place, so it is off.

extern "C" {

const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:"
           "check_initialization_order=1:strict_init_order=1:new_delete_type_mismatch=0:"
           "suppressions=" CORVANE_SANITIZER_DIR "/asan.supp";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1:suppressions=" CORVANE_SANITIZER_DIR "/ubsan.supp";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0:suppressions=" CORVANE_SANITIZER_DIR "/lsan.supp";
}

} // extern "C"
