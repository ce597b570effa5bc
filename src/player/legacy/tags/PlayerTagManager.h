#pragma once

#include "backend/legacy/replies/TarvelCallbackReturn.h"

/// Sorts the player into a spending segment, and moves the segment at the end of each offer cycle by whether the
/// player bought. Nothing starts it yet. It steers the welcome banners when their manager exists.
class PlayerTagManager {
public:
    static constexpr const char* MTAG = "MonetizationTag";
    static constexpr const char* BTAG = "BehaviouralTag";
    static constexpr const char* PLAYER_TAG = "tag";
    static constexpr const char* OfferKey = "OfferCount";
    static constexpr const char* hasPurchasedKey = "hasPurchase";
    static constexpr const char* KillerWhaleKey = "KillerWhaleCount";
    static constexpr const char* hasPurchasedKWKey = "KWPurchase";

    static void Init();
    static void LoadPlayerTag();
    static void LoadPlayerTagCallback(const TarvelClient::TarvelCallbackReturn& p_ret);
    static void splitTag();
    static void TagParse(const std::string& tag);
    static void SaveTag();
    static void CRMProgram();
    static void reset_details();

    static int KillerWhaleCount() { return m_KillerWhaleCount; }
    static void KillerWhaleCount(int p_count);
    static bool KWPurchase() { return m_KWPurchase; }
    static void KWPurchase(bool p_mark);
    static const std::string& PlayerTag() { return m_strTag; }
    static void PlayerTag(std::string p_tag) { previousTag = std::exchange(m_strTag, std::move(p_tag)); }
    static const std::string& MTag() { return m_strMTag; }
    static void MTag(std::string p_tag) { m_strMTag = std::move(p_tag); }
    static const std::string& BTag() { return m_strBTag; }
    static void BTag(std::string p_tag) { m_strBTag = std::move(p_tag); }

    static inline int OfferCount = 1;
    static inline bool hasPurchased = false;
    static inline std::string previousTag;

private:
    /// The banner counter, where there is a banner manager.
    static void MoveBannerCounter(int p_session);
    static void MoveBannerCounterToEnd();
    static void EndCycle(std::string p_tag);

    static inline int m_KillerWhaleCount = 0;
    static inline bool m_KWPurchase = false;
    static inline std::string m_strTag;
    static inline std::string m_strMTag;
    static inline std::string m_strBTag;
};
