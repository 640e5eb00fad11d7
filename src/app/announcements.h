#pragma once

namespace lumivex {

// The load sequence: the credit line, a wait of about a second, then the "Loaded by"
// line with the signed-on name and today's date, both through SendAnnouncement.
void RunLoadSequence();

// The same with the "UnLoaded by" line. Ending the program is the caller's next step.
void RunUnloadSequence();

}  // namespace lumivex
