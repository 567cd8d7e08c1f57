// Mesa keeps a few blocks for good, and has been unloaded by the time the leak checker looks.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>"; }
