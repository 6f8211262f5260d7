/*
 * Shows the engine's frames in an SDL window and turns SDL events into engine input. TryCreate
 * builds the window, renderer, fonts and painter in that order, or gives up with a reason, and the
 * destructor takes them apart in an order that respects who uses whom. After that, Render paints
 * the updated draw list and PumpEvents empties the event queue. Both work in the screen size taken
 * at creation, whatever the window's real size. CreateRenderer falls back to the headless renderer
 * when no window can be had.
 */
#include "engine/render/SdlWindowRenderer.h"

#include "engine/Engine.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlPainter.h"
#include "system/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

namespace {

// The display, message-bus and GL driver libraries SDL opens keep a few allocations until the
// process ends and are unloaded before the leak check runs, so no suppression can name them; a
// sanitized build does not count what is allocated inside the window's SDL calls (and the
// painting, which goes through them); everything else stays checked.
struct SystemLibraryAllocations {
#if defined(__SANITIZE_ADDRESS__)
    SystemLibraryAllocations() {
        __lsan_disable();
    }
    ~SystemLibraryAllocations() {
        __lsan_enable();
    }
    // A copy would call __lsan_enable a second time without a matching disable.
    SystemLibraryAllocations(const SystemLibraryAllocations&) = delete;
    SystemLibraryAllocations& operator=(const SystemLibraryAllocations&) = delete;
#endif
};

// The cast relies on KeyCode numbering these keys as SDL does, for example 97 for A. The arrow,
// function and modifier keys have large SDL codes and are translated one by one. The Back key of a
// phone acts as Escape. Unlisted keys give None, which PumpEvents drops.
KeyCode MapKey(SDL_Keycode k) {
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9) || k == SDLK_ESCAPE ||
        k == SDLK_RETURN || k == SDLK_SPACE || k == SDLK_BACKSPACE || k == SDLK_TAB || k == SDLK_DELETE) {
        return static_cast<KeyCode>(k);
    }
    switch (k) {
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_F1:
        return KeyCode::F1;
    case SDLK_F12:
        return KeyCode::F12;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    default:
        return KeyCode::None;
    }
}

// SDL numbers the middle button 2 and the right one 3, while the engine's input gets 2 and 1.
// Everything else, the left button included, is 0.
int MapButton(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return 0;
    }
}

} // namespace

std::unique_ptr<SdlWindowRenderer> SdlWindowRenderer::TryCreate(Engine& engine, const std::string& title,
                                                                std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<SdlWindowRenderer> {
        if (error) {
            *error = why;
        }
        return nullptr;
    };
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Asked before the first SDL call here, so without a display no video start is tried. A
    // variable that is set but empty counts as unset.
    if ((!display || !*display) && (!wayland || !*wayland)) {
        return fail("no display (DISPLAY is not set)");
    }
    // The constructor is private, out of reach of make_unique. From here on each early return
    // destroys the half-built renderer, and its destructor cleans up what exists.
    std::unique_ptr<SdlWindowRenderer> r(new SdlWindowRenderer());
    r->width_ = engine.App().ScreenWidth();
    r->height_ = engine.App().ScreenHeight();
    {
        [[maybe_unused]] SystemLibraryAllocations systemLibraries;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return fail(std::string("SDL video could not start: ") + SDL_GetError());
        }
        // The window keeps the screen's shape, at most 90 % of the desktop's height.
        int windowW = r->width_, windowH = r->height_;
        SDL_DisplayMode mode;
        // Only the height is limited; the width shrinks by the same factor. A 1080 x 1920 screen
        // on a desktop 1080 high may be 972 high, so the window becomes 546 x 972.
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0 && windowH > mode.h * 9 / 10) {
            float s = static_cast<float>(mode.h) * 0.9f / static_cast<float>(windowH);
            windowW = std::max(1, static_cast<int>(static_cast<float>(windowW) * s));
            windowH = std::max(1, static_cast<int>(static_cast<float>(windowH) * s));
        }
        // PumpEvents handles fingers itself, and mouse events made from touches would press
        // everything twice. An environment variable can override the hint, so PumpEvents also
        // checks the event's source.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW,
                                      windowH, 0);
        if (!r->window_) {
            // The destructor stops video only when there is a window, so this path has to balance
            // the start itself.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return fail(std::string("cannot open a window: ") + SDL_GetError());
        }
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED);
        if (!r->renderer_) {
            r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!r->renderer_) {
            return fail(std::string("cannot draw in the window: ") + SDL_GetError());
        }
        // Drawing and mouse positions both in screen pixels, whatever the window's size.
        SDL_RenderSetLogicalSize(r->renderer_, r->width_, r->height_);
    }
    // The painter keeps a reference to the fonts, so they come first. The metrics are installed
    // last, once nothing more can fail, so a failed try leaves the installed ones alone.
    r->fonts_ = std::make_unique<FontCache>();
    r->painter_ = std::make_unique<SdlPainter>(r->renderer_, *r->fonts_);
    TextMetrics::Install(r->fonts_.get());
    return r;
}

