#include "platform/standins/SoundStandIn.h"

#include "core/Model.h"

void SoundStandIn::Play(Channel channel, const AudioClip& clip, bool looping) {
    Record("Play" + EnumName(channel), {{"clip", clip.Name()}, {"looping", looping}});
}

void SoundStandIn::Stop(Channel channel) {
    Record("Stop" + EnumName(channel));
}

std::vector<std::string> SoundStandIn::Played(Channel channel) {
    std::vector<std::string> clips;
    for (const Call& call : Calls())
        if (call.service == "sound" && call.name == "Play" + EnumName(channel))
            clips.push_back(FromJson<std::string>(Member(call.details, "clip")));
    return clips;
}
