#include "app/NativeWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(HD_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define HD_NATIVE_X11 1
#endif

namespace app {

#ifdef HD_NATIVE_X11

namespace {

Display* xDisplay(void* display) { return static_cast<Display*>(display); }

// The values of a property of the root window, a list of 32-bit items of the given type (or of
// any, with AnyPropertyType); the caller frees them with XFree. Reading the root window never
// raises an X error.
unsigned long rootProperty(Display* display, const char* name, Atom type, unsigned char** items) {
    *items = nullptr;
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return 0;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False, type, &actualType,
                                          &format, &count, &after, items);
    if (status != Success || actualType == None || (type != AnyPropertyType && actualType != type) || format != 32) {
        if (*items) XFree(*items);
        *items = nullptr;
        return 0;
    }
    return count;
}

}  // namespace

NativeWindow::NativeWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    display_ = info.info.x11.display;
    xwindow_ = info.info.x11.window;
}

PixelSize NativeWindow::size() const {
    if (!display_) return {};
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(xDisplay(display_), xwindow_, &attributes)) return {};
    return PixelSize{attributes.width, attributes.height};
}

// A window manager that follows the desktop's conventions names a window of its own in the
// root's _NET_SUPPORTING_WM_CHECK and lists what it does in _NET_SUPPORTED.
bool NativeWindow::fullscreenHonoured() const {
    if (!display_) return true;
    Display* display = xDisplay(display_);
    unsigned char* items = nullptr;
    const bool managed = rootProperty(display, "_NET_SUPPORTING_WM_CHECK", AnyPropertyType, &items) > 0;
    if (items) XFree(items);
    if (!managed) return false;
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    const unsigned long count = rootProperty(display, "_NET_SUPPORTED", XA_ATOM, &items);
    bool supported = false;
    // Xlib hands 32-bit items back as longs.
    const long* atoms = reinterpret_cast<const long*>(items);
    for (unsigned long i = 0; i < count && fullscreen != None; ++i)
        supported = supported || atoms[i] == static_cast<long>(fullscreen);
    if (items) XFree(items);
    return supported;
}

#else

NativeWindow::NativeWindow(SDL_Window*) {}

PixelSize NativeWindow::size() const { return {}; }

bool NativeWindow::fullscreenHonoured() const { return true; }

#endif

}  // namespace app
