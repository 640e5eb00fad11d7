/* Holds a Wine desktop open for as long as it runs, and does nothing else.
 *
 * Wine closes a desktop a moment after the last program on it ends; the next program
 * that touches the desktop starts the desktop's process again, as its own child, and
 * that process keeps the program's output streams open until the desktop closes once
 * more. Whoever waits for the program's output to end (CTest does) then waits for
 * minutes after the program itself has ended. Asking for the desktop window is enough to
 * count as a program on the desktop; this one says so on its output, then sleeps until
 * it is ended. Built and started by scripts/wine-session.sh. */
#include <stdio.h>
#include <windows.h>

int main(void) {
    GetDesktopWindow();
    puts("holding");
    fflush(stdout);
    for (;;) Sleep(INFINITE);
}
