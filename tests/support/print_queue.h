#pragma once
// The CUPS queue on which black-box runs of printmod print: a cups-pdf queue
// that tests/print/cups_setup.sh adds (as root). Runs that print need it and
// skip without it.
#include <string>
#include <string_view>

inline constexpr std::string_view kTestQueue = "FORM847_PDF";
// Queues of the same kind that printmod refuses: Letter paper, 150 dpi,
// landscape; and one that rejects every job (it is not "ready").
inline constexpr std::string_view kLetterQueue = "FORM847_LETTER";
inline constexpr std::string_view kLowResolutionQueue = "FORM847_150DPI";
inline constexpr std::string_view kLandscapeQueue = "FORM847_LANDSCAPE";
inline constexpr std::string_view kRejectingQueue = "FORM847_REJECT";
// A stopped queue, which accepts jobs and holds them.
inline constexpr std::string_view kHeldQueue = "FORM847_HELD";

// True when the queue exists, is enabled and accepts jobs.
bool TestQueueReady(std::string_view queue = kTestQueue);
// True when the queue exists.
bool TestQueueExists(std::string_view queue);
// Why a run that prints on the queue is skipped.
std::string NoTestQueueMessage(std::string_view queue = kTestQueue);
// The environment entry that makes the queue the default printer of a run.
std::string TestQueueAsDefault();
// The directory where cups-pdf writes the PDF of a job of this user.
std::string TestQueueOutputDir();

// In a table of the files a run leaves, the content of the status file of a
// printed filing: a declaration id, which comes from the clock and is checked
// by its form.
inline const std::string kPrintedId = "<declaration id>";
// Thirteen characters: the series, a year digit, eight digits and the check
// digit that the engine's check of a previous declaration's id expects.
bool IsDeclarationId(std::string_view text);
// True when `actual` is what `expected` stands for: kPrintedId any
// declaration id, anything else itself.
bool IsExpectedContent(const std::string& actual, const std::string& expected);
