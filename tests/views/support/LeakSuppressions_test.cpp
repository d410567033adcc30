// Widget tests load fonts, and fontconfig keeps a few blocks of its
// configuration for the life of the process (Qt never calls FcFini). The leak
// checker of the sanitizer build would report them on every widget test; they
// are fontconfig's, not ours, so only they are suppressed.

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
