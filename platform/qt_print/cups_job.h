#pragma once
// Hands a finished PDF file to a CUPS queue as one job.
#include <string>

namespace platform::qt_print {

// Sends the PDF that `fd` reads (from its start) to the queue as a job with
// that title (UTF-8). True only when CUPS gave a job id and accepted the
// whole document; a job that was created and then not accepted whole is
// cancelled. A queue that holds its jobs (disabled) accepts them.
bool SubmitPdfJob(const std::string& queue, int fd, const std::string& title);

}  // namespace platform::qt_print
