import Brivana

Picture {
    readonly property string defaultAvatar: "tournaments/stranger"

    source: defaultAvatar
    mode: Picture.Cover
    radius: size / 2
}
