#include "app/main_window.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/announcements.h"
#include "app/font_choice.h"
#include "app/form_layouts.h"
#include "app/one_line_text.h"
#include "app/resource_ids.h"
#include "app/scroll_steps.h"
#include "app/send_line.h"
#include "app/window_behaviours.h"
#include "chatlink/chat_room.h"
#include "platform/child_controls.h"
#include "platform/edit_selection.h"
#include "platform/fonts.h"
#include "platform/form_window.h"
#include "platform/label_control.h"
#include "platform/message_loop.h"
#include "platform/message_pump.h"
#include "platform/ok_message_box.h"
#include "platform/preview_box.h"
#include "platform/window_geometry.h"
#include "platform/window_lookup.h"

namespace lumivex {
namespace {

// What Form1 keeps besides its controls (the colours live in the previews, the text in
// the text box, the style in the option buttons): the fonts and brushes the controls
// are drawn with, and where the focus was when the window was last deactivated.
struct MainWindowState {
    std::deque<std::pair<FontLook, GdiObject>> fonts;
    std::map<ColorValue, GdiObject> brushes;
    WindowHandle focus_when_deactivated = nullptr;
};

constexpr ColorValue kButtonTextReference = static_cast<ColorValue>(0x80000012u);
constexpr ScrollBarRange kBarRange{};

// Form1 is made once and lives until the program ends; its state with it.
WindowHandle the_main_window = nullptr;
std::unique_ptr<MainWindowState> the_main_window_state;
class MainWindowEvents;
std::unique_ptr<MainWindowEvents> the_main_window_events;

WindowHandle Control(WindowHandle form, std::string_view name) {
    return ControlById(form, Form1ControlId(name));
}

PixelRect PixelPlace(const TwipsRect& twips) {
    const PixelBox box = ToPixels(twips, PixelsPerInchX(), PixelsPerInchY());
    return {box.left, box.top, box.width, box.height};
}

const GdiObject& FontFor(MainWindowState& state, const FontLook& plan) {
    for (const auto& [made_for, font] : state.fonts) {
        if (made_for == plan) {
            return font;
        }
    }
    const FontRequest request{std::string(ChooseFontFamily(plan.family, IsFontFamilyInstalled)),
                              FontHeightForPoints(plan.points, PixelsPerInchY()), plan.bold,
                              plan.italic};
    return state.fonts.emplace_back(plan, CreateFontFor(request)).second;
}

const GdiObject& BrushFor(MainWindowState& state, ColorValue color) {
    auto [at, made] = state.brushes.try_emplace(color);
    if (made) {
        at->second = CreateSolidColorBrush(color);
    }
    return at->second;
}

WindowHandle CreateControlFrom(WindowHandle form, const ControlLayout& control) {
    const PixelRect place = PixelPlace(control.place);
    switch (control.kind) {
        case ControlKind::kLabel:
            return CreateLabel(form, place, control.text, control.id,
                               control.back.value_or(kButtonFaceReference),
                               control.fore.value_or(kButtonTextReference));
        case ControlKind::kScrollBar: {
            const WindowHandle bar = CreateHorizontalScrollBar(form, place, control.id);
            SetScrollBarRange(bar, kBarRange.minimum, kBarRange.maximum);
            SetScrollBarPosition(bar, kBarRange.minimum);
            return bar;
        }
        case ControlKind::kPreviewBox:
            return CreatePreviewBox(form, place, control.id);
        case ControlKind::kOptionButton:
            return CreateOptionButton(form, place, control.text, control.id);
        case ControlKind::kTextBox:
            return CreateTextBox(form, place, control.text, control.id);
        case ControlKind::kPushButton:
            return CreateDefaultPushButton(form, place, control.text, control.id);
    }
    return nullptr;
}

// ---- Handlers, one per message ----

void OnCreate(WindowHandle form, MainWindowState& state) {
    // Creation order is Tab order: first the controls that take the focus, in the
    // focus order, then the labels.
    for (std::string_view name : kForm1FocusOrder) {
        CreateControlFrom(form, *FindForm1Control(name));
    }
    for (const ControlLayout& control : kForm1Controls) {
        if (control.kind == ControlKind::kLabel) {
            CreateControlFrom(form, control);
        }
    }
    for (const ControlLayout& control : kForm1Controls) {
        SetControlFont(Control(form, control.name),
                       FontFor(state, control.font.value_or(*kForm1.font)));
    }
    SetOptionSelected(Control(form, kStyleOptions.front().control), true);
}

// Form1's Load.
void OnMainWindowLoad(WindowHandle form) {
    KeepOnTop(form);
    PlaceNearCentre(form);
}

// A bar of colour N changed: preview N shows the colour of N's three bars, read afresh.
void OnBarChange(WindowHandle form, int bar_id) {
    for (const ColorPicker& picker : kColorPickers) {
        if (bar_id == Form1ControlId(picker.red) || bar_id == Form1ControlId(picker.green) ||
            bar_id == Form1ControlId(picker.blue)) {
            SetPreviewColor(Control(form, picker.preview),
                            ComposeColor(ScrollBarPosition(Control(form, picker.red)),
                                         ScrollBarPosition(Control(form, picker.green)),
                                         ScrollBarPosition(Control(form, picker.blue))));
        }
    }
}

ScrollRequest ScrollRequestOf(ScrollAction action) {
    switch (action) {
        case ScrollAction::kLineLeft:
            return ScrollRequest::kLineLeft;
        case ScrollAction::kLineRight:
            return ScrollRequest::kLineRight;
        case ScrollAction::kPageLeft:
            return ScrollRequest::kPageLeft;
        case ScrollAction::kPageRight:
            return ScrollRequest::kPageRight;
        case ScrollAction::kToLeft:
            return ScrollRequest::kToLeft;
        case ScrollAction::kToRight:
            return ScrollRequest::kToRight;
        case ScrollAction::kThumbPosition:
            return ScrollRequest::kThumbPosition;
        case ScrollAction::kThumbTrack:
            return ScrollRequest::kThumbTrack;
        case ScrollAction::kEndScroll:
            return ScrollRequest::kEndScroll;
    }
    return ScrollRequest::kEndScroll;
}

void OnHorizontalScroll(WindowHandle form, WindowHandle bar, ScrollAction action, int thumb) {
    const int current = ScrollBarPosition(bar);
    const int next = PositionAfterScroll(ScrollRequestOf(action), current, thumb, kBarRange);
    if (next != current) {
        SetScrollBarPosition(bar, next);
        OnBarChange(form, ControlIdOf(bar));
    }
}

PreviewColors ReadPreviewColors(WindowHandle form) {
    PreviewColors colors{};
    for (std::size_t n = 0; n < kColorPickers.size(); ++n) {
        colors[n] = ReadPreviewColor(Control(form, kColorPickers[n].preview));
    }
    return colors;
}

// Command1's caption while the last line's fate is not known: the client took it and
// had not answered; it may still appear in the room, so the text stays and the user is
// asked to look before sending it again.
constexpr std::string_view kMaybeSentCaption = "sent?";

// Whether a press of send is being handled. The fade and the waits on the client pump
// this window's messages, so a second press can arrive inside the first: it is let go,
// or the line the first is still fading or sending could be sent twice.
bool send_under_way = false;

// Whether the caption says "sent?": a line may still come. Only the client's answer to a
// later line settles it; a press refused meanwhile (the client still busy, another press
// under way, no room) says nothing about that line and leaves the caption as it is.
bool a_line_may_still_come = false;

// Takes the text that was sent out of the text box, and nothing else: what the user
// typed there while the line was on its way stays, the caret at its end.
void TakeOutSentText(WindowHandle box, std::string_view sent) {
    const std::string now = OwnControlText(box);
    const std::optional<TextSpan> span = SentTextIn(sent, now);
    if (!span) {
        return;  // the user changed the text sent: all of it is theirs now
    }
    SendSetSelection(box, static_cast<long>(span->start),
                     static_cast<long>(span->start + span->length));
    SendReplaceSelection(box, "");
    const long rest = static_cast<long>(now.size() - span->length);
    SendSetSelection(box, rest, rest);
}

// Command1's Click: the selected style's line into the chat room, then the text sent
// taken out of the text box once the line is known to be in the room. The options are
// tested in order; exactly one is selected.
void OnSendClick(WindowHandle form) {
    if (send_under_way) {
        return;
    }
    send_under_way = true;
    for (const StyleOption& option : kStyleOptions) {
        if (!IsOptionSelected(Control(form, option.control))) {
            continue;
        }
        const PreviewColors colors = ReadPreviewColors(form);
        // Read as the user wrote it, then put into the client's code page strictly: a
        // character it cannot hold is refused here, never sent as '?'.
        std::string refusal;
        const std::optional<std::string> in_code_page =
            InClientCodePage(OwnControlTextUtf8(Control(form, kTextBoxName)), &refusal);
        if (!in_code_page) {
            ShowOkMessageBoxUtf8(refusal, "Lumivex");  // nothing sent; the text stays to mend
            continue;
        }
        const std::string& text = *in_code_page;
        if (const auto why = WhyNotOneChatLine(text)) {
            ShowOkMessageBox(*why, "Lumivex");  // nothing sent; the text stays to mend
            continue;
        }
        const ChatLineOutcome outcome = TrySendChatLine(BuildSendLine(option.style, colors, text));
        // A line known not to be in the room (no room, a client that did not take it)
        // leaves the text to send again; so does one that may still come, and the button
        // says that.
        if (outcome == ChatLineOutcome::kSent) {
            TakeOutSentText(Control(form, kTextBoxName), text);
            a_line_may_still_come = false;
        } else if (outcome == ChatLineOutcome::kUnknown) {
            a_line_may_still_come = true;
        }
        SetOwnControlText(Control(form, kDefaultButtonName),
                          a_line_may_still_come ? kMaybeSentCaption
                                                : FindForm1Control(kDefaultButtonName)->text);
    }
    send_under_way = false;
}

// The five options are one group wherever they sit in the focus order.
void OnOptionClick(WindowHandle form, int option_id) {
    for (const StyleOption& option : kStyleOptions) {
        SetOptionSelected(Control(form, option.control),
                          Form1ControlId(option.control) == option_id);
    }
}

void OnCloseLabelClick() {
    RunUnloadSequence();
    EndProgramNow(0);
}

void OnCommand(WindowHandle form, int id, unsigned code) {
    if (code == kButtonClicked && id == Form1ControlId(kDefaultButtonName)) {
        OnSendClick(form);
        return;
    }
    const ControlLayout* control = FindForm1ControlById(id);
    if (control == nullptr) {
        return;
    }
    if (control->kind == ControlKind::kOptionButton && code == kButtonClicked) {
        OnOptionClick(form, id);
    } else if (control->kind == ControlKind::kLabel && code == kLabelClicked) {
        if (control->name == kMinimiseLabelName) {
            MinimiseWindow(form);
        } else if (control->name == kCloseLabelName) {
            OnCloseLabelClick();
        } else if (control->name == kTitleLabelName) {
            DragWindow(form);
        }
    }
}

// The option buttons draw their text and background in the table's colours.
std::optional<ControlPaint> OnControlColor(MainWindowState& state, WindowHandle control) {
    const ControlLayout* layout = FindForm1ControlById(ControlIdOf(control));
    if (layout == nullptr || !layout->back) {
        return std::nullopt;
    }
    return ControlPaint{layout->fore.value_or(kButtonTextReference), *layout->back,
                        &BrushFor(state, *layout->back)};
}

// The focus comes back to the control that had it when the window was left.
bool OnActivate(WindowHandle form, MainWindowState& state, bool becoming_active) {
    if (!becoming_active) {
        const WindowHandle focus = FocusedControl();
        state.focus_when_deactivated = IsInsideWindow(form, focus) ? focus : nullptr;
        return false;
    }
    if (state.focus_when_deactivated != nullptr && WindowExists(state.focus_when_deactivated)) {
        FocusControl(state.focus_when_deactivated);
        return true;
    }
    return false;
}

// Form1's answers to the window system, each handed to its handler above.
class MainWindowEvents : public FormEvents {
  public:
    explicit MainWindowEvents(MainWindowState& state) : state_(state) {}

