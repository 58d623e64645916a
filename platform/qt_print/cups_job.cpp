/*
 * Sends one PDF in a fixed order: look up the queue, create a job, start its single document,
 * stream the file block by block, finish, and cancel if a step after the creation failed.
 * SubmitPdfJob owns the destination and its info and frees both before it returns; SubmitTo only
 * borrows them.
 */
#include "platform/qt_print/cups_job.h"

#include <cups/cups.h>

#include "platform/fd_blocks.h"

namespace platform::qt_print {

namespace {

bool IppOk(ipp_status_t status) {
  return status <= IPP_STATUS_OK_CONFLICTING && cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// Streams the file into the started document.
bool WriteDocument(int fd) {
  return platform::ForEachBlock(fd, [](const char* block, std::size_t size) {
    return cupsWriteRequestData(CUPS_HTTP_DEFAULT, block, size) == HTTP_STATUS_CONTINUE;
  });
}

bool SubmitTo(cups_dest_t* dest, cups_dinfo_t* info, int fd, const std::string& title) {
  int job = 0;
  // Without a positive job id there is nothing to finish or cancel, so this is the one early
  // return.
  if (!IppOk(cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest, info, &job, title.c_str(), 0, nullptr)) || job <= 0)
    return false;
  bool accepted = cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest, info, job, title.c_str(), CUPS_FORMAT_PDF, 0, nullptr,
                                        1) == HTTP_STATUS_CONTINUE;
  if (accepted) accepted = WriteDocument(fd);
  // The document is finished in any case, so that the connection is free
  // for the cancel.
  const ipp_status_t finished = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info);
  // A failed start or write stays a failure even when the finish itself reports success.
  accepted = accepted && IppOk(finished);
  if (!accepted) cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest, job);
  return accepted;
}

}  // namespace

bool SubmitPdfJob(const std::string& queue, int fd, const std::string& title) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
  if (!dest) return false;
  cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
  const bool accepted = info && SubmitTo(dest, info, fd, title);
  if (info) cupsFreeDestInfo(info);
  cupsFreeDests(1, dest);
  return accepted;
}

}  // namespace platform::qt_print
