#include "util/control_files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <vector>

#include "temp_folder.h"
#include "util/text_file.h"
#include "util/window_text.h"

namespace lumivex {
namespace {

using Entries = std::vector<std::string>;
using lumivex::testing::TempFolder;

// A list box or combo box of this program, with the messages its kind uses.
struct ListKind {
    const char* name;
    const char* window_class;
    DWORD sorted_style;
    UINT add;
    UINT count;
    UINT text;
    void (*save)(const std::string&, WindowHandle);
    void (*load)(const std::string&, WindowHandle);
};

const ListKind kList{"list box",  "LISTBOX",  LBS_SORT,        LB_ADDSTRING,
                     LB_GETCOUNT, LB_GETTEXT, &SaveListToFile, &LoadListFromFile};
const ListKind kCombo{"combo box", "COMBOBOX",   CBS_SORT,         CB_ADDSTRING,
                      CB_GETCOUNT, CB_GETLBTEXT, &SaveComboToFile, &LoadComboFromFile};
const ListKind* const kKinds[] = {&kList, &kCombo};

class Control {
  public:
    Control(const ListKind& kind, const Entries& entries, DWORD style = 0) : kind_(kind) {
        window_ =
            ::CreateWindowExA(0, kind.window_class, "",
                              WS_POPUP | style | (kind.add == CB_ADDSTRING ? CBS_DROPDOWNLIST : 0),
                              0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
        EXPECT_NE(window_, nullptr);
        for (const auto& e : entries) {
            ::SendMessageA(window_, kind.add, 0, reinterpret_cast<LPARAM>(e.c_str()));
        }
    }
    ~Control() { ::DestroyWindow(window_); }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    HWND get() const { return window_; }
    Entries entries() const {
        Entries out;
        const auto count = ::SendMessageA(window_, kind_.count, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char buffer[1024] = {};
            ::SendMessageA(window_, kind_.text, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(buffer));
            out.emplace_back(buffer);
        }
        return out;
    }

  private:
    const ListKind& kind_;
    HWND window_ = nullptr;
};

// A window of this program whose handler runs a task when its message comes: posted
// before a load, the task runs inside the load's message pump.
class TaskWindow {
  public:
    TaskWindow() {
        static const ATOM registered = [] {
            WNDCLASSA task_class{};
            task_class.lpfnWndProc = &Proc;
            task_class.lpszClassName = "LumivexTaskWindow";
            return ::RegisterClassA(&task_class);
        }();
        (void)registered;
        window_ = ::CreateWindowExA(0, "LumivexTaskWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr,
                                    nullptr, nullptr, nullptr);
    }
    ~TaskWindow() { ::DestroyWindow(window_); }
    void PostTask(std::function<void()>* task) {
        ::PostMessageA(window_, WM_APP, 0, reinterpret_cast<LPARAM>(task));
    }

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        if (message == WM_APP) {
            (*reinterpret_cast<std::function<void()>*>(lparam))();
            return 0;
        }
        return ::DefWindowProcA(window, message, wparam, lparam);
    }
    HWND window_ = nullptr;
};

TEST(ListFiles, SaversWriteOneEntryALineUnchanged) {
    TempFolder folder;
    const Entries entries = {"one", "Smith, John", "\"quoted\"", "", "  caf\xE9 \x80"};
    const std::string expected = "one\r\nSmith, John\r\n\"quoted\"\r\n\r\n  caf\xE9 \x80\r\n";
    for (const ListKind* kind : kKinds) {
        const std::string path = folder.File("saved.txt", "a longer text that must go away");
        Control control(*kind, entries);
        kind->save(path, control.get());
        EXPECT_EQ(ReadWholeFile(path), expected) << kind->name;
    }
}

TEST(ListFiles, ARoundTripSplitsCommasAndDropsQuotesAndLeadingSpaces) {
    TempFolder folder;
    const Entries saved = {"one", "Smith, John", "\"quoted, x\"", "", "  caf\xE9"};
    const Entries loaded = {"one", "Smith", "John", "quoted, x", "", "caf\xE9"};
    for (const ListKind* kind : kKinds) {
        const std::string path = folder.Path("round.txt");
        Control source(*kind, saved);
        kind->save(path, source.get());
        Control target(*kind, {});
        kind->load(path, target.get());
        EXPECT_EQ(target.entries(), loaded) << kind->name;
    }
}

TEST(ListFiles, LoadersAddAfterTheEntriesThereAndKeepSortedControlsSorted) {
    TempFolder folder;
    const std::string path = folder.File("items.txt", "c,a\r\n\"b\"\r\n");
    for (const ListKind* kind : kKinds) {
        Control plain(*kind, {"z"});
        kind->load(path, plain.get());
        EXPECT_EQ(plain.entries(), (Entries{"z", "c", "a", "b"})) << kind->name;
        Control sorted(*kind, {"z"}, kind->sorted_style);
        kind->load(path, sorted.get());
        EXPECT_EQ(sorted.entries(), (Entries{"a", "b", "c", "z"})) << kind->name;
    }
}

TEST(ListFiles, ALoaderWhoseFileCannotBeOpenedLeavesTheControlAlone) {
    TempFolder folder;
    for (const ListKind* kind : kKinds) {
        Control control(*kind, {"kept", "too"});
        kind->load(folder.Path("missing.txt"), control.get());
        kind->load(folder.Path("no_folder\\x.txt"), control.get());
        EXPECT_EQ(control.entries(), (Entries{"kept", "too"})) << kind->name;
    }
}

TEST(ListFiles, SaversSkipWhatFails) {
    TempFolder folder;
    for (const ListKind* kind : kKinds) {
        Control control(*kind, {"a"});
        // A file that cannot be created: nothing written, no complaint.
        kind->save(folder.Path("no_folder\\x.txt"), control.get());
        EXPECT_FALSE(std::filesystem::exists(folder.Path("no_folder")));
        // A control that is not there: the file is still made (empty), the entries skipped.
        const std::string path = folder.File("emptied.txt", "old");
        kind->save(path, nullptr);
        EXPECT_EQ(ReadWholeFile(path), "") << kind->name;
    }
}

TEST(ListFiles, SavePairsWritesAsManyLinesAsTheLeftListHas) {
    TempFolder folder;
    Control left(kList, {"a", "b", "c"});
    Control right(kList, {"1", "2"});
    const std::string path = folder.Path("pairs.txt");
    SavePairsToFile(path, left.get(), right.get());
    EXPECT_EQ(ReadWholeFile(path), "a*1\r\nb*2\r\nc*\r\n");
    SavePairsToFile(path, right.get(), left.get());
    EXPECT_EQ(ReadWholeFile(path), "1*a\r\n2*b\r\n");
}

TEST(ListFiles, LoadsOverlappingThroughThePumpKeepToTheirOwnFiles) {
    TempFolder folder;
    const std::string list_file = folder.File("list.txt", "l1\r\nl2\r\nl3\r\n");
    const std::string combo_file = folder.File("combo.txt", "c1,c2\r\n");
    Control list(kList, {});
    Control combo(kCombo, {});
    Control other(kList, {"other"});
    LRESULT list_count_in_handler = -1;
    // Runs in the middle of the list's load: loads the combo box from its own file and
    // overwrites the very file the list is loading from.
    std::function<void()> handler = [&] {
        list_count_in_handler = ::SendMessageA(list.get(), LB_GETCOUNT, 0, 0);
        LoadComboFromFile(combo_file, combo.get());
        SaveListToFile(list_file, other.get());
    };
    TaskWindow task_window;
    task_window.PostTask(&handler);
    LoadListFromFile(list_file, list.get());

    EXPECT_EQ(list_count_in_handler, 0);  // the handler ran inside the load
    EXPECT_EQ(list.entries(), (Entries{"l1", "l2", "l3"}));
    EXPECT_EQ(combo.entries(), (Entries{"c1", "c2"}));
    EXPECT_EQ(ReadWholeFile(list_file), "other\r\n");  // the save was not blocked
}

class TextBox : public ::testing::Test {
  protected:
    void SetUp() override {
        box_ = ::CreateWindowExA(0, "EDIT", "old text", WS_POPUP | ES_MULTILINE, 0, 0, 200, 100,
                                 nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(box_, nullptr);
    }
    void TearDown() override { ::DestroyWindow(box_); }
    HWND box_ = nullptr;
    TempFolder folder_;
};

TEST_F(TextBox, SaveWritesTheTextAndOneMoreLineBreak) {
    struct Case {
        std::string text;
        std::string file;
    };
    const Case cases[] = {{"one line", "one line\r\n"},
                          {"two\r\nlines\r\n", "two\r\nlines\r\n\r\n"},
                          {"", "\r\n"},
                          {"caf\xE9 \x80", "caf\xE9 \x80\r\n"}};
    for (const auto& c : cases) {
        ::SetWindowTextA(box_, c.text.c_str());
        SaveTextToFile(box_, folder_.Path("box.txt"));
        EXPECT_EQ(ReadWholeFile(folder_.Path("box.txt")), c.file) << c.text;
    }
}

TEST_F(TextBox, LoadTakesTheWholeFileOrEmptiesTheBox) {
    struct Case {
        const char* name;
        std::string path;
        std::string text;
    };
    const Case cases[] = {
        {"whole file", folder_.File("a.txt", "line 1\r\nline, 2\r\n"), "line 1\r\nline, 2\r\n"},
        {"empty file", folder_.File("empty.txt", ""), ""},
        {"missing file", folder_.Path("missing.txt"), ""},
    };
    for (const auto& c : cases) {
        ::SetWindowTextA(box_, "old text");
        LoadFileIntoText(box_, c.path);
        EXPECT_EQ(ReadControlText(box_), c.text) << c.name;
    }
}

}  // namespace
}  // namespace lumivex
