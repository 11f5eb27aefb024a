#include "display.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

Display::Display()
    : connection_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("no X server on $DISPLAY");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server lacks the DAMAGE extension");
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    const xcb_query_extension_reply_t *test = xcb_get_extension_data(connection_, &xcb_test_id);
    if (!test || !test->present)
        throw std::runtime_error("the X server lacks the XTEST extension");
    std::free(
        xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));

    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    // Drawing into any window shows as damage to the root window, rectangle by
    // rectangle, in the root's coordinates.
    xcb_damage_create(
        connection_, xcb_generate_id(connection_), root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // A round trip, so that all this is in place before the first program starts.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

Display::~Display()
{
    xcb_disconnect(connection_);
}

std::unique_ptr<xcb_generic_event_t, void (*)(void *)> Display::nextEvent(Clock::time_point deadline)
{
    using Event = std::unique_ptr<xcb_generic_event_t, void (*)(void *)>;
    if (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
        return Event(event, std::free);
    // A short wait, so that the caller can look at its process between events.
    const auto slice = std::min(deadline - Clock::now(), Clock::duration(std::chrono::milliseconds(20)));
    const int timeout
        = static_cast<int>(std::max<long>(0, std::chrono::ceil<std::chrono::milliseconds>(slice).count()));
    pollfd ready {xcb_get_file_descriptor(connection_), POLLIN, 0};
    poll(&ready, 1, timeout);
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("lost the X server");
    return Event(xcb_poll_for_event(connection_), std::free);
}

void Display::forgetEarlierEvents()
{
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
        std::free(event);
}

namespace {

// Which pixels of a window have been drawn since it was mapped.
class Coverage {
public:
    Coverage(int x, int y, int width, int height)
        : area_ {x, y, width, height}
        , drawn_(static_cast<std::size_t>(width) * height)
    {
    }

    void add(const xcb_rectangle_t &damage)
    {
        const int left = std::max<int>(damage.x, area_.x);
        const int top = std::max<int>(damage.y, area_.y);
        const int right = std::min(damage.x + damage.width, area_.x + area_.width);
        const int bottom = std::min(damage.y + damage.height, area_.y + area_.height);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const std::size_t at = static_cast<std::size_t>(y - area_.y) * area_.width + (x - area_.x);
                if (!drawn_[at]) {
                    drawn_[at] = true;
                    --missing_;
                }
            }
    }

    bool complete() const { return missing_ == 0; }

private:
    struct {
        int x, y, width, height;
    } area_;
    std::vector<bool> drawn_;
    std::size_t missing_ = drawn_.size();
};

} // namespace

xcb_window_t Display::waitForFirstFrame(pid_t pid, Clock::time_point deadline, Clock::time_point &painted)
{
    xcb_window_t window = XCB_WINDOW_NONE;
    std::unique_ptr<Coverage> coverage;
    while (Clock::now() < deadline) {
        int status = 0;
        if (hasEnded(pid, status))
            throw std::runtime_error(
                "the program ended before its first frame, with status " + std::to_string(status));
        const auto event = nextEvent(deadline);
        if (!event)
            continue;
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_MAP_NOTIFY && !coverage) {
            const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (mapped->event != root_ || mapped->override_redirect)
                continue;
            window = mapped->window;
            xcb_get_geometry_reply_t *geometry
                = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
            if (!geometry)
                continue;
            coverage
                = std::make_unique<Coverage>(geometry->x, geometry->y, geometry->width, geometry->height);
            std::free(geometry);
        } else if (type == damageEvent_ && coverage) {
            coverage->add(reinterpret_cast<const xcb_damage_notify_event_t *>(event.get())->area);
            if (coverage->complete()) {
                painted = Clock::now();
                return window;
            }
        }
    }
    throw std::runtime_error(
        coverage ? "the window was mapped but never drawn whole" : "no window was mapped");
}

void Display::waitUntilDestroyed(xcb_window_t window, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        const auto event = nextEvent(deadline);
        if (event && (event->response_type & 0x7F) == XCB_DESTROY_NOTIFY
            && reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window == window)
            return;
    }
    throw std::runtime_error("the window outlived its program");
}

void Display::click(xcb_window_t window, int x, int y)
{
    xcb_translate_coordinates_reply_t *onRoot = xcb_translate_coordinates_reply(connection_,
        xcb_translate_coordinates(
            connection_, window, root_, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)),
        nullptr);
    if (!onRoot)
        throw std::runtime_error("the window is gone");
    xcb_test_fake_input(
        connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, onRoot->dst_x, onRoot->dst_y, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    std::free(onRoot);
    xcb_flush(connection_);
}

bool Display::drawsBefore(Clock::time_point deadline)
{
    while (Clock::now() < deadline)
        if (const auto event = nextEvent(deadline); event && (event->response_type & 0x7F) == damageEvent_)
            return true;
    return false;
}
