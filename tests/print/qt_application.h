#pragma once
// The one Qt application object that widgets in a test program need, made on
// first use on the display-less platform.
#include <QApplication>
#include <cstdlib>

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "print_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QApplication(argc, argv);  // lives until the program ends
  }();
  return *app;
}
