// Linked into every program of the preset "sanitize", so that a finding ends it however it was started.

/// Qt WebEngine deletes one of its own objects with a wrong size. Our code passes no sizes, so loses no check by this.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1:suppressions='" SUPPRESSIONS_FILE "'";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Only for leaks that lie wholly inside a system library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"        // keeps offsets in place of pointers, so what it still holds looks lost
           "leak:libdbus-1.so\n"            // loses a buffer when Qt's X11 plug-in connects
           "leak:libQt6WebEngineCore.so\n"; // leaves parts of every page and profile behind
}

/// What an unloaded library, such as the OpenGL driver, held in its globals would look lost. So none is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
