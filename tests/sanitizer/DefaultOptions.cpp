// The run-time options of every program of the sanitized tree. The sanitizer
// run-times call these before main(); ASAN_OPTIONS, UBSAN_OPTIONS and
// LSAN_OPTIONS still add to them (and win) for a run by hand.
//
// Any report ends the program with a failure, so an error found in the
// middle of a test fails that test instead of scrolling past in its output.
// Allocation stacks are unwound in full (fast_unwind_on_malloc=0): GLib,
// GStreamer and Qt are built without frame pointers, and the quick unwinder
// stops at their first frame, which would leave a leak of a GStreamer object
// without the Corvane frames that made it.

extern "C" {

const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=20:"
           "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:"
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
