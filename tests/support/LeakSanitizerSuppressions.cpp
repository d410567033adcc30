// Leaks of system libraries that the tests cannot free, for LeakSanitizer (asan preset). The sanitizer
// runtime asks for this list by name; other builds never call it.
// fontconfig keeps its configuration and pattern caches until the process ends.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
