#include "app/splash_window.h"

#include <memory>
#include <string>
#include <utility>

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

// Form2's Load.
void OnSplashLoad(WindowHandle splash) {
    KeepOnTop(splash);
    PlaceNearCentre(splash);
}

// Form2's Click: announce, then move on to the main window. The announcement's wait
// handles messages, so a second click can run this again inside the first.
void OnClick(WindowHandle splash) {
    RunLoadSequence();
    HideForm(splash);
    ShowMainWindow();
}

// The splash: its picture, and a click on it (the button goes down and comes up again
// inside the window).
class Splash : public FormEvents {
  public:
    explicit Splash(GdiObject picture) : picture_(std::move(picture)) {}

  private:
    bool Painted(WindowHandle splash) override {
        const PixelRect size = BitmapSize(picture_);
        PaintWindowWithBitmap(splash, picture_,
                              TwipsToPixels(size.width * kPictureTwipsPerPixel, PixelsPerInchX()),
                              TwipsToPixels(size.height * kPictureTwipsPerPixel, PixelsPerInchY()));
        return true;
    }
    bool BackgroundErased(WindowHandle) override { return true; }  // the picture covers it all
    bool LeftButtonDown(WindowHandle splash) override {
        pressed_ = true;
        CaptureMouse(splash);
        return true;
    }
    bool LeftButtonUp(WindowHandle splash, int x, int y) override {
        if (!pressed_) {
            return true;
        }
        pressed_ = false;
        ReleaseMouseCapture();
        if (IsInClientArea(splash, x, y)) {
            OnClick(splash);
        }
        return true;
    }
    void CaptureLost(WindowHandle) override { pressed_ = false; }
    bool CloseRefused(WindowHandle) override { return true; }  // it moves on only by a click

    GdiObject picture_;
    bool pressed_ = false;  // the mouse button went down on the splash
};

std::unique_ptr<Splash> the_splash;

}  // namespace

WindowHandle ShowSplashWindow() {
    RegisterFormClass({kSplashWindowClass, LUMIVEX_ICON_RESOURCE, -1});
    the_splash = std::make_unique<Splash>(LoadBitmapResource(LUMIVEX_SPLASH_BITMAP_RESOURCE));
    const std::string caption(kForm2.caption);
    const WindowHandle splash = CreateBorderlessForm(
        kSplashWindowClass, caption.c_str(), TwipsToPixels(kForm2.width, PixelsPerInchX()),
        TwipsToPixels(kForm2.height, PixelsPerInchY()), the_splash.get());
    if (splash == nullptr) {
        return nullptr;
    }
    OnSplashLoad(splash);
    ShowForm(splash);
    return splash;
}

}  // namespace lumivex
