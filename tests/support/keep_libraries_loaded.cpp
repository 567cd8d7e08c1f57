#ifdef __SANITIZE_ADDRESS__
// Mesa keeps a few blocks for good. Once it is unloaded, the leak checker would take them for lost.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
