// Linked into every program of the sanitized build. ASAN_OPTIONS can still override what it says.
//
// g++ 12's address sanitizer follows each thread's first use of a library's dynamic TLS and guesses the block's size
// from the sixteen bytes before it whenever the block lies sixteen bytes past a page boundary, as glibc once laid them
// out. glibc now takes these blocks from malloc, so at that address the guess reads the allocator's own header, and the
// leak check at exit then scans a range that starts near zero and crashes ("Tracer caught signal 11"), in over half of
// the runs of a play test on a busy machine. Without the interception, dynamic TLS goes unscanned: nothing of ours is
// reachable only from there, and every test runs clean without it.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
