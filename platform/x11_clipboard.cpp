// The clipboard watcher speaks X through xcb, which may be used from any thread, on a
// connection that nothing else shares. The thread sleeps in poll() on that connection
// and on a pipe that the destructor writes to.

#include "platform/x11_clipboard.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/codepage.h"

namespace tarvelo {

struct X11ClipboardWatcher::Connection {
  xcb_connection_t* c = nullptr;
  xcb_window_t window = 0;  // receives the answers
  std::uint8_t xfixes_event = 0;
  xcb_atom_t clipboard = XCB_ATOM_NONE, utf8 = XCB_ATOM_NONE, incr = XCB_ATOM_NONE, property = XCB_ATOM_NONE;

  ~Connection() {
    if (c) xcb_disconnect(c);
  }

  xcb_atom_t Intern(const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
  }
};

namespace {

// The request for the newest owner's text, while its answer is awaited.
struct Request {
  bool pending = false;
  bool quiet = false;        // the content at start: kept for a paste, not reported
  xcb_timestamp_t time = 0;  // when the owner took the clipboard; answers carry it back
  xcb_atom_t target = XCB_ATOM_NONE;
  bool incremental = false;  // the owner sends the text in pieces (INCR)
  xcb_atom_t type = XCB_ATOM_NONE;
  std::string text;
};

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  for (const char b : bytes) AppendUtf8(out, static_cast<unsigned char>(b));
  return out;
}

}  // namespace

X11ClipboardWatcher::X11ClipboardWatcher(Handler handler, const char* display) : handler_(std::move(handler)) {
  auto x = std::make_unique<Connection>();
  int screen_number = 0;
  x->c = xcb_connect(display, &screen_number);
  if (xcb_connection_has_error(x->c)) return;
  const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(x->c, &xcb_xfixes_id);
  if (!xfixes || !xfixes->present) return;
  xcb_xfixes_query_version_reply_t* version =
      xcb_xfixes_query_version_reply(x->c, xcb_xfixes_query_version(x->c, 5, 0), nullptr);
  if (!version) return;
  std::free(version);
  x->xfixes_event = xfixes->first_event;

  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x->c));
  for (int i = 0; i < screen_number && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) return;
  const xcb_screen_t* screen = screens.data;

  x->window = xcb_generate_id(x->c);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(x->c, XCB_COPY_FROM_PARENT, x->window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    screen->root_visual, XCB_CW_EVENT_MASK, &events);
  x->clipboard = x->Intern("CLIPBOARD");
  x->utf8 = x->Intern("UTF8_STRING");
  x->incr = x->Intern("INCR");
  x->property = x->Intern("TARVELO_CLIPBOARD");
  xcb_xfixes_select_selection_input(x->c, x->window, x->clipboard,
                                    XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
  xcb_flush(x->c);
  if (xcb_connection_has_error(x->c) || pipe2(wake_, O_CLOEXEC) != 0) return;
  connection_ = std::move(x);
  thread_ = std::thread(&X11ClipboardWatcher::Run, this);
}

