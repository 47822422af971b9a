/*
 * A signal handler writes one byte to a socket pair, and a notifier on the other end, owned by the
 * application object, wakes on the window thread and runs the stored action there. Only the first
 * successful call builds the pair and installs the handlers.
 */
#include "platform/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace platform {
namespace {

// Stays -1 until the socket pair exists, so a later call only swaps the action.
int writeEnd = -1;

std::function<void()>& Action() {
  static std::function<void()> action;
  return action;
}

// Only what is safe in a signal handler: one write to the pipe.
extern "C" void NoteSignal(int) {
  // The write may change errno; restoring it leaves the interrupted code's errno as it was.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
  errno = saved;
}

}  // namespace

void OnTerminationSignal(std::function<void()> action) {
  Action() = std::move(action);
  if (writeEnd >= 0) return;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  writeEnd = ends[0];
  auto* notifier =
      new QSocketNotifier(ends[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [readEnd = ends[1]] {
    char byte = 0;
    // Takes the byte out so that the notifier does not fire again for the same signal.
    [[maybe_unused]] const ssize_t read = ::read(readEnd, &byte, 1);
    if (Action()) Action()();
  });
  struct sigaction handler {};
  handler.sa_handler = NoteSignal;
  sigemptyset(&handler.sa_mask);
  // System calls interrupted by the signal carry on instead of failing with EINTR.
  handler.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &handler, nullptr);
  ::sigaction(SIGHUP, &handler, nullptr);
}

}  // namespace platform
