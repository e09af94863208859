// closewindow [--find] PID TITLE: asks the shown top-level window of that title that
// belongs to the process PID (its _NET_WM_PID) to close, as a window manager's close box does (the
// ICCCM WM_DELETE_WINDOW message), so that the program ends the way a user ends it. Works on a bare
// X server without a window manager. With --find it only says whether the window is shown, with
// --id it prints the window's id as well. Exit
// code 0 when the message was sent (the window is shown), 1 when no such window is shown, 2 on bad
// use.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

std::string property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr);
    std::string text;
    if (reply) {
        text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    std::size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return text;
}

uint32_t processId(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t netPid) {
    const std::string value = property(connection, window, netPid);
    uint32_t pid = 0;
    if (value.size() == sizeof pid) std::memcpy(&pid, value.data(), sizeof pid);
    return pid;
}

bool viewable(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool shown = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return shown;
}

// The first shown window below `root` (breadth first) of the process with the title
// `wanted`.
xcb_window_t find(xcb_connection_t* connection, xcb_window_t root, uint32_t pid,
                  const std::string& wanted) {
    const xcb_atom_t netName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t netPid = atom(connection, "_NET_WM_PID");
    std::vector<xcb_window_t> queue{root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, queue[next]), nullptr);
        if (!tree) continue;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        for (int i = 0; i < count; ++i) {
            const bool titled = property(connection, children[i], XCB_ATOM_WM_NAME) == wanted ||
                                property(connection, children[i], netName) == wanted;
            if (titled && processId(connection, children[i], netPid) == pid &&
                viewable(connection, children[i])) {
                const xcb_window_t found = children[i];
                std::free(tree);
                return found;
            }
            queue.push_back(children[i]);
        }
        std::free(tree);
    }
    return XCB_WINDOW_NONE;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool printId = argc == 4 && std::strcmp(argv[1], "--id") == 0;
    const bool findOnly = printId || (argc == 4 && std::strcmp(argv[1], "--find") == 0);
    if (argc != 3 && !findOnly) {
        std::fprintf(stderr, "usage: closewindow [--find | --id] PID TITLE\n");
        return 2;
    }
    const char* pidText = argv[argc - 2];
    const char* wanted = argv[argc - 1];
    const auto pid = uint32_t(std::strtoul(pidText, nullptr, 10));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "closewindow: cannot open the display\n");
        xcb_disconnect(connection);
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = find(connection, screen->root, pid, wanted);
    if (printId && window != XCB_WINDOW_NONE) std::printf("%u\n", unsigned(window));
    if (window == XCB_WINDOW_NONE || findOnly) {
        xcb_disconnect(connection);
        return window == XCB_WINDOW_NONE ? 1 : 0;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // A round trip: the server has handled the message before the connection goes.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
    return 0;
}