X11ClipboardWatcher::~X11ClipboardWatcher() {
  if (thread_.joinable()) {
    const char stop = 0;
    while (write(wake_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
  }
  for (const int fd : wake_) {
    if (fd >= 0) close(fd);
  }
}

void X11ClipboardWatcher::Unknown() {
  const std::lock_guard lock(current_mutex_);
  known_ = false;
}

void X11ClipboardWatcher::Known(const std::optional<std::string>& text) {
  {
    const std::lock_guard lock(current_mutex_);
    known_ = true;
    current_ = text;
  }
  current_known_.notify_all();
}

std::optional<std::string> X11ClipboardWatcher::CurrentText(std::chrono::milliseconds wait) {
  std::unique_lock lock(current_mutex_);
  if (!current_known_.wait_for(lock, wait, [this] { return known_; })) return std::nullopt;
  return current_;
}

void X11ClipboardWatcher::Run() {
  Connection& x = *connection_;
  Request request;

  const auto ask = [&](xcb_atom_t target, xcb_timestamp_t time) {
    request = Request{};
    request.pending = true;
    request.time = time;
    request.target = target;
    xcb_convert_selection(x.c, x.window, x.clipboard, target, x.property, time);
    xcb_flush(x.c);
  };
  const auto finish = [&](std::optional<std::string> text) {
    request.pending = false;
    if (text && request.type == XCB_ATOM_STRING) text = Latin1ToUtf8(*text);
    Known(text);
    if (!request.quiet) handler_(std::move(text));
  };
  // Takes the answer out of our property (deleting it, which also asks an incremental
  // owner for the next piece) and appends what fits below kMaxTextBytes; the size of the
  // piece the owner sent, or nothing when it is not 8-bit text (an INCR announcement
  // counts as text).
  const auto take = [&](std::string& into, xcb_atom_t& type) -> std::optional<std::size_t> {
    const auto words = static_cast<std::uint32_t>((kMaxTextBytes - into.size() + 3) / 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x.c, xcb_get_property(x.c, 0, x.window, x.property, XCB_GET_PROPERTY_TYPE_ANY, 0, words), nullptr);
    xcb_delete_property(x.c, x.window, x.property);
    xcb_flush(x.c);
    if (!reply) return std::nullopt;
    type = reply->type;
    std::optional<std::size_t> piece;
    if (reply->format == 8) {
      const auto n = static_cast<std::size_t>(xcb_get_property_value_length(reply));
      into.append(static_cast<const char*>(xcb_get_property_value(reply)), std::min(n, kMaxTextBytes - into.size()));
      piece = n + reply->bytes_after;
    } else if (reply->type == x.incr) {
      piece = 0;
    }
    std::free(reply);
    return piece;
  };

  const auto handle = [&](const xcb_generic_event_t* event) {
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == x.xfixes_event + XCB_XFIXES_SELECTION_NOTIFY) {
      const auto* e = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
      if (e->selection != x.clipboard) return;
      if (e->owner == XCB_WINDOW_NONE) {
        request.quiet = false;
        finish(std::nullopt);  // emptied: its owner exited or gave it up
      } else {
        Unknown();
        ask(x.utf8, e->selection_timestamp);
      }
    } else if (type == XCB_SELECTION_NOTIFY) {
      const auto* e = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
      if (!request.pending || e->requestor != x.window || e->selection != x.clipboard || e->time != request.time ||
          e->target != request.target) {
        return;  // an answer to an older request
      }
      if (e->property == XCB_ATOM_NONE) {
        // No UTF-8 text: ask for Latin-1, then give up.
        if (request.target == x.utf8) {
          const bool quiet = request.quiet;
          ask(XCB_ATOM_STRING, request.time);
          request.quiet = quiet;
        } else {
          finish(std::nullopt);
        }
        return;
      }
      std::string text;
      xcb_atom_t got = XCB_ATOM_NONE;
      if (!take(text, got)) {
        finish(std::nullopt);
      } else if (got == x.incr) {
        request.incremental = true;  // the pieces follow as new values of the property
      } else {
        request.type = got;
        finish(std::move(text));
      }
    } else if (type == XCB_PROPERTY_NOTIFY) {
      const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (!request.pending || !request.incremental || e->window != x.window || e->atom != x.property ||
          e->state != XCB_PROPERTY_NEW_VALUE) {
        return;
      }
      xcb_atom_t got = XCB_ATOM_NONE;
      const std::optional<std::size_t> piece = take(request.text, got);
      request.type = got;
      // An empty piece ends the transfer; what lies past our limit is taken and dropped.
      if (!piece)
        finish(std::nullopt);
      else if (*piece == 0)
        finish(std::move(request.text));
    }
  };

  // What the clipboard holds now is read as well, for a paste; a change that comes
  // meanwhile replaces the request.
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(x.c, xcb_get_selection_owner(x.c, x.clipboard), nullptr);
  if (owner && owner->owner != XCB_WINDOW_NONE) {
    ask(x.utf8, XCB_CURRENT_TIME);
    request.quiet = true;
  } else {
    Known(std::nullopt);
  }
  std::free(owner);

  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x.c)) {
      handle(event);
      std::free(event);
    }
    if (xcb_connection_has_error(x.c)) return;
    pollfd fds[2] = {{xcb_get_file_descriptor(x.c), POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0 && errno != EINTR) return;
    if (fds[1].revents != 0) return;
  }
}

}  // namespace tarvelo
