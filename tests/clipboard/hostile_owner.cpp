// A clipboard owner that misbehaves, for the clipboard tests:
//   hostile_owner silent          takes the clipboard and never answers a request
//   hostile_owner exit            takes the clipboard and exits at the first request
//   hostile_owner late MS TEXT    answers requests for UTF-8 text with TEXT, MS ms late,
//                                 and refuses every other target
//   hostile_owner refuse          refuses every request at once (it holds no text)
//   hostile_owner overtaken TEXT  prints "asked" at the first request and keeps it
//                                 unanswered until another owner takes the clipboard;
//                                 then answers it with TEXT, too late
// It prints "owned" once it holds the clipboard and exits when another owner takes it.
// With HOSTILE_OWNER_LOG set it also prints "request PROPERTY" for each request, naming
// the property the requestor wants the answer in (which tells whose request it was).

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

xcb_atom_t Intern(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return atom;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!(mode == "silent" || mode == "exit" || mode == "refuse" || (mode == "late" && argc == 4) ||
        (mode == "overtaken" && argc == 3))) {
    std::fprintf(stderr, "usage: hostile_owner silent | exit | refuse | late MS TEXT | overtaken TEXT\n");
    return 64;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t window = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    screen->root_visual, 0, nullptr);
  const xcb_atom_t clipboard = Intern(c, "CLIPBOARD");
  const xcb_atom_t utf8 = Intern(c, "UTF8_STRING");
  xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
  if (!owner || owner->owner != window) return 1;
  std::free(owner);
  std::printf("owned\n");
  std::fflush(stdout);

  // Answers `request` with `text`, or refuses it when `text` is null or another target
  // than UTF-8 text is asked for.
  const auto answer = [&](const xcb_selection_request_event_t& request, const char* text) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = XCB_ATOM_NONE;
    if (text && request.target == utf8) {
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, utf8, 8,
                          static_cast<std::uint32_t>(std::strlen(text)), text);
      notify.property = request.property;
    }
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    xcb_flush(c);
  };

  bool kept = false;
  xcb_selection_request_event_t kept_request{};
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == XCB_SELECTION_CLEAR) {
      if (kept) answer(kept_request, argv[2]);
      return 0;
    }
    if (type != XCB_SELECTION_REQUEST) {
      std::free(event);
      continue;
    }
    if (std::getenv("HOSTILE_OWNER_LOG")) {
      const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event);
      xcb_get_atom_name_reply_t* name = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, request->property), nullptr);
      std::printf("request %.*s\n", name ? xcb_get_atom_name_name_length(name) : 0,
                  name ? xcb_get_atom_name_name(name) : "");
      std::fflush(stdout);
      std::free(name);
    }
    if (mode == "exit") return 0;  // the connection closes unanswered
    const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event);
    if (mode == "late") {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
      answer(*request, argv[3]);
    } else if (mode == "refuse") {
      answer(*request, nullptr);
    } else if (mode == "overtaken" && !kept) {
      kept = true;
      kept_request = *request;
      std::printf("asked\n");
      std::fflush(stdout);
    }
    std::free(event);  // silent: never answers
  }
  return 0;
}
