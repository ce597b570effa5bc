/*
 * Builds the catalogue records of the free avatars that ship with the game from three lists of
 * names. One running number goes through all kinds, cute first, then faces, then flags, and both
 * the id and the title of a record come from it. AvatarManager::Init files these records before
 * any others.
 */
#include "core/Format.h"
#include "player/avatars/AvatarManager.h"

namespace {

// A name's place gives the avatar its stored title, and a country's spelling its picture's path: change neither.
const auto cuteNames = Text::Split("Red, Zuvdroid, Mon, Impie, Owliver, Blanc, Boo, Jan, Wally, Cap'n, Bal, Angus, "
                                   "Django, Puff, Anguin, Pingu, Zommie, Spike, Robbie, Shawn",
                                   ", ");
// The place also picks the picture, so Ava is face01, while the spelling only reaches the
// description. With 20 cute names ahead of them, the faces are avatar_21 to avatar_40. A name
// added to this list, even at its end, would shift the title of every flag, and one added to the
// cute names would shift the faces too.
const auto faceNames = Text::Split("Ava, Ben, Cleo, Dev, Elena, Finn, Gia, Hugo, Imani, Jonah, Kira, Luis, Mei, Noah, "
                                   "Olive, Pablo, Quinn, Rosa, Sam, Tess",
                                   ", ");
// Spaces are dropped for the file name, so "Costa Rica" is read from
// image/avatar/flag/CostaRica.png, while an underscore stays. The compiler joins the quoted pieces
// into one string, so the space at the end of a piece is part of a name or of the separator. The
// numbering ends with this list, so a country added at its end leaves all stored titles as they
// are.
const auto countries = Text::Split(
    "Afghanistan, Albania, Algeria, Andorra, Angola, Antigua and Barbuda, Argentina, Armenia, Australia, Austria, "
    "Azerbaijan, Baebados, Bahamas, Bahrain, Bangladesh, Belarus, Belgium, Belize, Benin, Bhutan, Bolivia, Bosnia and "
    "Herzegovina, Botswana, Brazil, Brunei, Bulgaria, Burkina_faso, Burma-Myanmar, Burundi, Cambodia, Cameroon, "
    "Canada, Cape_verde, Central African Republic, Chad, Chile, China, Colombia, Comoros, Congo Republic, Congo, Costa "
    "Rica, Croatia, Cuba, Cyprus, Czech Republic, Denmark, Djibouti, Dominica, Dominican Republic, East Timor, "
    "Ecuador, Egypt, El Salvador, Equatorial Guinea, Eritrea, Ethiopia, Fiji, Finland, France, Gabon, Gambia, Georgia, "
    "Germany, Ghana, Greece, Grenada, Guatemala, Guinea Bissau, Guinea, Guyana, Haiti, Honduras, Hungary, Iceland, "
    "India, Indonesia, Iran, Iraq, Ireland, Israel, Italy, Ivory Coast, Jamaica, Japan, Jordan, Kazakhstan, Kenya, "
    "Kiribati, Kuwait, Kyrgyzstan, Laos, Latvia, Lebanon, Leichtenstein, Lesotho, Liberia, Libya, Lithuania, "
    "Luxembourg, Macedonia, Madagascar, Malawi, Malaysia, Maldives, Mali, Malta, Marshall Islands, Mauritania, "
    "Mauritius, Mexico, Micronesia, Moldova, Monaco, Mongolia, Montenegro, Morocco, Mozanbique, Namibia, Nauru, Nepal, "
    "Netherlands, New Zealand, Nicaragua, Niger, Nigeria, North Korea, Norway, Oman, Pakistan, Palau, Papua New "
    "Guinea, Paraguay, Peru, Philippines, Poland, Portugal, Qatar, Romania, Russia, Rwanda, Saint Kitts and Nevis, "
    "Saint Lucia, Saint Vincent and the Grenadines, Samoa, San Marino, Sao Tome and Principe, Saudi Arabia, Senegal, "
    "Serbia, Seychelles, Sierra Leone, Singapore, Slovakia, Slovenia, Solomon Islands, Somalia, South Africa, South "
    "Korea, South Sudan, Spain, Sri Lanka, Sudan, Suriname, Swaziland, Sweden, Switzerland, Syria, Tajikistan, "
    "Tanzania, Thailand, Togo, Tonga, Trinidad and Tobago, Tunisia, Turkey, Turkmenistan, Tuvalu, Uganda, Ukraine, "
    "United Arab Emirates, United Kingdom, United States, Uruguay, Uzbekistan, Vanuatu, Vatican City, Venezuela, "
    "Vietnam, Yemen, Zambia, Zimbabwe",
    ", ");

// The category has to come out as one of the three that LoadAvatars compares with, so kind is
// "face", "cute" or "flag". The product id is left empty, as nothing is bought for a free avatar.
AvatarManager::AvatarDataModel Record(size_t number, const std::string& kind, const std::string& name,
                                      const std::string& file) {
    // Keeps the id a fixed distance from the number in the title: avatar_1 has the id 255, and the
    // first flag, avatar_41, has 295.
    constexpr size_t idOffset = 254;
    return {.id = ToText(idOffset + number),
            .category = "avatar_" + kind,
            .subcategory = "1",
            .title = Format("avatar_{0}", number),
            .description = name,
            .price = "0.00",
            .currency = "free",
            .content = Format("image/avatar/{0}/{1}.png", kind, file)};
}

} // namespace

// The numbers are worked out from the sizes of the lists: faces start at 20 + 1 = 21 and flags at
// 21 + 20 = 41. The order in which the kinds are added does not matter, since each goes to a list
// of its own, but within a kind it is the order on screen.
std::vector<AvatarManager::AvatarDataModel> AvatarManager::GetLocalAvatars() {
    const size_t firstFace = cuteNames.size() + 1;
    const size_t firstFlag = firstFace + faceNames.size();
    std::vector<AvatarDataModel> records;
    records.reserve(countries.size() + faceNames.size() + cuteNames.size());
    for (size_t index = 0; index < countries.size(); ++index)
        records.push_back(
            Record(firstFlag + index, "flag", countries[index], Text::Replace(countries[index], " ", "")));
    for (size_t index = 0; index < faceNames.size(); ++index)
        records.push_back(Record(firstFace + index, "face", faceNames[index], Format("face{0:00}", index + 1)));
    for (size_t index = 0; index < cuteNames.size(); ++index)
        records.push_back(Record(index + 1, "cute", cuteNames[index], Format("cute{0:00}", index + 1)));
    return records;
}
