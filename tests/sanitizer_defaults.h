#pragma once

// The sanitizers' defaults for a test program that opens Qt's dialogs (ASAN_OPTIONS still has
// the last word); included by the file of its main() alone.
//
// intercept_tls_get_addr=0: now and then, after every test had passed, the leak check at exit
// died ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal error"), one run in
// about 200 of a test that opens the file dialog. The runtime of GCC up to 13 watches
// __tls_get_addr, takes a thread-local block of a library loaded later that malloc placed 16
// bytes past a page boundary for one with glibc 2.19's header, reads the block's place and
// size from the 16 bytes before it, and the check's tracer then reads that range of nonsense.
// Unwatched, those blocks are memory from malloc that glibc's tables point to, and the check
// follows them as it follows any other.

#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
