#pragma once
#include <string>

namespace lumivex {

// sndPlaySound(path, SND_ASYNC | SND_NODEFAULT): plays in the background and returns
// at once; a file that cannot be played plays nothing, not the default sound.
void PlayWaveInBackground(const std::string& path);

// mciSendString with no return text and no callback window; the media error number,
// 0 when the command was carried out.
unsigned long SendMediaCommand(const std::string& command);

}  // namespace lumivex
