#pragma once
#include <string>

namespace lumivex {

// Sounds and media files. Each does nothing when the file is not found (the existence
// test of FileExists: hidden and system files are not found either) and reports nothing.

// Plays a wave file in the background and returns at once; a file that cannot be
// played plays nothing, not the default sound.
void PlaySoundFile(const std::string& path);

// Starts a media file playing through the media command `play "path"` and returns at
// once; StopMediaFile sends `stop "path"` for the same file. The path is quoted, and a
// path that holds a double quote is refused, so it can never add words to the command.
void PlayMediaFile(const std::string& path);
void StopMediaFile(const std::string& path);

}  // namespace lumivex
