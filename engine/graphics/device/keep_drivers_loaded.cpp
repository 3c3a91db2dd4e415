// Graphics drivers hold memory in their globals and are unloaded with the last window, after which the leak checker
// would take that memory for lost. Under the sanitizers, libraries therefore stay loaded; our own leaks still show.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) { return 0; }
#endif
