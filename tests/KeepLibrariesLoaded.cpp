// The graphics driver keeps a few blocks for as long as it is loaded. Unloaded before the leak check, it would leave
// them behind as leaks from nowhere, so under the sanitizers no library is unloaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*)
{
    return 0;
}
#endif
