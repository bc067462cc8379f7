#include "platform/local_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarvelo {
namespace {

// The address of `path`; false when it does not fit.
bool AddressOf(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof(address.sun_path) || path.find('\0') != std::string::npos) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

}  // namespace

int ListenAtPath(const std::string& path, std::string& error) {
  sockaddr_un address;
  if (!AddressOf(path, address)) {
    error = "the socket path " + path + " is too long";
    return -1;
  }
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = std::string("cannot make a socket: ") + std::strerror(errno);
    return -1;
  }
  // Whatever lies there goes (a folder only when empty).
  if (unlink(path.c_str()) != 0 && (errno == EISDIR || errno == EPERM)) rmdir(path.c_str());
  // The socket is made in the user's private folder, and then closed to others as well.
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(fd, 8) != 0) {
    error = "cannot listen at " + path + ": " + std::strerror(errno);
    close(fd);
    return -1;
  }
  return fd;
}

int AcceptConnection(int listening) {
  int fd;
  do {
    fd = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool PeerListensAt(const std::string& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  int status;
  do {
    status = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  } while (status != 0 && errno == EINTR);
  // A full queue (EAGAIN) belongs to a live listener too; a socket file without one refuses.
  const bool alive = status == 0 || errno == EAGAIN || errno == EINPROGRESS;
  close(fd);
  return alive;
}

bool SendToPath(const std::string& path, std::string_view bytes, int timeout_ms) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // A blocking socket whose connect and writes give up after the timeout (a listener
  // whose queue is full makes connect wait).
  timeval limit{};
  limit.tv_sec = timeout_ms / 1000;
  limit.tv_usec = (timeout_ms % 1000) * 1000;
  bool sent = setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit)) == 0 &&
              connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  while (sent && !bytes.empty()) {
    const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n > 0)
      bytes.remove_prefix(static_cast<std::size_t>(n));
    else
      sent = n < 0 && errno == EINTR;
  }
  close(fd);
  return sent;
}

}  // namespace tarvelo
