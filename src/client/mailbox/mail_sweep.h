#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "chatlink/client_press.h"
#include "util/wait_limit.h"

namespace lumivex {

// A client mail list as the clean-up sweeps work it. The operations on the client's
// windows stand behind this; tests put a list of their own in its place.
class SweptMailList {
  public:
    virtual ~SweptMailList() = default;
    // The number of rows the list holds now, read from a client that answered (a busy one
    // is waited for within the sweep's limit); nullopt when it did not answer.
    virtual std::optional<int> CurrentCount() = 0;
    // A row's sender and subject, read as the list's readers read them: empty text for
    // a row past the list's current end.
    virtual std::string Sender(int row) = 0;
    virtual std::string Subject(int row) = 0;
    // Selects the row and presses the window's delete icon once, handling this program's
    // pending messages after each. kDone: the client answered the press (in time or
    // late); whether the row went, the count tells. kNotDone: it never reached the client.
    // kUnknown: the client took the press and did not answer within the limit.
    virtual PressOutcome PressDelete(int row) = 0;
    // Handles this program's pending window messages.
    virtual void Pump() = 0;
};

// Why a sweep stopped before its end. A delete is pressed once and then looked at; it is
// never pressed again, whatever the look shows.
enum class SweepStop {
    kNone,           // it ran to its end
    kDeleteRefused,  // the client answered and its list was as long as before the press
    kNoAnswer,       // the client did not answer before a press (the count, the selection
                     // or the click never reached it): nothing more was pressed
    kUnanswered,     // a press was taken, but the client had not answered it, or no count
                     // could be read after it, by the limit: the row it was for may still
                     // go; nothing was pressed after it
    kNoWindow,       // the mail window was not open: nothing was done
};

// What a sweep did. With completion kTimedOut the sweep stopped at its limit.
struct SweepReport {
    int deleted = 0;
    SweepStop stop = SweepStop::kNone;
    int stop_row = -1;  // the row it stopped at, -1 when it ran to its end
};

// Which rows a sweep by sender deletes.
enum class SenderSweep {
    kDeleteFrom,    // rows from the named sender
    kKeepOnlyFrom,  // rows from anyone else; the sweep ends at the first empty sender
};

// Walks rows 0 to count - 1 (the count read once by the caller). A row within the
// list's current rows whose sender is to go (IsSender) is deleted, and the same row
// number is examined again, as the row behind it has moved up. Stops at the deadline.
Waited<SweepReport> SweepBySender(SweptMailList& list, int count, std::string_view name,
                                  SenderSweep kind, const Deadline& deadline);

// For every row i from 0 to count - 2 (until a row with an empty sender), compares each
// later row j with it and deletes j when it is a duplicate (IsDuplicateMail), examining
// row j again after a deletion. Of every group of equal rows the first stays. `comparing`
// (may be empty) hears of every pair before it is compared. Stops at the deadline.
Waited<SweepReport> SweepDuplicates(SweptMailList& list, int count,
                                    const std::function<void(int i, int j)>& comparing,
                                    const Deadline& deadline);

}  // namespace lumivex
