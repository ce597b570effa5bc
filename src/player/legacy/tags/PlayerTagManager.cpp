/*
 * Keeps the player's tag, a spending segment and a behavioural part joined by a comma, and moves
 * the segment as offer cycles end. A loaded tag goes through PlayerTag and splitTag to TagParse,
 * which sorts its pieces into the two parts. CRMProgram changes only the segment and the counters;
 * SaveTag must follow to rebuild the joined tag and send it to the backend. All state is static,
 * and the counters are mirrored in Preferences.
 */
#include "player/legacy/tags/PlayerTagManager.h"

#include "backend/legacy/TarvelFacade.h"
#include "core/Text.h"
#include "lobby/news/legacy/BannerManager.h"
#include "platform/Preferences.h"

#include <set>

namespace {

constexpr const char* newUser = "New User";
constexpr const char* sessionKey = "Session";
constexpr int graceCycles = 19;

// Nothing makes the banner manager yet, so every step that needs it is skipped while it is absent.
Weak<BannerManager> Banners() {
    return BannerManager::Instance();
}

void InitBanners() {
    if (const auto banners = Banners()) banners->Init();
}

} // namespace

void PlayerTagManager::KillerWhaleCount(int p_count) {
    m_KillerWhaleCount = p_count;
    Preferences::SetInt(KillerWhaleKey, p_count);
}

void PlayerTagManager::KWPurchase(bool p_mark) {
    m_KWPurchase = p_mark;
    Preferences::SetInt(hasPurchasedKWKey, p_mark ? 1 : 0);
}

void PlayerTagManager::MoveBannerCounter(int p_session) {
    if (const auto banners = Banners()) banners->m_currentSession = p_session;
    Preferences::SetInt(sessionKey, p_session);
}

void PlayerTagManager::MoveBannerCounterToEnd() {
    // The last session is known only to the banner manager, so without one the stored session
    // stays as it is too.
    if (const auto banners = Banners()) MoveBannerCounter(banners->m_finalSession);
}

void PlayerTagManager::Init() {
    OfferCount = Preferences::GetInt(OfferKey, 1);
    KillerWhaleCount(Preferences::GetInt(KillerWhaleKey, 0));
    KWPurchase(Preferences::GetInt(hasPurchasedKWKey, 0) == 1);
    if (!m_KWPurchase) return;
    if (const auto banners = Banners()) banners->m_currentSession = banners->m_finalSession;
    Preferences::SetInt(sessionKey, 5);
}

void PlayerTagManager::LoadPlayerTag() {
    // When the banners are due their initial show, they are set up and no tag is requested.
    if (const auto banners = Banners(); banners && banners->initial_show) return banners->Init();
    Tarvel::UserSetting.Load(PLAYER_TAG, &PlayerTagManager::LoadPlayerTagCallback);
}

void PlayerTagManager::LoadPlayerTagCallback(const TarvelClient::TarvelCallbackReturn& p_ret) {
    if (p_ret.GetCallbackType() != TarvelClient::CallbackType::SUCCESS) return;
    // A null tag is as good as none.
    std::string tag;
    if (!p_ret.TryGetValue(PLAYER_TAG, tag)) {
        if (const auto banners = Banners()) banners->m_currentSession = 1;
        // The reset has to come before the deletion, because its setters write fresh values under
        // three of these keys.
        reset_details();
        for (const char* key : {sessionKey, hasPurchasedKey, hasPurchasedKWKey, KillerWhaleKey})
            Preferences::DeleteKey(key);
        tag = newUser;
    }
    PlayerTag(tag);
    splitTag();
}

void PlayerTagManager::splitTag() {
    // Unless showfirstbanner is set, this overwrites the older tag that the PlayerTag setter has
    // just kept.
    if (const auto banners = Banners(); !banners || !banners->showfirstbanner) previousTag = m_strTag;
    for (const std::string& piece : Text::Split(m_strTag, ","))
        TagParse(piece);
}

