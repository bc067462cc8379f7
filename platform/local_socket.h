#pragma once
// A stream socket at a path in the file system (AF_UNIX), for a few bytes between two
// processes of the same user. The descriptors are non-blocking and closed on exec.

#include <string>
#include <string_view>

namespace tarvelo {

// Listens at `path`, replacing a socket file left there (the caller knows no live process
// uses it), with the file readable and writable by its owner only. Returns the descriptor,
// or -1 with the reason in `error`.
int ListenAtPath(const std::string& path, std::string& error);

// The next waiting connection of a listening descriptor, or -1 when none waits.
int AcceptConnection(int listening);

// Whether a live process listens at `path`: a connection is accepted or waits in its
// queue. Nothing is sent; the connection is closed at once.
bool PeerListensAt(const std::string& path);

// Connects to `path` and writes `bytes`, waiting at most `timeout_ms` for each step.
// False when nothing listens there or the bytes could not be written in time.
bool SendToPath(const std::string& path, std::string_view bytes, int timeout_ms);

}  // namespace tarvelo
