#include "platform/multimedia.h"

#include <windows.h>
// windows.h first: the multimedia header builds on its types.
#include <mmsystem.h>

namespace lumivex {

void PlayWaveInBackground(const std::string& path) {
    ::sndPlaySoundA(path.c_str(), SND_ASYNC | SND_NODEFAULT);
}

unsigned long SendMediaCommand(const std::string& command) {
    return ::mciSendStringA(command.c_str(), nullptr, 0, nullptr);
}

}  // namespace lumivex
