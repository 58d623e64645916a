// Built into printmod only under the sanitizers. Libraries that Qt's printer
// support loads keep some allocations of their start-up for the life of the
// process: p11-kit makes a locale object that it never frees, and the fast
// unwinder often shows only its innermost frame, the C library's
// __argz_add_sep. They are not leaks of this program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libp11-kit.so\nleak:__argz_add_sep\n"; }
// Standard error belongs to the message boxes of a run without a display.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