  private:
    void Created(WindowHandle form) override { OnCreate(form, state_); }
    void Scrolled(WindowHandle form, WindowHandle bar, ScrollAction action, int thumb) override {
        OnHorizontalScroll(form, bar, action, thumb);
    }
    void ControlCommand(WindowHandle form, int id, unsigned code) override {
        OnCommand(form, id, code);
    }
    std::optional<ControlPaint> ControlColors(WindowHandle control) override {
        return OnControlColor(state_, control);
    }
    std::optional<int> DefaultButton() override { return Form1ControlId(kDefaultButtonName); }
    bool Activated(WindowHandle form, bool becoming_active) override {
        return OnActivate(form, state_, becoming_active);
    }
    bool CloseRefused(WindowHandle) override { return true; }  // the "x" label is the one way out
    void Destroyed(WindowHandle) override {
        the_main_window = nullptr;
        SetDialogNavigationWindow(nullptr);
    }

    MainWindowState& state_;
};

}  // namespace

WindowHandle MainWindow() {
    return the_main_window;
}

void ShowMainWindow() {
    if (the_main_window != nullptr) {
        ShowForm(the_main_window);
        return;
    }
    RegisterLabelClass();
    RegisterPreviewClass();
    RegisterFormClass(
        {kMainWindowClass, LUMIVEX_ICON_RESOURCE, kForm1.back.value_or(kButtonFaceReference)});
    the_main_window_state = std::make_unique<MainWindowState>();
    the_main_window_events = std::make_unique<MainWindowEvents>(*the_main_window_state);
    const std::string caption(kForm1.caption);
    const WindowHandle form = CreateBorderlessForm(
        kMainWindowClass, caption.c_str(), TwipsToPixels(kForm1.width, PixelsPerInchX()),
        TwipsToPixels(kForm1.height, PixelsPerInchY()), the_main_window_events.get());
    if (form == nullptr) {
        return;
    }
    the_main_window = form;
    SetDialogNavigationWindow(form);
    OnMainWindowLoad(form);
    ShowForm(form);
    FocusControl(Control(form, kForm1FocusOrder.front()));
}

}  // namespace lumivex
