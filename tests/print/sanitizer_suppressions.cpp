// The Qt application of the print tests lives to the end of the program, and
// with it what the font and printer libraries allocated for it: fontconfig's
// cache, p11-kit's locale object (often seen only by its innermost frame,
// the C library's __argz_add_sep).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libp11-kit.so\nleak:__argz_add_sep\n";
}
