// The leak checker asks for this list when a program ends. Only libraries that keep memory until exit belong in it,
// never a function of ours. Nothing calls it, so src/CMakeLists.txt tells the linker to keep it.
extern "C" const char* __lsan_default_suppressions() {
    // libxcb keeps what it was told about a window that someone else destroyed.
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libxcb.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#ifdef __SANITIZE_ADDRESS__
// Mesa's driver is unloaded with the last window. What its globals point to would then look leaked, by a module that
// no longer has a name to list above; kept loaded, it leaks nothing.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
