#include "util/sounds.h"

#include <optional>

#include "platform/multimedia.h"
#include "util/file_attributes.h"
#include "util/media_command.h"

namespace lumivex {
namespace {

void SendMediaVerb(const char* verb, const std::string& path) {
    if (!FileExists(path))
        return;
    const std::optional<std::string> command = MediaCommand(verb, path);
    if (command)
        SendMediaCommand(*command);
}

}  // namespace

void PlaySoundFile(const std::string& path) {
    if (FileExists(path))
        PlayWaveInBackground(path);
}

void PlayMediaFile(const std::string& path) {
    SendMediaVerb("play", path);
}

void StopMediaFile(const std::string& path) {
    SendMediaVerb("stop", path);
}

}  // namespace lumivex
