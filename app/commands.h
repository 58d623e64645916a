#pragma once
// The shell's commands, by the numbers its menu, toolbar and keys carry.
enum ShellCommand : int {
  kCmdSupport = 32771,  // cover sheets and seal of the media
  kCmdHelpTopics = 32773,
  kCmdPrintSetup = 32780,
  kCmdRecordNext = 32800,
  kCmdRecordPrev = 32801,
  kCmdRecordFirst = 32802,
  kCmdRecordLast = 32803,
  kCmdFileOpen = 57601,
  kCmdFilePrint = 57607,  // the error listing
  kCmdAppAbout = 57664,
  kCmdAppExit = 57665,
  kCmdViewToolBar = 59392,
  kCmdViewStatusBar = 59393,
};

// What the document tells its views.
enum UpdateHint : int {
  HINT_SHOW_RECORD = 100,  // a record was read into the document
  HINT_SAVE_RECORD = 200,  // the document's record is about to be written back
  HINT_FILE_LOADED = 300,  // a data file was validated and sealed without findings
  HINT_FILE_ERRORS = 400,  // a validation, seal or print had findings
};