void PlayerTagManager::TagParse(const std::string& tag) {
    static const std::set<std::string> spending{
        "Killer Whale", "Whale", "Dolphin", "Minnow", "Non-Paying", "Paying Ad Lover", "Non-Paying Ad Lover"};
    // "Whale,abc" arrives as two pieces: "Whale" becomes the segment and "abc" the behavioural
    // part. "New User" only fills an empty segment and never replaces a known one.
    if (spending.contains(tag)) {
        m_strMTag = tag;
    } else if (tag == newUser) {
        if (m_strBTag.empty()) m_strBTag = "";
        if (m_strMTag.empty()) m_strMTag = newUser;
    } else {
        m_strBTag = tag;
    }
    InitBanners();
}

void PlayerTagManager::SaveTag() {
    // Joins the parts in the form splitTag takes apart, leaving out the comma when there is no
    // behavioural part.
    PlayerTag((m_strMTag.empty() ? std::string(newUser) : m_strMTag) + (m_strBTag.empty() ? "" : "," + m_strBTag));
    Tarvel::UserSetting.Save(PLAYER_TAG, m_strTag, {});
    OfferCount = 1;
    Preferences::SetInt(OfferKey, 1);
}

void PlayerTagManager::reset_details() {
    OfferCount = 1;
    MoveBannerCounter(1);
    KillerWhaleCount(0);
    KWPurchase(false);
}

void PlayerTagManager::EndCycle(std::string p_tag) {
    // The joined tag keeps its old value until SaveTag runs.
    m_strMTag = std::move(p_tag);
    reset_details();
}

void PlayerTagManager::CRMProgram() {
    const auto banners = Banners();
    const bool cycleEnded = banners && banners->m_currentSession > banners->m_finalSession;
    // A purchase moves the player at once, without waiting for the cycle to end. New users always
    // go on, since their steps follow OfferCount instead.
    if (!cycleEnded && !hasPurchased && m_strMTag != newUser) return;

    // Without a purchase, a new user goes from offer 1 to 2 and then to "Non-Paying". A purchase
    // at 1 or 2 leads to offer 3, where another run with a purchase gives "Dolphin" and one
    // without gives "Minnow".
    if (m_strMTag == newUser) {
        if (hasPurchased && (OfferCount == 1 || OfferCount == 2)) {
            OfferCount = 3;
            MoveBannerCounter(3);
        } else if (hasPurchased && OfferCount == 3) {
            EndCycle("Dolphin");
        } else if (!hasPurchased && OfferCount == 1) {
            OfferCount = 2;
            MoveBannerCounter(2);
        } else if (!hasPurchased && OfferCount == 2) {
            EndCycle("Non-Paying");
        } else if (!hasPurchased && OfferCount == 3) {
            EndCycle("Minnow");
        }
        return;
    }

    // Ordered from lowest to highest, since a step up or down is the neighbouring entry. The ad
    // lover segments are not on it and so stay put.
    static const std::vector<std::string> ladder{"Non-Paying", "Minnow", "Dolphin", "Whale", "Killer Whale"};
    const auto step = std::ranges::find(ladder, m_strMTag);
    if (step == ladder.end()) return;
    if (hasPurchased) {
        // There is nothing above the top step, so a buyer there keeps the segment and the
        // counters.
        if (step + 1 == ladder.end()) return MoveBannerCounterToEnd();
        return EndCycle(*(step + 1));
    }
    // The lowest step has no entry before it to drop to.
    if (step == ladder.begin()) return;
    // The count runs from 0 to 19, so a marked player keeps the top segment for nineteen cycles
    // without a purchase. The next one drops them to "Whale", and EndCycle clears both the count
    // and the mark.
    if (m_strMTag == "Killer Whale" && m_KWPurchase && m_KillerWhaleCount < graceCycles) {
        KillerWhaleCount(m_KillerWhaleCount + 1);
        return MoveBannerCounterToEnd();
    }
    EndCycle(*(step - 1));
}
