#include "app/splash_window.h"

#include <memory>
#include <string>

#include "app/announcements.h"
#include "app/form_layouts.h"
#include "app/main_window.h"
#include "app/resource_ids.h"
#include "app/twips_layout.h"
#include "app/window_behaviours.h"
#include "platform/form_window.h"
#include "platform/resource_images.h"
#include "platform/window_geometry.h"

namespace lumivex {
namespace {

// The picture was drawn for a screen of 96 pixels per inch: a pixel of it is 15 twips,
// so on every screen it keeps its size and fills the window.
constexpr int kPictureTwipsPerPixel = 15;

struct SplashState {
    GdiObject picture;
    bool pressed = false;  // the mouse button went down on the splash
};

std::unique_ptr<SplashState> the_splash_state;

// Form2's Load.
void OnSplashLoad(HWND splash) {
    KeepOnTop(splash);
    PlaceNearCentre(splash);
}

void OnPaint(HWND splash, const SplashState& state) {
    const PixelRect size = BitmapSize(state.picture);
    PaintWindowWithBitmap(splash, state.picture,
                          TwipsToPixels(size.width * kPictureTwipsPerPixel, PixelsPerInchX()),
                          TwipsToPixels(size.height * kPictureTwipsPerPixel, PixelsPerInchY()));
}

// Form2's Click: announce, then move on to the main window. The announcement's wait
// handles messages, so a second click can run this again inside the first.
void OnClick(HWND splash) {
    RunLoadSequence();
    HideForm(splash);
    ShowMainWindow();
}

void OnLeftButtonUp(HWND splash, SplashState& state, POINT at) {
    if (!state.pressed) {
        return;
    }
    state.pressed = false;
    ::ReleaseCapture();
    RECT client;
    ::GetClientRect(splash, &client);
    if (::PtInRect(&client, at)) {
        OnClick(splash);
    }
}

LRESULT CALLBACK SplashProcedure(HWND splash, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        AttachFormState(splash, lparam);
    }
    SplashState* state = FormStateOf<SplashState>(splash);
    if (state == nullptr) {
        return ::DefWindowProcA(splash, message, wparam, lparam);
    }
    switch (message) {
        case WM_PAINT:
            OnPaint(splash, *state);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the picture covers it all
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            state->pressed = true;
            ::SetCapture(splash);
            return 0;
        case WM_LBUTTONUP:
            OnLeftButtonUp(
                splash, *state,
                POINT{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))});
            return 0;
        case WM_CAPTURECHANGED:
            state->pressed = false;
            return 0;
        case WM_CLOSE:
            return 0;  // the splash moves on only by a click
        case WM_NCDESTROY:
            ::SetWindowLongPtrA(splash, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return ::DefWindowProcA(splash, message, wparam, lparam);
}

}  // namespace

WindowHandle ShowSplashWindow() {
    RegisterFormClass({kSplashWindowClass, &SplashProcedure, LUMIVEX_ICON_RESOURCE, -1});
    the_splash_state = std::make_unique<SplashState>();
    the_splash_state->picture = LoadBitmapResource(LUMIVEX_SPLASH_BITMAP_RESOURCE);
    const std::string caption(kForm2.caption);
    const HWND splash = CreateBorderlessForm(
        kSplashWindowClass, caption.c_str(), TwipsToPixels(kForm2.width, PixelsPerInchX()),
        TwipsToPixels(kForm2.height, PixelsPerInchY()), the_splash_state.get());
    if (splash == nullptr) {
        return nullptr;
    }
    OnSplashLoad(splash);
    ShowForm(splash);
    return splash;
}

}  // namespace lumivex