// The metrics are taken out while the fonts still exist, and the painter goes before the renderer
// that owns its textures. After a failed TryCreate some members are still null, hence the checks.
SdlWindowRenderer::~SdlWindowRenderer() {
    if (fonts_ && &TextMetrics::Current() == fonts_.get()) {
        TextMetrics::Install(nullptr);
    }
    painter_.reset();
    [[maybe_unused]] SystemLibraryAllocations systemLibraries;
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlWindowRenderer::Render() {
    const DrawFrame& frame = drawList_.Update();
    // Painting is texture work in the GL driver; the frame's own list is built outside.
    [[maybe_unused]] SystemLibraryAllocations systemLibraries;
    painter_->Paint(frame, width_, height_);
    SDL_RenderPresent(renderer_);
}

bool SdlWindowRenderer::PumpEvents(Engine& engine) {
    InputSystem& input = engine.GetInput();
    float h = static_cast<float>(height_);
    // The guard covers only SDL's own polling, so what the input handlers and the listener
    // allocate is still leak-checked.
    auto poll = [](SDL_Event& event) {
        [[maybe_unused]] SystemLibraryAllocations systemLibraries;
        return SDL_PollEvent(&event) != 0;
    };
    SDL_Event e;
    bool open = true;
    while (poll(e)) {
        switch (e.type) {
        case SDL_QUIT:
            // Only noted: the rest of the queue is still handled, and the listener sees this event
            // too.
            open = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID) {
                input.InjectPointerDown({static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)},
                                        MapButton(e.button.button));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID) {
                input.InjectPointerUp({static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)},
                                      MapButton(e.button.button));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                input.InjectPointerMove({static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        // With a 400 x 800 screen, a finger at (0.25, 0.75) lands at (100, 200), counted from the
        // bottom.
        case SDL_FINGERMOTION: {
            // Touch coordinates are fractions of the window.
            Vector2 p{e.tfinger.x * static_cast<float>(width_), h - e.tfinger.y * h};
            if (e.type == SDL_FINGERDOWN) {
                input.InjectPointerDown(p);
            } else if (e.type == SDL_FINGERUP) {
                input.InjectPointerUp(p);
            } else {
                input.InjectPointerMove(p);
            }
            break;
        }
        case SDL_KEYDOWN:
            // A held key goes down once for the engine; its repeats are dropped, except for
            // Backspace below.
            if (!e.key.repeat) {
                if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) {
                    input.InjectKeyDown(k);
                }
            } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
                // A held Backspace goes on deleting, as a text field's user expects.
                input.InjectText("\b");
            }
            break;
        case SDL_TEXTINPUT:
            input.InjectText(e.text.text);
            break;
        case SDL_KEYUP:
            if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) {
                input.InjectKeyUp(k);
            }
            break;
        default:
            break;
        }
        if (eventListener_) {
            eventListener_(e);
        }
    }
    return open;
}

bool SdlWindowRenderer::SaveScreenshot(const std::string& path) {
    // Off-screen at the logical size: the window itself may be scaled down to fit the desktop.
    return SaveFrameAsPng(*fonts_, width_, height_, path);
}

// Never returns null: a window that cannot be opened costs only a warning with the reason.
std::unique_ptr<IRenderer> CreateRenderer(Engine& engine, bool headless, const std::string& title) {
    if (!headless) {
        std::string why;
        if (auto window = SdlWindowRenderer::TryCreate(engine, title, &why)) {
            return window;
        }
        sys::Log::Warning("Running without a window: " + why);
    }
    return std::make_unique<NullRenderer>();
}

} // namespace engine
