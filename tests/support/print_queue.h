#pragma once
// The CUPS queue on which black-box runs of printmod print: a cups-pdf queue
// that tests/print/cups_setup.sh adds (as root). Runs that print need it and
// skip without it.
#include <string>
#include <string_view>

inline constexpr std::string_view kTestQueue = "FORM847_PDF";

// True when the queue exists, is enabled and accepts jobs.
bool TestQueueReady();
// Why a run that prints is skipped.
std::string NoTestQueueMessage();
// The environment entry that makes the queue the default printer of a run.
std::string TestQueueAsDefault();
// The directory where cups-pdf writes the PDF of a job of this user.
std::string TestQueueOutputDir();
